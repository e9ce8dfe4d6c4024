/*
 * Pins down how an Animator moves through its controller's states, covering transitions, triggers,
 * exit times, hooks, clip tracks and events, and what happens when a callback changes an animator
 * in the middle of an update. A test builds a controller, puts an Animator on an object and then
 * advances it in one of two ways. frames(n) runs the whole engine at 60 frames a second, while
 * update(dt) drives a single animator by an exact step. Hooks, events and bindings write into
 * locals of the test through references, so those locals must be alive whenever the animator runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Records every hook call as "<call>:<state>".
class Recorder : public StateMachineBehaviour {
 public:
  // Holds a reference to the caller's list, so one Recorder shared by several states or animators
  // yields a single list in call order.
  explicit Recorder(std::vector<std::string>& out) : out_(out) {}
  void onStateEnter(Animator&, const AnimatorStateInfo& s) override { out_.push_back("enter:" + *s.name); }
  void onStateUpdate(Animator&, const AnimatorStateInfo& s) override { out_.push_back("update:" + *s.name); }
  void onStateMove(Animator&, const AnimatorStateInfo& s) override { out_.push_back("move:" + *s.name); }
  void onStateExit(Animator&, const AnimatorStateInfo& s) override { out_.push_back("exit:" + *s.name); }

 private:
  std::vector<std::string>& out_;
};

/// Fires a trigger from inside the state's update, as a landing hook does.
class FireWhenFlagged : public StateMachineBehaviour {
 public:
  // The flag is read through a reference at each update, so a test can flip its own bool between
  // frames and the hook sees the change.
  explicit FireWhenFlagged(const bool& flag) : flag_(flag) {}
  void onStateUpdate(Animator& a, const AnimatorStateInfo&) override {
    if (flag_) a.setTrigger("grounded");
  }

 private:
  const bool& flag_;
};

// A clip with no tracks or events. It gives a state nothing but a length, against which normalized
// time and exit times are measured.
AnimationClipPtr clip(const char* name, float length, bool loop) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

class AnimatorTest : public testing_support::EngineTest {
 protected:
  // The controller is shared, not copied per test object: several animators can run on one while
  // each keeps its own current state and parameter values.
  Animator& animatorWith(std::shared_ptr<AnimatorController> controller, const char* name = "animated") {
    return object(name).addComponent<Animator>(std::move(controller));
  }
};

}  // namespace

TEST_F(AnimatorTest, TriggerIsConsumedByExactlyOneTransitionAndWaitsUntilUsed) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addTrigger("go").addTrigger("back");
  c->addState("a");
  c->addState("b");
  c->addState("c");
  c->addTransition("a", "b").trigger("go");
  c->addTransition("b", "c").trigger("go");
  c->addTransition("b", "a").trigger("back");
  Animator& anim = animatorWith(c);

  // No default state is set, so the first update enters a, the state added first.
  frames(1);
  EXPECT_TRUE(anim.isInState("a"));
  anim.setTrigger("go");
  frames(1);
  EXPECT_TRUE(anim.isInState("b"));
  EXPECT_FALSE(anim.isTriggerSet("go"));
  frames(5);
  EXPECT_TRUE(anim.isInState("b")) << "b -> c must not reuse the trigger a -> b consumed";

  // A trigger no transition of the current state uses stays set until one does.
  anim.setTrigger("back");
  // In b both set triggers have a transition. b -> c, added before b -> a, is the one taken and
  // uses up go alone; c has no way out, so back stays set through the frames that follow.
  anim.setTrigger("go");
  frames(1);
  EXPECT_TRUE(anim.isInState("c"));
  frames(3);
  EXPECT_TRUE(anim.isTriggerSet("back"));

  anim.resetTrigger("back");
  EXPECT_FALSE(anim.isTriggerSet("back"));
}

TEST_F(AnimatorTest, AnyStateTransitionWinsOverTheStatesOwnAndUsesTheTriggerOnce) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addTrigger("die").addTrigger("afterlife");
  c->addState("run");
  c->addState("jump");
  c->addState("die");
  // Listens to the same trigger as the any-state transition and is added before it, so ending up
  // in die shows that any-state transitions are tried first.
  c->addTransition("run", "jump").trigger("die");
  c->addAnyStateTransition("die").trigger("die").canTransitionToSelf(false);
  c->addTransition("die", "run").trigger("afterlife");
  Animator& anim = animatorWith(c);

  // Set before the first update, so a single frame both enters run and leaves it.
  anim.setTrigger("die");
  frames(1);
  EXPECT_TRUE(anim.isInState("die"));
  EXPECT_FALSE(anim.isTriggerSet("die"));

  // Already dying and not allowed to restart: the trigger is left for later.
  frames(10);
  float before = anim.normalizedTime();
  anim.setTrigger("die");
  frames(1);
  EXPECT_TRUE(anim.isInState("die"));
  // Time that keeps rising shows die was not entered again, which would have put it back to the
  // start.
  EXPECT_GT(anim.normalizedTime(), before);
  EXPECT_TRUE(anim.isTriggerSet("die"));

  // Revived, the pending trigger sends it straight back from the next state.
  anim.setTrigger("afterlife");
  // One update makes one transition: this frame takes die -> run and stops there, and the die
  // trigger left over from before is looked at in the next frame.
  frames(1);
  EXPECT_TRUE(anim.isInState("run"));
  frames(1);
  EXPECT_TRUE(anim.isInState("die"));
}

TEST_F(AnimatorTest, HooksAreEnteredUpdatedMovedAndLeftInOrderAndShared) {
  std::vector<std::string> calls;
  auto hook = std::make_shared<Recorder>(calls);
  auto c = std::make_shared<AnimatorController>("c");
  c->addTrigger("next");
  c->addState("a").addBehaviour(hook);
  c->addState("b").addBehaviour(hook);
  c->addTransition("a", "b").trigger("next");
  Animator& anim = animatorWith(c);

  frames(2);
  anim.setTrigger("next");
  frames(2);
  // Frames 1 to 3 each give a an update and then a move. The transition comes at the end of frame
  // 3, after the move, so exit:a and enter:b close that frame and b gets its first update in frame
  // 4.
  std::vector<std::string> expected = {"enter:a", "update:a", "move:a", "update:a", "move:a",
                                       "update:a", "move:a", "exit:a", "enter:b", "update:b", "move:b"};
  EXPECT_EQ(calls, expected);
}

TEST_F(AnimatorTest, TriggerFiredByAHookLeavesTheStateInTheSameFrame) {
  bool grounded = false;
  auto c = std::make_shared<AnimatorController>("c");
  c->addTrigger("grounded");
  c->addState("jump").addBehaviour(std::make_shared<FireWhenFlagged>(grounded));
  c->addState("land");
  c->addTransition("jump", "land").trigger("grounded");
  Animator& anim = animatorWith(c);

  frames(20);
  EXPECT_TRUE(anim.isInState("jump")) << "a jump that never finds ground stays in the jump";
  grounded = true;
  // The hook sets the trigger during the state's update, and transitions are tested after it, so
  // one frame is enough to reach land.
  frames(1);
  EXPECT_TRUE(anim.isInState("land"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalizedTime) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("land", clip("land", 0.5f, false));
  c->addState("run", clip("run", 1.0f, true));
  // Exit times are fractions of the clip: 1.0 of 0.5 s is 30 frames. After 28 frames the clip
  // stands at 0.93, after 31 at 1.03.
  c->addTransition("land", "run").exitTime(1.0f);
  Animator& anim = animatorWith(c);

  frames(28);  // 0.47 s
  EXPECT_TRUE(anim.isInState("land"));
  frames(3);   // 0.52 s
  EXPECT_TRUE(anim.isInState("run"));
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopWaitsForTheNextPassWhenConditionsCameLate) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addBool("stop");
  c->addState("idle", clip("idle", 1.0f, true));
  c->addState("done");
  // On a loop an exit time below 1 comes round once a pass, at 0.5, 1.5, 2.5 and so on. The
  // condition must hold when playback crosses such a point; becoming true at 0.7 does not make up
  // for the crossing already missed.
  c->addTransition("idle", "done").ifTrue("stop").exitTime(0.5f);
  Animator& anim = animatorWith(c);

  frames(42);  // normalized 0.7, past this pass's exit point
  anim.setBool("stop", true);
  frames(40);  // 1.37
  EXPECT_TRUE(anim.isInState("idle"));
  frames(10);  // 1.53: the next pass reached 0.5
  EXPECT_TRUE(anim.isInState("done"));
}

TEST_F(AnimatorTest, ConditionsCompareNumbersAndBools) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"float above", [](Animator& a) { a.setFloat("health", 31.0f); }, true},
      {"float at threshold is not above", [](Animator& a) { a.setFloat("health", 30.0f); }, false},
      {"int equals", [](Animator& a) { a.setInteger("level", 3); }, true},
      {"int differs", [](Animator& a) { a.setInteger("level", 2); }, false},
      {"bool false", [](Animator& a) { a.setBool("shield", false); }, true},
      {"bool true", [](Animator& a) { a.setBool("shield", true); }, false},
  };
  // The defaults keep all three transitions shut: health 0 is not above 30, level 0 is not 3, and
  // shield is true. A move can therefore only come from the one value a case sets.
  auto c = std::make_shared<AnimatorController>("c");
  c->addFloat("health", 0.0f).addInteger("level", 0).addBool("shield", true);
  c->addState("start");
  c->addState("high");
  c->addState("three");
  c->addState("bare");
  c->addTransition("start", "high").greater("health", 30.0f);
  c->addTransition("start", "three").equals("level", 3.0f);
  c->addTransition("start", "bare").ifFalse("shield");
  for (const auto& k : cases) {
    // A new animator for each case, so that values set by earlier cases do not carry over.
    Animator& anim = animatorWith(c, k.what);
    k.set(anim);
    // This single step enters start and also tests its transitions, so the outcome can be read at
    // once.
    anim.update(0.01f);
    EXPECT_EQ(!anim.isInState("start"), k.moves) << k.what;
  }
}

TEST_F(AnimatorTest, TrackMovesAChildAndAnEventFiresOncePerPass) {
  GameObject& root = object("character");
  GameObject& body = object("body", &root);
  GameObject& arm = object("arm", &body);
  int fired = 0;
  int late = 0;
  auto wave = std::make_shared<AnimationClip>("wave", 1.0f, false);
  // Blended linearly between the keys: halfway through, the arm is at (1, 2).
  wave->position("body/arm", {{0.0f, {0, 0}}, {1.0f, {2, 4}}});
  wave->event(0.25f, [&](GameObject& o) {
    EXPECT_EQ(&o, &root);
    ++fired;
  });
  wave->event(0.8f, [&](GameObject&) { ++late; });
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("wave", wave);
  Animator& anim = root.addComponent<Animator>(c);

  // A zero step enters the state at time 0, so the next step covers 0 to 0.5 and crosses the event
  // at 0.25 but not the one at 0.8.
  anim.update(0.0f);
  anim.update(0.5f);  // one step jumps over the event
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(arm.transform().localPosition().y, 2.0f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(late, 0);
  anim.update(2.0f);  // past the end: held at the last key, each event fired once
  EXPECT_EQ(arm.transform().localPosition(), (Vec2{2, 4}));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(late, 1);
  // The version changes when the transform is written, so comparing it finds a write even if the
  // value stays the same.
  const unsigned held = arm.transform().version();
  anim.update(0.5f);
  EXPECT_EQ(arm.transform().version(), held) << "a held value is not written again";
}

TEST_F(AnimatorTest, AnEventAtTheEndOfAClipFiresWhenPlaybackLandsExactlyThere) {
  GameObject& panel = object("levelcompleted");
  int shown = 0;
  auto appear = std::make_shared<AnimationClip>("appear", 1.0f, false);
  appear->event(1.0f, [&](GameObject&) { ++shown; }, "setScoreUpdate");
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("appear", appear);
  c->addState("shown");
  // The exit point falls on the same moment as the event. The event has to run before the state is
  // left, or the clip would be dropped with its last event unfired.
  c->addTransition("appear", "shown").exitTime(1.0f);
  Animator& anim = panel.addComponent<Animator>(c);

  anim.update(0.5f);
  anim.update(0.5f);  // exactly 1.0: the event fires and the state is left in the same update
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(anim.isInState("shown"));
  anim.update(0.5f);
  EXPECT_EQ(shown, 1);
}

TEST_F(AnimatorTest, LoopingEventFiresOnEveryPassEvenWhenAFrameSkipsPasses) {
  GameObject& root = object("runner");
  int steps = 0;
  auto run = std::make_shared<AnimationClip>("run", 1.0f, true);
  run->event(0.0f, [&](GameObject&) { ++steps; });
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("run", run);
  Animator& anim = root.addComponent<Animator>(c);

  // An event at 0 belongs to the start of a pass, so entering the state already counts as the
  // first one.
  anim.update(0.1f);  // pass 1 begins at 0
  EXPECT_EQ(steps, 1);
  // 0.1 to 0.6 stays inside the first pass and crosses no start.
  anim.update(0.5f);
  EXPECT_EQ(steps, 1);
  anim.update(2.0f);  // 0.6 -> 2.6 passes the starts of passes 2 and 3
  EXPECT_EQ(steps, 3);
}

TEST_F(AnimatorTest, BoundPropertiesStepAndBlend) {
  GameObject& root = object("panel");
  GameObject& glow = object("glow", &root);
  // No key holds -1, so a track that failed to write would show up in the checks below.
  float fill = -1.0f;
  Color tint{};
  PropertyBinding<float> fillAmount{"fillAmount", [&](GameObject&, float v) { fill = v; }};
  PropertyBinding<Color> color{"color", [&](GameObject&, Color c) { tint = c; }};
  auto show = std::make_shared<AnimationClip>("show", 1.0f, false);
  show->track("", fillAmount, {{0.0f, 0.0f}, {1.0f, 1.0f}});
  show->track("", color, {{0.0f, Color{1, 0, 0, 0}}, {1.0f, Color{1, 0, 0, 1}}});
  show->active("glow", {{0.0f, false}, {0.5f, true}});
  // Same path and same binding as the first track. Tracks are written in the order they were
  // added, so this one has the last word: at 0.25 the blended track alone would leave 0.25, but 0
  // is expected.
  show->track("", fillAmount, {{0.0f, 0.0f}, {0.6f, 10.0f}}, Interpolation::Step);  // overrides: stepped
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("show", show);
  Animator& anim = root.addComponent<Animator>(c);

  anim.update(0.0f);
  EXPECT_FALSE(glow.activeSelf());
  anim.update(0.25f);
  EXPECT_FLOAT_EQ(tint.a, 0.25f);
  EXPECT_FLOAT_EQ(fill, 0.0f) << "a stepped key holds until the next one";
  // 0.25 + 0.35 brings playback to the stepped track's second key at 0.6, and past the key at 0.5
  // that switches glow on.
  anim.update(0.35f);
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_FLOAT_EQ(fill, 10.0f);
}

TEST_F(AnimatorTest, SpeedsMultiplyAndTimeScaleZeroStopsAllButUnscaledAnimators) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addFloat("mult", 2.0f);
  // State speed, speed parameter and animator speed multiply. For scaled that is 1.5 * 2 * 0.5 =
  // 1.5, so 0.1 s adds 0.15; unscaled has no factor of 0.5, runs at 3 and gains 0.3 in the same
  // time.
  c->addState("s", clip("s", 1.0f, true)).setSpeed(1.5f).setSpeedParameter("mult");
  Animator& scaled = animatorWith(c, "scaled");
  Animator& unscaled = animatorWith(c, "unscaled");
  unscaled.setUpdateMode(AnimatorUpdateMode::UnscaledTime);
  scaled.setSpeed(0.5f);

  frames(6);  // 0.1 s
  EXPECT_NEAR(scaled.normalizedTime(), 0.1f * 1.5f * 2.0f * 0.5f, 1e-4f);
  // Stops scaled time for the whole engine. Only the animator set to UnscaledTime is expected to
  // go on from its noted value.
  Time::setTimeScale(0.0f);
  float frozen = scaled.normalizedTime();
  float running = unscaled.normalizedTime();
  frames(6);
  EXPECT_FLOAT_EQ(scaled.normalizedTime(), frozen);
  EXPECT_NEAR(unscaled.normalizedTime(), running + 0.1f * 3.0f, 1e-4f);
}

TEST_F(AnimatorTest, SwitchingOffAndOnStartsOverUnlessToldToKeepState) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addTrigger("open").addBool("slide", false);
  c->addState("closed");
  c->addState("open");
  c->addTransition("closed", "open").trigger("open");
  Animator& fresh = animatorWith(c, "fresh");
  Animator& kept = animatorWith(c, "kept");
  kept.setKeepStateOnDisable(true);
  for (Animator* a : {&fresh, &kept}) {
    a->setTrigger("open");
    a->setBool("slide", true);
  }
  frames(1);
  // A full frame passes while both are off, so the state and parameters must survive a frame
  // without updates to count as kept. The one not told to keep them goes back to closed and to the
  // controller's default of false for slide.
  for (Animator* a : {&fresh, &kept}) a->gameObject().setActive(false);
  frames(1);
  for (Animator* a : {&fresh, &kept}) a->gameObject().setActive(true);
  frames(1);
  EXPECT_TRUE(fresh.isInState("closed"));
  EXPECT_FALSE(fresh.getBool("slide"));
  EXPECT_TRUE(kept.isInState("open"));
  EXPECT_TRUE(kept.getBool("slide"));
  // Coming back on must register each animator once; a leftover entry would make the count higher
  // than 2.
  EXPECT_EQ(engine.system<AnimationSystem>().animatorCount(), 2u);
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextUpdateThroughTheHooks) {
  std::vector<std::string> calls;
  auto hook = std::make_shared<Recorder>(calls);
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("a").addBehaviour(hook);
  c->addState("b", clip("b", 2.0f, false)).addBehaviour(hook);
  Animator& anim = animatorWith(c);
  frames(1);
  // Drops the calls from entering a, so that index 0 below is the first call caused by play().
  calls.clear();

  // play() only notes the request; the current state stays until the next update. The 0.5 is
  // normalized, which is 1 s into the 2 s clip.
  anim.play("b", 0.5f);
  EXPECT_TRUE(anim.isInState("a"));
  frames(1);
  EXPECT_TRUE(anim.isInState("b"));
  // At least 0.5, not exactly, since the frame's own time may be added to the starting point.
  EXPECT_GE(anim.normalizedTime(), 0.5f);
  EXPECT_EQ(calls.at(0), "exit:a");
  EXPECT_EQ(calls.at(1), "enter:b");
}

TEST_F(AnimatorTest, ControllerRejectsWrongNamesWhileBuilt) {
  // Names are checked while the controller is being put together, so a wrong one throws at its own
  // line instead of leaving a state that can't be reached. Nothing here runs the controller, so no
  // animator is needed.
  AnimatorController c("character");
  c.addBool("short").addTrigger("jump");
  c.addState("run");
  EXPECT_THROW(c.addState("run"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("run", "nowhere"), std::invalid_argument);
  c.addState("jump");
  // The misspelling is the point of the check: jmup names no parameter.
  EXPECT_THROW(c.addTransition("run", "jump").trigger("jmup"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("run", "jump").ifTrue("jump"), std::invalid_argument) << "a trigger is not a bool";
  // Parameter names are shared across types, so a bool can't take the name of the trigger added
  // above.
  EXPECT_THROW(c.addBool("jump"), std::invalid_argument);
}

TEST_F(AnimatorTest, UnknownParameterChangesNothingAndWarnsOnce) {
  testing_support::LogCapture capture;
  auto c = std::make_shared<AnimatorController>("c");
  c->addFloat("health");
  c->addState("s");
  Animator& anim = animatorWith(c, "hud");
  // health exists but is a float, and a write of the wrong type is treated like a write to an
  // unknown name. Three tries leave a single warning.
  for (int i = 0; i < 3; ++i) anim.setBool("health", true);
  anim.setFloat("health", 42.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("health"), 42.0f);
  EXPECT_EQ(capture.count("Animator on 'hud': no bool parameter 'health' in controller 'c'"), 1);
}

TEST_F(AnimatorTest, WritesByIndexMatchThoseByNameAndAWrongIndexChangesNothing) {
  testing_support::LogCapture capture;
  auto c = std::make_shared<AnimatorController>("c");
  c->addBool("short").addFloat("health");
  c->addState("s");
  Animator& anim = animatorWith(c, "hud");
  // Indexes count parameters of all types in the order they were added: short is 0, health is 1.
  const int health = anim.parameterIndex("health");
  ASSERT_EQ(health, 1);
  EXPECT_EQ(anim.parameterIndex("nothing"), -1);
  anim.setFloat(health, 42.0f);
  anim.setBool(anim.parameterIndex("short"), true);
  EXPECT_FLOAT_EQ(anim.getFloat("health"), 42.0f);
  EXPECT_TRUE(anim.getBool("short"));

  // With two parameters the valid indexes are 0 and 1, so these lie below the range, just past its
  // end and far beyond it.
  for (int wrong : {-1, 2, 99}) anim.setFloat(wrong, 7.0f);
  anim.setBool(health, false);  // a float, not a bool
  EXPECT_FLOAT_EQ(anim.getFloat("health"), 42.0f);
  EXPECT_TRUE(anim.getBool("short"));
  // By index the type is checked too, and the warning names the index, since the caller gave no
  // name.
  EXPECT_EQ(capture.count("Animator on 'hud': no bool parameter at index 1"), 1);
}

TEST_F(AnimatorTest, AParameterRefFollowsTheAnimatorToAnotherController) {
  testing_support::LogCapture capture;
  auto first = std::make_shared<AnimatorController>("first");
  first->addFloat("health");
  first->addState("s");
  // The same name at another index, and a controller without it.
  auto second = std::make_shared<AnimatorController>("second");
  second->addFloat("speed").addFloat("health");
  second->addState("s");
  auto without = std::make_shared<AnimatorController>("without");
  without->addFloat("speed");
  without->addState("s");
  Animator& anim = animatorWith(first, "hud");
  // Holds a name, not a fixed position. health is at index 0 in first and at 1 in second, so an
  // index kept from the first write would put 20 into speed after the switch.
  AnimatorParameterRef health{"health"};

  health.setFloat(anim, 10.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("health"), 10.0f);
  anim.setController(second);
  health.setFloat(anim, 20.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("health"), 20.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("speed"), 0.0f);
  anim.setController(without);
  health.setFloat(anim, 30.0f);
  // The name is missing here, so the write must be dropped; landing on index 0 or 1 left from an
  // earlier controller would be wrong.
  EXPECT_FLOAT_EQ(anim.getFloat("speed"), 0.0f);
  EXPECT_EQ(capture.count("Animator on 'hud': no float parameter 'health' in controller 'without'"), 1);
  // Going back after a failed lookup shows that the miss is not remembered for good.
  anim.setController(first);
  health.setFloat(anim, 40.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("health"), 40.0f);
}

TEST_F(AnimatorTest, AConditionThatStopsHoldingBeforeTheExitTimeKeepsTheState) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addBool("stop").addFloat("speed", 0.0f);
  c->addState("idle", clip("idle", 1.0f, true));
  c->addState("done");
  c->addState("fast");
  c->addTransition("idle", "done").ifTrue("stop").exitTime(0.5f);
  c->addTransition("idle", "fast").greater("speed", 2.0f);
  Animator& anim = animatorWith(c);

  anim.update(0.1f);
  anim.setBool("stop", true);
  anim.update(0.1f);
  anim.setBool("stop", false);  // withdrawn before the exit point
  // Takes playback from 0.2 to 0.6, across the exit point at 0.5, with stop already false again.
  anim.update(0.4f);
  EXPECT_TRUE(anim.isInState("idle"));
  anim.setFloat("speed", 3.0f);
  anim.setFloat("speed", 1.0f);  // changed and changed back between updates
  // Conditions are judged by the values present at an update. The 3.0 was gone before this one
  // ran, so it must leave no trace.
  anim.update(0.1f);
  EXPECT_TRUE(anim.isInState("idle"));
  anim.setFloat("speed", 2.5f);
  anim.update(0.1f);
  EXPECT_TRUE(anim.isInState("fast"));
}

TEST_F(AnimatorTest, TrackPathsReachTheObjectsAWalkFromTheAnimatedObjectFinds) {
  GameObject& root = object("root");
  GameObject& body = object("body", &root);
  GameObject& arm = object("arm", &body);
  GameObject& hand = object("hand", &arm);
  // One entry per write: the name of the object that received it and the value.
  std::vector<std::pair<std::string, float>> written;
  PropertyBinding<float> record{"record", [&](GameObject& o, float v) { written.emplace_back(o.name(), v); }};
  // Paths that share a beginning, in an order where a shorter one comes first: "body/" must not
  // lead to "body//arm", whose empty name between the slashes names no child.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"body/", "body"}, {"body", "body"},   {"body/arm", "arm"}, {"body/arm/hand", "hand"},
      {"body//arm", nullptr}, {"", "root"}, {"nobody/arm", nullptr}, {"body/arm", "arm"},
  };
  auto pose = std::make_shared<AnimationClip>("pose", 1.0f, false);
  // Each track's key holds the index of its case, so a recorded value tells which path wrote it. A
  // 3, for instance, must have arrived at hand through "body/arm/hand".
  for (std::size_t i = 0; i < cases.size(); ++i)
    pose->track(cases[i].first, record, {{0.0f, static_cast<float>(i)}});
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("pose", pose);
  Animator& anim = root.addComponent<Animator>(c);

  anim.update(0.0f);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto at = std::find_if(written.begin(), written.end(), [&](auto& w) { return w.second == static_cast<float>(i); });
    if (cases[i].second) {
      ASSERT_NE(at, written.end()) << cases[i].first;
      EXPECT_EQ(at->first, cases[i].second) << cases[i].first;
    } else {
      // A path that leads nowhere writes to no object at all, not to the nearest parent found on
      // the way.
      EXPECT_EQ(at, written.end()) << cases[i].first;
    }
  }

  // A destroyed child is looked for again: its replacement takes every track on its path.
  engine.destroy(arm);
  // Destruction is carried out as the frame runs, so the old arm is gone before a new one takes
  // its name.
  frames(1);
  GameObject& newArm = object("arm", &body);
  written.clear();
  anim.update(0.1f);
  // Two of the cases use the path "body/arm", so the new arm gets two writes, though the clip's
  // value has not changed. The old hand went with its parent, and the new arm has none.
  EXPECT_EQ(std::count_if(written.begin(), written.end(), [](auto& w) { return w.first == "arm"; }), 2);
  EXPECT_EQ(&newArm, root.findChild("body")->findChild("arm"));
  (void)hand;
}

TEST_F(AnimatorTest, AnAnimatorSwitchedOffDuringThePassIsNotUpdatedAndOneSwitchedOnWaits) {
  std::vector<std::string> calls;
  auto hook = std::make_shared<Recorder>(calls);
  auto quiet = std::make_shared<AnimatorController>("quiet");
  quiet->addState("q").addBehaviour(hook);
  GameObject& later = object("later");
  GameObject& sleeper = object("sleeper");
  // Switched off before its animator is added, so it has no place in the pass until the event
  // wakes it.
  sleeper.setActive(false);
  bool toggled = false;
  auto toggle = std::make_shared<AnimationClip>("toggle", 1.0f, true);
  toggle->event(0.5f, [&](GameObject&) {
    later.setActive(false);
    sleeper.setActive(true);
    toggled = true;
  });
  auto first = std::make_shared<AnimatorController>("first");
  first->addState("t", toggle);
  // Animators take their turns in the order they were added: first, then later, then sleeper. The
  // event in first therefore runs ahead of both others.
  object("first").addComponent<Animator>(first);
  later.addComponent<Animator>(quiet);
  sleeper.addComponent<Animator>(quiet);

  for (int i = 0; i < 60 && !toggled; ++i) {
    // Cleared ahead of each frame, so that after the loop the list holds just the calls of the
    // frame in which the event ran. At 60 frames a second the event comes about halfway through
    // the 60 tries.
    calls.clear();
    frames(1);
  }
  ASSERT_TRUE(toggled);
  EXPECT_TRUE(calls.empty()) << "the event ran before the other two animators' turn in that frame";
  frames(1);
  // All three calls come from the sleeper, since later is still off.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter:q", "update:q", "move:q"})) << "the sleeper starts a frame later";
}

TEST_F(AnimatorTest, AnEventThatGivesTheSameControllerAgainStartsOverCleanly) {
  auto c = std::make_shared<AnimatorController>("c");
  c->addState("a", clip("a", 1.0f, true));
  c->addState("b");
  Animator* self = nullptr;
  auto restartingClip = std::make_shared<AnimationClip>("restart", 1.0f, true);
  bool once = true;
  restartingClip->event(0.0f, [&](GameObject&) {
    // Without the one-time guard the event at time 0 would fire on each fresh start and restart
    // the animator again and again.
    if (std::exchange(once, false)) self->setController(self->controller());
  });
  c->addState("restart", restartingClip);
  // restart is the third state added, so it has to be named to be the one entered first.
  c->setDefaultState("restart");
  Animator& anim = animatorWith(c);
  // The event reads self through a reference when it fires, so filling it in after the animator is
  // made is early enough, as long as no update has run.
  self = &anim;

  anim.update(0.1f);
  EXPECT_FALSE(anim.hasState()) << "started over: the default state is entered at the next update";
  // The event fires again here, but once is now false, so the state stays.
  anim.update(0.1f);
  EXPECT_TRUE(anim.isInState("restart"));
}

TEST_F(AnimatorTest, ThePassDropsAnAnimatorSwitchedOffAfterItsTurnAndRunsEachOnceWhenBackOn) {
  std::vector<std::string> early;
  std::vector<std::string> late;
  auto earlyHooks = std::make_shared<AnimatorController>("early");
  earlyHooks->addState("e").addBehaviour(std::make_shared<Recorder>(early));
  auto lateHooks = std::make_shared<AnimatorController>("late");
  lateHooks->addState("l").addBehaviour(std::make_shared<Recorder>(late));
  GameObject& earlyObject = object("early");
  GameObject& toggler = object("toggler");
  GameObject& lateObject = object("late");
  // The order of adding gives the turns: early, toggler, late. The event thus finds one animator
  // already updated and one still waiting.
  earlyObject.addComponent<Animator>(earlyHooks);
  bool toggled = false;
  auto toggle = std::make_shared<AnimationClip>("toggle", 1.0f, true);
  toggle->event(0.5f, [&](GameObject&) {
    earlyObject.setActive(false);  // its turn in this pass is over
    lateObject.setActive(false);   // before its turn, and back on at once
    lateObject.setActive(true);
    toggled = true;
  });
  auto t = std::make_shared<AnimatorController>("t");
  t->addState("t", toggle);
  toggler.addComponent<Animator>(t);
  lateObject.addComponent<Animator>(lateHooks);
  AnimationSystem& system = engine.system<AnimationSystem>();

  for (int i = 0; i < 60 && !toggled; ++i) {
    // Leaves only the toggling frame's calls in the list. The enter:l in it shows that late began
    // anew, as it had been running in the frames before.
    late.clear();
    frames(1);
  }
  ASSERT_TRUE(toggled);
  EXPECT_EQ(late, (std::vector<std::string>{"enter:l", "update:l", "move:l"}))
      << "switched off and on before its turn, it starts over and still runs in that pass";
  // The toggler and late remain; early has been dropped and late was not entered twice.
  EXPECT_EQ(system.animatorCount(), 2u);

  early.clear();
  frames(2);
  EXPECT_TRUE(early.empty());
  earlyObject.setActive(true);
  // Switching on registers the animator at once, before another frame runs.
  EXPECT_EQ(system.animatorCount(), 3u);
  frames(2);
  // Two frames give one enter and two pairs of update and move. Had the old entry survived beside
  // the new one, each frame would have held two pairs.
  EXPECT_EQ(early, (std::vector<std::string>{"enter:e", "update:e", "move:e", "update:e", "move:e"}))
      << "back on, it is updated once a frame";
}

TEST_F(AnimatorTest, ABindingThatReplacesTheControllerStopsTheTracksOfTheOldClip) {
  auto next = std::make_shared<AnimatorController>("next");
  next->addState("n");
  Animator* self = nullptr;
  int laterWrites = 0;
  // Runs while the clip's tracks are being written, so the controller and its clip are replaced in
  // the middle of that loop.
  PropertyBinding<float> swap{"swap", [&](GameObject&, float) { self->setController(next); }};
  PropertyBinding<float> later{"later", [&](GameObject&, float) { ++laterWrites; }};
  auto swapping = std::make_shared<AnimationClip>("swapping", 1.0f, true);
  swapping->track("", swap, {{0.0f, 0.0f}, {1.0f, 1.0f}});
  // Added after swap, so its turn would come once the controller has been replaced. With the
  // tracks in the other order the test would show nothing.
  swapping->track("", later, {{0.0f, 0.0f}});
  auto first = std::make_shared<AnimatorController>("first");
  first->addState("s", swapping);
  self = &animatorWith(first);

  self->update(0.1f);
  EXPECT_EQ(laterWrites, 0) << "the tracks after the swap belong to a clip no longer played";
  // As with a swap from an event, the animator is left without a state, and the next update enters
  // the new controller's first one.
  EXPECT_FALSE(self->hasState());
  self->update(0.1f);
  EXPECT_TRUE(self->isInState("n"));
}
