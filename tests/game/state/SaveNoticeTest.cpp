/*
 * Follows a failed save from the disk write to the toast on screen. A fault hook fails the write,
 * finishWrites drains it, and the next frame lets the installed SaveNotice system build a toast
 * through the fixture's lambda, which counts the builds. The test reads the toast back by object
 * name, across a scene change, a repeated failure and a good save in between.
 */
#include "game/state/SaveNotice.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/state/DataSaver.h"
#include "game/state/GameDataTesting.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

using platform::AtomicFile;

namespace {

class SaveNoticeTest : public testing_support::EngineTest {
 protected:
  SaveNoticeTest() {
    platform::DataFolder::setOverride(dir.path());
    notice = &engine.installSystem<SaveNotice>(std::make_unique<SaveNotice>(
        engine, [this](engine::Engine& e, const std::string& text) -> engine::GameObject& {
          ++built;
          engine::GameObject& o = e.createObject("SaveNotice");
          o.addComponent<engine::Text>(text);
          return o;
        }));
  }
  // The hook is static and outlives the fixture, so one left set would fail the saves of later
  // tests.
  ~SaveNoticeTest() override { AtomicFile::setFaultHook(nullptr); }

  void failingSave() {
    AtomicFile::setFaultHook([](AtomicFile::Step s) {
      return s == AtomicFile::Step::WriteTemporary ? AtomicFile::Fault::Fail : AtomicFile::Fault::None;
    });
    DataSaver::saveData(gamedata_testing::playedRecord());
    DataSaver::finishWrites();
  }
  std::string toastText() {
    engine::GameObject* toast = engine.find("SaveNotice");
    return toast ? toast->getComponent<engine::Text>()->text() : std::string();
  }

  testfiles::TempDir dir;
  SaveNotice* notice = nullptr;
  int built = 0;
};

}  // namespace

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceOnScreenAndFollowsTheNextScene) {
  frames(2);
  EXPECT_EQ(engine.find("SaveNotice"), nullptr) << "nothing to tell";
  failingSave();
  frames(1);
  EXPECT_EQ(toastText(), "Progress cannot be saved: the disk is full");

  engine.openScene(1, "level 0", [](engine::Scene&) {});
  frames(1);
  EXPECT_EQ(toastText(), "Progress cannot be saved: the disk is full") << "the new scene shows it too";

  failingSave();  // the same trouble again: not told again
  frames(static_cast<int>(SaveNotice::kShowSeconds * 60.0) + 2);
  EXPECT_EQ(engine.find("SaveNotice"), nullptr) << "the toast goes after a while";
  // One build for the first failure and one for the new scene; the repeated failure added none.
  EXPECT_EQ(built, 2);

  // A save has to succeed here, or the next failure would count as the same trouble and stay
  // untold.
  AtomicFile::setFaultHook(nullptr);
  DataSaver::saveData(gamedata_testing::playedRecord());
  DataSaver::finishWrites();
  frames(1);
  EXPECT_EQ(engine.find("SaveNotice"), nullptr);
  failingSave();  // trouble after a good save is news
  frames(1);
  EXPECT_EQ(toastText(), "Progress cannot be saved: the disk is full");
}
