#pragma once
// Taps a named on-screen button as a person would: it looks for the button among the widgets of
// the open scene's canvases, accepts it only when a person could press it now (active, enabled,
// interactable, and the topmost widget at its centre, not covered by another panel), and presses
// and lifts a finger at its screen centre through the scripted input. The press lands in the
// next frame's input phase and the release one frame later, exactly as a finger's would.
//
//   if (auto lifted = app::AutoplayTapper::tap(engine, "play", frame)) fingerFreeAt = *lifted + 1;
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace app {

class AutoplayTapper {
 public:
  /// The button of this name that a person could press now, or null when there is none (not
  /// built, hidden, switched off, not interactable, or covered at its centre).
  static engine::Button* findPressable(engine::Engine& engine, std::string_view name);
  /// Where a finger presses the button: the centre of its rect in screen pixels (y up).
  static engine::Vec2 pressPoint(const engine::Button& button);
  /// Scripts a press in `frame` + 1 and a release in `frame` + 2 at the centre of the named
  /// button. Returns the release frame, or nothing (and scripts nothing) when no such button can
  /// be pressed now.
  static std::optional<std::int64_t> tap(engine::Engine& engine, std::string_view name, std::int64_t frame);
};

}  // namespace app
