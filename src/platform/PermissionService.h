#pragma once
// Runtime permissions of the device ("android.permission.RECORD_AUDIO" and the like). A phone
// asks the player in a system prompt; a desktop has no such prompt and grants everything, which
// is what this default service does. Tests install a RecordingPermissionService in its place to
// deny a permission and to see what was asked.
//
//   auto& permissions = engine.system<platform::PermissionService>();
//   if (!permissions.isGranted(kRecordAudio)) permissions.request(kRecordAudio);
#include <string_view>

#include "engine/core/System.h"

namespace platform {

/// The permission the menu asks for when it starts.
inline constexpr std::string_view kRecordAudio = "android.permission.RECORD_AUDIO";

class PermissionService : public engine::System {
 public:
  explicit PermissionService(engine::Engine&) {}
  PermissionService() = default;

  /// Whether the player has granted the permission. The desktop answers yes.
  virtual bool isGranted(std::string_view permission) const;
  /// Asks the player for the permission; the answer comes later, if at all. The desktop has
  /// nothing to ask.
  virtual void request(std::string_view permission);
};

}  // namespace platform
