/*
 * Tests the store panel, the in-run stock panel and the store content of the menu, all of which
 * work on the shared record playerinfo::data. A test writes points or stocks into the record,
 * calls a purchase or check method or a button's callback, and then compares texts, pip colours
 * and visibility with the record. The Store and StockPanel fixtures put a fresh GameData in place
 * before they build their objects, because the record is static and would otherwise carry over.
 * The store's displays are filled as it is first shown, so its tests call open() before they read
 * any text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "content/menu/StoreContent.h"
#include "engine/ui/Button.h"
#include "game/hud/HudHooks.h"
#include "game/menus/poweruppanelscript.h"
#include "game/menus/storepanelscript.h"
#include "game/state/playerinfo.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAdProvider.h"
#include "support/ScriptedRandom.h"

namespace {

constexpr int kShield = BoostIndex::shield;

/// A store panel with every display it writes, under a player-info object; the panel starts
/// hidden, as in the menu.
class Store : public testing_support::EngineTest {
 protected:
  storepanelscript* store = nullptr;
  engine::GameObject* panel = nullptr;
  testing_support::ScriptedAds ads;
  // Counts the calls of the playerinfo button callback; a run of five level purchases is expected
  // to leave it at 5.
  int clicks = 0;

  // Switches the panel off before adding the component and attaches the displays while it is
  // hidden, so the first show in open() finds its references set.
  Store() {
    auto& info = object("playerinfo").addComponent<playerinfo>();
    info.button = [this] { ++clicks; };
    playerinfo::data = GameData{};
    panel = &object("storepanel");
    panel->setActive(false);
    store = &panel->addComponent<storepanelscript>();
    // Each timed kind gets a plus button object, a price and a row of pips, stored under the same
    // index k in three parallel arrays.
    for (int i = 0; i < BoostIndex::timedKinds; ++i) {
      const auto k = static_cast<std::size_t>(i);
      store->durationPlus[k].reset(&object("plus" + std::to_string(i), panel));
      engine::GameObject& price = object("price" + std::to_string(i), panel);
      price.addComponent<engine::Text>();
      // The reference is to the object, not to its Text, because the price is hidden as a whole
      // object after the last level; priceText() therefore has to fetch the Text component.
      store->durationText[k].reset(&price);
      engine::GameObject& row = object("pips" + std::to_string(i), panel);
      // Alpha 0.3 is the look of a level not yet bought. A purchase is expected to raise it to
      // 0.8, and the tests read nothing but the alpha.
      for (int p = 0; p < BoostIndex::maxDurationLevels; ++p)
        object("pip", &row).addComponent<engine::Image>(engine::Color{0.2f, 0.4f, 0.6f, 0.3f});
      store->duration[k].reset(&row);
    }
    // Stock kinds need just two texts each, the number owned and the cost, so the Text components
    // are referenced directly.
    for (int i = 0; i < BoostIndex::stockKinds; ++i) {
      const auto k = static_cast<std::size_t>(i);
      store->stockNo[k].reset(&object("owned" + std::to_string(i), panel).addComponent<engine::Text>());
      store->stockVal[k].reset(&object("cost" + std::to_string(i), panel).addComponent<engine::Text>());
    }
    store->ErrorText.reset(&object("message", panel).addComponent<engine::Text>());
    store->scoreText.reset(&object("points", panel).addComponent<engine::Text>());
  }

  // Shows the panel and runs one frame, so work the component leaves to its first frame is done
  // before a test reads a display.
  void open() {
    panel->setActive(true);
    frames(1);
  }
  std::string message() const { return store->ErrorText->text(); }
  std::string priceText(int i) const {
    return store->durationText[static_cast<std::size_t>(i)]->getComponent<engine::Text>()->text();
  }
  // Pips are found by child order, so pip 0 is the first one the constructor added to the row.
  float pipAlpha(int kind, int pip) const {
    return store->duration[static_cast<std::size_t>(kind)]->child(static_cast<std::size_t>(pip)).getComponent<engine::Image>()->color().a;
  }
};

// The fresh record holds no shield level and three of stock kind 1, hence the price 550, the pale
// first pip and the count "3". Points are written without padding: 62.5 reads "62.5" and 250 reads
// "250".
TEST_F(Store, FirstShowFillsEveryDisplayFromTheRecord) {
  playerinfo::data.score = 62.5f;
  open();
  EXPECT_EQ(store->scoreText->text(), "62.5");
  EXPECT_EQ(priceText(kShield), "550");
  EXPECT_EQ(store->stockNo[1]->text(), "3");
  EXPECT_EQ(store->stockVal[6]->text(), "150");
  EXPECT_FLOAT_EQ(pipAlpha(kShield, 0), 0.3f);
  playerinfo::data.score = 250.0f;
  frames(1);
  EXPECT_EQ(store->scoreText->text(), "250") << "the points display follows the record every frame";
}

// A level costs twice the one before: 550, 1100, 2200, 4400 and 8800. After the fifth, the price
// text already reads 17600, but the button and the price are hidden, so there is nothing left to
// press.
TEST_F(Store, ShieldLevelsDoubleThePriceAndTheFifthHidesTheButton) {
  open();
  playerinfo::data.score = 550.0f;  // exactly the price buys
  store->PwrDuration(kShield);
  EXPECT_EQ(message(), "UPGRADE SUCCESSFULL !");
  EXPECT_EQ(priceText(kShield), "1100");
  EXPECT_FLOAT_EQ(playerinfo::data.score, 0.0f);
  EXPECT_FLOAT_EQ(pipAlpha(kShield, 0), 0.8f);
  EXPECT_FLOAT_EQ(pipAlpha(kShield, 1), 0.3f);

  // These are the prices shown after purchases two to five, each being the cost of the level that
  // would follow.
  const char* prices[] = {"2200", "4400", "8800", "17600"};
  // The sum is 16500, exactly what purchases two to five cost. If one of them charged too much, a
  // later one would fall short and its price text would not advance.
  playerinfo::data.score = 1100.0f + 2200.0f + 4400.0f + 8800.0f;
  for (const char* next : prices) {
    // Tested before each purchase, so the button must still be there for the fifth and may
    // disappear only after it.
    EXPECT_TRUE(store->durationPlus[kShield]->activeSelf());
    store->PwrDuration(kShield);
    EXPECT_EQ(priceText(kShield), next);
  }
  EXPECT_FALSE(store->durationPlus[kShield]->activeSelf());
  EXPECT_FALSE(store->durationText[kShield]->activeSelf()) << "the hidden price already shows the doubled one";
  for (int p = 0; p < 5; ++p) EXPECT_FLOAT_EQ(pipAlpha(kShield, p), 0.8f);
  EXPECT_EQ(clicks, 5);
}

TEST_F(Store, AFailedBuyChangesNothingButTheMessage) {
  open();
  playerinfo::data.score = 149.0f;  // short of the shield level (550) and of a health pack (150)
  // A copy taken before the calls lets the duration and stock arrays be compared whole, which also
  // catches a change to some other kind.
  const GameData before = playerinfo::data;
  store->PwrDuration(kShield);
  EXPECT_EQ(message(), "NOT ENOUGH POINTS LEFT !");
  store->PwrStock(6);
  EXPECT_EQ(message(), "NOT ENOUGH POINTS LEFT !");
  EXPECT_EQ(playerinfo::data.duration, before.duration);
  EXPECT_EQ(playerinfo::data.stock, before.stock);
  EXPECT_FLOAT_EQ(playerinfo::data.score, before.score);
  EXPECT_EQ(priceText(kShield), "550");
}

// Starting from 3 of at most 5, the first purchase makes 4 and leaves one slot, the second makes 5
// and leaves none, and the third is refused.
TEST_F(Store, StockRoomMessagesToTheLastSlotAndBeyond) {
  open();
  playerinfo::data.stock[1] = 3;  // magnet: at most 5, 150 each
  playerinfo::data.score = 1000.0f;
  store->PwrStock(1);
  EXPECT_EQ(message(), "1 SLOTS LEFT !");
  store->PwrStock(1);
  EXPECT_EQ(message(), "0 SLOTS LEFT !");
  EXPECT_EQ(store->stockNo[1]->text(), "5");
  // Two purchases at 150 have left 700 of the 1000 points, so this refusal can come only from the
  // missing room.
  store->PwrStock(1);
  EXPECT_EQ(message(), "NO MORE SLOTS LEFT !");
  // Now both conditions fail at once, 10 points against a cost of 150 and a full stock, so the
  // message reveals which one is tested first.
  playerinfo::data.score = 10.0f;
  store->PwrStock(1);
  EXPECT_EQ(message(), "NOT ENOUGH POINTS LEFT !") << "points are tested before the room";
}

// Opening the panel uses one draw. open() takes the 0 and the nine reopenings take 1 to 9, so four
// of the ten openings load an interstitial.
TEST_F(Store, TheMessageOutlivesClosingAndTheInterstitialComesFourTimesInTen) {
  // Draws of 0..9 as the panel opens: 6, 7, 8 and 9 ask for an interstitial.
  auto scripted = std::make_unique<testing_support::ScriptedRandom>();
  scripted->pushInts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The scripted source must be in place before open(), because the first showing already draws
  // from it.
  engine::Random::setSource(std::move(scripted));
  open();
  // Whether this purchase succeeds does not matter here; its message is kept and compared after
  // the panel has been closed and reopened.
  store->PwrStock(6);
  const std::string said = message();
  // No frame runs between setActive and the expectations, so showad has to change within the
  // activation call itself: false on hiding, true on showing.
  for (int i = 0; i < 9; ++i) {
    panel->setActive(false);
    EXPECT_FALSE(playerinfo::showad);
    panel->setActive(true);
    EXPECT_TRUE(playerinfo::showad);
  }
  EXPECT_EQ(message(), said);
  EXPECT_EQ(ads->interstitialLoads, 4);
}

/// The in-run stock panel over a canvas: seven icons 100 px apart with their counts.
class StockPanel : public testing_support::EngineTest {
 protected:
  poweruppanelscript* panel = nullptr;
  // The x of each icon as first placed. startX[n] serves as the n-th place from the left when a
  // test checks where an icon has moved to.
  std::array<float, BoostIndex::stockKinds> startX{};

  // Fills the record before the panel exists and runs one frame at the end, in which the panel
  // hides the empty kinds and closes up the rest.
  void build(std::array<int, BoostIndex::stockKinds> stock) {
    playerinfo::data = GameData{};
    playerinfo::data.stock = stock;
    engine::GameObject& canvas = object("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& row = object("powerpanel", &canvas);
    panel = &row.addComponent<poweruppanelscript>();
    for (int i = 0; i < BoostIndex::stockKinds; ++i) {
      engine::GameObject& icon = object("stock" + std::to_string(i), &row);
      // The offsets run from 100 for kind 0 to 700 for kind 6, so neighbouring places differ by
      // 100.
      icon.addComponent<engine::RectTransform>().place({0, 0}, {0.5f, 0.5f}, {100.0f * static_cast<float>(i + 1), 50}, {80, 80});
      panel->icons[static_cast<std::size_t>(i)].reset(&icon);
      panel->stockNo[static_cast<std::size_t>(i)].reset(&object("count", &icon).addComponent<engine::Text>());
      // Recorded before the first frame, since that frame already moves icons away from their
      // starting places.
      startX[static_cast<std::size_t>(i)] = icon.transform().position().x;
    }
    frames(1);
  }
  float x(int i) const { return panel->icons[static_cast<std::size_t>(i)]->transform().position().x; }
  bool shown(int i) const { return panel->icons[static_cast<std::size_t>(i)]->activeSelf(); }
};

// Kinds 1, 2 and 6 have stock and take places 0, 1 and 2. When kind 2 runs out, kind 6 moves from
// place 2 to place 1, while kind 1, which stands before it, stays where it is.
TEST_F(StockPanel, StartingStocksCloseUpToTheLeftAndTheLastUnitClosesTheRow) {
  build({0, 3, 3, 0, 0, 0, 4});
  EXPECT_TRUE(shown(1) && shown(2) && shown(6));
  EXPECT_FALSE(shown(0) || shown(3) || shown(4) || shown(5));
  EXPECT_NEAR(x(1), startX[0], 1e-3f);
  EXPECT_NEAR(x(2), startX[1], 1e-3f);
  EXPECT_NEAR(x(6), startX[2], 1e-3f);
  EXPECT_EQ(panel->stockNo[6]->text(), "4");

  // The record is changed first, because the check gets only the kind's index and has to read the
  // remaining stock from there.
  playerinfo::data.stock[2] = 0;
  ASSERT_TRUE(HudHooks::stockPanelCheck) << "the HUD's stock seam reaches the panel";
  HudHooks::stockPanelCheck(2);
  EXPECT_FALSE(shown(2));
  EXPECT_NEAR(x(6), startX[1], 1e-3f) << "the icons after a spent kind move one place left";
  EXPECT_NEAR(x(1), startX[0], 1e-3f);
  // A kind with units left keeps its icon and just refreshes its count, here from 3 to 2.
  playerinfo::data.stock[1] = 2;
  panel->check(1);
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(panel->stockNo[1]->text(), "2");
}

/// The menu's store content: every display is wired, and its buttons buy.
class StoreContent : public testing_support::EngineTest {};

// Uses the panel as content::fillStorePanel builds it, so a reference or callback forgotten there
// shows up here, whereas the Store fixture wires its own displays.
TEST_F(StoreContent, EveryDisplayIsWiredAndTheButtonsBuy) {
  object("playerinfo").addComponent<playerinfo>();
  engine::GameObject& canvas = object("Canvas");
  canvas.addComponent<engine::Canvas>();
  engine::GameObject& panel = object("store", &canvas);
  panel.addComponent<engine::RectTransform>().stretch(0, 0, 0, 0);
  content::fillStorePanel(panel);
  frames(1);
  auto* store = panel.getComponent<storepanelscript>();
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < BoostIndex::timedKinds; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_TRUE(store->durationPlus[k] && store->durationText[k] && store->duration[k] && store->durationInfo[k]) << i;
    EXPECT_EQ(store->duration[k]->childCount(), 5u);
    EXPECT_NE(store->durationText[k]->getComponent<engine::Text>(), nullptr);
  }
  for (int i = 0; i < BoostIndex::stockKinds; ++i)
    EXPECT_TRUE(store->stockNo[static_cast<std::size_t>(i)] && store->stockVal[static_cast<std::size_t>(i)]) << i;
  ASSERT_TRUE(store->ErrorText && store->scoreText);
  EXPECT_EQ(store->durationInfo[0]->text(), "LASTS 6 s  \u00b7  +1 s PER LEVEL");

  playerinfo::data.score = 1000.0f;
  auto* buy = store->durationPlus[BoostIndex::magnet]->getComponent<engine::Button>();
  ASSERT_NE(buy, nullptr);
  // Invoking the button's own callback, rather than calling PwrDuration, proves that the content
  // bound this button to the magnet and not to another kind.
  buy->onClick.invoke();
  EXPECT_EQ(playerinfo::data.duration[BoostIndex::magnet], 1);
  // One level adds 1 s to the base of 6 s, so the info text has to be rewritten by the purchase as
  // well.
  EXPECT_EQ(store->durationInfo[BoostIndex::magnet]->text(), "LASTS 7 s  \u00b7  +1 s PER LEVEL");
  EXPECT_EQ(store->ErrorText->text(), "UPGRADE SUCCESSFULL !");
}

}  // namespace
