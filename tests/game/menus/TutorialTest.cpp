/*
 * Steps the first-play tutorial through its five panels and checks how it freezes and resumes the
 * game through the time scale. PanelUpdate() moves on by one panel; after the third panel the game
 * runs until the character's health is low, then the last two panels follow. The tutorial takes
 * the character's health from charscript and keeps its finished state in
 * playerinfo::data.firstplay. On a later run it removes itself in the first frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "content/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/menus/tutorScript.h"
#include "game/run/charscript.h"
#include "game/state/playerinfo.h"
#include "support/EngineFixture.h"

namespace {

class Tutorial : public testing_support::EngineTest {
 protected:
  std::array<engine::GameObject*, 5> panels{};
  engine::GameObject* holder = nullptr;
  tutorScript* tutor = nullptr;
  charscript* runner = nullptr;

  Tutorial() {
    content::applyLayerTable();
    engine.system<engine::Physics>();
    playerinfo::data = GameData{};
    // Without friction the health does not drain, so it holds the values a test assigns.
    charscript::runFriction = 0.0f;
  }

  /// A standing character, and the tutorial with five hidden panels over a frozen game (as
  /// the run HUD leaves it on a first play).
  void build(bool firstplay) {
    playerinfo::data.firstplay = firstplay;
    engine::GameObject& ground = object("ground");
    ground.setLayer(content::layer::kGround);
    ground.transform().setPosition({0.0f, -2.8f});
    ground.addComponent<engine::BoxCollider>(engine::Vec2{100.0f, 1.0f});
    engine::GameObject& c = object("CHARACTER");
    // The ground's top is at -2.8 + 0.5 = -2.3 and the circle's lowest point at -1.98 - 0.32 =
    // -2.3, so the character starts at rest instead of falling first.
    c.transform().setPosition({0.0f, -1.98f});
    c.addComponent<engine::Rigidbody>().setGravityScale(4.3f);
    c.addComponent<engine::CircleCollider>(0.32f);
    runner = &c.addComponent<charscript>();

    holder = &object("tutorial");
    tutor = &holder->addComponent<tutorScript>();
    for (std::size_t i = 0; i < panels.size(); ++i) {
      panels[i] = &object("panel" + std::to_string(i), holder);
      panels[i]->setActive(false);
      tutor->panels.emplace_back(panels[i]);
    }
    // Set before the first frame, so that a first play is frozen from the start and a later run is
    // not.
    engine::Time::setTimeScale(firstplay ? 0.0f : 1.0f);
    frames(1);
  }
  /// The panel shown now, or -1.
  int shown() const {
    int found = -1;
    // Two or more active panels give 99, which no test expects, so overlapping panels fail instead
    // of passing as the first one found.
    for (std::size_t i = 0; i < panels.size(); ++i)
      if (panels[i]->activeSelf()) found = found < 0 ? static_cast<int>(i) : 99;
    return found;
  }
};

// With firstplay false, the tutorial object and its child panels are both gone after the single
// frame in build(), and the time scale is left at 1.
TEST_F(Tutorial, LaterRunsRemoveTheTutorialInTheFirstFrame) {
  build(false);
  EXPECT_EQ(engine.scene().find("tutorial"), nullptr);
  EXPECT_EQ(engine.scene().find("panel0"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Tutorial, AFirstRunTeachesRunsUntilHealthIsLowThenClosesWithFullHealth) {
  build(true);
  EXPECT_EQ(shown(), 0);
  tutor->PanelUpdate();
  EXPECT_EQ(shown(), 1);
  tutor->PanelUpdate();
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frozen while the first panels are read";

  tutor->PanelUpdate();
  EXPECT_EQ(shown(), -1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(tutor->waitingForLowHealth());
  // 45 does not count as low: thirty running frames pass and no panel appears. At 29.5 one frame
  // is enough.
  runner->health = 45.0f;
  frames(30);
  EXPECT_EQ(shown(), -1);

  runner->health = 29.5f;
  frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(shown(), 3);
  EXPECT_FALSE(tutor->waitingForLowHealth());

  tutor->PanelUpdate();
  EXPECT_EQ(shown(), 4);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  tutor->PanelUpdate();
  EXPECT_EQ(shown(), -1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(runner->health, 100.0f);
  EXPECT_FALSE(playerinfo::data.firstplay);
  // The removal is looked for one frame after the closing call, not directly after it.
  frames(1);
  EXPECT_EQ(holder->getComponent<tutorScript>(), nullptr) << "the tutorial removed itself";
}

// A death by falling is not low health. The tutorial must not open its fourth panel over it, and
// firstplay stays true.
TEST_F(Tutorial, ADeathWhileWaitingLeavesTheTutorialWaiting) {
  build(true);
  for (int i = 0; i < 3; ++i) tutor->PanelUpdate();
  // A fall into a gap with plenty of health left.
  runner->health = 60.0f;
  runner->transform().setPosition({0.0f, -6.0f});
  // The character tests its height on frames divisible by 11, so any twelve frames in a row
  // contain such a check.
  frames(12);
  ASSERT_FALSE(runner->enabled());
  frames(60);
  EXPECT_TRUE(tutor->waitingForLowHealth());
  EXPECT_EQ(shown(), -1);
  EXPECT_TRUE(playerinfo::data.firstplay);
}

}  // namespace
