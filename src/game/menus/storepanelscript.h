#pragma once
// The store panel of the menu: buys duration levels (a boost lasts a second longer per level, at
// most five, each doubling the next price) and stocks (boosts kept to fire during a run, up to a
// per-kind maximum) for points. The buying rules are the player-info's; the panel shows their
// outcome in one message line, which stays until the next attempt, also across closing and
// reopening, and keeps prices, level pips, stock counts and the points current.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/BoostIndex.h"
#include "game/state/GameData.h"

class storepanelscript : public engine::Behaviour {
 public:
  /// Per timed boost kind: the button that buys the next duration level.
  std::array<engine::Ref<engine::GameObject>, BoostIndex::timedKinds> durationPlus;
  /// Per timed boost kind: the object whose text shows the next level's price.
  std::array<engine::Ref<engine::GameObject>, BoostIndex::timedKinds> durationText;
  /// Per timed boost kind: the row of level pips (children 0..4).
  std::array<engine::Ref<engine::GameObject>, BoostIndex::timedKinds> duration;
  /// Per stock kind: the number owned.
  std::array<engine::Ref<engine::Text>, BoostIndex::stockKinds> stockNo;
  /// Per stock kind: the price of one unit.
  std::array<engine::Ref<engine::Text>, BoostIndex::stockKinds> stockVal;
  /// Per timed boost kind: the line saying how long the boost lasts now and what a level adds
  /// (optional; kept current by check).
  std::array<engine::Ref<engine::Text>, BoostIndex::timedKinds> durationInfo;
  /// The message line.
  engine::Ref<engine::Text> ErrorText;
  /// The points available.
  engine::Ref<engine::Text> scoreText;

  /// Buys one duration level of boost `no` (0..5).
  void PwrDuration(int no);
  /// Buys one stock unit of kind `no` (0..6).
  void PwrStock(int no);
  void errorUpdate(const std::string& msg);
  void scoreUpdate();
  /// Refreshes the duration row of boost `i`: price, pips, length, and the buy button once all
  /// five levels are bought.
  void check(int i);
  /// Refreshes the stock entry of kind `i`: owned and price.
  void check2(int i);

  static constexpr const char* kUpgraded = "UPGRADE SUCCESSFULL !";
  static constexpr const char* kNoPoints = "NOT ENOUGH POINTS LEFT !";
  static constexpr const char* kNoSlots = "NO MORE SLOTS LEFT !";
  static constexpr const char* kSlotsLeft = " SLOTS LEFT !";
  /// The length line: "LASTS 7 s · +1 s PER LEVEL" (or "· FULLY UPGRADED").
  static std::string lengthLine(int levels);
  /// A bought level pip keeps its colour at this alpha.
  static constexpr float kBoughtAlpha = 0.8f;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  /// The record as the panel found it when it first showed (the player-info's, shared).
  GameData* neww = nullptr;
};
