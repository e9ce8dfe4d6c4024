/*
 * Opens the game's window and drives the engine from it until the player, a signal, an option or
 * the game itself ends the run. A turn of the loop goes from pending events through the frame and
 * its end-of-run test to pacing, so input reaches the frame that follows it. The letterboxed
 * viewport links drawing and input: resizing recomputes it, and pointer events are rewritten
 * against it before the input service sees them. Teardown is split in two, since shutDown releases
 * what needs a live engine and the destructor finishes with SDL, also after a window that failed
 * to open.
 */
#include "app/host/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "app/host/HeadlessHost.h"
#include "app/host/QuitSignals.h"
#include "app/host/TimedAutoplay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessClock.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "platform/DesktopDeviceServices.h"

namespace app {
namespace {

// Vsync that lets frames through much faster than a display refreshes is not pacing anything
// (some virtual displays); after this many frames the host looks and paces itself if so.
constexpr int kVsyncProbeFrames = 60;
// 4 ms a frame. The 60 probed frames must take less than 0.24 s together before vsync is
// disbelieved, so a 144 Hz display at about 6.9 ms a frame still counts as pacing.
constexpr double kFastestBelievableVsync = 1.0 / 250.0;

// `to` must not be earlier than `from`: the counters are unsigned, so a reversed pair would wrap
// to an enormous time instead of a negative one.
double secondsBetween(std::uint64_t from, std::uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The number, counted from 1, of the frame to capture. Zero or a negative option picks the first
// frame.
long captureFrame(const Options& options) { return options.frames > 0 ? options.frames : 1; }

/// SDL falls back to drivers that show nothing ("offscreen", "dummy") when there is no display;
/// a window there would run unseen for ever. They count only when asked for by name.
bool hasRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string name(driver);
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

// After a normal run shutDown has already cleared devices_ and window_, leaving only SDL_Quit
// here. After a failed openWindow this releases whatever had been made by then, which is why each
// step is tested separately.
DesktopHost::~DesktopHost() {
  if (devices_) platform::DeviceServices::install(nullptr);
  devices_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

int DesktopHost::run(engine::Engine& engine) {
  if (!openWindow(engine)) return 2;
  std::uint64_t last = SDL_GetPerformanceCounter();
  bool firstFrame = true;
  TimedAutoplay* player = engine.findSystem<TimedAutoplay>();
  while (!engine.quitRequested()) {
    if (!pumpEvents(engine)) break;
    std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no predecessor to measure against, so it is given the nominal sixtieth
    // of a second.
    double seconds = firstFrame ? kTargetFrameSeconds : secondsBetween(last, now);
    last = now;
    syncScreenSaver(engine);
    // The capture must be requested before the frame that draws it, hence the + 1. For frame 3 the
    // request goes out while frameCount is 2, and afterFrame reads the result once it is 3.
    if (!options_.screenshot.empty() && engine.time().frameCount + 1 == captureFrame(options_)) {
      engine.system<engine::Renderer>().requestCapture(options_.screenshot);
    }
    if (player) player->newFrame();
    const double cpuStart = engine::threadCpuMilliseconds();
    engine.frame(seconds);
    if (firstFrame) {
      // Loading makes the first frame far from typical, so it ends the startup figure and stays
      // out of the maxima below.
      startupMs_ = engine::millisecondsSinceProcessStart();
    } else {
      const double playerMs = player ? player->frameCpuMs() : 0.0;
      // The autoplay player works inside the frame, so its share is taken off: 9 ms of thread CPU
      // time with 2 ms for the player counts as 7 for the game and 2 for the player.
      frameMsMax_ = std::max(frameMsMax_, engine::threadCpuMilliseconds() - cpuStart - playerMs);
      autoplayMsMax_ = std::max(autoplayMsMax_, playerMs);
    }
    firstFrame = false;
    if (!afterFrame(engine)) break;
    pace();
  }
  shutDown(engine);
  return exitCode_;
}

// The order matters: the renderer needs the window, refreshViewport needs the renderer's output
// size, and the device services draw through overlays registered with that renderer. On failure
// nothing is undone here; run returns 2 and the destructor cleans up.
bool DesktopHost::openWindow(engine::Engine& engine) {
  // A touch must not also arrive as a mouse click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "farwend: no display to open a window on (" << SDL_GetError()
              << "). Run with --headless to play without a window.\n";
    return false;
  }
  // Set at once after SDL_Init, so that the failures further down still lead to SDL_Quit in the
  // destructor.
  sdlStarted_ = true;
  if (!hasRealDisplay()) {
    std::cerr << "farwend: no display to open a window on (SDL fell back to its '" << SDL_GetCurrentVideoDriver()
              << "' video driver). Run with --headless to play without a window.\n";
    return false;
  }
  window_ = SDL_CreateWindow("Farwend", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth, options_.windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window_) {
    std::cerr << "farwend: cannot open a window (" << SDL_GetError()
              << "). Run with --headless to play without a window.\n";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  auto& renderer = engine.system<engine::Renderer>();
  if (!renderer.useWindow(window_, true)) {
    std::cerr << "farwend: cannot draw into the window (" << SDL_GetError()
              << "). Run with --headless to play without a window.\n";
    return false;
  }
  // Only the starting choice: pace() may still switch to sleeping when the probe finds vsync too
  // fast, and it does not switch back.
  sleepPacing_ = !renderer.hasVsync();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(SDL_GetRenderer(window_), &info) == 0 && info.name) driverName_ = info.name;
  refreshViewport(engine);
  engine.system<engine::AudioSystem>().openMixerDeviceInBackground();
  // Controllers are a bonus: without them (or their subsystem) the keys and the mouse remain.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    engine::Log::warning(std::string("no game controller support (") + SDL_GetError() + ")");
  // Controllers already plugged in are announced through the event queue, which is first read in
  // pumpEvents. By then devices_ exists to receive them.
  installDeviceServices(engine);
  ads_ = std::make_unique<AdNetwork>(engine, options_);
  return true;
}

// The hooks hold a plain pointer to the overlays, so the overlays must outlive the device
// services. shutDown resets them in that order, and the members are declared so that destruction
// follows it too.
void DesktopHost::installDeviceServices(engine::Engine& engine) {
  overlays_ = std::make_unique<DeviceOverlays>(engine);
  platform::DesktopDeviceServices::Hooks hooks;
  hooks.dimWindow = [overlays = overlays_.get()](float brightness) { overlays->setBrightness(brightness); };
  hooks.toast = [overlays = overlays_.get()](const std::string& note) { overlays->toast(note); };
  devices_ = std::make_shared<platform::DesktopDeviceServices>(engine, std::move(hooks));
  platform::DeviceServices::install(devices_);
}

void DesktopHost::shutDown(engine::Engine& engine) {
  // Quitting comes before any teardown, so the quit callbacks still find the device services, the
  // ads and the window in place. A quit the game has already requested is not repeated.
  if (!engine.quitRequested()) engine.quit();
  const auto& time = engine.time();
  if (time.realtimeSinceStartup > 0.0) {
    engine::Log::info("desktop: " + std::to_string(time.frameCount) + " frames in " +
                      std::to_string(time.realtimeSinceStartup) + " s (" + driverName_ + ", " +
                      (sleepPacing_ ? "paced by sleeping" : "paced by vsync") + "); startup_ms " +
                      std::to_string(startupMs_) + ", frame_ms_max " + std::to_string(frameMsMax_) +
                      (engine.findSystem<TimedAutoplay>() ? ", autoplay_ms_max " + std::to_string(autoplayMsMax_) : "") +
                      ", peak_memory_kb " + std::to_string(peakMemoryKb()));
  }
  ads_.reset();
  platform::DeviceServices::install(nullptr);
  devices_.reset();
  overlays_.reset();
  // The sound device, and the textures and the SDL renderer of the window, go before SDL quits.
  engine.system<engine::AudioSystem>().useNullDevice();
  engine.system<engine::Renderer>().releaseTarget();
  if (window_) SDL_DestroyWindow(window_);
  // Cleared so that the destructor does not destroy the window a second time.
  window_ = nullptr;
}

// A quit returns at once and leaves later events unread. Other events, window events and F11
// included, are also passed on to the input service after the host has dealt with them.
bool DesktopHost::pumpEvents(engine::Engine& engine) {
  SDL_Event event;
  auto& input = engine.system<engine::Input>();
  if (QuitSignals::received()) return false;  // the terminal closed, or a kill: quit as a close does
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT: handleWindowEvent(engine, event.window); break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, or holding F11 would flip the window back and forth.
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
        break;
      case SDL_CONTROLLERDEVICEADDED:
        if (devices_) devices_->controllerAdded(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (devices_) devices_->controllerRemoved(event.cdevice.which);
        break;
      default: break;
    }
    // Converted only after the switch, and one event at a time: a resize earlier in the queue has
    // then already updated the viewport for the clicks behind it.
    toViewport(event);
    input.handleSdlEvent(event);
  }
  return true;
}

void DesktopHost::handleWindowEvent(engine::Engine& engine, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: refreshViewport(engine); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.notifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.notifyFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised_) engine.notifyPause(true);
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // Restored, maximised and shown events also arrive without a minimise before them. The flag
      // pairs the calls, so the game is told to resume only after it was told to pause.
      if (minimised_) engine.notifyPause(false);
      minimised_ = false;
      refreshViewport(engine);
      break;
    default: break;
  }
}

