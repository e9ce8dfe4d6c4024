#pragma once
// The run-HUD controller on "Canvas": the three boost slots and their clock, the energy-dot
// reward and points bonus, the health display with its heartbeat warning, the points and
// distance texts and the level-progress bar, the two bonus timers that pace the bonus
// formations, the level-passed sequence up to the level-complete panel, and the back key.
//
// The brightness slider is reached through BrightnessControl.
//
// Its sources: GameUIController.cpp (start and the frame), GameUIControllerSlots.cpp (boosts,
// points), GameUIControllerHealth.cpp (health, obstacle hits), GameUIControllerPause.cpp (pause,
// the in-run settings, the back key, the run music, focus loss), GameUIControllerDeath.cpp (the
// death sequence and the revive) and GameUIControllerTransitions.cpp (leaving the scene).
#include <array>
#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/BrightnessControl.h"
#include "game/hud/UiSprite.h"
#include "game/run/RunHud.h"
#include "game/state/VideoOptionPrompt.h"
#include "game/run/mainfile.h"
#include "game/state/power.h"

/// Deaths, revives and scene changes of the run HUD since the application started.
struct RunEndTally {
  int deaths = 0;
  int revives = 0;
  int livesSpent = 0;
  int levelsPassed = 0;
  /// Points the end-of-run panels added to the record.
  float pointsCredited = 0.0f;
  /// Miles run in the level scenes already left, and the most in one of them.
  float milesBanked = 0.0f;
  float bestSceneMiles = 0.0f;
};

class GameUIController : public RunHud, public VideoOptionPrompt {
 public:
  // Scene-supplied, in declared order (those of the revive and loading screens are read by the
  // revive flow) ---------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> reviveWindow;
  engine::Ref<engine::GameObject> lifeasker;
  engine::TemplatePtr particlesDie;
  /// The level-complete panel, shown when the character has reached the board.
  engine::Ref<engine::GameObject> levelcompleted;
  /// The full-screen loading overlay, hidden when the HUD starts; its progress image and tip.
  engine::Ref<engine::GameObject> fadeOverlay;
  engine::Ref<engine::Image> loadlogo;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> lifetext;
  /// The heartbeat warning, shown while health is low (and sound effects are on).
  engine::Ref<engine::GameObject> heartbeat;
  /// The points text; the animator on its object has the triggers "textenlarge" and
  /// "hitoccured".
  engine::Ref<engine::Text> score;
  /// The lives text of the revive window.
  engine::Ref<engine::Text> collectable;
  /// The distance text at the bottom of the screen ("37.50 m").
  engine::Ref<engine::Text> bottomDistance;
  /// The level-progress bar: 0 at the start of the scene's level, 1 at its end.
  engine::Ref<engine::Scrollbar> distanceScroll;
  /// The three HUD slot objects: child 0 of each holds the icon image, child 1 the fill image.
  std::array<engine::Ref<engine::GameObject>, power::slots> UIobjects;
  /// 0..5 the timed boosts, 6 the points bag, 7 the extra life, 8 the full-health heart.
  std::array<UiSprite, 9> powerUpsIcon;
  /// The boost badge's animator (trigger "fire"); its object carries the badge image.
  engine::Ref<engine::Animator> x2;
  /// Indicators of the pause screen's settings, each shown while its setting is on.
  engine::Ref<engine::GameObject> music;
  engine::Ref<engine::GameObject> efx;
  engine::Ref<engine::GameObject> vibration;
  engine::Ref<engine::Slider> brightnessSlider;
  engine::Ref<engine::Text> brightnessValueText;
  engine::Ref<engine::GameObject> pauseScreen;
  /// The level-complete board placed ahead of the character when a level is passed.
  engine::TemplatePtr levelComplete;
  /// The in-run stock panel.
  engine::Ref<engine::GameObject> powerpanel;
  /// "CHARACTER", found when the HUD starts.
  engine::Ref<engine::GameObject> charcter;
  /// The red overlay whose opacity rises as health falls; its object carries a swipe reader.
  engine::Ref<engine::Image> healthIndic;
  /// The health bar: fill amount = health / 100.
  engine::Ref<engine::Image> helathbar;

