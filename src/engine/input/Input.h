#pragma once
// Touches, mouse and keys. Hosts feed events at any time between frames; they become visible
// in the input phase of the next frame (frameBegin) and stay as they are for the whole frame.
//
// Game code reads the static shorthands:
//   if (engine::Input::touchCount() > 0) { engine::Touch t = engine::Input::getTouch(0); ... }
//   if (engine::Input::getKeyDown(engine::Key::Escape)) ...
//
// Each finger and each key shows at most one change per frame: a finger that comes down and is
// lifted before the next frame shows Began in one frame and Ended in the next, a key tapped
// between two frames is down in one and up in the next. Nothing is lost, only spread out.
//
// Screen widgets claim presses: after consumePress(finger) that finger is hidden from
// touchCount()/getTouch() until it is lifted, so a button press is not also a swipe. The widget
// system reads every finger, claimed or not, through rawTouches().
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Key.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

union SDL_Event;

namespace engine {

class Engine;

class Input final : public System {
 public:
  explicit Input(Engine& engine);
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Game code -------------------------------------------------------------------------------
  /// The input service of the current engine (made on first use). Game code asks for it many
  /// times a frame, so the live one is kept at hand.
  static Input& instance() { return live_ ? *live_ : madeForCurrentEngine(); }
  /// Fingers down (or lifted this frame) that no widget has claimed; the first is index 0.
  static int touchCount();
  /// The index-th unclaimed touch, in the order the fingers came down. Throws
  /// std::out_of_range when index >= touchCount().
  static Touch getTouch(int index);
  /// The key is held.
  static bool getKey(Key key);
  /// The key went down this frame.
  static bool getKeyDown(Key key);
  /// The key was released this frame.
  static bool getKeyUp(Key key);
  static bool anyKeyDown();
  /// Where the mouse (or the last finger) was last seen, screen pixels, y up.
  static Vec2 mousePosition();
  /// The same, read from this service.
  Vec2 lastPointerPosition() const { return mousePosition_; }

  /// The unclaimed touches of this frame.
  const std::vector<Touch>& touches() const { return modal_ ? kNoTouches : touches_.visible(); }

  // Widgets ---------------------------------------------------------------------------------
  /// Hides this finger from game code until it is lifted. False if no such finger is down.
  bool consumePress(int fingerId);
  bool isClaimed(int fingerId) const { return touches_.isClaimed(fingerId); }
  /// Every touch of this frame, claimed or not, in the order the fingers came down.
  const std::vector<Touch>& rawTouches() const { return modal_ ? kNoTouches : touches_.raw(); }

  // Modal screens ---------------------------------------------------------------------------
  /// While a modal screen outside the game (an advertisement) covers the window, game code and
  /// widgets see no touches and no keys; the modal screen reads the fingers through
  /// modalTouches().
  void setModal(bool on) { modal_ = on; }
  bool modal() const { return modal_; }
  const std::vector<Touch>& modalTouches() const { return touches_.raw(); }
  /// The first raw touch, or null when no finger is down.
  const Touch* rawFirstTouch() const;

  // Hosts -----------------------------------------------------------------------------------
  /// Positions in screen pixels, y up.
  void pointerDown(int finger, Vec2 position);
  void pointerMove(int finger, Vec2 position);
  void pointerUp(int finger, Vec2 position);
  void pointerCancel(int finger);
  void keyDown(Key key);
  void keyUp(Key key);
  /// Cancels every finger and releases every held key (the window lost focus).
  void releaseAll();

  /// Desktop: feed every SDL event. The left mouse button is a finger (press began, motion
  /// while pressed moved, release ended); touch screens (SDL_FINGER*) work too; keys map to
  /// Key; losing window focus cancels fingers and releases keys. Window coordinates are turned
  /// into y-up screen pixels with Screen::height() and the pointer scale. A game controller's
  /// buttons are keys (Key::Pad...); its left stick pushed well up or down holds PadUp or
  /// PadDown until it comes back near the middle.
  ///
  /// The host must set SDL_HINT_TOUCH_MOUSE_EVENTS "0" and SDL_HINT_MOUSE_TOUCH_EVENTS "0"
  /// before SDL_Init, so that no gesture arrives both as a mouse and as a finger; mouse events
  /// synthesized from touches (which == SDL_TOUCH_MOUSEID) are ignored here anyway.
  void handleSdlEvent(const SDL_Event& event);
  /// Drawable pixels per window coordinate (SDL_GL_GetDrawableSize / SDL_GetWindowSize on
  /// high-density screens, 1 elsewhere). Set by the host whenever the window changes.
  void setPointerScale(float scale) { pointerScale_ = scale > 0.0f ? scale : 1.0f; }
  float pointerScale() const { return pointerScale_; }

  // Scripts (headless runs, tests, the autoplay player) ---------------------------------------
  /// Applies a finger change in the input phase of `frame` (Engine frame count). A frame
  /// already past is applied in the next input phase. Stationary adds nothing.
  void scriptTouch(std::int64_t frame, int finger, TouchPhase phase, Vec2 position);
  void scriptKey(std::int64_t frame, Key key, bool down);
  /// A straight swipe: the finger comes down at `from` in startFrame, moves evenly to reach
  /// `to` in startFrame + frames, and is lifted there one frame later. Returns that last frame.
  std::int64_t scriptSwipe(std::int64_t startFrame, Vec2 from, Vec2 to, int frames, int finger = 0);
  /// A press and release at one point: down in `frame`, up in frame + 1. Returns frame + 1.
  std::int64_t scriptTap(std::int64_t frame, Vec2 position, int finger = 0);
  bool hasPendingScript() const { return !touchScript_.empty() || !keyScript_.empty(); }

  void frameBegin(Engine& engine) override;

 private:
  Vec2 toScreen(float windowX, float windowY) const;
  using SdlPointer = std::pair<std::int64_t, std::int64_t>;  ///< (touch device, finger)
  void sdlPointer(SdlPointer source, PointerEvent::Type type, Vec2 position);
  void sdlKey(int keycode, bool down, bool repeat);
  void sdlFocusLost();
  void sdlStick(int value);
  void takeScriptedEvents(std::int64_t frame);

  static Input& madeForCurrentEngine();

  static inline Input* live_ = nullptr;  // the newest input service alive
  static inline const std::vector<Touch> kNoTouches{};
  bool modal_ = false;
  TouchTracker touches_;
  KeyTracker keys_;
  std::vector<PointerEvent> pointerQueue_;
  std::vector<KeyEvent> keyQueue_;
  // Scripted events by frame, and in the order they were scripted within a frame. Scripts are
  // mostly written in frame order and read from the front, which a deque does cheaply.
  template <class Event>
  using Script = std::deque<std::pair<std::int64_t, Event>>;
  Script<PointerEvent> touchScript_;
  Script<KeyEvent> keyScript_;
  std::map<SdlPointer, int> sdlFingers_;  ///< SDL pointer down now -> its finger id
  float pointerScale_ = 1.0f;
  int stickHeld_ = 0;  ///< the left stick holds PadUp (1), PadDown (-1) or neither (0)
  Vec2 mousePosition_{};
};

}  // namespace engine
