/*
 * Carries out device requests through SDL and optional hooks and answers them with a DeviceResult,
 * adding SDL's error text where an SDL call failed. The list of open controllers is the shared
 * state: the added and removed events keep it current, vibrate() searches it, and the destructor
 * closes what is left. An absent dimming hook fails its request, while an absent toast hook only
 * drops the note.
 */
#include "platform/DesktopDeviceServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

// A firm rumble on both motors.
constexpr Uint16 kRumbleStrength = 0xC000;

std::string sdlError(const std::string& what) { return what + " (" + SDL_GetError() + ")"; }

}  // namespace

DesktopDeviceServices::DesktopDeviceServices(engine::Engine& engine, Hooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

DesktopDeviceServices::~DesktopDeviceServices() {
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

DeviceResult DesktopDeviceServices::setWindowBrightness(float brightness) {
  if (!hooks_.dimWindow) return DeviceResult::failed("the window has no dimming layer");
  hooks_.dimWindow(std::clamp(brightness, 0.0f, 1.0f));
  return DeviceResult::done();
}

DeviceResult DesktopDeviceServices::runOnUiThread(std::function<void()> work) {
  engine_.mainThread().post(std::move(work));
  return DeviceResult::done();
}

bool DesktopDeviceServices::isWebLink(const std::string& url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool web = lower.starts_with("https://") || lower.starts_with("http://");
  // One space or control character anywhere, such as a line break, is enough to refuse the whole
  // address.
  return web && std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) || c == ' '; });
}

DeviceResult DesktopDeviceServices::openLink(const std::string& url) {
  // The links come from a settings file the player can edit: only web links go to the system's
  // handler, never a file or a program.
  if (!isWebLink(url)) return DeviceResult::failed("not a web link: \"" + url + "\"");
  if (SDL_OpenURL(url.c_str()) != 0) return DeviceResult::failed(sdlError("no handler opened " + url));
  return DeviceResult::done();
}

DeviceResult DesktopDeviceServices::shareText(const std::string& subject, const std::string& text) {
  const std::string whole = subject + "\n" + text;
  if (SDL_SetClipboardText(whole.c_str()) != 0) return DeviceResult::failed(sdlError("no clipboard to copy to"));
  if (hooks_.toast) hooks_.toast(copiedNote);
  return DeviceResult::done();
}

void DesktopDeviceServices::controllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    engine::Log::warning(sdlError("a game controller was plugged in but cannot be opened"));
    return;
  }
  // SDL returns the same pointer for a controller that is already open and counts one more
  // reference, so closing here keeps one reference per list entry, which the later single close
  // relies on.
  if (std::find(controllers_.begin(), controllers_.end(), controller) != controllers_.end()) {
    SDL_GameControllerClose(controller);  // opened twice: SDL counts the references
    return;
  }
  controllers_.push_back(controller);
  const char* name = SDL_GameControllerName(controller);
  engine::Log::info(std::string("game controller: ") + (name ? name : "unnamed") +
                    (SDL_GameControllerHasRumble(controller) ? " (rumbles)" : ""));
}

void DesktopDeviceServices::controllerRemoved(int instanceId) {
  auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
    // Removal arrives with an instance id, unlike the device index used on adding, so the id is
    // read from the open controllers.
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId;
  });
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(*it);
  controllers_.erase(it);
}

DeviceResult DesktopDeviceServices::vibrate(std::int64_t milliseconds) {
  // Clamped while still 64 bits wide, so a negative length becomes 0 instead of a huge unsigned
  // one, and 60000 becomes 10000.
  const auto duration = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 10'000));
  // The first controller that can rumble decides the result: if it refuses, no later one is tried.
  for (SDL_GameController* controller : controllers_) {
    if (!SDL_GameControllerHasRumble(controller)) continue;
    if (SDL_GameControllerRumble(controller, kRumbleStrength, kRumbleStrength, duration) == 0) return DeviceResult::done();
    return DeviceResult::failed(sdlError("the game controller would not rumble"));
  }
  return DeviceResult::failed("no game controller that can rumble is attached");
}

}  // namespace platform
