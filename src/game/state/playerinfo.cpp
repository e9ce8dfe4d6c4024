#include "game/state/playerinfo.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/BoostIndex.h"
#include "game/state/DataSaver.h"

GameData playerinfo::data;
float playerinfo::realpoint = 0.0f;
float playerinfo::pwrcollected = 0.0f;
float playerinfo::obstaclehit = 0.0f;
float playerinfo::carryforward = 0.0f;
engine::Ref<playerinfo> playerinfo::instance_;

void playerinfo::awake() {
  // A hand-over from the previous level scene is used by exactly one scene start.
  carryforward = static_cast<float>(DataSaver::caryforward);
  realpoint = static_cast<float>(DataSaver::score);
  DataSaver::score = 0;
  DataSaver::caryforward = 0;

  instance_.reset(this);
  if (!button) {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
      engine::Ref<engine::AudioSource> click(source);
      button = [click] {
        if (click) click->play();
      };
    }
  }

  std::optional<GameData> loaded = DataSaver::getData();
  if (!loaded) {
    // The file holds something else: put a new record in its place and read that back.
    DataSaver::saveData();
    loaded = DataSaver::getData();
  }
  if (!loaded) {
    // The replacement could not be written; play on with a new record in memory.
    engine::Log::error("the save file could not be replaced; playing on a new record");
    loaded = GameData{};
  }
  data = *loaded;
}

bool playerinfo::duration(int no) {
  if (no < 0 || no >= BoostIndex::timedKinds) {
    engine::Log::error("duration: no boost kind " + std::to_string(no));
    return false;
  }
  int& cost = data.durationCost[static_cast<std::size_t>(no)];
  if (data.score < static_cast<float>(cost)) return false;
  data.duration[static_cast<std::size_t>(no)] += 1;
  data.score -= static_cast<float>(cost);
  cost = cost > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : cost * 2;
  return true;
}

int playerinfo::stock(int no) {
  if (no < 0 || no >= BoostIndex::stockKinds) {
    engine::Log::error("stock: no boost kind " + std::to_string(no));
    return 1;
  }
  const auto i = static_cast<std::size_t>(no);
  if (data.score < static_cast<float>(data.stockCost[i])) return 2;
  if (data.stock[i] >= data.stockMax[i]) return 1;
  data.stock[i] += 1;
  data.score -= static_cast<float>(data.stockCost[i]);
  return 0;
}
