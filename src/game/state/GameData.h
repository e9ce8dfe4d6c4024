#pragma once
// The saved game record: the player's settings, points, lives, the level reached and the boost
// upgrades and stocks bought in the store. It is written to and read from the save file as a
// whole; the members' names, types and order are the file's layout.
#include <array>

struct GameData {
  bool firstplay = true;  ///< the tutorial has not been completed yet
  bool music = true;
  bool efx = true;  ///< sound effects; every game sound checks it
  bool ads = true;  ///< banners and interstitials may be shown
  bool vibration = true;
  float score = 0.0f;      ///< points available to spend in the store
  float highscore = 0.0f;  ///< best single-run score
  int life = 5;            ///< lives, spent on revives
  std::array<int, 6> duration{0, 0, 0, 0, 0, 0};  ///< upgrades bought per timed boost kind
  std::array<int, 6> durationCost{550, 580, 500, 300, 460, 350};  ///< price of the next upgrade
  int level = 0;      ///< the level last played; play and restart load scene level + 1
  int reallevel = 0;  ///< highest level unlocked
  std::array<int, 7> stock{0, 3, 3, 0, 0, 0, 4};             ///< boosts in stock per kind
  std::array<int, 7> stockCost{120, 150, 100, 50, 30, 60, 150};  ///< price of one unit
  std::array<int, 7> stockMax{5, 5, 7, 10, 12, 7, 5};            ///< most units held per kind

  bool operator==(const GameData&) const = default;
};

/// Calls f(name, field) for every member of the record in declared order; `Data` is GameData or
/// const GameData. The save file's codec and the save inspection tools share this one list.
template <class Data, class F>
void forEachField(Data& d, F&& f) {
  f("firstplay", d.firstplay);
  f("music", d.music);
  f("efx", d.efx);
  f("ads", d.ads);
  f("vibration", d.vibration);
  f("score", d.score);
  f("highscore", d.highscore);
  f("life", d.life);
  f("duration", d.duration);
  f("durationCost", d.durationCost);
  f("level", d.level);
  f("reallevel", d.reallevel);
  f("stock", d.stock);
  f("stockCost", d.stockCost);
  f("stockMax", d.stockMax);
}
