/*
 * Checks that finger swipes and pointer drags become jumps and slides. Touches are scripted for
 * coming frames and read by the swipe reader, while drag events are handed straight to the drag
 * reader; both then command the character. An upward move past a threshold taken from the screen
 * height means jump, a downward one means slide, and each gesture fires at most once. The screen
 * size is global, so fixtures put it back afterwards.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/core/Screen.h"
#include "game/run/touchInputScript.h"
#include "game/run/touchscriptDEMO.h"

namespace run_test {
namespace {

using engine::TouchPhase;
using engine::Vec2;

/// A character standing on the ground and a swipe reader; commands are told apart by what
/// they leave behind: a grounded jump writes its debug line, a slide plays the slide sound.
class Swipes : public RunTest {
 protected:
  testing_support::LogCapture lines;

  // The screen size comes first because the reader derives its threshold from it. The two frames
  // let the reader and the character start before any touch arrives.
  void SetUp() override {
    engine::Screen::setSize(1920, 1080);
    ground(-50.0f, 50.0f);
    character(0.0f);
    reader = &object("swipe area").addComponent<touchInputScript>();
    frames(2);
  }
  void TearDown() override { engine::Screen::setSize(1920, 1080); }

  // Both counters total everything since the test began, so later checks in a test include earlier
  // commands.
  int jumps() const { return lines.count("CHAR_JUMP SWIPE 0"); }
  int slides() {
    int n = 0;
    for (const auto& s : soundsPlayed()) n += s == "slide";
    return n;
  }
  // The current frame has already been processed, so a script can begin at the following one at
  // the earliest.
  std::int64_t next() const { return engine.time().frameCount + 1; }
  /// Runs the scripted frames and a few more.
  void play(std::int64_t last) { frames(static_cast<int>(last - engine.time().frameCount) + 2); }

  touchInputScript* reader = nullptr;
};

struct Height {
  int pixels;
  float threshold;
};

class SwipeThreshold : public RunTest, public ::testing::WithParamInterface<Height> {
 protected:
  void TearDown() override { engine::Screen::setSize(1920, 1080); }
};

TEST_P(SwipeThreshold, IsTheScreenHeightOverTwentyInWholePixels) {
  engine::Screen::setSize(1920, GetParam().pixels);
  auto& touch = object("reader").addComponent<touchInputScript>();
  auto& drag = object("drag reader").addComponent<touchscriptDEMO>();
  frames(1);
  EXPECT_EQ(touch.yMin, GetParam().threshold);
  EXPECT_EQ(drag.yMin, GetParam().threshold);
  EXPECT_FALSE(touch.run);
}

// The division drops the fraction: 1079 / 20 is 53.95 and gives 53, and 19 / 20 gives 0.
INSTANTIATE_TEST_SUITE_P(Heights, SwipeThreshold,
                         ::testing::Values(Height{1080, 54.0f}, Height{1079, 53.0f}, Height{720, 36.0f},
                                           Height{19, 0.0f}));

TEST_F(Swipes, ASwipeOfExactlyTheThresholdFiresAndOnePixelLessDoesNot) {
  // At a height of 1080 the threshold is 54. Moving from 300 to 353 covers 53 pixels and does
  // nothing; 354 covers 54 and fires, so the limit itself counts.
  play(input().scriptSwipe(next(), {500, 300}, {500, 353}, 4));
  EXPECT_EQ(jumps(), 0);
  play(input().scriptSwipe(next(), {500, 300}, {500, 354}, 4));
  EXPECT_EQ(jumps(), 1);
}

TEST_F(Swipes, SwipingDownSlidesAndHorizontalTravelIsIgnored) {
  // The finger travels 900 pixels sideways but only 10 down, well under 54. The second swipe drops
  // 100 and fires although it also drifts 20 sideways.
  play(input().scriptSwipe(next(), {500, 600}, {1400, 590}, 6));
  EXPECT_EQ(slides(), 0);
  EXPECT_EQ(jumps(), 0);
  play(input().scriptSwipe(next(), {500, 600}, {520, 500}, 3));
  EXPECT_EQ(slides(), 1);
  EXPECT_EQ(jumps(), 0);
}

TEST_F(Swipes, ALongSwipeUpFiresOneJump) {
  // The 900 pixels would hold the threshold 16 times over, so a reader that measured afresh after
  // firing would jump repeatedly.
  play(input().scriptSwipe(next(), {500, 100}, {500, 1000}, 20));
  EXPECT_EQ(jumps(), 1);
}

TEST_F(Swipes, DownPastTheThresholdThenUpFiresASlideOnly) {
  const std::int64_t start = next();
  input().scriptTouch(start, 0, TouchPhase::Began, {500, 600});
  input().scriptTouch(start + 1, 0, TouchPhase::Moved, {500, 500});
  // This point is 200 above the start and would count as a jump, but the touch already fired its
  // slide and stays spent until the finger lifts.
  input().scriptTouch(start + 2, 0, TouchPhase::Moved, {500, 800});
  input().scriptTouch(start + 3, 0, TouchPhase::Moved, {500, 1000});
  input().scriptTouch(start + 4, 0, TouchPhase::Ended, {500, 1000});
  play(start + 4);
  EXPECT_EQ(slides(), 1);
  EXPECT_EQ(jumps(), 0);
}

TEST_F(Swipes, ASecondFingerIsIgnored) {
  const std::int64_t start = next();
  input().scriptTouch(start, 0, TouchPhase::Began, {200, 500});  // held still throughout
  play(input().scriptSwipe(start + 1, {1500, 100}, {1500, 900}, 5, /*finger=*/1));
  EXPECT_EQ(jumps(), 0);
  // The first finger lifts where it landed. If the second finger's 800 pixels had been credited to
  // it, a jump would fire now.
  input().scriptTouch(next(), 0, TouchPhase::Ended, {200, 500});
  frames(3);
  EXPECT_EQ(jumps(), 0);
}

TEST_F(Swipes, ALiftedFingerPastTheThresholdStillFires) {
  // The finger jumps past the threshold between its last two frames: the end itself fires.
  const std::int64_t start = next();
  input().scriptTouch(start, 0, TouchPhase::Began, {500, 600});
  input().scriptTouch(start + 1, 0, TouchPhase::Ended, {500, 400});
  play(start + 1);
  EXPECT_EQ(slides(), 1);
}

TEST_F(Swipes, ADisabledReaderDoesNothing) {
  reader->setEnabled(false);
  play(input().scriptSwipe(next(), {500, 100}, {500, 900}, 4));
  EXPECT_EQ(jumps(), 0);
}

TEST_F(Swipes, TheDragReaderFiresOncePerDrag) {
  auto& drag = object("swipe widget").addComponent<touchscriptDEMO>();
  frames(1);
  // Only the position is filled in, and just y varies between events.
  auto at = [](float y) {
    engine::PointerEventData e;
    e.position = {800, y};
    return e;
  };
  drag.onBeginDrag(at(300));
  drag.onDrag(at(330));
  EXPECT_EQ(jumps(), 0);
  // 354 is exactly 54 above the start and fires. The later move to 600 and the end at 700 are also
  // past the threshold but must add nothing.
  drag.onDrag(at(354));
  drag.onDrag(at(600));
  drag.onEndDrag(at(700));
  EXPECT_EQ(jumps(), 1);

  drag.onBeginDrag(at(600));
  drag.onDrag(at(590));
  drag.onEndDrag(at(500));  // the end still counts while the drag has not fired
  EXPECT_EQ(slides(), 1);
  EXPECT_FALSE(drag.run);
}

}  // namespace
}  // namespace run_test
