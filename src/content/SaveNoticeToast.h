#pragma once
// The save notice's toast: a dark rounded band near the top of the screen, above every other
// canvas, that presses pass through.
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

engine::GameObject& buildSaveNoticeToast(engine::Engine& engine, const std::string& text);

}  // namespace content
