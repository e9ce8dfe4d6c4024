/*
 * Builds the scene for the HUD tests from separate parts, so a test can take the whole run scene
 * or only the pieces it needs. runScene() puts up the level controller, the ground, the character
 * and the HUD in that order, then runs the first frames. The builders also fill the fixture's
 * pointers, which do not own their objects and are valid only while the scene keeps them. The game
 * state is static and would carry over from test to test, so the constructor resets it and the
 * destructor clears the hooks.
 */
#include "HudFixture.h"

#include <memory>

#include "content/Layers.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"
#include "game/hud/HudHooks.h"
#include "game/hud/PWRcollectable.h"
#include "game/hud/magnetArea.h"
#include "game/run/charVelocityController.h"
#include "game/run/touchInputScript.h"
#include "game/state/playerinfo.h"

namespace hud_test {
namespace {

// The samples are all zero; what matters is the name, which the play log records and
// soundsPlayed() returns.
engine::AudioClipPtr clip(const std::string& name) {
  return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.0f));
}

/// One state that never leaves: fired triggers stay set for the test to read.
engine::AnimatorControllerPtr recorder(std::initializer_list<const char*> triggers, const char* floatName = nullptr) {
  auto c = std::make_shared<engine::AnimatorController>("recording");
  for (const char* t : triggers) c->addTrigger(t);
  // The float parameter is optional: only the health bar's animator asks for one, and it has no
  // triggers.
  if (floatName) c->addFloat(floatName);
  c->addState("still");
  return c;
}

// Children keep the order in which they are created here, and the tests rely on it when they fetch
// a slot's icon and fill by index.
engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
  return parent.engine().createObject(name, &parent);
}

}  // namespace

UiSprite iconSprite(int index) {
  UiSprite sprite;
  sprite.shape = engine::ImageShape::Circle;
  // Red rises and blue falls by 0.1 per index, so index 3 gives (0.3, 0.5, 0.7). Channels stay
  // between 0 and 1 for indices 0 to 10.
  sprite.color = engine::Color(0.1f * static_cast<float>(index), 0.5f, 1.0f - 0.1f * static_cast<float>(index), 1.0f);
  return sprite;
}

HudTest::HudTest() {
  content::applyLayerTable();
  // The bare calls here and below bring up audio, input and physics before a test builds its
  // scene.
  engine.system<engine::AudioSystem>();
  input();
  physics();
  playerinfo::data = GameData{};
  playerinfo::data.firstplay = false;
  playerinfo::realpoint = 0.0f;
  playerinfo::pwrcollected = 0.0f;
  GameUIController::showcompletedboard = false;
  GameUIController::showlevelpassed = false;
  bonusscript::timeData = false;
  bonusscriptnormal::timeData = false;
  // A test that pauses the game changes the scale for the whole process, so each test begins by
  // setting it back.
  engine::Time::setTimeScale(1.0f);
}

// A hook may refer to locals of the test body, which no longer exist by now.
HudTest::~HudTest() { HudHooks::clear(); }

engine::GameObject& HudTest::ground(float left, float right) {
  engine::GameObject& g = object("ground");
  g.setLayer(content::layer::kGround);
  // The strip is 1 unit high and centred at -2.8, so its top is at -2.3. The defaults give a width
  // of 3020 centred at x = 1490.
  g.transform().setPosition({(left + right) / 2.0f, -2.8f});
  g.addComponent<engine::BoxCollider>(engine::Vec2{right - left, 1.0f});
  return g;
}

mainfile& HudTest::levelController(float distance, int level) {
  camera = &object("Main Camera");
  engine::GameObject& holder = child(*camera, "mainscript");
  controller = &holder.addComponent<mainfile>();
  // The values are set before the first frame, so the controller already has them when it is
  // updated. `level` and `templevel` start out equal.
  controller->distance = distance;
  controller->level = level;
  controller->templevel = level;
  return *controller;
}

charscript& HudTest::character(float x, bool running) {
  engine::GameObject& c = object("CHARACTER");
  characterObject = &c;
  c.setTag("Player");
  // The lower circle has radius 0.32, so its bottom is at -1.98 - 0.32 = -2.3 and the character
  // stands on the default ground from the start.
  c.transform().setPosition({x, -1.98f});
  auto& body = c.addComponent<engine::Rigidbody>();
  body.setGravityScale(4.3f);
  // Without this the body, resting on circles, could roll over.
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  c.addComponent<engine::CircleCollider>(0.32f).setFriction(0.0f);
  c.addComponent<engine::CircleCollider>(0.32f, engine::Vec2{0.0f, 0.06f}).setFriction(0.0f);
  // Each clip is named after its role, so a test can ask for "powerup" in the list of sounds
  // played.
  for (const char* role : {"step", "step2", "powerup", "hit", "pickup", "jump", "swipe", "slide"})
    c.addComponent<engine::AudioSource>(clip(role));
  engine::GameObject& point = child(c, "groundPoint");
  // This puts the point at y = -2.4, which is 0.1 below the top of the ground while the character
  // stands.
  point.transform().setLocalPosition({0.0f, -0.42f});
  engine::GameObject& magnet = child(c, "magnetArea");
  // With a kinematic body of its own, the magnet's circle is kept apart from the two solid circles
  // of the character.
  magnet.addComponent<engine::Rigidbody>().setBodyType(engine::BodyType::Kinematic);
  magnet.addComponent<engine::CircleCollider>(0.4f).setTrigger(true);
  magnet.addComponent<magnetArea>();
  auto& script = c.addComponent<charscript>();
  script.groundPoint.reset(&point);
  script.magnet.reset(&magnet);
  if (running) c.addComponent<charVelocityController>();
  runner = &script;
  return script;
}

