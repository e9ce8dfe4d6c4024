/*
 * Drives an engine frame by frame and checks in what order behaviours receive their callbacks, and
 * what references and look-ups see meanwhile. Recorders append to the fixture's shared log, so one
 * vector shows the order across objects; several tests clear it after their set-up to look only at
 * what follows. The usual path is to build objects or a template, advance with frames(n), then
 * compare. Awake and enable come within the call that creates or activates an object in the
 * running scene, start and the updates need a frame, and removal waits for the end of one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Writes "<name>.<callback>" for every callback it receives.
class Recorder : public Behaviour {
 public:
  // Keeps a reference to the caller's log, so that vector must outlive the recorder. Sharing it
  // between recorders is what makes their order comparable.
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  // Both counters count every call, while the log gets an entry for the first one only. A test can
  // therefore list a whole log exactly without depending on how many frames or steps ran.
  int updates = 0;
  int fixedSteps = 0;

 protected:
  void awake() override { log_.push_back(name_ + ".awake"); }
  void onEnable() override { log_.push_back(name_ + ".enable"); }
  void start() override { log_.push_back(name_ + ".start"); }
  void fixedUpdate() override {
    if (fixedSteps++ == 0) log_.push_back(name_ + ".firstFixed");
  }
  void update() override {
    if (updates++ == 0) log_.push_back(name_ + ".firstUpdate");
  }
  void onDisable() override { log_.push_back(name_ + ".disable"); }
  void onDestroy() override { log_.push_back(name_ + ".destroy"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

/// On creation, looks up another object of the scene, as the game's behaviours do in start.
class Looker : public Behaviour {
 public:
  explicit Looker(std::vector<std::string>& log) : log_(log) {}

 protected:
  void start() override { log_.push_back(findObject("late") ? "found late" : "late missing"); }

 private:
  std::vector<std::string>& log_;
};

/// Runs what a test gives it when it is updated or removed.
class Hooks : public Behaviour {
 public:
  std::function<void()> onUpdate, onRemoved;

 protected:
  void update() override {
    // Calling an empty std::function throws, so the check lets a test set just the hook it needs.
    if (onUpdate) onUpdate();
  }
  void onDestroy() override {
    if (onRemoved) onRemoved();
  }
};

using Lifecycle = testing_support::EngineTest;

// Gives the position of the first match. A missing entry is recorded as a failure without ending
// the test, so a comparison that would hold by accident, as when the right-hand entry is absent
// and its index becomes the log's size, still fails.
std::size_t indexOf(const std::vector<std::string>& log, const std::string& entry) {
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i] == entry) return i;
  ADD_FAILURE() << "missing " << entry;
  return log.size();
}

}  // namespace

// The three objects are created in an order that matters: the looker stands before the object it
// looks for.
TEST_F(Lifecycle, LoadedSceneCreatesEveryObjectBeforeAnyStart) {
  engine.scenes().add(1, "level", [&](Scene& scene) {
    scene.createObject("a").addComponent<Recorder>(log, "a");
    scene.createObject("looker").addComponent<Looker>(log);
    // Created after the looker, so a start that ran while the scene was still being built would
    // write "late missing".
    scene.createObject("late").addComponent<Recorder>(log, "late");
  });
  engine.loadScene(1);
  frames(1);  // the switch happens at the end of this frame
  // The scene is awake by now, but its starts belong to the next frame, so no entry may contain
  // ".start" yet.
  for (auto& entry : log) EXPECT_EQ(entry.find(".start"), std::string::npos) << entry;
  frames(1);
  EXPECT_LT(indexOf(log, "late.awake"), indexOf(log, "a.start"));
  EXPECT_LT(indexOf(log, "a.awake"), indexOf(log, "a.enable"));
  EXPECT_LT(indexOf(log, "a.start"), indexOf(log, "a.firstUpdate"));
  // Any index below the size means that the entry exists; the failure inside indexOf reports it
  // otherwise.
  EXPECT_LT(indexOf(log, "found late"), log.size());
}

TEST_F(Lifecycle, NewCopyStartsBeforeItsFirstStepAndUpdate) {
  // The template's own recorder must stay silent: the exact log compared below holds entries of
  // the copy alone.
  auto tmpl = makeTemplate("piece", [&](GameObject& root) { root.addComponent<Recorder>(log, "copy"); });
  GameObject& copy = engine.instantiate(tmpl, {1, 2}, 0.0f);
  EXPECT_EQ(copy.name(), "piece(Clone)");
  EXPECT_EQ(copy.transform().position(), (Vec2{1, 2}));
  // Awake runs at once, inside instantiate; start waits for the frame.
  EXPECT_EQ(log, (std::vector<std::string>{"copy.awake", "copy.enable"}));
  // Three frames make 0.05 s and a fixed step takes 0.02 s, so at least one step falls among them.
  // A single frame of 1/60 s is shorter than a step.
  frames(3);
  EXPECT_LT(indexOf(log, "copy.start"), indexOf(log, "copy.firstFixed"));
  EXPECT_LT(indexOf(log, "copy.start"), indexOf(log, "copy.firstUpdate"));
}

// Being enabled is a condition for enable, start and the updates, but not for awake. The flag set
// on the template is carried over to the copy.
TEST_F(Lifecycle, DisabledBehaviourIsAwakeButDoesNotStartUntilEnabled) {
  GameObject& o = object("o");
  auto tmpl = makeTemplate("t", [&](GameObject& root) { root.addComponent<Recorder>(log, "r").setEnabled(false); });
  GameObject& copy = engine.instantiate(tmpl);
  (void)o;
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"r.awake"}));
  copy.getComponent<Recorder>()->setEnabled(true);
  frames(1);
  // Enabling resumes the sequence where it stopped: awake is not repeated, and start comes ahead
  // of the fixed step and the update in the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.firstFixed", "r.firstUpdate"}));
}

// Destroying the parent marks the whole branch at once, while callbacks and removal come later,
// together.
TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  GameObject& parent = object("parent");
  GameObject& child = object("child", &parent);
  parent.addComponent<Recorder>(log, "parent");
  child.addComponent<Recorder>(log, "child");
  Ref<GameObject> parentRef(parent), childRef(child);
  frames(2);
  // Drops the awake, start and first-update entries, so that the final comparison holds removal
  // callbacks only.
  log.clear();

  engine.destroy(parent);
  EXPECT_TRUE(parentRef);  // marked, still there until the frame ends
  EXPECT_TRUE(child.isMarkedForDestroy());
  frames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // The parent goes through both of its callbacks before the child begins; the two objects are not
  // disabled first and destroyed afterwards.
  EXPECT_EQ(log, (std::vector<std::string>{"parent.disable", "parent.destroy", "child.disable", "child.destroy"}));
}

// The delay is 0.5 s, or 30 frames of 1/60 s. After 29 frames the object is still there, 120
// frames at time scale zero add nothing, and two more bring the total to 31, one past the limit to
// leave room for rounding.
TEST_F(Lifecycle, DelayedDestructionCountsGameTime) {
  GameObject& o = object("o");
  Ref<GameObject> ref(o);
  engine.destroy(o, 0.5f);
  frames(29);
  EXPECT_TRUE(ref);
  engine.time().timeScale = 0.0f;
  frames(120);  // no game time passes
  EXPECT_TRUE(ref);
  engine.time().timeScale = 1.0f;
  frames(2);
  EXPECT_FALSE(ref);
}

// Passing a component instead of its object removes that component alone; the object stays and can
// still be found by name.
TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  GameObject& o = object("o");
  Recorder& r = o.addComponent<Recorder>(log, "r");
  Ref<Recorder> ref(r);
  frames(1);
  engine.destroy(r);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine.find("o"), &o);
}

// Activity counts through the whole parent chain: the target's own flag is never changed, yet it
// disappears from the search with its parent and returns with it.
TEST_F(Lifecycle, FindByNameSeesActiveObjectsOnly) {
  GameObject& parent = object("parent");
  object("target", &parent);
  EXPECT_NE(engine.find("target"), nullptr);
  parent.setActive(false);
  EXPECT_EQ(engine.find("target"), nullptr);
  EXPECT_EQ(engine.find("parent"), nullptr);
  parent.setActive(true);
  EXPECT_NE(engine.find("target"), nullptr);
  EXPECT_EQ(engine.find("nobody"), nullptr);
}

// A child's own flag and its effective state are separate. Switching the parent changes only the
// effective one, and the callbacks arrive inside setActive, without a frame between. Awake is not
// repeated.
TEST_F(Lifecycle, DeactivationDisablesAndReactivationEnablesAgain) {
  GameObject& parent = object("parent");
  GameObject& child = object("child", &parent);
  child.addComponent<Recorder>(log, "c");
  frames(1);
  log.clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.disable", "c.enable"}));
}

// A component on an inactive object does not even get awake, unlike a disabled component on an
// active one. Both awake and enable are made up for during setActive.
TEST_F(Lifecycle, InactiveTemplateCopyWakesWhenActivated) {
  auto tmpl = makeTemplate("t", [&](GameObject& root) {
    GameObject& hidden = root.scene().createObject("hidden", &root);
    hidden.setActive(false);
    hidden.addComponent<Recorder>(log, "h");
  });
  GameObject& copy = engine.instantiate(tmpl);
  frames(1);
  EXPECT_TRUE(log.empty());
  // The child is found by name although it is inactive, which the engine-wide search would not do.
  copy.findChild("hidden")->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"h.awake", "h.enable"}));
}

// The tree is root with children a and b, and a1 below a. Depth first reaches a1 before b,
// although b is nearer to the root; a search level by level would return b's recorder first.
TEST_F(Lifecycle, ComponentLookupsSearchChildrenDepthFirst) {
  GameObject& root = object("root");
  GameObject& a = object("a", &root);
  GameObject& b = object("b", &root);
  GameObject& a1 = object("a1", &a);
  Recorder& ra1 = a1.addComponent<Recorder>(log, "a1");
  Recorder& rb = b.addComponent<Recorder>(log, "b");
  // The plain look-up stays on the object itself and ignores its children.
  EXPECT_EQ(root.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), &ra1);
  EXPECT_EQ(root.getComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&ra1, &rb}));
  a.setActive(false);
  // With a inactive its whole branch is passed over, a1 included, unless the caller asks for
  // inactive objects with true.
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), &rb);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &ra1);
  // The upward search begins at the object itself, so a1 finds its own recorder.
  EXPECT_EQ(a1.getComponentInParent<Recorder>(), &ra1);
}

namespace {
/// A class and an interface both above a component, so that its component part does not sit at
/// the start of the object: look-ups must move the pointer, as a cast does.
struct Tagged {
  virtual ~Tagged() = default;
  // Reading 7 through a returned pointer shows that it points at the right part of the object; an
  // address that was not moved would read other memory.
  int tag = 7;
};
class Plain : public Behaviour {};
// Tagged is named first and has nothing to do with Component, which is what pushes the component
// part away from the front.
class Mixed final : public Tagged, public Plain {};
}  // namespace

// The expected pointers come from static_cast, so each look-up must give the same adjusted address
// that the compiler works out. The plain holder covers the opposite answer: a type it lacks has to
// give null on both passes.
TEST_F(Lifecycle, ComponentLookupsFindEveryClassAndInterfaceAComponentIs) {
  GameObject& mixedHolder = object("mixed");
  GameObject& plainHolder = object("plain");
  Mixed& mixed = mixedHolder.addComponent<Mixed>();
  Plain& plain = plainHolder.addComponent<Plain>();
  // Twice each: the first answer is worked out, the second read back.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(mixedHolder.getComponent<Mixed>(), &mixed);
    EXPECT_EQ(mixedHolder.getComponent<Plain>(), static_cast<Plain*>(&mixed));
    EXPECT_EQ(mixedHolder.getComponent<Behaviour>(), static_cast<Behaviour*>(&mixed));
    // A null here would be dereferenced in the next check, so the test stops instead of going on.
    ASSERT_EQ(mixedHolder.getComponent<Tagged>(), static_cast<Tagged*>(&mixed));
    EXPECT_EQ(mixedHolder.getComponent<Tagged>()->tag, 7);
    EXPECT_EQ(plainHolder.getComponent<Plain>(), &plain);
    EXPECT_EQ(plainHolder.getComponent<Tagged>(), nullptr);
    EXPECT_EQ(plainHolder.getComponent<Mixed>(), nullptr);
    EXPECT_EQ(plainHolder.getComponents<Component>().size(), 1u);
  }
}

// Repeated types are interleaved on purpose: removing the middle one must neither hide the second
// of its type nor change the order of the rest.
TEST_F(Lifecycle, LookupsAfterARemovalInTheMiddleFindTheOthersInOrder) {
  GameObject& o = object("o");
  Recorder& first = o.addComponent<Recorder>(log, "first");
  Plain& middle = o.addComponent<Plain>();
  Recorder& last = o.addComponent<Recorder>(log, "last");
  Plain& tail = o.addComponent<Plain>();
  frames(1);
  engine.destroy(middle);
  EXPECT_EQ(o.getComponent<Plain>(), &middle);  // still there until the frame ends
  frames(1);
  // The first match of this type has gone, so the answer moves on to the next one; a remembered
  // answer from before the removal would be wrong.
  EXPECT_EQ(o.getComponent<Plain>(), &tail);
  EXPECT_EQ(o.getComponents<Recorder>(), (std::vector<Recorder*>{&first, &last}));
  EXPECT_EQ(o.getComponents<Behaviour>(), (std::vector<Behaviour*>{&first, &last, &tail}));
  engine.destroy(first);
  frames(1);
  EXPECT_EQ(o.getComponent<Recorder>(), &last);
  EXPECT_EQ(o.getComponents<Component>().size(), 2u);
}

// With the parent at (10, 0) turned by 90 degrees, the child's local (1, 0) becomes (0, 1) and
// lands at (10, 1). The tolerance is needed because the cosine of 90 degrees is not exactly zero
// in floats.
TEST_F(Lifecycle, WorldTransformFollowsParentRotationScaleAndMirror) {
  GameObject& parent = object("parent");
  GameObject& child = object("child", &parent);
  parent.transform().setPosition({10, 0});
  parent.transform().setLocalRotation(90);
  child.transform().setLocalPosition({1, 0});
  Vec2 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);

  parent.transform().setLocalRotation(0);
  // The mirror negates local x, so the child moves to 10 - 1 = 9, and it reverses the sense of
  // turning, so local 30 reads as -30 in the world.
  parent.transform().setFlip(true, false);
  child.transform().setLocalRotation(30);
  EXPECT_NEAR(child.transform().position().x, 9, 1e-5);
  EXPECT_NEAR(child.transform().rotation(), -30, 1e-4);

  // Setting a world position is solved back through the parent: (0 - 10) times -1 gives local x
  // 10.
  child.transform().setPosition({0, 0});
  EXPECT_NEAR(child.transform().localPosition().x, 10, 1e-5);
  // Detaching keeps the world position, so the local values have to change instead.
  child.setParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
}

namespace {
/// Writes its name on every frame update, then runs its hook once, if it has one.
class Actor : public Behaviour {
 public:
  Actor(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> hook;

 protected:
  void update() override {
    // Written before the hook runs, so a behaviour that switches itself off still shows in this
    // frame.
    log_.push_back(name_);
    // The hook is moved out and emptied before the call, so it may be set again meanwhile without
    // destroying the function that is running.
    if (auto run = std::exchange(hook, {})) run();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

/// Leaves every frame callback alone.
class Quiet : public Behaviour {};

// Empties the log as it reads it, so each call covers only the frames since the previous one.
std::string joined(std::vector<std::string>& log) {
  std::string out;
  for (auto& entry : log) out += entry;
  log.clear();
  return out;
}
}  // namespace

// The update pass runs in the order the behaviours were added. Whatever a behaviour changes
// during the pass: one that stops being live before its turn is skipped, one that becomes live
// again before its turn keeps its place, none runs twice, and a new one waits for the next frame.
TEST_F(Lifecycle, UpdatePassKeepsItsOrderWhileBehavioursChangeDuringIt) {
  struct Case {
    const char* what;
    // Index into the actors, 0 for a to 3 for d, of the one whose update runs the hook.
    int hookOn;
    std::function<void(std::vector<Actor*>&)> hook;
    // The names expected, in order, from the frame in which the hook runs and from the one after
    // it.
    std::string thisFrame, nextFrame;
  };
  std::vector<Ref<GameObject>> made;  // what a case made, cleared away after it
  const std::vector<Case> cases = {
      {"b disables c", 1, [](auto& a) { a[2]->setEnabled(false); }, "abd", "abd"},
      {"b disables and enables c", 1, [](auto& a) { a[2]->setEnabled(false), a[2]->setEnabled(true); }, "abcd", "abcd"},
      {"c disables and enables a", 2, [](auto& a) { a[0]->setEnabled(false), a[0]->setEnabled(true); }, "abcd", "abcd"},
      {"a disables b, c enables it", 0,
       [](auto& a) {
         a[1]->setEnabled(false);
         // Captures the list of actors by reference; it belongs to the loop round below and
         // outlives the frames in which this runs. By c's turn b's place has passed, so b returns
         // only in the next frame.
         a[2]->hook = [&a] { a[1]->setEnabled(true); };
       },
       "acd", "abcd"},
      {"b disables c, d enables it", 1,
       [](auto& a) {
         // c is off when its turn comes and d comes after it, so enabling it again cannot bring it
         // back into this frame.
         a[2]->setEnabled(false);
         a[3]->hook = [&a] { a[2]->setEnabled(true); };
       },
       "abd", "abcd"},
      {"c deactivates its own object", 2, [](auto& a) { a[2]->gameObject().setActive(false); }, "abcd", "abd"},
      {"b destroys c", 1, [this](auto& a) { engine.destroy(a[2]->gameObject()); }, "abcd", "abd"},
      {"b adds e", 1, [&](auto&) { object("e").addComponent<Actor>(log, "e"), made.emplace_back(engine.find("e")); },
       "abcd", "abcde"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    made.clear();
    std::vector<Actor*> actors;
    for (const char* name : {"a", "b", "c", "d"}) {
      GameObject& o = object(name);
      made.emplace_back(o);
      // A behaviour that overrides no callback stands on both sides of each actor, so the order
      // must also hold with such neighbours between the actors.
      o.addComponent<Quiet>();
      actors.push_back(&o.addComponent<Actor>(log, name));
      o.addComponent<Quiet>();
    }
    frames(1);
    // Confirms an undisturbed pass first; without it the case's own result would mean nothing.
    ASSERT_EQ(joined(log), "abcd");
    actors[static_cast<std::size_t>(c.hookOn)]->hook = [&] { c.hook(actors); };
    frames(1);
    EXPECT_EQ(joined(log), c.thisFrame);
    frames(1);
    EXPECT_EQ(joined(log), c.nextFrame);
    // A case may already have removed one of its objects, whose reference then reads empty and
    // must not be dereferenced.
    for (auto& o : made)
      if (o) engine.destroy(*o);
    // Carries out the removals before the next round makes objects of the same names. Marked
    // actors still update in this frame, and the clear below drops what they write.
    frames(1);
    log.clear();
  }
}

// Removal callbacks may destroy, create and switch off others: what they destroy goes in the
// same frame, what they create starts in the next, what they disable is called no more.
TEST_F(Lifecycle, RemovalCallbacksMayDestroyCreateAndDisableOthers) {
  GameObject& first = object("first");
  GameObject& second = object("second");
  GameObject& host = object("host");
  GameObject& bystander = object("bystander");
  Hooks& firstHooks = first.addComponent<Hooks>();
  Hooks& secondHooks = second.addComponent<Hooks>();
  Recorder& hosted = host.addComponent<Recorder>(log, "hosted");
  Recorder& watcher = bystander.addComponent<Recorder>(log, "watcher");
  Ref<GameObject> firstRef(first), secondRef(second);
  Ref<Recorder> hostedRef(hosted);
  // Runs in the middle of the removals, so this adds to the very work being carried out.
  firstHooks.onRemoved = [&] {
    engine.destroy(second);
    engine.destroy(hosted);
    object("made").addComponent<Recorder>(log, "made");
  };
  secondHooks.onRemoved = [&] { watcher.setEnabled(false); };
  frames(2);
  log.clear();
  // Taken before the removal frame, to count from here how often the watcher is still updated.
  const int watcherUpdates = watcher.updates;

  engine.destroy(first);
  frames(1);
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(hostedRef);
  EXPECT_EQ(engine.find("host"), &host) << "a component destroyed leaves its object";
  // The new object wakes inside the callback itself. The hosted component is gone before the
  // second object's callback disables the watcher, although the second object was destroyed first.
  EXPECT_EQ(log, (std::vector<std::string>{"made.awake", "made.enable", "hosted.disable", "hosted.destroy",
                                           "watcher.disable"}));
  frames(2);
  EXPECT_EQ(watcher.updates, watcherUpdates + 1) << "updated in the frame of the removal, not after";
  EXPECT_LT(indexOf(log, "made.start"), indexOf(log, "made.firstUpdate"));
  EXPECT_NE(engine.find("made"), nullptr);
}

// One frame takes an object away and brings one of the same name in its place (from its own
// update): the old one's references go empty, the new one is found and starts in the next frame.
TEST_F(Lifecycle, AnObjectReplacedWithinAFrameLeavesOnlyTheNewOne) {
  GameObject& old = object("piece");
  Hooks& swapper = object("swapper").addComponent<Hooks>();
  Ref<GameObject> oldRef(old);
  int swaps = 0;
  GameObject* made = nullptr;
  swapper.onUpdate = [&] {
    // The hook is called on every update; without this guard the second frame would replace the
    // new object too.
    if (swaps++ > 0) return;
    engine.destroy(*engine.find("piece"));
    // Both objects carry the name for the rest of this frame, and only the mark tells them apart.
    made = &object("piece");
    made->addComponent<Recorder>(log, "new");
  };
  frames(1);
  EXPECT_FALSE(oldRef);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(engine.find("piece"), made);
  EXPECT_FALSE(made->isMarkedForDestroy());
  // The swapper and the new piece; the old one no longer counts.
  EXPECT_EQ(engine.objectsAlive(), 2u);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"new.awake", "new.enable", "new.start", "new.firstFixed", "new.firstUpdate"}));
}
