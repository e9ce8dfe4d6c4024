#pragma once
// Helpers shared by the tests of the saved record.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "game/state/GameData.h"
#include "platform/TestFiles.h"

namespace gamedata_testing {

/// The library name the fixture streams were written with.
inline const std::string fixtureLibrary = "recordgen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline nlohmann::ordered_json fixtureJson(const std::string& name) {
  return nlohmann::ordered_json::parse(testfiles::readText(testfiles::nrbfFixtures() / name));
}

/// A record from a fixture's JSON; floats are read as single-precision text, exactly.
inline GameData fromJson(const nlohmann::ordered_json& j) {
  GameData d;
  forEachField(d, [&](const char* name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    const auto& v = j.at(name);
    if constexpr (std::is_same_v<T, float>)
      field = std::strtof(v.dump().c_str(), nullptr);
    else
      field = v.template get<T>();
  });
  return d;
}

/// A record unlike the new one in every field.
inline GameData playedRecord() {
  GameData d;
  d.firstplay = false;
  d.music = false;
  d.efx = false;
  d.ads = false;
  d.vibration = false;
  d.score = 1234.5f;
  d.highscore = 3.4e38f;
  d.life = -2;
  d.duration = {5, 4, 3, 2, 1, 0};
  d.durationCost = {17600, 580, 1000, 2400, 920, 11200};
  d.level = 7;
  d.reallevel = 7;
  d.stock = {5, 5, 7, 10, 12, 7, 5};
  d.stockCost = {1, 2, 3, 4, 5, 6, 2147483647};
  d.stockMax = {0, 0, 0, 0, 0, 0, -2147483647 - 1};
  return d;
}

}  // namespace gamedata_testing
