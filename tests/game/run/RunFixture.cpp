/*
 * Builds the small scenes that the run tests share and steps them forward in time. The constructor
 * prepares layers, audio, input and physics, and the helpers then add ground, sensors, a level
 * controller, a HUD or a bare character to the engine's scene. Nothing here runs a frame while
 * building, so a test can still change fields before start-up code sees them. character() lays no
 * ground of its own and also sets characterObject_, on which the body and animator accessors
 * depend.
 */
#include "RunFixture.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace run_test {
namespace {

// The samples are silence; the name is what counts, since soundsPlayed() reports clips by name.
engine::AudioClipPtr clip(const std::string& name) {
  return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.0f));
}

/// Every parameter the character drives, and one state that never leaves, so fired triggers
/// stay set for the test to read.
engine::AnimatorControllerPtr recordingController() {
  auto c = std::make_shared<engine::AnimatorController>("recording");
  for (const char* t : {"jump", "slide", "jumpslide", "grounded", "deformjump", "die", "afterlife"}) c->addTrigger(t);
  c->addBool("slidecont");
  // With a single state and no transitions, nothing consumes a trigger once it has been set.
  c->addState("still");
  return c;
}

}  // namespace

// The returned systems are ignored: the calls are made so that each one exists before a test adds
// objects.
RunTest::RunTest() {
  content::applyLayerTable();
  engine.system<engine::AudioSystem>();
  input();
  physics();
}

engine::GameObject& RunTest::ground(float left, float right, float top, int layer) {
  engine::GameObject& g = object("ground");
  g.setLayer(layer);
  // The box is one unit thick, so its centre lies half a unit under the surface: a top of -2.3
  // puts the centre at -2.8.
  g.transform().setPosition({(left + right) / 2.0f, top - 0.5f});
  g.addComponent<engine::BoxCollider>(engine::Vec2{right - left, 1.0f});
  return g;
}

engine::GameObject& RunTest::sensor(const std::string& name, engine::Vec2 at, engine::Vec2 size, int layer) {
  engine::GameObject& s = object(name);
  s.setLayer(layer);
  s.transform().setPosition(at);
  s.addComponent<engine::BoxCollider>(size).setTrigger(true);
  return s;
}

mainfile& RunTest::levelController(float distance, int level) {
  engine::GameObject& camera = object("Main Camera");
  engine::GameObject& holder = object("mainscript", &camera);
  auto& controller = holder.addComponent<mainfile>();
  controller.distance = distance;
  controller.level = level;
  // templevel starts equal to level, so the scene's own level is not announced as newly reached.
  // Distance and level are stored as given, with no check that they agree.
  controller.templevel = level;
  return controller;
}

HudDouble& RunTest::hud() { return object("Canvas").addComponent<HudDouble>(); }

charscript& RunTest::character(float x) {
  engine::GameObject& c = object("CHARACTER");
  characterObject_ = &c;
  c.setTag("Player");
  c.transform().setPosition({x, kStandingY});
  auto& body = c.addComponent<engine::Rigidbody>();
  body.setGravityScale(4.3f);
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  // Zero friction keeps contact with the ground from slowing a body whose speed the tests set or
  // measure.
  c.addComponent<engine::CircleCollider>(0.32f).setFriction(0.0f);
  c.addComponent<engine::CircleCollider>(0.32f, engine::Vec2{0.0f, 0.06f}).setFriction(0.0f);
  c.addComponent<engine::Animator>(recordingController());
  // The order matches the eight sources of the real character, so an index means the same sound in
  // both.
  const char* roles[] = {"step", "step2", "powerup", "hit", "pickup", "jump", "swipe", "slide"};
  for (const char* role : roles) c.addComponent<engine::AudioSource>(clip(role));
  engine::GameObject& point = object("groundPoint", &c);
  // The first circle reaches 0.32 down, so this point sits 0.1 below the feet, just inside the
  // ground when standing.
  point.transform().setLocalPosition({0.0f, -0.42f});
  // The behaviour is added after the body, circles, animator and sounds, so they are already in
  // place for it to find.
  auto& script = c.addComponent<charscript>();
  script.groundPoint.reset(&point);
  script.stepAudio = {clip("step"), clip("step2"), clip("stepbase"), clip("stepbase2")};
  return script;
}

// The list covers the whole log so far, not just what was added since the last call.
std::vector<std::string> RunTest::soundsPlayed() {
  std::vector<std::string> out;
  for (const auto& record : engine.system<engine::AudioSystem>().playLog()) out.push_back(record.clip);
  return out;
}

// It stops one frame early, so the test's next frame is the multiple: from frame 4 with divisor 3
// it runs frame 5 and leaves 6 to the caller.
void RunTest::framesUntilMultipleOf(int divisor) {
  while ((engine.time().frameCount + 1) % divisor != 0) frames(1);
}

// Some frames contain no fixed step, 10 in every 60, so a single frame would not be enough.
void RunTest::stepOnce() {
  const double last = engine.time().fixedTime;
  while (engine.time().fixedTime == last) frames(1);
}

}  // namespace run_test
