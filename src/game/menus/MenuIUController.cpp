/*
 * Prepares the menu when it starts, then slides a side panel in and out and opens sub-panels in
 * its place. Opening a sub-panel slides the side panel out and remembers which one was shown;
 * going back hides that one, slides the side panel in and restarts its timer, which slides it out
 * again when it runs down. The sound switches, the indicators and the high score all work on the
 * shared player record, which is saved when the application quits.
 */
#include "game/menus/MenuIUController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/BrightnessControl.h"
#include "game/menus/MenuHooks.h"
#include "game/hazards/rainDelaySet.h"
#include "game/state/DataSaver.h"
#include "game/state/NumberText.h"
#include "game/state/playerinfo.h"
#include "platform/KeyValueStore.h"
#include "platform/PermissionService.h"

engine::Ref<engine::GameObject> MenuIUController::scrollerob;
engine::Ref<engine::GameObject> MenuIUController::currentobj;
float MenuIUController::timecount = 0.0f;
bool MenuIUController::timecountB = false;
bool MenuIUController::slideactive = true;

namespace {

/// The death sequence switches these off against the character's layer (0).
constexpr int kSolidObstacles = 19;
constexpr int kFurtherHazards = 22;
/// Audio source 1 of the controller's object is the menu music.
constexpr std::size_t kMusicSource = 1;
constexpr float kRainVolume = 0.4f;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

// With no brightness provider installed this gives null, and the menu runs without that control.
std::unique_ptr<BrightnessControl> makeBrightness(engine::Slider* slider, engine::Text* text) {
  if (!BrightnessControl::create) return nullptr;
  std::unique_ptr<BrightnessControl> controller = BrightnessControl::create(slider, text);
  if (controller) controller->updateBrightness();
  return controller;
}

}  // namespace

MenuIUController::MenuIUController() = default;
MenuIUController::~MenuIUController() = default;

void MenuIUController::start() {
  brightnessController = makeBrightness(brightnessSlider.get(), brightnessValueText.get());
  countStartsAndOfferSecondSlider();
  showHighScore();
  showIndicators();
  auto sources = gameObject().getComponents<engine::AudioSource>();
  // The order of the audio sources on this object matters: the first is the button click, the
  // second the music.
  buttonAudio.reset(sources.empty() ? nullptr : sources.front());
  engine().setKeepScreenAwake(true);
  engine::Time::setTimeScale(1.0f);
  // The static members outlive this object, so a new start sets these again instead of going on
  // with values from an earlier menu.
  timecountB = false;
  scrollerob = scrollobject;
  slideactive = true;
  startAmbientSound();
  // Passing false lets the layers collide again, which undoes what the death sequence switched
  // off.
  engine::Physics::ignoreLayerCollision(0, kSolidObstacles, false);
  engine::Physics::ignoreLayerCollision(0, kFurtherHazards, false);
  auto& permissions = engine().system<platform::PermissionService>();
  if (!permissions.isGranted(platform::kRecordAudio)) permissions.request(platform::kRecordAudio);
}

void MenuIUController::countStartsAndOfferSecondSlider() {
  auto& store = engine().system<platform::KeyValueStore>();
  const int starts = store.getInt(firstTimeKey, 0) + 1;
  store.setInt(firstTimeKey, starts);
  // The count already includes this start: the first two give 1 and 2 and get the second
  // brightness slider, the third gives 3 and hides it.
  if (starts > 2) {
    if (engine::Slider* slider = brightnessSlider2.get()) slider->gameObject().setActive(false);
    return;
  }
  brightnessController2 = makeBrightness(brightnessSlider2.get(), brightnessValueText2.get());
}

void MenuIUController::showHighScore() {
  engine::GameObject* display = HighScore.get();
  if (!display) return;
  // A record of zero means there is nothing to show yet, so the whole display is hidden.
  if (playerinfo::data.highscore == 0.0f) {
    display->setActive(false);
    return;
  }
  if (display->childCount() == 0) return;
  if (auto* text = display->child(0).getComponent<engine::Text>())
    text->setText(NumberText::general(playerinfo::data.highscore));
}

void MenuIUController::showIndicators() {
  setActive(music, playerinfo::data.music);
  setActive(efx, playerinfo::data.efx);
  setActive(vibration, playerinfo::data.vibration);
}

void MenuIUController::startAmbientSound() {
  ++ambientRuns_;
  startRoutine(ambientSound());
}

engine::Routine MenuIUController::ambientSound() {
  if (playerinfo::data.music)
    if (engine::GameObject* r = rain.get())
      if (auto* drops = r->getComponent<rainDelaySet>()) drops->setEnabled(true);
  co_await engine::WaitSeconds{engine::Random::range(1.0f, 10.0f)};
  // The setting is read again after the wait, because the player may have switched the music off
  // during those 1 to 10 seconds.
  if (playerinfo::data.music)
    if (engine::AudioSource* source = musicSource()) source->setEnabled(true);
}

