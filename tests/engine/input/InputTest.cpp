/*
 * Feeds the input system SDL events, direct pointer and key calls and scripts stamped with frame
 * numbers, then checks what the game reads back. Whatever is fed waits for the next frame, so the
 * tests alternate between feeding and `frames(n)`, and several events fed together show how they
 * are spread over frames. The fixture's `input` is the writing side, while the static getters read
 * the state it left at the last frame. Positions are checked in screen pixels with y upward, on a
 * screen of fixed size.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// `which` names the mouse: 0 stands for a real one here, while SDL_TOUCH_MOUSEID marks events SDL
// makes up from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Only the keycode is filled in, not the scancode, so these tests rely on keys being looked up by
// keycode.
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class InputTest : public testing_support::EngineTest {
 protected:
  // The expected positions below are worked out against this size: y is flipped as 720 - y, and
  // finger coordinates are scaled by 1280 and 720.
  InputTest() : input(engine.system<Input>()) { Screen::setSize(1280, 720); }

  /// The first visible touch's phase, or "none".
  std::string firstPhase() const {
    // The count is asked first because `getTouch` throws for an index past the last touch.
    return Input::touchCount() == 0 ? "none" : touchPhaseName(Input::getTouch(0).phase);
  }

  // Refers to the system inside the base fixture's engine, which is built before this member and
  // outlives it.
  Input& input;
};

}  // namespace

TEST_F(InputTest, MouseIsTheFirstTouchWithYUpScreenPixels) {
  input.setPointerScale(2.0f);  // a high-density window: 640 x 360 window units
  input.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
  frames(1);
  ASSERT_EQ(firstPhase(), "Began");
  // Scaled first, then flipped: (100, 60) becomes (200, 120), and y ends at 720 - 120 = 600.
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{200, 720 - 120}));
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{}));

  frames(1);
  EXPECT_EQ(firstPhase(), "Stationary");

  input.handleSdlEvent(mouseMotion(110, 40));
  frames(1);
  EXPECT_EQ(firstPhase(), "Moved");
  // From (100, 60) to (110, 40) is 10 right and 20 up in window units, doubled by the pointer
  // scale. The flip makes the upward move positive.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{20, 40}));

  input.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 110, 40));
  frames(1);
  EXPECT_EQ(firstPhase(), "Ended");
  frames(1);
  EXPECT_EQ(firstPhase(), "none");
}

TEST_F(InputTest, MouseMotionWithoutAPressAndMouseEventsMadeFromTouchesAreNoTouch) {
  input.handleSdlEvent(mouseMotion(50, 50));
  input.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
  frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  // The pointer's position is followed even when nothing counts as a touch: 720 - 50 = 670.
  EXPECT_EQ(Input::mousePosition(), (Vec2{50, 670}));
}

TEST_F(InputTest, TouchScreenFingersAreTouchesInTheOrderTheyCameDown) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.touchId = 7;
  down.tfinger.fingerId = 1001;
  // SDL gives finger positions as fractions of the window with y downward, so this is 0.25 * 1280
  // = 320 and (1 - 0.75) * 720 = 180.
  down.tfinger.x = 0.25f;
  down.tfinger.y = 0.75f;
  input.handleSdlEvent(down);
  // A frame between the two fingers lets the first grow Stationary while the second is still
  // Began.
  frames(1);
  SDL_Event second = down;
  second.tfinger.fingerId = 1002;
  second.tfinger.x = 0.9f;
  input.handleSdlEvent(second);
  frames(1);

  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{320, 180}));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
  EXPECT_NE(Input::getTouch(0).fingerId, Input::getTouch(1).fingerId);

  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  input.handleSdlEvent(up);
  // The first frame shows the finger as Ended, the second drops it from the list.
  frames(2);
  ASSERT_EQ(Input::touchCount(), 1) << "the second finger is now the first touch";
  // An index is only a place in the list and shifts when an earlier finger leaves; `fingerId` is
  // what tells fingers apart.
  EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 0.9f * 1280);
  EXPECT_THROW(Input::getTouch(1), std::out_of_range);
}

TEST_F(InputTest, ScriptedSwipeShowsEveryPhaseOnItsFrame) {
  // Two frames ahead, so the first pass of the loop sees a frame before the swipe starts.
  std::int64_t start = engine.time().frameCount + 2;
  // Three moves cover 300 pixels, 100 a frame. The press takes frame `start`, the moves the next
  // three, and the lift `start + 4`, which is the frame returned.
  std::int64_t last = input.scriptSwipe(start, {100, 100}, {100, 400}, 3);
  EXPECT_EQ(last, start + 4);

  std::vector<std::string> phases;
  std::vector<float> heights;
  for (int i = 0; i < 7; ++i) {
    frames(1);
    phases.push_back(firstPhase());
    // -1 marks a frame without a touch; no point of the swipe has that height.
    heights.push_back(Input::touchCount() ? Input::getTouch(0).position.y : -1.0f);
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"none", "Began", "Moved", "Moved", "Moved", "Ended", "none"}));
  EXPECT_EQ(heights, (std::vector<float>{-1, 100, 200, 300, 400, 400, -1}));
}

TEST_F(InputTest, APressLiftedBeforeTheNextFrameIsNotLost) {
  // All four calls come before a single frame. A pointer can begin or end only once a frame, so
  // the lift waits for the second frame and the new press of the same pointer for the third.
  input.pointerDown(0, {10, 10});
  input.pointerMove(0, {10, 90});
  input.pointerUp(0, {10, 90});
  input.pointerDown(0, {500, 500});
  std::vector<std::string> phases;
  for (int i = 0; i < 4; ++i) {
    frames(1);
    phases.push_back(firstPhase());
    if (phases.back() == "Ended") {
      EXPECT_EQ(Input::getTouch(0).position, (Vec2{10, 90}));
      EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{0, 80})) << "the movement arrives with the release";
    }
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"Began", "Ended", "Began", "Stationary"}));
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{500, 500}));
}

TEST_F(InputTest, KeysGoDownForOneFrameAndTapsBetweenFramesAreSpreadOut) {
  input.handleSdlEvent(key(SDL_KEYDOWN, SDLK_AC_BACK));  // the phone's back key
  frames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  EXPECT_TRUE(Input::getKey(Key::Escape));
  input.handleSdlEvent(key(SDL_KEYDOWN, SDLK_AC_BACK, /*repeat=*/true));
  frames(1);
  EXPECT_FALSE(Input::getKeyDown(Key::Escape)) << "held, not pressed again";
  EXPECT_TRUE(Input::getKey(Key::Escape));
  input.handleSdlEvent(key(SDL_KEYUP, SDLK_AC_BACK));
  frames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Escape));
  EXPECT_FALSE(Input::getKey(Key::Escape));

  // Both come before one frame; the release is held back a frame so that the game can see the key
  // down.
  input.handleSdlEvent(key(SDL_KEYDOWN, SDLK_SPACE));
  input.handleSdlEvent(key(SDL_KEYUP, SDLK_SPACE));
  frames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Space));
  EXPECT_FALSE(Input::getKeyUp(Key::Space));
  frames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Space));
  EXPECT_FALSE(Input::getKeyDown(Key::Space));
}

