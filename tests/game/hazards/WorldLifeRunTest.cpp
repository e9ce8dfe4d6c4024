// A minute of each family's world through the recording audio device: which sounds the world
// makes and how often. Every family hears its air hazards rush past; the fog and the swamp rain
// in two layers, and the second one joins later.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "HazardFixture.h"
#include "content/Content.h"
#include "content/hazards/Family.h"
#include "content/hazards/HazardTestScenes.h"
#include "content/hazards/WorldLife.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/render/Renderer.h"
#include "support/LongRuns.h"

namespace hazards_test {
namespace {

using namespace content::hazards;
namespace sounds = engine::sounds;

class WorldLifeRunTest : public HazardTest {
 protected:
  WorldLifeRunTest() {
    engine.system<engine::Renderer>();
    content::registerScenes(engine);
  }

  /// Plays the family's test world for `seconds` and counts the sounds started, by clip.
  std::map<std::string, int> listen(Family family, float seconds) {
    const int index = content::kHazardWorldScenesFirst + static_cast<int>(family);
    const auto* entry = engine.scenes().byIndex(index);
    EXPECT_NE(entry, nullptr);
    if (!entry) return {};
    engine.openScene(entry->index, entry->name, entry->build);
    engine.system<engine::AudioSystem>().clearPlayLog();
    std::map<std::string, int> heard;
    std::map<std::string, std::int64_t> first;
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
      frames(1);
      for (const auto& r : engine.system<engine::AudioSystem>().playLog()) {
        ++heard[r.clip];
        first.emplace(r.clip, r.frame);
      }
      engine.system<engine::AudioSystem>().clearPlayLog();
    }
    std::string line = std::string(familyName(family)) + ":";
    for (const auto& [clip, n] : heard) line += " " + clip + " " + std::to_string(n);
    std::printf("%s\n", line.c_str());
    firstFrames = first;
    return heard;
  }

  std::map<std::string, std::int64_t> firstFrames;
};

TEST_F(WorldLifeRunTest, LongEachFamilysWorldSoundsAliveForAMinute) {
  const float seconds = testing_support::longOrShort(60.0f, 25.0f);
  for (Family family : kFamilies) {
    SCOPED_TRACE(familyName(family));
    const auto heard = listen(family, seconds);
    EXPECT_GT(heard.count(sounds::kWhoosh), 0u) << "air hazards rush past from 20 s on";
    if (rainsIn(family)) {
      ASSERT_EQ(heard.count(sounds::kRainSteady), 1u);
      ASSERT_EQ(heard.count(sounds::kRainHeavy), 1u);
      EXPECT_EQ(heard.at(sounds::kRainSteady), 1) << "a loop started once";
      EXPECT_EQ(firstFrames.at(sounds::kRainHeavy) - firstFrames.at(sounds::kRainSteady), 120) << "2 s later";
    } else {
      EXPECT_EQ(heard.count(sounds::kRainSteady), 0u);
    }
    if (family != Family::Wood) {
      EXPECT_EQ(heard.count(sounds::kChop), 0u) << "wood cutters only in the wood";
    }
  }
}

}  // namespace
}  // namespace hazards_test
