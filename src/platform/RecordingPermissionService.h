#pragma once
// A permission service for tests: it grants what it is told to grant, denies everything else,
// and records every request, in order.
//
//   auto& permissions = engine.installSystem<platform::PermissionService>(
//       std::make_unique<platform::RecordingPermissionService>());
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PermissionService.h"

namespace platform {

class RecordingPermissionService final : public PermissionService {
 public:
  bool isGranted(std::string_view permission) const override { return granted_.contains(std::string(permission)); }
  void request(std::string_view permission) override { requests_.emplace_back(permission); }

  void grant(std::string_view permission) { granted_.emplace(permission); }
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::set<std::string> granted_;
  std::vector<std::string> requests_;
};

}  // namespace platform