  /// Frame divisors: texts every 23rd frame, health every 11th, bonus timers every 7th.
  const int intervalVERYLOW = 23;
  const int intervalLOW = 11;
  const int intervalHIGH = 7;

  // Shared by the run ----------------------------------------------------------------------------
  /// The level-complete board has been placed in this scene.
  static inline bool showcompletedboard = false;
  /// The character has reached the board: the level-complete panel is due.
  static inline bool showlevelpassed = false;
  /// The settings panels to return to, most recent on top. Emptied when a HUD starts, and its
  /// entries read empty once their scene is gone, so none of another scene is ever shown.
  static inline std::stack<engine::Ref<engine::GameObject>> parent;

  // Boosts and points --------------------------------------------------------------------------
  /// Starts timed boost `no` (0..5) in a slot (+5 points and the pick-up sound).
  void generate(int no);
  /// Uses one stock unit of boost `no` (0..5), when there is one.
  void stockWithdraw(int no);
  /// An energy dot of value `val`: health, and half as many points (doubled by double score).
  void powerupUpgrade(int val);
  /// `val` points, with the points text's "textenlarge" animation.
  void powerupUpgrade2(float val);
  /// Shows icon `i` on the boost badge and fires its "fire" animation.
  void imageanim(int i);
  /// The character's boost pick-up sound.
  void playPowercatch();

  // Health --------------------------------------------------------------------------------------
  /// Redraws the health bar, the overlay and the heartbeat from the character's health.
  void setHealth();
  /// Uses one health pack from stock (index 6) to set the health to `val`, when there is one.
  void healthupdate(float val);
  /// Health = `val`, with the pick-up sound (the full-health heart).
  void norhealthupdate(float val);
  /// An obstacle hit: 5 points off (never below 0) and the points text's "hitoccured".
  void obshitoccured() override;

  // The run's other screens ----------------------------------------------------------------------

  // Death and revive (GameUIControllerDeath.cpp) -------------------------------------------------
  /// The character died: the fade with its particles, then the revive window (time stands
  /// still). A call while a sequence or a revive offer is under way does nothing.
  void savemescreen(bool save) override;
  /// The revive window's use-lives button: revives when the lives cover the price.
  void usex3option();
  /// Shows the watch-video prompt when `x` lives do not cover the next revive, else hides it;
  /// the lives shown follow the record (a video may have credited some).
  void useVideooption(int x) override;
  /// Lives the next revive costs: 2, then 4, 6, ... within one level scene.
  int reviveCost() const { return chance * 2; }

  // Leaving the scene (GameUIControllerTransitions.cpp) --------------------------------------------
  /// The end-of-run buttons: each saves the record and loads a scene behind the loading overlay;
  /// next level at the end of the last level hands the scene over to the closing climax instead.
  void restart();
  void mainMenu();
  void nextLevel();
  /// The scene load under way, if any.
  const engine::SceneLoad* sceneLoad() const { return op.get(); }

  /// What the run's end has come to since the application started (the run report).
  static inline RunEndTally tally;

  // Read by tests and the autoplay report -----------------------------------------------------
  const power& slots() const { return Power; }
  /// The HUD clock: seconds of fixed steps since the HUD started.
  float hudClock() const { return globalTime; }
  float bonusTimer1() const { return bonus1; }
  float bonusTimer2() const { return bonus2; }
  /// The board placed for the passed level, if any.
  engine::GameObject* placedBoard() const { return aa.get(); }

 protected:
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onGui() override;
  void onApplicationQuit() override;

 private:
  void refreshTexts();
  void runBonusTimers();
  void followLevelPassed();
  void showLevelCompleted();
  void readBackKey();
  void applySettingsIndicators();

