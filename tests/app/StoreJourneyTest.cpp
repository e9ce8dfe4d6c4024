// A stock bought in the menu's store goes into the run, is fired there from the stock row, and
// what is left reaches the save file: the whole way, by taps on the real buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/host/AutoplayTapper.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/physics/Physics.h"
#include "game/state/BoostIndex.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/GameScenesFixture.h"
#include "support/TempFolder.h"

namespace {

class StoreJourney : public testing_support::GameScenesTest {
 protected:
  StoreJourney() : GameScenesTest("store") {}
  void TearDown() override {
    platform::DataFolder::setOverride({});
    GameScenesTest::TearDown();
  }

  /// Taps the named button once a person could press it, within `patience` frames.
  void tap(const std::string& name, int patience = 600) {
    for (int i = 0; i < patience; ++i) {
      if (auto lifted = app::AutoplayTapper::tap(engine, name, engine.time().frameCount)) {
        while (engine.time().frameCount <= *lifted) frames(1);
        frames(1);
        return;
      }
      frames(1);
    }
    FAIL() << "no pressable button \"" << name << "\" in scene " << engine.scene().name();
  }
  /// A tap in the middle of a widget that is not a button (the menu's tab takes taps too).
  void tapWidget(const std::string& name) {
    engine::GameObject* widget = engine.scene().find(name);
    ASSERT_NE(widget, nullptr) << name;
    const auto* rect = widget->getComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << name;
    const std::int64_t lifted = engine.system<engine::Input>().scriptTap(engine.time().frameCount + 1, rect->screenRect().center());
    while (engine.time().frameCount <= lifted) frames(1);
    frames(1);
  }
  void runUntilScene(const std::string& name, int patience = 600) {
    for (int i = 0; i < patience && engine.scene().name() != name; ++i) frames(1);
    ASSERT_EQ(engine.scene().name(), name);
  }

};

TEST_F(StoreJourney, AMagnetBoughtInTheStoreIsFiredInTheRunAndWhatIsLeftIsSaved) {
  GameData record;
  record.firstplay = false;  // no tutorial in the way
  record.score = 1000.0f;
  ASSERT_TRUE(DataSaver::saveData(record));
  DataSaver::finishWrites();
  const int magnets = record.stock[BoostIndex::magnet];

  engine.loadScene(0);
  frames(3);
  tapWidget("scroller");
  tap("storeButton");
  tap("buy MAGNET");
  EXPECT_EQ(playerinfo::data.stock[BoostIndex::magnet], magnets + 1);
  EXPECT_FLOAT_EQ(playerinfo::data.score, 1000.0f - static_cast<float>(record.stockCost[BoostIndex::magnet]));
  tap("back");
  tap("play");
  runUntilScene("level-0");
  frames(120);

  tap("stock 1");  // the stock row's magnet
  EXPECT_EQ(playerinfo::data.stock[BoostIndex::magnet], magnets);
  tap("pause button");
  tap("main menu");
  runUntilScene("menu");

  DataSaver::finishWrites();
  const auto saved = DataSaver::getData();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->stock[BoostIndex::magnet], magnets) << "bought one, fired one";
  EXPECT_LT(saved->score, 1000.0f);
}

}  // namespace
