#pragma once
// The game's sounds: named recipes and a cache of the clips made from them. A clip is made the
// first time it is asked for and shared from then on; its samples are synthesized only when a
// device needs them (or by preloadAll), so a silent run synthesizes nothing.
//
//   source.setClip(engine::SoundLibrary::clip(engine::sounds::kJump));
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Names of the ready-made sounds.
namespace sounds {
inline constexpr const char* kClick = "click";            ///< button press
inline constexpr const char* kTick = "tick";              ///< score count-up tick
inline constexpr const char* kStep = "step";              ///< footstep on ground, two variants
inline constexpr const char* kStep2 = "step2";
inline constexpr const char* kStepBase = "stepbase";      ///< footstep on a raised base (hollow)
inline constexpr const char* kStepBase2 = "stepbase2";
inline constexpr const char* kJump = "jump";
inline constexpr const char* kDoubleJump = "doublejump";
inline constexpr const char* kSwipe = "swipe";            ///< air whoosh (dive, boosted jump)
inline constexpr const char* kSlide = "slide";
inline constexpr const char* kLand = "land";
inline constexpr const char* kPickup = "pickup";          ///< energy dot
inline constexpr const char* kPowerUp = "powerup";        ///< boost picked up
inline constexpr const char* kHit = "hit";                ///< obstacle hit / hurt
inline constexpr const char* kDeath = "death";
inline constexpr const char* kFall = "fall";              ///< falling into a gap
inline constexpr const char* kShield = "shield";
inline constexpr const char* kMagnet = "magnet";
inline constexpr const char* kHeartbeat = "heartbeat";    ///< low-health loop
inline constexpr const char* kWoodBreak = "woodbreak";    ///< bridge plank giving way, two variants
inline constexpr const char* kWoodBreak2 = "woodbreak2";
inline constexpr const char* kGroundHit = "groundhit";    ///< something heavy hitting the ground
inline constexpr const char* kGroundHit2 = "groundhit2";
inline constexpr const char* kSaw = "saw";                ///< wood cutter loop
inline constexpr const char* kPunch = "punch";
inline constexpr const char* kBuzz = "buzz";              ///< air hazard loop
inline constexpr const char* kMusic = "music";            ///< run music loop
inline constexpr const char* kMenuMusic = "menumusic";    ///< calmer menu loop
inline constexpr const char* kAmbienceWind = "wind";      ///< ambience loops
inline constexpr const char* kAmbienceBirds = "birds";
inline constexpr const char* kAmbienceRain = "rain";
inline constexpr const char* kWhoosh = "whoosh";          ///< air hazard rushing past, loop
inline constexpr const char* kChop = "chop";              ///< wood cutter's axe strokes, loop
inline constexpr const char* kRainSteady = "rainsteady";  ///< rain object's first layer, loop
inline constexpr const char* kRainHeavy = "rainheavy";    ///< rain object's second layer, loop
}  // namespace sounds

class SoundLibrary {
 public:
  /// The clip of a registered recipe, made on first use (its samples when first needed). Null
  /// (and an error line) for an unknown name.
  static AudioClipPtr clip(std::string_view name);
  /// Registers (or replaces) a recipe; a cached clip of that name is dropped.
  static void add(SoundRecipe recipe);
  static bool has(std::string_view name);
  static const SoundRecipe* recipe(std::string_view name);
  /// Every registered name, ready-made ones first.
  static std::vector<std::string> names();
  /// Synthesizes the samples of every registered clip now.
  static void preloadAll();
  /// Clips made so far (synthesized or not).
  static std::size_t cachedCount();
};

/// The ready-made recipes (effects, music and ambience).
std::vector<SoundRecipe> effectRecipes();
std::vector<SoundRecipe> musicRecipes();
std::vector<SoundRecipe> hazardRecipes();

}  // namespace engine
