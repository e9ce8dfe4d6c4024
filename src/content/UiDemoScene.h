#pragma once
// The screen widgets on their own: a run HUD (health bar, score, pause button, boost timers,
// level progress) around a settings panel with toggles, a brightness slider and a resume
// button. Everything reacts to the mouse. Opened with --scene ui-demo.

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr int kUiDemoScene = 102;

void registerUiDemoScene(engine::SceneRegistry& registry);

}  // namespace content
