// Pause and the in-run settings: the pause screen, the settings panel's navigation and toggles,
// the back key, the run music, and the pause a lost window focus brings.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/hud/HudHooks.h"
#include "game/run/DesktopKeys.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"

// Pause and resume ----------------------------------------------------------------------------------

void GameUIController::pause() {
  // A dying player cannot pause.
  if (reviveWindow && reviveWindow->activeInHierarchy()) return;
  clickSound();
  setSilencedHazards(true);
  engine::Time::setTimeScale(0.0f);
  // The music plays out its current pass, then stands silent.
  if (engine::AudioSource* source = runMusic()) source->setLoop(false);
  setSwipeReader(healthIndic ? &healthIndic->gameObject() : nullptr, false);
  if (pauseScreen) pauseScreen->setActive(true);
}

void GameUIController::pauseBack() {
  clickSound();
  setSilencedHazards(false);
  engine::Time::setTimeScale(1.0f);
  if (engine::AudioSource* source = runMusic()) {
    // The source plays whenever it is switched on: off and on starts the music from its
    // beginning. With music off in the settings it stays off.
    source->setLoop(true);
    source->setEnabled(false);
    source->setEnabled(playerinfo::data.music);
  }
  setSwipeReader(healthIndic ? &healthIndic->gameObject() : nullptr, true);
  if (playerinfo* info = playerinfo::PlayerInfo()) info->removebanner();
  unwindSettings();
  if (pauseScreen) pauseScreen->setActive(false);
}

bool GameUIController::mayPause() const {
  if (!gameObject().activeInHierarchy() || engine::Time::timeScale() == 0.0f) return false;
  if (reviveWindow && reviveWindow->activeInHierarchy()) return false;
  return !(mainscript && mainscript->levelfailed);
}

void GameUIController::onApplicationFocus(bool hasFocus) {
  // A phone pauses when the player leaves the app; coming back leaves the run paused.
  if (!hasFocus && mayPause()) pause();
}

void GameUIController::onApplicationPause(bool paused) {
  if (paused && mayPause()) pause();
}

void GameUIController::readBackKey() {
  // Escape is the phone's back key; P (or a controller's Start) pauses and resumes the same way.
  if (!engine::Input::anyKeyDown()) return;
  if (!DesktopKeys::back() && !DesktopKeys::pause()) return;
  if (!gameObject().activeInHierarchy()) return;
  if (pauseScreen && pauseScreen->activeInHierarchy())
    pauseBack();
  else if (engine::Time::timeScale() != 0.0f)
    pause();
}

// The settings navigation ---------------------------------------------------------------------------

void GameUIController::settingsFrom(engine::GameObject* from) {
  clickSound();
  if (!from) return;
  from->setActive(false);
  parent.emplace(from);
}

void GameUIController::settingsTo(engine::GameObject* to) {
  if (!to) return;
  to->setActive(true);
  settingsShown.emplace_back(to);
}

void GameUIController::settingsBack(engine::GameObject* from) {
  if (parent.empty()) {
    engine::Log::error("settingsBack with no panel to return to: the scene wires a back button without settingsFrom");
    return;
  }
  clickSound();
  if (from) from->setActive(false);
  engine::Ref<engine::GameObject> back = parent.top();
  parent.pop();
  if (engine::GameObject* panel = back.get())
    panel->setActive(true);
  else
    engine::Log::error("settingsBack: the panel to return to is gone");
}

void GameUIController::unwindSettings() {
  for (auto& shown : settingsShown)
    if (engine::GameObject* panel = shown.get()) panel->setActive(false);
  settingsShown.clear();
  while (!parent.empty()) {
    if (engine::GameObject* panel = parent.top().get()) panel->setActive(true);
    parent.pop();
  }
}

// The toggles ---------------------------------------------------------------------------------------

void GameUIController::sound(int val) {
  // The click follows the sound-effects setting as it was before the change.
  clickSound();
  if (val == 0) {
    playerinfo::data.music = !playerinfo::data.music;
    if (music) music->setActive(playerinfo::data.music);
    engine::AudioSource* source = runMusic();
    if (source && musicVolume < 0.0f) musicVolume = source->volume();
    if (playerinfo::data.music) {
      startRoutine(musicRoutine());
      if (source) source->setVolume(musicVolume);
    } else if (source) {
      source->setVolume(0.0f);
    }
    return;
  }
  playerinfo::data.efx = !playerinfo::data.efx;
  if (efx) efx->setActive(playerinfo::data.efx);
}

void GameUIController::vibrationcheck() {
  clickSound();
  playerinfo::data.vibration = !playerinfo::data.vibration;
  if (vibration) vibration->setActive(playerinfo::data.vibration);
}

engine::Routine GameUIController::musicRoutine() {
  // The run music is set to play whenever its source is switched on.
  if (playerinfo::data.music) {
    if (engine::AudioSource* source = runMusic()) source->setEnabled(true);
  }
  co_return;
}

// The pause screen's other buttons ------------------------------------------------------------------

void GameUIController::socialButton(int p) {
  if (HudHooks::socialButton) HudHooks::socialButton(p);
}

// Helpers -------------------------------------------------------------------------------------------

void GameUIController::setSilencedHazards(bool silenced) {
  if (HudHooks::silenceHazards) HudHooks::silenceHazards(silenced);
}
