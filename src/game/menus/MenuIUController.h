#pragma once
// The main menu's controller. When the menu starts it applies the stored brightness, counts its
// own starts in "firstTime", shows the high score and the setting indicators, keeps the screen
// awake at time scale 1, starts the ambient rain and music, switches the death sequence's layer
// collisions back on and asks for the record-audio permission. While the menu is open it runs
// the side panel (slid in for 4 seconds at a time), opens the store, level and settings panels,
// toggles music, sound effects and vibration, answers the back key and quits.
//
// Side panel states: home with the panel out (hint shown), home with the panel in (hint
// hidden, timer running), a sub-panel open (panel out, hint hidden, `slideactive` false).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class Slider;
class Text;
}  // namespace engine

class BrightnessControl;

class MenuIUController : public engine::Behaviour {
 public:
  MenuIUController();
  ~MenuIUController() override;

  // Scene data, in declared order.
  /// The side panel; its animator has the bool "slide" (true: slid in).
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> storeobj, levelobj, settingsobj;
  /// The scroller hint shown while the side panel is out.
  engine::Ref<engine::GameObject> scrollobject;
  /// The high-score display; its first child carries the text.
  engine::Ref<engine::GameObject> HighScore;
  /// The ambient rain; it carries a rainDelaySet and its audio sources.
  engine::Ref<engine::GameObject> rain;
  /// Indicators shown while their setting is on.
  engine::Ref<engine::GameObject> music, efx, vibration;
  engine::Ref<engine::Slider> brightnessSlider;
  engine::Ref<engine::Text> brightnessValueText;
  /// Offered only during the first two starts of the menu.
  engine::Ref<engine::Slider> brightnessSlider2;
  engine::Ref<engine::Text> brightnessValueText2;

  // Process-wide.
  static engine::Ref<engine::GameObject> scrollerob;
  static engine::Ref<engine::GameObject> currentobj;
  /// Seconds the side panel has been shown.
  static float timecount;
  /// The side-panel timer runs.
  static bool timecountB;
  /// Home state: no sub-panel open, so the hint may come back.
  static bool slideactive;

  /// The side panel hides this long after it slid in.
  static constexpr float panelSeconds = 4.0f;
  /// The key-value entry counting menu starts.
  static constexpr const char* firstTimeKey = "firstTime";

  void buttonSoundPlay();
  /// 0 music, 1 sound effects, 2 vibration.
  void sound(int val);
  void store();
  void level();
  void settings();
  void back();
  void settingsForth(engine::GameObject* from);
  void settingsBackForth(engine::GameObject* to);
  void paneldisappear();
  /// Click sound, then the application quits (the record is saved on the way out).
  void quit();
  void socialButton(int p);
  /// Shows the scroller hint again (the side panel's slide-out hooks).
  static void scrolldisp();

  /// Ambient routines started so far (tests).
  int ambientRuns() const { return ambientRuns_; }

 protected:
  void start() override;
  void update() override;
  void onApplicationQuit() override;

 private:
  engine::Routine ambientSound();
  void startAmbientSound();
  void showIndicators();
  void showHighScore();
  void countStartsAndOfferSecondSlider();
  void setSlide(bool in);
  void openSubPanel(const engine::Ref<engine::GameObject>& subPanel);
  engine::AudioSource* musicSource() const;
  void setRainVolume(float volume);

  engine::Ref<engine::AudioSource> buttonAudio;
  std::unique_ptr<BrightnessControl> brightnessController;
  std::unique_ptr<BrightnessControl> brightnessController2;
  int ambientRuns_ = 0;
};
