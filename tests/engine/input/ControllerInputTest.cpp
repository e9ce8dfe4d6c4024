// A game controller's buttons and left stick arrive as keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Leaves `cbutton.state` unset, so whether it is a press or a release is told by the event's type
// alone.
SDL_Event button(Uint32 type, Uint8 which) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = which;
  return e;
}

SDL_Event stick(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

class ControllerInput : public testing_support::EngineTest {
 protected:
  Input& input() { return engine.system<Input>(); }
  // The getters show what the last frame took in, so every event gets a frame of its own.
  void feed(const SDL_Event& e) {
    input().handleSdlEvent(e);
    frames(1);
  }
};

TEST_F(ControllerInput, ButtonsAreKeys) {
  struct Case {
    Uint8 button;
    Key key;
  };
  // Each key is lifted before the next case begins, so none stays held into it.
  for (Case c : {Case{SDL_CONTROLLER_BUTTON_A, Key::PadA}, Case{SDL_CONTROLLER_BUTTON_B, Key::PadB},
                 Case{SDL_CONTROLLER_BUTTON_START, Key::PadStart}, Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
                 Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown}}) {
    SCOPED_TRACE(keyName(c.key));
    feed(button(SDL_CONTROLLERBUTTONDOWN, c.button));
    EXPECT_TRUE(Input::getKeyDown(c.key));
    feed(button(SDL_CONTROLLERBUTTONUP, c.button));
    EXPECT_TRUE(Input::getKeyUp(c.key));
  }
}

// The levels matter here: a push of 20000 must press, 12000 must still hold and 2000 must let go,
// so the release level lies somewhere between 12000 and 2000.
TEST_F(ControllerInput, TheLeftStickPressesUpOrDownOnceUntilItComesBackToTheMiddle) {
  feed(stick(SDL_CONTROLLER_AXIS_LEFTY, -20000));  // SDL's y grows downward: this is up
  EXPECT_TRUE(Input::getKeyDown(Key::PadUp));
  feed(stick(SDL_CONTROLLER_AXIS_LEFTY, -12000));  // eased a little: still held, no second press
  EXPECT_TRUE(Input::getKey(Key::PadUp));
  EXPECT_FALSE(Input::getKeyDown(Key::PadUp));
  feed(stick(SDL_CONTROLLER_AXIS_LEFTY, -2000));
  EXPECT_FALSE(Input::getKey(Key::PadUp));

  feed(stick(SDL_CONTROLLER_AXIS_LEFTX, 30000));  // sideways means nothing
  EXPECT_FALSE(Input::anyKeyDown());

  feed(stick(SDL_CONTROLLER_AXIS_LEFTY, 32767));
  EXPECT_TRUE(Input::getKeyDown(Key::PadDown));
  // One event must cause both a release and a press within one frame. -32768 has no positive twin
  // in 16 bits, so its size cannot be taken by negating a Sint16.
  feed(stick(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // flicked straight over: down lets go, up presses
  EXPECT_FALSE(Input::getKey(Key::PadDown));
  EXPECT_TRUE(Input::getKeyDown(Key::PadUp));
}

}  // namespace
