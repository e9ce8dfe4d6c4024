/*
 * Keeps the process's one set of device services in a function-local static and fills an empty
 * slot with a recording backend the next time it is asked for.
 */
#include "platform/DeviceServices.h"

#include "platform/RecordingDeviceServices.h"

namespace platform {
namespace {

std::shared_ptr<DeviceServices>& installed() {
  static std::shared_ptr<DeviceServices> services;
  return services;
}

}  // namespace

DeviceServices& DeviceServices::current() {
  auto& services = installed();
  if (!services) services = std::make_shared<RecordingDeviceServices>();
  return *services;
}

void DeviceServices::install(std::shared_ptr<DeviceServices> services) { installed() = std::move(services); }

}  // namespace platform
