#pragma once
// The level-complete panel: each time it is shown it credits the points earned in this level
// (the run's score less what the run brought along from the previous level), fills in the run's
// figures and asks for an interstitial; once its appearance animation has come in it counts the
// score up at 200 points per real second with a tick, and at the end unlocks the next level.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class levelcompletedScript : public engine::Behaviour {
 public:
  /// Counting is under way.
  bool scoreUpdate = false;
  /// Counting is allowed: set when the panel first starts, cleared whenever it is hidden.
  bool stopNow = false;
  /// The counted score.
  engine::Ref<engine::Text> txt;
  /// The figures: [0] pick-ups collected, [1] distance, [2] obstacles hit.
  std::array<engine::Ref<engine::Text>, 3> txt1;
  /// The "new level unlocked" note, hidden until the count unlocks one.
  engine::Ref<engine::GameObject> text;

  /// Starts the count-up; called by the panel's appearance animation when it has come in.
  void setScoreUpdate() { scoreUpdate = true; }

  /// Ends a count under way at once: a player who leaves the panel before the count is done
  /// still has the points settled and the next level unlocked.
  void skipCount() {
    if (scoreUpdate && stopNow) finishCount();
  }

  /// The score counted up to (read by tests).
  float finalScore() const { return finalscore; }

  /// Points counted per real second, and the highest level a count unlocks.
  static constexpr float countRate = 200.0f;
  static constexpr int lastLevel = 7;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void finishCount();

  float finalscore = 0.0f;
  float time = 0.0f;
  engine::Ref<engine::AudioSource> audio;
};
