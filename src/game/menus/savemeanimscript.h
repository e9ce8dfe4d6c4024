#pragma once
// The game-over panel: each time it is shown it credits the whole run's score, raises the high
// score when it was beaten and shows the game-over banner; once its appearance animation has
// come in it counts the score up at 200 points per real second with a tick, shows the
// new-high-score badge at the end when earned, and asks for an interstitial the first time a
// count passes 6000.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class savemeanimscript : public engine::Behaviour {
 public:
  /// Counting is under way.
  bool scoreUpdate = false;
  /// Counting is allowed: set when the panel first starts, cleared whenever it is hidden.
  bool stopNow = false;
  /// The counted score.
  engine::Ref<engine::Text> txt;
  /// The new-high-score badge, hidden until earned.
  engine::Ref<engine::GameObject> highscore;

  /// Starts the count-up; called by the panel's appearance animation when it has come in.
  void setScoreUpdate() { scoreUpdate = true; }

  float finalScore() const { return finalscore; }

  static constexpr float countRate = 200.0f;
  /// A count past this many points asks for an interstitial, once per panel.
  static constexpr float interstitialAt = 6000.0f;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  float finalscore = 0.0f;
  float time = 0.0f;
  bool beatHighScore = false;
  bool interstitialAsked = false;
  engine::Ref<engine::AudioSource> audioSource;
};
