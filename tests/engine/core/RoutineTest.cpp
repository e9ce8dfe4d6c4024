/*
 * Checks when the segments of a coroutine run and what ends it early. A test hands a routine to
 * the owner, which runs the first segment inside startRoutine; later segments are resumed by
 * frames, once their wait is over. Progress shows in the shared log or in a tick counter, and the
 * running counts show that ended routines are let go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Makes startRoutine callable from outside, for the tests and for a routine that starts another.
class Owner : public Behaviour {
 public:
  using Behaviour::startRoutine;
};

Routine steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("second");
  co_await WaitSeconds{1.0f};
  log.push_back("after one game second");
}

Routine realWait(std::vector<std::string>& log) {
  co_await WaitRealSeconds{0.5f};
  log.push_back("real half second");
}

Routine child(std::vector<std::string>& log) {
  log.push_back("child begins");
  co_await NextFrame{};
  log.push_back("child ends");
}

Routine parent(std::vector<std::string>& log) {
  co_await child(log);
  log.push_back("parent goes on");
}

// Never ends by itself, so the counter tells how long it was kept: one tick at the start and one
// for each frame.
Routine forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

Routine handOver(Owner& owner, std::vector<std::string>& log) {
  co_await NextFrame{};
  log.push_back("first ends");
  owner.startRoutine(steps(log));
}

class RoutineTest : public testing_support::EngineTest {
 protected:
  Owner& owner = object("owner").addComponent<Owner>();
};

}  // namespace

TEST_F(RoutineTest, FirstSegmentRunsAtOnceThenNextFrameThenGameSeconds) {
  owner.startRoutine(steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  frames(1);
  EXPECT_EQ(log.back(), "second");
  engine.time().timeScale = 0.0f;
  frames(300);  // game time stands still, and so does the wait
  EXPECT_EQ(log.back(), "second");
  engine.time().timeScale = 1.0f;
  // 59 frames are about 0.983 s, just short of the second; two more make 61 and pass it with room
  // for rounding.
  frames(59);
  EXPECT_EQ(log.back(), "second");
  frames(2);
  EXPECT_EQ(log.back(), "after one game second");
  EXPECT_EQ(owner.runningRoutines(), 0);
}

// Half a second is 30 frames of real time: still waiting after 29, done by 31, with game time
// stopped throughout.
TEST_F(RoutineTest, RealSecondsRunAtTimeScaleZero) {
  engine.time().timeScale = 0.0f;
  owner.startRoutine(realWait(log));
  frames(29);
  EXPECT_TRUE(log.empty());
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"real half second"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToTheEndFirst) {
  owner.startRoutine(parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"child begins"}));
  frames(1);
  // The parent goes on in the same frame in which the child ends, with no extra frame between.
  EXPECT_EQ(log, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}));
}

TEST_F(RoutineTest, StoppedByDestroyAndDeactivationButNotByDisable) {
  int ticks = 0;
  owner.startRoutine(forever(ticks));
  frames(2);
  // One tick at the start and two from the frames.
  EXPECT_EQ(ticks, 3);

  owner.setEnabled(false);
  frames(2);
  EXPECT_EQ(ticks, 5) << "disabling the behaviour alone keeps its routines";

  owner.setEnabled(true);
  owner.gameObject().setActive(false);
  frames(2);
  EXPECT_EQ(ticks, 5) << "deactivating the object ends them";
  EXPECT_EQ(owner.runningRoutines(), 0);

  owner.gameObject().setActive(true);
  owner.startRoutine(forever(ticks));
  engine.destroy(owner.gameObject());
  frames(3);
  // Restarting gives tick 6 and the first frame tick 7, since removal comes after the routines
  // have run; the two later frames add none.
  EXPECT_EQ(ticks, 7) << "it runs on until the object is removed at the end of the frame";
  EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
  int a = 0, b = 0;
  RoutineId first = owner.startRoutine(forever(a));
  owner.startRoutine(forever(b));
  owner.stopRoutine(first);
  frames(2);
  // The first tick came from the start itself, before the stop. The other routine reaches 1 + 2 =
  // 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  // Takes what it needs as parameters, not captures: captures live in the lambda object, while
  // parameters are kept with the coroutine across its waits.
  auto selfDestruct = [](Owner& o, std::vector<std::string>& out) -> Routine {
    co_await NextFrame{};
    destroy(o.gameObject());
    // Stops the routine that is making the call. The current segment must still finish, so its
    // frame cannot be freed here.
    o.stopAllRoutines();
    out.push_back("still running until the segment ends");
  };
  owner.startRoutine(selfDestruct(owner, log));
  frames(3);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(engine.find("owner"), nullptr);
}

// A routine that ends by starting another, in the sweep of due routines: the new one's first
// segment runs at once, its next one a frame later, and the ended one is gone.
TEST_F(RoutineTest, ARoutineEndingAsItStartsAnotherHandsOver) {
  owner.startRoutine(handOver(owner, log));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first ends", "first"}));
  EXPECT_EQ(owner.runningRoutines(), 1);
  frames(1);
  EXPECT_EQ(log.back(), "second");
  EXPECT_EQ(engine.routineCount(), 1u);
  // The wait began in the previous frame, so 60 frames make the second and one more allows for
  // rounding.
  frames(61);
  EXPECT_EQ(log.back(), "after one game second");
  EXPECT_EQ(engine.routineCount(), 0u);
}