engine::AudioSource* MenuIUController::musicSource() const {
  auto sources = gameObject().getComponents<engine::AudioSource>();
  return sources.size() > kMusicSource ? sources[kMusicSource] : nullptr;
}

void MenuIUController::setRainVolume(float volume) {
  if (engine::GameObject* r = rain.get())
    for (engine::AudioSource* source : r->getComponents<engine::AudioSource>()) source->setVolume(volume);
}

void MenuIUController::update() {
  if (timecountB) {
    timecount += engine::Time::deltaTime();
    // The timer counts only while timecountB is set; sliding the panel out clears it, so this runs
    // once for each opening.
    if (timecount > panelSeconds) paneldisappear();
  }
  if (!engine::Input::getKeyDown(engine::Key::Escape)) return;
  // Whether the hint is visible decides what Escape does: with the hint showing, the side panel
  // slides in and the hint is hidden; with it hidden or absent, the side panel slides out.
  // scrolldisp() shows the hint again.
  engine::GameObject* hint = scrollobject.get();
  if (!hint || !hint->activeInHierarchy()) {
    paneldisappear();
    return;
  }
  setSlide(true);
  hint->setActive(false);
  timecountB = true;
  timecount = 0.0f;
}

void MenuIUController::setSlide(bool in) {
  if (engine::GameObject* p = panel.get())
    if (auto* animator = p->getComponent<engine::Animator>()) animator->setBool("slide", in);
}

void MenuIUController::buttonSoundPlay() {
  if (!playerinfo::data.efx) return;
  if (engine::AudioSource* click = buttonAudio.get()) click->play();
}

void MenuIUController::sound(int val) {
  // The click comes before the switch changes, so turning the effects off is still heard and
  // turning them on is silent.
  buttonSoundPlay();
  switch (val) {
    case 0: {
      playerinfo::data.music = !playerinfo::data.music;
      setActive(music, playerinfo::data.music);
      // Switching off mutes the music by its volume and leaves the source enabled, so switching on
      // must restore the volume. The ambient routine is started again as well, since the source
      // and the rain may not have been enabled yet if the menu opened with music off.
      engine::AudioSource* source = musicSource();
      if (playerinfo::data.music) {
        startAmbientSound();
        if (source) source->setVolume(1.0f);
        setRainVolume(kRainVolume);
      } else {
        if (source) source->setVolume(0.0f);
        setRainVolume(0.0f);
      }
      break;
    }
    case 1:
      playerinfo::data.efx = !playerinfo::data.efx;
      setActive(efx, playerinfo::data.efx);
      break;
    case 2:
      playerinfo::data.vibration = !playerinfo::data.vibration;
      setActive(vibration, playerinfo::data.vibration);
      break;
    default: break;
  }
}

void MenuIUController::openSubPanel(const engine::Ref<engine::GameObject>& subPanel) {
  buttonSoundPlay();
  slideactive = false;
  setSlide(false);
  setActive(subPanel, true);
  // back() hides whatever is recorded here, so a sub-panel has to be opened through this method to
  // be closed by it.
  currentobj = subPanel;
}

void MenuIUController::store() {
  openSubPanel(storeobj);
  // Stops a countdown left from the side panel; back() starts a fresh one.
  timecountB = false;
}

// The side-panel timer keeps running here; when it passes, paneldisappear changes nothing seen.
void MenuIUController::level() { openSubPanel(levelobj); }

void MenuIUController::settings() { openSubPanel(settingsobj); }

void MenuIUController::back() {
  buttonSoundPlay();
  setSlide(true);
  setActive(currentobj, false);
  slideactive = true;
  timecountB = true;
  timecount = 0.0f;
}

void MenuIUController::settingsForth(engine::GameObject* from) {
  if (from) from->setActive(false);
}

void MenuIUController::settingsBackForth(engine::GameObject* to) {
  buttonSoundPlay();
  if (to) to->setActive(true);
}

void MenuIUController::paneldisappear() {
  setSlide(false);
  timecountB = false;
}

void MenuIUController::quit() {
  buttonSoundPlay();
  engine().quit();
}

// The switches in sound() change the record in memory only; this writes it out.
void MenuIUController::onApplicationQuit() { DataSaver::saveData(playerinfo::data); }

void MenuIUController::socialButton(int p) {
  if (MenuHooks::socialButton) MenuHooks::socialButton(p);
}

void MenuIUController::scrolldisp() { setActive(scrollerob, true); }
