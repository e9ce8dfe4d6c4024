#pragma once
// The revive window's status line for the rewarded video: it shows what the video service
// reports ("ADSS LOADED!", "OPENED !", "STARTED !", "REWARDED", "CLOSED !", "LEFT !", or a
// failure with its message and count), and when a rewarded video closes it re-evaluates the
// watch-video prompt once more.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdEvent.h"

namespace ads {
class RewardedVideo;
}

class savemescreenScript : public engine::Behaviour {
 public:
  /// The status text.
  engine::Ref<engine::Text> error;
  /// The run-HUD controller (its watch-video prompt, VideoOptionPrompt).
  engine::Ref<engine::Behaviour> controller;

 protected:
  void start() override;
  void onEnable() override;

 private:
  void attachHandlers();
  void say(const std::string& text);
  void closed();

  ads::RewardedVideo* rVideo = nullptr;
  /// Load failures reported so far.
  int i = 0;
  /// A reward arrived and the video has not closed since.
  bool rewarded = false;
  std::vector<ads::AdSubscription> handlers_;
};