void DesktopHost::toggleFullscreen() {
  // The desktop full-screen flag includes the bit of exclusive full screen, so a non-zero result
  // means either kind.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopHost::refreshViewport(engine::Engine& engine) {
  auto& renderer = engine.system<engine::Renderer>();
  int drawW = 0, drawH = 0, winW = 0, winH = 0;
  renderer.outputSize(drawW, drawH);
  SDL_GetWindowSize(window_, &winW, &winH);
  if (drawW <= 0 || drawH <= 0) return;  // minimised
  // A 1280-wide window with 2560 drawable pixels gives 2. The width alone decides, and the one
  // factor serves both axes.
  pixelScale_ = winW > 0 ? static_cast<float>(drawW) / static_cast<float>(winW) : 1.0f;
  viewport_ = engine::Renderer::letterbox(drawW, drawH);
  engine::Screen::setSize(viewport_.w, viewport_.h);
  engine.system<engine::Input>().setPointerScale(pixelScale_);
}

void DesktopHost::toViewport(SDL_Event& event) const {
  // The input service maps window coordinates to y-up screen pixels with the pointer scale and
  // the screen's height; shifting them by the letterbox bars first makes that the viewport.
  const float s = pixelScale_;
  // The result stays in window coordinates, because the input service multiplies by the scale
  // again. With scale 2 and a left bar of 100 pixels, x = 300 becomes (600 - 100) / 2 = 250, which
  // the service turns into pixel 500 of the viewport. Points on the bars fall outside the viewport
  // and are not clamped.
  auto shift = [&](Sint32& x, Sint32& y) {
    x = static_cast<Sint32>(std::lround((static_cast<float>(x) * s - static_cast<float>(viewport_.x)) / s));
    y = static_cast<Sint32>(std::lround((static_cast<float>(y) * s - static_cast<float>(viewport_.y)) / s));
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: shift(event.button.x, event.button.y); break;
    case SDL_MOUSEMOTION: shift(event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (viewport_.w <= 0 || viewport_.h <= 0) break;
      int drawW = 0, drawH = 0;
      SDL_GetWindowSizeInPixels(window_, &drawW, &drawH);
      auto& f = event.tfinger;
      // Finger positions are fractions of the window and become fractions of the viewport. With
      // 1920 pixels across, a viewport 1600 wide and a bar of 160, 0.25 becomes (480 - 160) / 1600
      // = 0.2.
      f.x = (f.x * static_cast<float>(drawW) - static_cast<float>(viewport_.x)) / static_cast<float>(viewport_.w);
      f.y = (f.y * static_cast<float>(drawH) - static_cast<float>(viewport_.y)) / static_cast<float>(viewport_.h);
      // Movements are differences, so the bars cancel out and only the size ratio applies: 0.1
      // becomes 0.12 with the same widths.
      f.dx *= static_cast<float>(drawW) / static_cast<float>(viewport_.w);
      f.dy *= static_cast<float>(drawH) / static_cast<float>(viewport_.h);
      break;
    }
    default: break;
  }
}