TEST_F(InputTest, ScriptedKeysApplyOnTheirFrame) {
  // The third pass of the loop lands on frame `at`, the fourth on `at + 1`.
  std::int64_t at = engine.time().frameCount + 3;
  input.scriptKey(at, Key::P, true);
  input.scriptKey(at + 1, Key::P, false);
  std::vector<bool> down;
  for (int i = 0; i < 5; ++i) {
    frames(1);
    down.push_back(Input::getKeyDown(Key::P));
    if (engine.time().frameCount == at + 1) {
      EXPECT_TRUE(Input::getKeyUp(Key::P));
    }
  }
  EXPECT_EQ(down, (std::vector<bool>{false, false, true, false, false}));
  EXPECT_FALSE(input.hasPendingScript());
}

// The script goes first within a frame: a lift fed by the host lands on the scripted press.
// Events scripted for a frame already past come in the next input phase, in script order; the
// script is read by frame, whatever order it was written in.
TEST_F(InputTest, ScriptedEventsComeInFrameOrderBeforeHostEventsAndLateOnesAreNotLost) {
  const std::int64_t next = engine.time().frameCount + 1;
  input.scriptTouch(next, 0, TouchPhase::Began, {40, 40});
  // These two are five frames late: both are due at once, yet the press must still come before the
  // release.
  input.scriptKey(next - 5, Key::P, true);
  input.scriptKey(next - 5, Key::P, false);
  input.scriptKey(next + 1, Key::Escape, false);  // scripted out of frame order
  input.scriptKey(next, Key::Escape, true);
  // No pointer is down yet when this is called. It finds its press only because the script is
  // applied first.
  input.pointerUp(0, {60, 60});
  input.keyUp(Key::Space);

  frames(1);
  EXPECT_EQ(firstPhase(), "Began");
  EXPECT_TRUE(Input::getKeyDown(Key::P));
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  frames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Escape));
  EXPECT_EQ(firstPhase(), "Ended");
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{60, 60}));
  EXPECT_TRUE(Input::getKeyUp(Key::P)) << "the scripted release waits for the frame after the press";
  frames(1);
  EXPECT_EQ(firstPhase(), "none");
  EXPECT_FALSE(Input::getKey(Key::P));
  EXPECT_FALSE(input.hasPendingScript());
}

