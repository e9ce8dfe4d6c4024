/*
 * Loads a scene in the background behind a darkening overlay and a progress bar. loadlevel() saves
 * the player data, shows the overlay, sets load and starts the loading() routine, which keeps the
 * new scene from activating until progress reaches heldBack. Meanwhile update() raises the shared
 * alpha, which drives both the overlay and the music volume.
 */
#include "game/menus/scenesloader.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuIUController.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"

namespace {
// Position in the order getComponents returns the sources, so reordering them would fade a
// different sound.
constexpr std::size_t kMusicSource = 1;
}

void scenesloader::start() {
  setOverlayAlpha(0.0f);
  if (engine::Image* overlay = fadeOverlay.get()) overlay->gameObject().setActive(false);
  // Our engine builds a background scene in one step of the frame loop; there is no loading
  // priority to raise.
}

// Scene numbers run one ahead of levels: level 3 loads scene 4.
void scenesloader::loadPresentlevel() { loadlevel(playerinfo::data.level + 1); }

void scenesloader::loadlevel(int levelNo) {
  // Checked before anything else, so a bad number neither saves nor brings up the overlay.
  if (!engine().scenes().byIndex(levelNo)) {
    engine::Log::error("scenesloader: there is no scene " + std::to_string(levelNo) + " to load");
    return;
  }
  DataSaver::saveData(playerinfo::data);
  if (auto* menu = gameObject().getComponent<MenuIUController>()) menu->buttonSoundPlay();
  if (engine::Image* overlay = fadeOverlay.get()) overlay->gameObject().setActive(true);
  load = true;
  startRoutine(loading(levelNo));
  if (engine::Text* tip = tipText.get())
    tip->setText(std::string(DataSaver::tips[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(DataSaver::tips.size())))]));
}

engine::Routine scenesloader::loading(int levelNo) {
  op = engine().loadSceneAsync(levelNo);
  // Set before the first wait, so the scene cannot take over while the bar is still filling.
  op->setAllowActivation(false);
  while (op->progress() < heldBack) {
    // An operation that is done below the threshold has failed; without this exit the loop would
    // keep waiting.
    if (op->isDone()) {
      engine::Log::error("scenesloader: scene " + std::to_string(levelNo) + " could not be built");
      co_return;
    }
    // Scaled so that the bar is full at heldBack rather than at a progress of 1.
    setBar(op->progress() / heldBack);
    engine::Log::debug(std::to_string(op->progress()));
    co_await engine::NextFrame{};
  }
  // Progress has reached heldBack here, so alpha is at least 1 and the overlay is opaque before
  // the scene may activate.
  alpha = op->progress() / heldBack;
  setOverlayAlpha(alpha);
  setBar(op->progress() / heldBack);
  // What our engine frees between scenes (objects, bodies, widgets, sounds' sources) goes when
  // the menu is torn down; shared clips and text lines are kept for reuse.
  op->setAllowActivation(true);
}

void scenesloader::update() {
  if (!load) return;
  alpha += fadeStep;
  setOverlayAlpha(alpha);
  auto sources = gameObject().getComponents<engine::AudioSource>();
  // The volume falls from 0.5 at alpha 0 to 0.25 at alpha 0.5 and 0 at alpha 1; alpha can grow
  // past 1, hence the lower bound.
  if (sources.size() > kMusicSource) sources[kMusicSource]->setVolume(std::max(0.0f, 0.5f - 0.5f * alpha));
}

void scenesloader::setOverlayAlpha(float a) {
  if (engine::Image* overlay = fadeOverlay.get()) overlay->setAlpha(a);
}

void scenesloader::setBar(float progress) {
  if (engine::Image* bar = loadlogo.get()) bar->setFillAmount(progress);
}