  engine::Routine slotRoutine();
  engine::Routine musicRoutine();
  void tickSlots();
  void endSlot(int i);
  void closeGap(int i);
  void cancelPrevious(int i);
  void applyBoost(int no);
  void showInSlot(int slot, int no);
  engine::Image* slotImage(int slot, std::size_t child) const;
  void setTrigger(const engine::Ref<engine::Text>& widget, const char* trigger);
  void setSwipeReader(engine::GameObject* holder, bool on);
  engine::AudioSource* runMusic() const;

  // Death, revive and scene loads.
  engine::Routine SavemeEnum();
  void spawnDeathParticle(engine::GameObject& character);
  void showReviveMenu();
  engine::Routine performusex3();
  void showLifeAsker(bool show);
  void setHazardContacts(bool on);
  void clickSound();
  void startLoad(int sceneIndex);
  engine::Routine LoadFunction(int i);
  void bankSceneMiles();

  engine::Ref<engine::Animator> healthAnimator;
  /// Written every frame.
  engine::AnimatorParameterRef healthParameter{"health"};
  power Power;
  float globalTime = 0.0f;
  engine::Ref<engine::Image> x2img;
  std::unique_ptr<BrightnessControl> brightnessController;
  engine::Ref<mainfile> mainscript;
  bool nextsavecall = true;
  int chance = 1;
  std::shared_ptr<engine::SceneLoad> op;
  engine::Ref<engine::AudioSource> buttonAudio;
  engine::Color a{1.0f, 1.0f, 1.0f, 0.0f};
  float bonus1 = 0.0f;
  float bonus2 = 0.0f;
  engine::Ref<engine::GameObject> aa;

  // Pause and in-run settings (GameUIControllerPause.cpp) ---------------------------------------
  //
  //   state    time scale  pause screen  swipe input  hazard sounds  music
  //   Running  1           hidden        on           on             looping
  //   Paused   0           shown         off          off            plays out, then silent
  //
  // pause() goes from Running to Paused, pauseBack() back. The settings panel is a child state
  // of Paused (settingsFrom / settingsTo, left with settingsBack); the back key there resumes
  // the run at once. Losing window focus or being minimised during a run pauses it.
 public:
  /// Pauses the run; ignored while the revive window is up.
  void pause();
  /// Resumes the run: time, hazard sounds, swipes, and the run music from its beginning.
  void pauseBack();
  /// Click; hides `from` and remembers it as the panel to return to.
  void settingsFrom(engine::GameObject* from);
  /// Shows `to` (no click).
  void settingsTo(engine::GameObject* to);
  /// Click; hides `from` and shows the panel last remembered. With none remembered (a wiring
  /// fault of the scene) it logs the fault and does nothing.
  void settingsBack(engine::GameObject* from);
  /// 0 toggles the music, any other value the sound effects.
  void sound(int val);
  /// Toggles vibration.
  void vibrationcheck();
  /// The share and link buttons: 0 and 1 the maker's pages, 2 share, 3 the store page.
  void socialButton(int p);

 protected:
  void onApplicationFocus(bool hasFocus) override;
  void onApplicationPause(bool paused) override;

 private:
  /// Whether a run is under way that a pause may stop (time running, no revive window).
  bool mayPause() const;
  void setSilencedHazards(bool silenced);
  /// Hides what the settings navigation showed and shows again what it hid, so the next pause
  /// opens on the pause panel.
  void unwindSettings();

  /// Panels shown by settingsTo since the pause, hidden again when the run resumes.
  std::vector<engine::Ref<engine::GameObject>> settingsShown;
  /// The run music's own volume, the "full" volume that turning music on restores.
  float musicVolume = -1.0f;

  /// A number text as last written: formatting is the costly part of a text refresh, so a text
  /// is formatted again only when its number changed (to the bit) or someone else rewrote it.
  struct ShownNumber {
    std::uint32_t bits = 0;
    bool written = false;
    std::string text;
    template <class Format>
    void show(engine::Text& widget, float value, Format format);
  };
  ShownNumber shownDistance_;
  ShownNumber shownPoints_;
};