GameUIController& HudTest::hud() {
  canvas = &object("Canvas");
  canvas->addComponent<engine::AudioSource>(clip("click"));
  auto& runMusic = canvas->addComponent<engine::AudioSource>(clip("music"), 1.0f, true, true);
  // Disabled at once, before any frame runs, so the music does not play until something enables
  // it.
  runMusic.setEnabled(false);
  music = &runMusic;

  engine::GameObject& indicator = child(*canvas, "healthIndic");
  auto& indicatorImage = indicator.addComponent<engine::Image>(engine::Color(0.9f, 0.1f, 0.1f, 0.0f));
  indicator.addComponent<touchInputScript>();
  child(*canvas, "swipes").addComponent<touchInputScript>();

  // The references below are filled in before the caller runs a frame, so the controller's first
  // update finds them all.
  auto& ctl = canvas->addComponent<GameUIController>();
  ui = &ctl;
  ctl.healthIndic.reset(&indicatorImage);

  engine::GameObject& bar = child(*canvas, "healthbar");
  ctl.helathbar.reset(&bar.addComponent<engine::Image>());
  healthBarAnimator = &bar.addComponent<engine::Animator>(recorder({}, "health"));

  engine::GameObject& points = child(*canvas, "score");
  ctl.score.reset(&points.addComponent<engine::Text>("0"));
  scoreAnimator = &points.addComponent<engine::Animator>(recorder({"textenlarge", "hitoccured"}));

  ctl.bottomDistance.reset(&child(*canvas, "distance").addComponent<engine::Text>());
  ctl.distanceScroll.reset(&child(*canvas, "progress").addComponent<engine::Scrollbar>());

  for (std::size_t i = 0; i < slotObjects.size(); ++i) {
    engine::GameObject& slot = child(*canvas, "slot" + std::to_string(i));
    // The icon must come before the fill, since tests read them as child 0 and child 1.
    child(slot, "icon").addComponent<engine::Image>();
    child(slot, "fill").addComponent<engine::Image>().setFillMethod(engine::FillMethod::Radial360);
    slot.setActive(false);
    slotObjects[i] = &slot;
    ctl.UIobjects[i].reset(&slot);
  }
  // Icon i is the sprite iconSprite(i), so a test can tell which boost a slot shows by comparing
  // colours.
  for (std::size_t i = 0; i < ctl.powerUpsIcon.size(); ++i) ctl.powerUpsIcon[i] = iconSprite(static_cast<int>(i));

  engine::GameObject& badge = child(*canvas, "badge");
  badgeImage = &badge.addComponent<engine::Image>();
  badgeAnimator = &badge.addComponent<engine::Animator>(recorder({"fire"}));
  // The controller is given the badge's animator, and tests watch the same one for "fire".
  ctl.x2.reset(badgeAnimator);

  heartbeat = &child(*canvas, "heartbeat");
  heartbeat->setActive(false);
  ctl.heartbeat.reset(heartbeat);
  levelPanel = &child(*canvas, "levelcompleted");
  levelPanel->setActive(false);
  ctl.levelcompleted.reset(levelPanel);
  pauseScreen = &child(*canvas, "pause");
  pauseScreen->setActive(false);
  ctl.pauseScreen.reset(pauseScreen);
  ctl.levelComplete = engine::makeTemplate("levelComplete", [](engine::GameObject&) {});
  return ctl;
}

GameUIController& HudTest::runScene(bool running) {
  levelController();
  ground();
  character(0.0f, running);
  GameUIController& ctl = hud();
  frames(2);
  // The value is static, so it is zeroed after the start-up frames, where nothing done on starting
  // can set it back. From here on health changes only through what the test does.
  charscript::runFriction = 0.0f;
  return ctl;
}

engine::GameObject& HudTest::pickup(const std::string& carrier, engine::Vec2 at, bool withBody) {
  engine::GameObject& root = object(carrier);
  root.setLayer(content::layer::kPowerups);
  root.transform().setPosition(at);
  // Without gravity the pick-up stays at `at` and does not drop to the ground.
  if (withBody) root.addComponent<engine::Rigidbody>().setGravityScale(0.0f);
  root.addComponent<engine::CircleCollider>(0.2f).setTrigger(true);
  // The behaviour sits on a child while the trigger circle and the layer are on the root; both
  // objects carry the name in `carrier`.
  child(root, carrier).addComponent<PWRcollectable>();
  return root;
}

std::vector<std::string> HudTest::soundsPlayed() const {
  std::vector<std::string> out;
  // The const_cast lets this const method look the system up; the log is only read. The pointer is
  // not checked because the constructor has already created the audio system.
  auto* audio = const_cast<engine::Engine&>(engine).findSystem<engine::AudioSystem>();
  for (const auto& record : audio->playLog()) out.push_back(record.clip);
  return out;
}

void HudTest::clearSounds() { engine.system<engine::AudioSystem>().clearPlayLog(); }

// With frame count 7 and divisor 5 it runs frames 8 and 9 and stops, so the next one is 10. It
// runs none if the next frame already fits, and the divisor must not be zero.
void HudTest::framesUntilMultipleOf(int divisor) {
  while ((engine.time().frameCount + 1) % divisor != 0) frames(1);
}

}  // namespace hud_test
