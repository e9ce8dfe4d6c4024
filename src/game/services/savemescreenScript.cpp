/*
 * Attaches one set of handlers to the shared rewarded video when the object is first enabled, and
 * from then on turns its events into status text. A reward only sets a flag; the prompt is
 * re-evaluated later, when the close event arrives and finds that flag set.
 */
#include "game/services/savemescreenScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/state/VideoOptionPrompt.h"
#include "platform/ads/AdProvider.h"

void savemescreenScript::start() { rewarded = false; }

void savemescreenScript::onEnable() {
  // A non-null rVideo marks the handlers as attached, so enabling the object again does not report
  // an event twice.
  if (!rVideo) attachHandlers();
}

void savemescreenScript::attachHandlers() {
  rVideo = &ads::AdProvider::instance().rewardedVideo();
  // Attached once, for the life of this object.
  handlers_.push_back(rVideo->loaded.attach([this] { say("ADSS LOADED!"); }));
  handlers_.push_back(rVideo->failedToLoad.attach([this](const std::string& message) {
    // The count is shown before it grows: the first failure ends in 0, the second in 1.
    say(" " + message + " " + std::to_string(i));
    i += 1;
  }));
  handlers_.push_back(rVideo->opening.attach([this] { say("OPENED !"); }));
  handlers_.push_back(rVideo->started.attach([this] { say("STARTED !"); }));
  handlers_.push_back(rVideo->rewarded.attach([this](const ads::AdReward&) {
    rewarded = true;
    say("REWARDED");
  }));
  handlers_.push_back(rVideo->closed.attach([this] { closed(); }));
  handlers_.push_back(rVideo->leftApplication.attach([this] { say("LEFT !"); }));
}

void savemescreenScript::say(const std::string& text) {
  if (error) error->setText(text);
}

void savemescreenScript::closed() {
  if (rewarded) {
    // Cleared here so that a later close without a new reward leaves the prompt alone.
    rewarded = false;
    // The value 2, not the lives owned: the prompt is judged once more as if 2 were owned.
    if (gameObject().activeInHierarchy())
      if (auto* prompt = dynamic_cast<VideoOptionPrompt*>(controller.get())) prompt->useVideooption(2);
  }
  say("CLOSED !");
}
