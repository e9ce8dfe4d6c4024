/*
 * Answers yes for any name and drops requests without a trace.
 */
#include "platform/PermissionService.h"

namespace platform {

bool PermissionService::isGranted(std::string_view) const { return true; }

void PermissionService::request(std::string_view) {}

}  // namespace platform
