/*
 * Turns store presses into purchases on the shared record and redraws what they changed. A press
 * first plays the button sound, then has its kind checked, then goes to the player-info, whose
 * answer picks the message. After a success only the affected row and the points are redrawn.
 * Start draws every row once, while update rewrites the points each frame, so a change made
 * elsewhere shows too.
 */
#include "game/menus/storepanelscript.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/state/NumberText.h"
#include "game/state/playerinfo.h"

namespace {

// Kinds arrive as plain ints and are checked before at() makes an array index of them; a negative
// one would turn into a huge index.
bool validTimed(int no) { return no >= 0 && no < BoostIndex::timedKinds; }
bool validStock(int no) { return no >= 0 && no < BoostIndex::stockKinds; }
std::size_t at(int no) { return static_cast<std::size_t>(no); }

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

void storepanelscript::start() {
  neww = &playerinfo::data;
  scoreUpdate();
  for (int i = 0; i < BoostIndex::timedKinds; ++i) check(i);
  for (int i = 0; i < BoostIndex::stockKinds; ++i) check2(i);
}

void storepanelscript::onEnable() {
  playerinfo::showad = true;
  // Four chances in ten of an interstitial as the store opens.
  if (engine::Random::range(0, 10) > 5)
    if (playerinfo* info = playerinfo::PlayerInfo()) info->intestrialAdShow();
}

void storepanelscript::onDisable() {
  // An interstitial that finishes loading after the store has closed is not shown.
  playerinfo::showad = false;
}

void storepanelscript::update() { scoreUpdate(); }

void storepanelscript::scoreUpdate() { setText(scoreText, NumberText::general(playerinfo::data.score)); }

void storepanelscript::errorUpdate(const std::string& msg) { setText(ErrorText, msg); }

void storepanelscript::check(int i) {
  if (!validTimed(i)) return;
  const int levels = playerinfo::data.duration[at(i)];
  // True from five levels on: the button and its price are hidden, and nothing here shows them
  // again.
  if (levels > BoostIndex::maxDurationLevels - 1) {
    if (engine::GameObject* button = durationPlus[at(i)].get()) button->setActive(false);
    if (engine::GameObject* price = durationText[at(i)].get()) price->setActive(false);
  }
  if (engine::GameObject* price = durationText[at(i)].get())
    if (auto* text = price->getComponent<engine::Text>()) text->setText(std::to_string(playerinfo::data.durationCost[at(i)]));
  setText(durationInfo[at(i)], lengthLine(levels));
  engine::GameObject* row = duration[at(i)].get();
  if (!row) return;
  // Stops at the shorter of the row and the level count, so a row with fewer children is not
  // overrun. The alpha is set, not multiplied, so repeated refreshes do not fade a pip further.
  for (std::size_t k = 0; k < row->childCount() && static_cast<int>(k) < levels; ++k) {
    if (auto* pip = row->child(k).getComponent<engine::Image>()) pip->setColor(pip->color().withAlpha(kBoughtAlpha));
  }
}

std::string storepanelscript::lengthLine(int levels) {
  const std::string lasts = "LASTS " + std::to_string(BoostIndex::seconds(levels)) + " s";
  if (levels >= BoostIndex::maxDurationLevels) return lasts + "  \u00b7  FULLY UPGRADED";
  // Reached only below the maximum, so levels + 1 is still a level that can be bought.
  const int gain = BoostIndex::seconds(levels + 1) - BoostIndex::seconds(levels);
  return lasts + "  \u00b7  +" + std::to_string(gain) + " s PER LEVEL";
}

void storepanelscript::check2(int i) {
  if (!validStock(i)) return;
  setText(stockNo[at(i)], std::to_string(playerinfo::data.stock[at(i)]));
  setText(stockVal[at(i)], std::to_string(playerinfo::data.stockCost[at(i)]));
}

void storepanelscript::PwrDuration(int no) {
  if (playerinfo* info = playerinfo::PlayerInfo()) info->ButtonPlay();
  if (!validTimed(no)) return;
  playerinfo* info = playerinfo::PlayerInfo();
  if (info && info->duration(no)) {
    check(no);
    scoreUpdate();
    errorUpdate(kUpgraded);
  } else {
    errorUpdate(kNoPoints);
  }
}

void storepanelscript::PwrStock(int no) {
  if (playerinfo* info = playerinfo::PlayerInfo()) info->ButtonPlay();
  if (!validStock(no)) return;
  playerinfo* info = playerinfo::PlayerInfo();
  if (!info) return;
  // 2 means too few points and 1 a full stock; any other answer counts as bought. The message then
  // gives the slots still free: a maximum of 5 with 3 owned reads "2 SLOTS LEFT !".
  switch (info->stock(no)) {
    case 2:
      errorUpdate(kNoPoints);
      break;
    case 1:
      errorUpdate(kNoSlots);
      break;
    default:
      check2(no);
      scoreUpdate();
      errorUpdate(std::to_string(playerinfo::data.stockMax[at(no)] - playerinfo::data.stock[at(no)]) + kSlotsLeft);
      break;
  }
}
