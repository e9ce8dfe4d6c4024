// The two bonus formations: the time flags, the dots they light, the boosts the large one holds
// still, and the energy a dot is worth by its size.
#include <gtest/gtest.h>

#include "HazardFixture.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"

namespace hazards_test {
namespace {

using testing_support::ScopedScriptedRandom;

// Builds formations in the child order that the tests index by: dots first, then markers, then
// whatever the script adds. With 20 dots and 3 markers, dots are children 0 to 19, markers 20 to
// 22, and new boosts start at 23.
class BonusFormationTest : public HazardTest {
 protected:
  /// A formation root with `dots` inactive dots (each with a pick-up double on its first child)
  /// and `markers` plain children after them.
  engine::GameObject& formation(const std::string& name, int dots, int markers, engine::Vec2 at = {}) {
    engine::GameObject& root = object(name);
    root.transform().setPosition(at);
    for (int i = 0; i < dots; ++i) {
      engine::GameObject& dot = object("dot" + std::to_string(i), &root);
      dot.transform().setLocalPosition({0.5f * static_cast<float>(i), 0.0f});
      object("energyDots(Clone)", &dot).addComponent<PickupDouble>();
      // Dots start dark, so any dot found active later was lit by the formation script.
      dot.setActive(false);
    }
    for (int i = 0; i < markers; ++i)
      object("marker" + std::to_string(i), &root).transform().setLocalPosition({2.0f * static_cast<float>(i), 1.0f});
    return root;
  }
  // Counts over the first `dots` children only, so markers and boosts, which are active too, do
  // not add to the result.
  static int litDots(const engine::GameObject& root, int dots) {
    int lit = 0;
    for (int i = 0; i < dots; ++i) lit += root.child(static_cast<std::size_t>(i)).activeSelf();
    return lit;
  }
  static int valueOf(const engine::GameObject& dot) { return dot.child(0).getComponent<PickupDouble>()->value; }