TEST_F(InputTest, AConsumedPressIsHiddenFromTheGameUntilLifted) {
  input.pointerDown(3, {40, 40});
  frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  // The claim is made by pointer id and hides that finger alone from the static getters; the raw
  // view goes on showing it.
  EXPECT_TRUE(input.consumePress(3));
  EXPECT_EQ(Input::touchCount(), 0) << "hidden at once, in the frame the widget took it";
  ASSERT_EQ(input.rawTouches().size(), 1u);
  EXPECT_EQ(input.rawFirstTouch()->phase, TouchPhase::Began);

  input.pointerDown(4, {900, 40});  // a second finger is nobody's
  input.pointerMove(3, {40, 400});
  frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 4);
  EXPECT_EQ(input.rawFirstTouch()->phase, TouchPhase::Moved);

  input.pointerUp(3, {40, 400});
  frames(1);
  // The one touch left is finger 4: the claimed finger's Ended frame is hidden from the game as
  // well.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(input.rawFirstTouch()->phase, TouchPhase::Ended);
  input.pointerUp(4, {900, 40});
  // One frame for finger 4 to end and one to clear it, so the next press starts from an empty
  // list.
  frames(2);
  input.pointerDown(3, {40, 40});
  frames(1);
  EXPECT_EQ(Input::touchCount(), 1) << "the claim ended with the finger";
  // No finger 9 is down, so there is nothing to claim.
  EXPECT_FALSE(input.consumePress(9));
}

TEST_F(InputTest, LosingFocusCancelsTheHeldMouseAndReleasesKeys) {
  input.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  input.handleSdlEvent(key(SDL_KEYDOWN, SDLK_UP));
  // The second frame takes the press past Began, so focus is lost while the button and the key are
  // plainly held.
  frames(2);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.handleSdlEvent(focus);
  frames(1);
  EXPECT_EQ(firstPhase(), "Canceled");
  EXPECT_TRUE(Input::getKeyUp(Key::Up));
  // The cancel already ended this touch, so a late release must not bring it back or end it twice.
  input.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));  // the release we no longer wait for
  frames(1);
  EXPECT_EQ(firstPhase(), "none");
}
