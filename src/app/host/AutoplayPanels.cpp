#include "app/host/AutoplayPanels.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "app/host/AutoplayTapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/hud/GameUIController.h"
#include "game/menus/reviveScreenScript.h"
#include "game/state/playerinfo.h"
#include "platform/ads/SimulatedAdScreen.h"

namespace app {
namespace {

double wallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

/// The number in a text such as "5" or "X4"; -1 when there is none.
int numberIn(const std::string& text) {
  const auto digit = std::find_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digit == text.end()) return -1;
  return std::stoi(std::string(digit, text.end()));
}

bool shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

GameUIController* hudOf(engine::Engine& engine) {
  engine::GameObject* canvas = engine.find("Canvas");
  return canvas ? canvas->getComponent<GameUIController>() : nullptr;
}

}  // namespace

bool AutoplayPanels::look(engine::Engine& engine, std::int64_t frame) {
  timeSceneSwitch();
  if (closeAdvertisement(engine, frame)) return true;
  engine::GameObject* panel = shownPanel(engine);
  if (!panel) {
    reading_.clear();
    videosThisWindow_ = 0;
    return false;
  }
  if (frame < fingerFreeAt_) return true;
  const std::string& name = panel->name();
  if (name == "reviveWindow") {
    reviveWindow(engine, frame);
  } else if (name == "savemescreen") {
    if (tapAfterReading(engine, "restart", frame)) ++tally_.restarts;
  } else if (tapAfterReading(engine, "nextlevel", frame)) {
    ++tally_.nextLevels;
  }
  return true;
}

void AutoplayPanels::reviveWindow(engine::Engine& engine, std::int64_t frame) {
  if (livesCoverThePrice(engine)) {
    if (tapAfterReading(engine, "uselives", frame)) ++tally_.revives;
    return;
  }
  // The window shows the video's progress in place of its countdown.
  const bool videoUnderWay = reviveScreenScript::msgactive && (playerinfo::msg == "LOADING..." || playerinfo::msg.empty());
  if (videoUnderWay) return;
  const bool lastVideoFailed = reviveScreenScript::msgactive && playerinfo::msg == "NETWORK ERROR !";
  if (videosThisWindow_ < kVideosPerWindow && !lastVideoFailed) {
    if (tapAfterReading(engine, "watchvideo", frame)) {
      ++videosThisWindow_;
      ++tally_.videos;
    }
    return;
  }
  // No video to be had, or enough watched: the countdown would wait for ever on the message.
  if (reviveScreenScript::msgactive) tapAfterReading(engine, "nothanks", frame);
}

bool AutoplayPanels::closeAdvertisement(engine::Engine& engine, std::int64_t frame) {
  if (!engine.system<engine::Input>().modal()) {
    closeSeenAt_ = -1;
    return false;
  }
  const auto* screen = engine.findSystem<ads::SimulatedAdScreen>();
  const engine::Rect close = screen ? screen->closeButton() : engine::Rect{};
  if (close.width <= 0.0f || frame < fingerFreeAt_) return true;
  if (closeSeenAt_ < 0) closeSeenAt_ = frame;
  if (frame - closeSeenAt_ < kReadingFrames) return true;
  const std::int64_t lifted = engine.system<engine::Input>().scriptTap(frame + 1, close.center());
  fingerFreeAt_ = lifted + kReadingFrames;
  closeSeenAt_ = -1;
  ++tally_.adsClosed;
  return true;
}

engine::GameObject* AutoplayPanels::shownPanel(engine::Engine& engine) const {
  GameUIController* hud = hudOf(engine);
  if (!hud) return nullptr;
  if (shown(hud->reviveWindow)) return hud->reviveWindow.get();
  if (shown(hud->levelcompleted)) return hud->levelcompleted.get();
  engine::GameObject* gameOver = hud->gameObject().findChild("savemescreen");
  return gameOver && gameOver->activeInHierarchy() ? gameOver : nullptr;
}

bool AutoplayPanels::livesCoverThePrice(engine::Engine& engine) const {
  // What the window shows: the lives owned and the price "X4".
  const GameUIController* hud = hudOf(engine);
  if (!hud || !hud->collectable || !hud->lifetext) return false;
  const int owned = numberIn(hud->collectable->text());
  const int price = numberIn(hud->lifetext->text());
  return price > 0 && owned >= price;
}

bool AutoplayPanels::tapAfterReading(engine::Engine& engine, const char* button, std::int64_t frame) {
  if (!AutoplayTapper::findPressable(engine, button)) return false;  // not in yet
  if (reading_ != button) {
    reading_ = button;
    readingSince_ = frame;
  }
  if (frame - readingSince_ < kReadingFrames) return false;
  const std::optional<std::int64_t> lifted = AutoplayTapper::tap(engine, button, frame);
  if (!lifted) return false;
  fingerFreeAt_ = *lifted + kReadingFrames;
  reading_.clear();
  const std::string tapped(button);
  if (tapped == "restart" || tapped == "nextlevel") {
    switching_ = true;
    tappedAt_ = *lifted;
    tapWall_ = 0.0;
    newSceneStarted_ = false;
    leftBehind_.reset(engine.find("Canvas"));
  }
  return true;
}

void AutoplayPanels::timeSceneSwitch() {
  if (!switching_) return;
  // The release lands in the frame the tap ends; the wall clock starts there.
  if (tapWall_ == 0.0) {
    if (engine::Engine::current().time().frameCount >= tappedAt_) tapWall_ = wallMs();
    return;
  }
  if (leftBehind_) {
    // The old scene is still open. A scene change happens behind a stopped world; once the
    // world runs on in this scene (the last level's next button hands over to the climax), no
    // change is coming.
    if (engine::Engine::current().time().timeScale > 0.0f) switching_ = false;
    return;
  }
  if (!newSceneStarted_) {
    newSceneStarted_ = true;  // this frame is the new scene's first
    return;
  }
  tally_.sceneSwitchMsMax = std::max(tally_.sceneSwitchMsMax, wallMs() - tapWall_);
  switching_ = false;
}

}  // namespace app
