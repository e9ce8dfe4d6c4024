/*
 * Collects input from hosts, SDL and scripts and turns it into the touches and key states of one
 * frame. Host calls and the SDL handlers append to pointerQueue_ and keyQueue_, while scripted
 * events wait in two deques sorted by frame. frameBegin puts the scripted events that are due
 * ahead of the queued ones, hands both queues to the touch and key trackers and empties them. The
 * static queries read the trackers, so between frames their answers change only through a claim or
 * the modal flag; mousePosition_ also follows SDL events as they arrive.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/SdlKeys.h"

namespace engine {
namespace {
// Fills the device half of an SdlPointer for the mouse, so that mouse and touch screen fingers
// share one map and one range of finger ids.
constexpr std::int64_t kMouseDevice = std::numeric_limits<std::int64_t>::min();

/// Adds an event after every other scripted for its frame or before it.
template <class Event>
void addScripted(std::deque<std::pair<std::int64_t, Event>>& script, std::int64_t frame, const Event& event) {
  // Finds the first entry of a later frame, so equal frames keep the order they were added in:
  // with frames 3, 5, 5, 8 a new 5 goes just before the 8. takeDue relies on this sorting.
  auto after = std::upper_bound(script.begin(), script.end(), frame,
                                [](std::int64_t f, const std::pair<std::int64_t, Event>& e) { return f < e.first; });
  script.insert(after, {frame, event});
}
}  // namespace

// One engine, and so one input service, lives at a time; one that replaces another is made
// before the old one goes.
Input::Input(Engine&) { live_ = this; }

Input::~Input() {
  // A replacement made earlier has already put itself in live_; clearing it regardless would make
  // instance() forget the newer service.
  if (live_ == this) live_ = nullptr;
}

// Game code -----------------------------------------------------------------------------------

Input& Input::madeForCurrentEngine() { return Engine::current().system<Input>(); }
int Input::touchCount() { return static_cast<int>(instance().touches().size()); }
Touch Input::getTouch(int index) { return instance().touches().at(static_cast<std::size_t>(index)); }
// The modal flag only masks the answer. The tracker keeps following keys underneath, so one still
// held when the modal screen closes reads as held again.
bool Input::getKey(Key key) { return !instance().modal_ && instance().keys_.held(key); }
bool Input::getKeyDown(Key key) { return !instance().modal_ && instance().keys_.wentDown(key); }
bool Input::getKeyUp(Key key) { return !instance().modal_ && instance().keys_.wentUp(key); }
bool Input::anyKeyDown() { return !instance().modal_ && instance().keys_.anyWentDown(); }
Vec2 Input::mousePosition() { return instance().mousePosition_; }

// Widgets -------------------------------------------------------------------------------------

bool Input::consumePress(int fingerId) { return touches_.claim(fingerId); }

// Null in modal mode too, since rawTouches() is empty then. The pointer leads into the tracker's
// list, which is rebuilt by the next frameBegin and by a new claim, so it must not be kept.
const Touch* Input::rawFirstTouch() const {
  const auto& raw = rawTouches();
  return raw.empty() ? nullptr : &raw.front();
}

// Hosts ---------------------------------------------------------------------------------------

void Input::pointerDown(int finger, Vec2 position) {
  pointerQueue_.push_back({PointerEvent::Type::Down, finger, position});
}
void Input::pointerMove(int finger, Vec2 position) {
  pointerQueue_.push_back({PointerEvent::Type::Move, finger, position});
}
void Input::pointerUp(int finger, Vec2 position) {
  pointerQueue_.push_back({PointerEvent::Type::Up, finger, position});
}
void Input::pointerCancel(int finger) { pointerQueue_.push_back({PointerEvent::Type::Cancel, finger, {}}); }
void Input::keyDown(Key key) { keyQueue_.push_back({key, true}); }
void Input::keyUp(Key key) { keyQueue_.push_back({key, false}); }

// Works through the queues like any host call, so the releases show in the next input phase, after
// events already queued.
void Input::releaseAll() {
  std::vector<int> fingers = touches_.activeFingers();
  // A finger whose press is still queued is unknown to the tracker, so the queue is searched as
  // well.
  for (const auto& e : pointerQueue_) fingers.push_back(e.finger);
  // std::unique drops only neighbouring duplicates, hence the sort: 1, 0, 1 becomes 0, 1 and each
  // finger gets one cancel.
  std::sort(fingers.begin(), fingers.end());
  fingers.erase(std::unique(fingers.begin(), fingers.end()), fingers.end());
  for (int f : fingers) pointerCancel(f);
  // Releasing every key needs no check of what is held: KeyTracker skips the release of a key that
  // is not down.
  for (std::size_t k = 0; k < kKeyCount; ++k) keyUp(static_cast<Key>(k));
}

// Desktop -------------------------------------------------------------------------------------

Vec2 Input::toScreen(float windowX, float windowY) const {
  // The scale comes before the flip because Screen::height() is in pixels: at scale 2 and height
  // 1000, window point (100, 50) becomes (200, 900).
  return {windowX * pointerScale_, static_cast<float>(Screen::height()) - windowY * pointerScale_};
}

void Input::handleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      mousePosition_ = toScreen(static_cast<float>(b.x), static_cast<float>(b.y));
      sdlPointer({kMouseDevice, 0}, event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                 mousePosition_);
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      // The position follows the mouse even with no button pressed; sdlPointer then drops the
      // motion because no finger is mapped.
      mousePosition_ = toScreen(static_cast<float>(m.x), static_cast<float>(m.y));
      sdlPointer({kMouseDevice, 0}, PointerEvent::Type::Move, mousePosition_);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      // SDL gives finger positions as fractions of the window with y down, so pointerScale_ plays
      // no part: (0.25, 0.25) on an 800 by 600 screen becomes (200, 450).
      Vec2 position{f.x * static_cast<float>(Screen::width()), (1.0f - f.y) * static_cast<float>(Screen::height())};
      mousePosition_ = position;
      PointerEvent::Type type = event.type == SDL_FINGERDOWN   ? PointerEvent::Type::Down
                                : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                             : PointerEvent::Type::Move;
      sdlPointer({static_cast<std::int64_t>(f.touchId), static_cast<std::int64_t>(f.fingerId)}, type, position);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      sdlKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = keyFromSdlControllerButton(event.cbutton.button))
        event.type == SDL_CONTROLLERBUTTONDOWN ? keyDown(*key) : keyUp(*key);
      return;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) sdlStick(event.caxis.value);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sdlFocusLost();
      return;
    default:
      return;
  }
}

void Input::sdlPointer(SdlPointer source, PointerEvent::Type type, Vec2 position) {
  auto it = sdlFingers_.find(source);
  if (type == PointerEvent::Type::Down) {
    // A second press from a pointer already down keeps its finger id and counts as a move.
    if (it != sdlFingers_.end()) return pointerMove(it->second, position);
    int finger = 0;  // the lowest id no SDL pointer holds now
    while (std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](auto& kv) { return kv.second == finger; })) ++finger;
    sdlFingers_.emplace(source, finger);
    return pointerDown(finger, position);
  }
  if (it == sdlFingers_.end()) return;  // motion without a press, or a release we never saw pressed
  int finger = it->second;
  if (type == PointerEvent::Type::Move) return pointerMove(finger, position);
  // Frees the id for the next press. If that press comes before the next frame, the touch tracker
  // holds it back until the lift has been shown.
  sdlFingers_.erase(it);
  pointerUp(finger, position);
}

void Input::sdlKey(int keycode, bool down, bool repeat) {
  if (repeat) return;
  if (auto key = keyFromSdl(keycode)) down ? keyDown(*key) : keyUp(*key);
}

void Input::sdlFocusLost() {
  // With the map emptied, a release SDL reports later for one of these pointers finds no finger
  // and is ignored.
  sdlFingers_.clear();
  // releaseAll lets go of PadUp and PadDown, so the stick must count as centred; if it is still
  // pushed, its next motion past the threshold presses again.
  stickHeld_ = 0;
  releaseAll();
}

void Input::sdlStick(int value) {
  // SDL's stick y grows downward. Pushed past half-way it presses; it lets go only near the
  // middle, so a wobbling thumb does not press twice.
  constexpr int kPress = 16000;
  // Values between the two limits keep the current state: 17000 presses PadDown, 10000 still holds
  // it, 7000 releases it.
  constexpr int kRelease = 8000;
  int held = stickHeld_;
  if (value <= -kPress) held = 1;
  else if (value >= kPress) held = -1;
  else if (value > -kRelease && value < kRelease) held = 0;
  if (held == stickHeld_) return;
  // A jump from one end straight to the other releases the old direction before pressing the new
  // one, so both are never held together by the stick.
  if (stickHeld_ != 0) keyUp(stickHeld_ > 0 ? Key::PadUp : Key::PadDown);
  if (held != 0) keyDown(held > 0 ? Key::PadUp : Key::PadDown);
  stickHeld_ = held;
}

// Scripts -------------------------------------------------------------------------------------

void Input::scriptTouch(std::int64_t frame, int finger, TouchPhase phase, Vec2 position) {
  PointerEvent e{PointerEvent::Type::Move, finger, position};
  switch (phase) {
    case TouchPhase::Began: e.type = PointerEvent::Type::Down; break;
    case TouchPhase::Moved: e.type = PointerEvent::Type::Move; break;
    case TouchPhase::Stationary: return;
    case TouchPhase::Ended: e.type = PointerEvent::Type::Up; break;
    case TouchPhase::Canceled: e.type = PointerEvent::Type::Cancel; break;
  }
  addScripted(touchScript_, frame, e);
}

void Input::scriptKey(std::int64_t frame, Key key, bool down) { addScripted(keyScript_, frame, KeyEvent{key, down}); }

std::int64_t Input::scriptSwipe(std::int64_t startFrame, Vec2 from, Vec2 to, int frames, int finger) {
  // At least one step, which also keeps the division below from dividing by zero.
  frames = std::max(frames, 1);
  scriptTouch(startFrame, finger, TouchPhase::Began, from);
  for (int i = 1; i <= frames; ++i)
    scriptTouch(startFrame + i, finger, TouchPhase::Moved, Vec2::lerp(from, to, static_cast<float>(i) / frames));
  // With startFrame 10 and frames 4, the press is in 10, the moves in 11 to 14 and the lift in 15,
  // which is returned.
  scriptTouch(startFrame + frames + 1, finger, TouchPhase::Ended, to);
  return startFrame + frames + 1;
}

std::int64_t Input::scriptTap(std::int64_t frame, Vec2 position, int finger) {
  scriptTouch(frame, finger, TouchPhase::Began, position);
  scriptTouch(frame + 1, finger, TouchPhase::Ended, position);
  return frame + 1;
}

namespace {

/// Moves the scripted events due by `frame` to the front of `queue`, in script order.
template <class Event>
void takeDue(std::deque<std::pair<std::int64_t, Event>>& script, std::int64_t frame, std::vector<Event>& queue) {
  // The script is sorted by frame, so counting stops at the first later entry; entries from frames
  // already past are taken too.
  std::size_t due = 0;
  while (due < script.size() && script[due].first <= frame) ++due;
  if (due == 0) return;
  auto events = std::ranges::subrange(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(due)) |
                std::views::values;
  // The view reads straight from the deque, so the copy must be made before the erase.
  queue.insert(queue.begin(), events.begin(), events.end());
  script.erase(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(due));
}

}  // namespace

void Input::takeScriptedEvents(std::int64_t frame) {
  // Scripted events go before anything a host fed since the last frame.
  takeDue(touchScript_, frame, pointerQueue_);
  takeDue(keyScript_, frame, keyQueue_);
}

// The input phase -----------------------------------------------------------------------------

void Input::frameBegin(Engine& engine) {
  // Must run before the trackers read the queues, or due scripted events would show a frame late.
  takeScriptedEvents(engine.time().frameCount);
  touches_.beginFrame(pointerQueue_);
  // Events that have to wait are kept inside the tracker, so the queue can be emptied whole.
  pointerQueue_.clear();
  keys_.beginFrame(keyQueue_);
  keyQueue_.clear();
  // Reads the tracker directly, so the position follows the first finger even in modal mode, and
  // overrides where the mouse was last seen.
  if (!touches_.raw().empty()) mousePosition_ = touches_.raw().front().position;
}

}  // namespace engine