  // Gives each boost slot a template named after its index, so the name of a clone tells which
  // slot was drawn: "boost7(Clone)" came from slot 7.
  bonusscript& large(engine::GameObject& root) {
    auto& b = root.addComponent<bonusscript>();
    for (std::size_t i = 0; i < b.usualpwrObj.size(); ++i)
      b.usualpwrObj[i] = pickupTemplate("boost" + std::to_string(i), true);
    return b;
  }
};

TEST_F(BonusFormationTest, NormalFormationLightsElevenMinusTheDrawOfItsDots) {
  struct Case {
    int a;
    int lit;
  };
  // The lit count is 11 minus the integer drawn: 0 lights all eleven, 4 lights seven and 8 lights
  // three. Even the smallest case lights child 2, which the value and scale checks below rely on.
  for (Case c : {Case{0, 11}, Case{4, 7}, Case{8, 3}}) {
    SCOPED_TRACE(c.a);
    ScopedScriptedRandom random;
    // The flag is static and the formation lowers it, so it has to go up again for each case.
    bonusscriptnormal::timeData = true;
    engine::GameObject& root = formation("normal", 11, 0);
    random->pushInts({c.a});
    random->pushFloats({0.3f, 0.39f, 0.4f, 0.5f, 0.45f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f});
    root.addComponent<bonusscriptnormal>();
    frames(1);
    EXPECT_EQ(litDots(root, 11), c.lit);
    if (c.lit < 11) {
      // Dots are lit from the front without gaps, so the first child past the lit ones must still
      // be dark.
      EXPECT_FALSE(root.child(static_cast<std::size_t>(c.lit)).activeSelf());
    }
    // The floats are the dot sizes in child order: 0.3 is worth 2 and 0.4 is worth 3, and the size
    // also becomes the local scale.
    EXPECT_EQ(valueOf(root.child(0)), 2);
    EXPECT_EQ(valueOf(root.child(2)), 3);
    EXPECT_EQ(root.child(2).transform().localScale(), (engine::Vec2{0.4f, 0.4f}));
    EXPECT_FALSE(bonusscriptnormal::timeData);
    // The destroyed root needs a frame to go before the next case builds its own.
    engine::destroy(root);
    frames(1);
  }
}

TEST_F(BonusFormationTest, SecondFormationOfAKindInOnePeriodRemovesItself) {
  bonusscriptnormal::timeData = true;
  engine::GameObject& first = formation("first", 11, 0);
  first.addComponent<bonusscriptnormal>();
  engine::GameObject& second = formation("second", 11, 0);
  second.addComponent<bonusscriptnormal>();
  frames(2);
  ASSERT_NE(engine::findObject("first"), nullptr);
  // Nothing is scripted here, so only the lower bound holds: three dots, as with a draw of 8.
  EXPECT_GE(litDots(first, 11), 3);
  EXPECT_EQ(engine::findObject("second"), nullptr);

  // The large kind has its own flag: the normal one does not raise it.
  engine::GameObject& big = formation("big", 20, 3);
  large(big);
  frames(2);
  EXPECT_EQ(engine::findObject("big"), nullptr);
}

TEST_F(BonusFormationTest, LargeFormationLightsTwentyDotsAndHoldsThreeBoostsStillOnItsMarkers) {
  bonusscript::timeData = true;
  engine::GameObject& root = formation("large", 20, 3, {30.0f, 0.5f});
  large(root);
  ScopedScriptedRandom random;
  random->pushFloats({0.1f, 0.2f, 0.45f});
  // One integer per marker picks a boost slot, and the same slot may come up twice, as 3 does
  // here.
  random->pushInts({3, 7, 3});
  frames(1);

  EXPECT_EQ(litDots(root, 20), 20);
  EXPECT_EQ(valueOf(root.child(0)), 1);
  EXPECT_EQ(valueOf(root.child(1)), 2);
  EXPECT_EQ(valueOf(root.child(2)), 3);
  EXPECT_FALSE(bonusscript::timeData);

  // 20 dots, 3 markers and 3 boosts. The boosts are children of the root, placed over the markers
  // rather than parented to them.
  ASSERT_EQ(root.childCount(), 26u);
  const char* expected[] = {"boost3(Clone)", "boost7(Clone)", "boost3(Clone)"};
  for (std::size_t i = 0; i < 3; ++i) {
    engine::GameObject& boost = root.child(23 + i);
    EXPECT_EQ(boost.name(), expected[i]);
    EXPECT_EQ(boost.transform().position(), root.child(20 + i).transform().position());
    EXPECT_EQ(boost.transform().localScale(), (engine::Vec2{0.6f, 0.6f}));
    EXPECT_FALSE(boost.getComponent<DriftDouble>()->enabled());
  }

  frames(30);
  engine::GameObject& boost = root.child(23);
  // The drift script was disabled before its start, so half a second of frames must neither start
  // it nor move the boost.
  EXPECT_EQ(boost.getComponent<DriftDouble>()->starts, 0);
  EXPECT_EQ(boost.transform().position(), root.child(20).transform().position());
  // They ride with the formation.
  root.transform().setPosition({25.0f, 0.5f});
  frames(3);
  EXPECT_EQ(boost.transform().position(), root.child(20).transform().position());
}

TEST_F(BonusFormationTest, EnergyByDotSize) {
  struct Case {
    float size;
    int spawner;
    int formation;
  };
  // The two scales differ: a size of 0.25 is worth 1 from the spawner but 2 in a formation.
  // Spawner dots step up at one third and at 0.5, and 0.3333 is just short of the first step.
  for (Case c : {Case{0.25f, 1, 2}, Case{0.3333f, 1, 2}, Case{1.0f / 3.0f, 2, 2}, Case{0.4f, 2, 3},
                 Case{0.4999f, 2, 3}, Case{0.5f, 3, 3}}) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(PickupEnergy::ofSpawnerDot(c.size), c.spawner);
    EXPECT_EQ(PickupEnergy::ofFormationDot(c.size), c.formation);
  }
  EXPECT_EQ(PickupEnergy::ofFormationDot(0.1f), 1);
  EXPECT_EQ(PickupEnergy::ofFormationDot(0.1999f), 1);
  // The lower step of the formation scale includes its edge: 0.1999 is worth 1, 0.2 already 2.
  EXPECT_EQ(PickupEnergy::ofFormationDot(0.2f), 2);
}

}  // namespace
}  // namespace hazards_test