void DesktopHost::syncScreenSaver(const engine::Engine& engine) {
  // SDL is called only on a change. The initial -1 equals neither value, so the first frame sets
  // the state whichever it is.
  int wanted = engine.keepScreenAwake() ? 1 : 0;
  if (wanted == screenSaverState_) return;
  screenSaverState_ = wanted;
  if (wanted)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void DesktopHost::pace() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (!sleepPacing_) {
    // Watch whether vsync really holds frames back.
    if (lastFrameEnd_ != 0 && probeFrames_ < kVsyncProbeFrames) {
      probeSeconds_ += secondsBetween(lastFrameEnd_, now);
      // Decided once, on the average. Sixty frames in 0.12 s average 2 ms, under the limit of 4,
      // so later frames are paced by sleeping. The very first call only records a time, having no
      // interval to add.
      if (++probeFrames_ == kVsyncProbeFrames && probeSeconds_ / kVsyncProbeFrames < kFastestBelievableVsync)
        sleepPacing_ = true;
    }
    lastFrameEnd_ = now;
    return;
  }
  // Deadlines one frame apart; a frame that ran long is caught up by the next ones, one that
  // ran very long starts the schedule over rather than rushing.
  const auto frameTicks =
      static_cast<std::uint64_t>(static_cast<double>(SDL_GetPerformanceFrequency()) * kTargetFrameSeconds);
  // More than one whole frame behind, or no deadline yet: the next deadline is counted from now,
  // and this frame does not sleep.
  if (nextDeadline_ == 0 || now > nextDeadline_ + frameTicks) {
    nextDeadline_ = now + frameTicks;
    return;
  }
  if (now < nextDeadline_) {
    // Cut to whole milliseconds, so 5.7 ms left sleeps 5. The error does not build up, because the
    // deadline moves on by a fixed step and not from the time of waking.
    auto ms = static_cast<Uint32>(secondsBetween(now, nextDeadline_) * 1000.0);
    if (ms > 0) SDL_Delay(ms);
  }
  nextDeadline_ += frameTicks;
}

// The run goes on by default. It ends here when the time limit is reached, when the capture failed
// (exit code 1), or when the capture succeeded and no time limit was given.
bool DesktopHost::afterFrame(engine::Engine& engine) {
  if (options_.seconds > 0.0 && engine.time().realtimeSinceStartup >= options_.seconds) return false;
  if (options_.screenshot.empty() || engine.time().frameCount != captureFrame(options_)) return true;
  auto& renderer = engine.system<engine::Renderer>();
  if (!renderer.lastCaptureSucceeded()) {
    std::cerr << "farwend: cannot write the screenshot " << options_.screenshot << ": "
              << renderer.lastCaptureError() << "\n";
    exitCode_ = 1;
    return false;
  }
  // A screenshot run ends with its picture, unless asked to run on for some seconds.
  return options_.seconds > 0.0;
}

}  // namespace app
