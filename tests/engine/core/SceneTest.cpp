/*
 * Checks how scenes are replaced, how other threads hand work to the main one, and how engine
 * services join a frame. A background load passes through stages on separate frames: an optional
 * preparation, the build, then the swap, which can be held back. Farewell behaviours write when
 * the old scene goes or the engine quits. The service tests use the same log to show that a
 * service made or replaced takes part in the phases that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Farewell : public Behaviour {
 public:
  explicit Farewell(std::vector<std::string>& log) : log_(log) {}

 protected:
  void onDestroy() override { log_.push_back("destroyed"); }
  void onApplicationQuit() override { log_.push_back("quit"); }

 private:
  std::vector<std::string>& log_;
};

using SceneTest = testing_support::EngineTest;

}  // namespace

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilReleased) {
  object("old").addComponent<Farewell>(log);
  engine.scenes().add(3, "level two", [](Scene& s) { s.createObject("new"); });

  auto load = engine.loadSceneAsync(3);
  // Set before any frame runs, since the swap could otherwise happen as early as the second.
  load->setAllowActivation(false);
  // More frames than the build needs, so the progress stands still because of the hold and not for
  // lack of time.
  frames(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_NE(engine.find("old"), nullptr);
  EXPECT_EQ(engine.find("new"), nullptr) << "a staged scene is not open yet";

  load->setAllowActivation(true);
  // The scene is already built, so one frame is enough to swap it in.
  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine.scene().index(), 3);
  EXPECT_EQ(engine.find("old"), nullptr);
  EXPECT_NE(engine.find("new"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed"})) << "the old scene's objects get their destroyed callback";
}

TEST_F(SceneTest, BackgroundLoadSwapsInTheFrameAfterItsBuildAtTheEarliest) {
  engine.scenes().add(3, "level two", [](Scene& s) { s.createObject("new"); });
  auto load = engine.loadSceneAsync(3);

  frames(1);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f) << "built in this frame";
  EXPECT_NE(engine.scene().index(), 3) << "but not woken in the same frame";

  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(engine.scene().index(), 3);
}

// The optional last argument of add runs in a frame of its own: prepare in the first, build in the
// second, swap in the third.
TEST_F(SceneTest, ABackgroundLoadPreparesItsSceneAFrameBeforeTheBuild) {
  std::vector<std::string> order;
  engine.scenes().add(
      4, "prepared", [&](Scene& s) {
        order.push_back("build");
        s.createObject("new");
      },
      [&] { order.push_back("prepare"); });
  auto load = engine.loadSceneAsync(4);

  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"prepare"}));
  // Progress reaches 0.9 only with the build, so preparation alone must stay below it.
  EXPECT_LT(load->progress(), 0.9f);
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"prepare", "build"}));
  EXPECT_NE(engine.scene().index(), 4);
  frames(1);
  EXPECT_EQ(engine.scene().index(), 4);
  EXPECT_EQ(order.size(), 2u) << "prepared once";
}

TEST_F(SceneTest, QuitRunsApplicationQuitCallbacks) {
  object("o").addComponent<Farewell>(log);
  frames(1);
  // The callbacks run inside quit itself, with no further frame. No "destroyed" entry follows at
  // this point, as the objects are still there.
  engine.quit();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
}

TEST_F(SceneTest, MainThreadQueueRunsPostedWorkInArrivalOrderNextFrame) {
  std::vector<int> order;
  std::thread worker([&] {
    // The number is captured by value because the loop has moved on by the time the work runs; the
    // vector is touched only by the main thread.
    for (int i = 0; i < 100; ++i) engine.mainThread().post([&order, i] { order.push_back(i); });
  });
  // After the join all 100 items are posted, so the empty vector proves that posting does not run
  // them.
  worker.join();
  EXPECT_TRUE(order.empty());
  frames(1);
  // Stops here on a wrong count, since the loop below would read past the end.
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST_F(SceneTest, WeakReferencesReadEmptyAfterSceneUnload) {
  Ref<GameObject> ref(object("gone"));
  // Switches at once, without a frame. The new scene is empty, so the count of living objects must
  // fall to zero.
  engine.openScene(5, "fresh", [](Scene&) {});
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.objectsAlive(), 0u);
}

namespace {
/// A service that writes the phases it takes part in; the first one also makes a second
/// service on its first input phase.
class PhaseWriter : public System {
 public:
  PhaseWriter(std::vector<std::string>& log, std::string name, bool makesAnother)
      : log_(log), name_(std::move(name)), makesAnother_(makesAnother) {}
  // Defined further down, because its body needs the complete second service.
  void frameBegin(Engine& engine) override;
  void render(Engine&) override { log_.push_back(name_ + ".render"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool makesAnother_;
};

/// Made on first use; takes part in the animation phase only.
class Latecomer : public System {
 public:
  explicit Latecomer(Engine&) {}
  void frameBegin(Engine&) override { ++inputPhases; }
  void animate(Engine&, float) override { ++animatePhases; }
  int inputPhases = 0;
  int animatePhases = 0;
};

void PhaseWriter::frameBegin(Engine& engine) {
  log_.push_back(name_ + ".begin");
  // Clears the flag as it reads it, so the request is made once, from within the input phase that
  // is under way.
  if (std::exchange(makesAnother_, false)) engine.system<Latecomer>();
}
}  // namespace

TEST_F(SceneTest, ServicesMadeOrReplacedDuringTheFrameTakePartInTheirPhases) {
  engine.installSystem<PhaseWriter>(std::make_unique<PhaseWriter>(log, "first", true));
  frames(1);
  // Returns the service made during the frame; one made only now would have counted nothing.
  Latecomer& late = engine.system<Latecomer>();
  // Made inside the input phase: it joins that very phase.
  EXPECT_EQ(late.inputPhases, 1);
  EXPECT_EQ(late.animatePhases, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"first.begin", "first.render"}));
  log.clear();
  // Installed under the same type, so it takes the place of the first, which writes nothing from
  // here on.
  engine.installSystem<PhaseWriter>(std::make_unique<PhaseWriter>(log, "second", false));
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"second.begin", "second.render", "second.begin", "second.render"}));
  // One from the first frame and two more: replacing another service leaves this one running.
  EXPECT_EQ(late.inputPhases, 3);
  EXPECT_EQ(late.animatePhases, 3);
}
