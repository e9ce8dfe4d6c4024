#pragma once
// The player character: ground sensing, the jump and the in-air second jump, the slide and the
// air-dive, the step and action sounds, the health drain, the contacts with pick-ups, gap
// sensors and obstacles, and the death with its two variants. It sits on "CHARACTER" (tag
// "Player", layer 0) beside the rigid body, two circle colliders, the animator, eight audio
// sources and the run-speed controller.
#include <array>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/RunHud.h"
#include "game/run/Vibration.h"

class charscript : public engine::Behaviour {
 public:
  /// Roles of the character's audio sources, by index in component order.
  enum SoundRole { stepA = 0, stepB, powerCatch, obstacleHit, energyCatch, jumpRole, swipeRole, slideRole };
  static constexpr int soundCount = 8;

  // Movement ------------------------------------------------------------------------------------
  /// The starting height, restored by resetCharacter.
  float defaultPos = 0.0f;
  /// The last ground contact was ordinary ground (true) rather than a raised base (false).
  bool scndbase = false;
  /// The camera object; its animator has the bool "short" (standing on a raised base).
  engine::Ref<engine::GameObject> camera;
  /// The first and second circle collider, in component order.
  engine::Ref<engine::CircleCollider> collider;
  engine::Ref<engine::CircleCollider> collider2;
  engine::Ref<engine::Animator> animator;
  /// The last ground probe; empty when it found nothing.
  engine::RaycastHit hit;
  /// The end of the ground probe, just below the feet.
  engine::Ref<engine::GameObject> groundPoint;
  /// Layer masks of "ground" and "2ndbase".
  int p1 = 0;
  int p2 = 0;
  /// The boost aura (shield and magnet visuals).
  engine::Ref<engine::Animator> charAnim;
  /// Every audio source of the character, in component order (see SoundRole).
  std::vector<engine::Ref<engine::AudioSource>> step;
  /// Step clips: 0 and 1 for ordinary ground, 2 and 3 for raised bases.
  std::array<engine::AudioClipPtr, 4> stepAudio{};
  std::unique_ptr<Vibration> vibrator;
  /// Frame divisors: the ground probe every 3rd frame, speed and health checks every 11th.
  const int intervalVERY_HIGH = 3;
  const int intervalLOW = 11;

  // Health and boosts -----------------------------------------------------------------------------
  /// 95 at start; capped at 100 and tested for death on every 11th frame.
  float health = 95.0f;
  /// No shield boost runs, so obstacles hurt.
  bool shield = true;
  /// Double score runs: energy pick-ups count twice.
  bool doublescore = false;
  /// No band-aid boost runs, so health drains.
  bool noBandAid = true;
  /// Obstacle damage is armed; a hit disarms it until the next ground contact.
  bool drained = true;
  /// The double-jump boost runs.
  bool jumpojump = false;
  /// The child carrying the magnet's trigger circle.
  engine::Ref<engine::GameObject> magnet;
  /// The run HUD on "Canvas", found at start; empty in scenes without one.
  engine::Ref<RunHud> GameUI;

  // Shared by every behaviour of the run ------------------------------------------------------------
  /// The running character; empty once its scene is gone.
  static inline engine::Ref<charscript> script;
  static inline engine::Ref<engine::Rigidbody> body;
  /// The character's rigid body, or null.
  static engine::Rigidbody* Body() { return body.get(); }
  static inline bool grounded = false;
  /// An in-air second jump is still available.
  static inline bool sndjump = false;
  /// A ground slide is playing / the player asked for it to continue.
  static inline bool slide = false;
  static inline bool slide2 = false;
  /// The hurt animation is playing: jumps are refused.
  static inline bool isOnHurtAnim = false;
  /// Health drained per fixed step, set per level by the level controller.
  static inline float runFriction = 0.0f;

  // Commands --------------------------------------------------------------------------------------
  /// Swipe up: a grounded jump, or the second jump in the air while health is above 60.
  void charJump();
  /// Swipe down: a slide (or its continuation) on the ground, a dive in the air.
  void charSlide();
  /// Puts a dead character back on its feet at its starting height (the revive).
  void resetCharacter();
  /// Shows / hides the aura object.
  void magnetEnable();
  void magnetDisable();
  /// Health = 100.
  void generatehealth();
  /// Shows the aura with its shield (magnet) look, or hides the aura.
  void shieldSet(bool val);
  void magnetSet(bool val);

  // Sounds, each only while sound effects are on. The step and jump sounds are called by the
  // animation clips at marked frames.
  void stepSound1();
  void stepSound2();
  void powercatchSound();
  void obshitedSound();
  /// Energy pick-up: volume vol / 10 x 3 (capped at full).
  void EnergycatchSound(float vol);
  void jumpsound();
  void swipesound();
  void slidesound();
  /// Slide clip markers; the slide sound is played by the slide command itself.
  void slideSound() {}
  void slideSoundStop() {}

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void probeGround();
  void standOn(int layer);
  void checkHealthAndFall();
  void collect(engine::GameObject& pickup);
  void hitObstacle();
  void triggerDead(bool freezeY, bool save);
  void zeroVerticalVelocity();
  void playSound(int role);

  /// A hit has disarmed damage and the hurt hop has not yet lifted the feet off the ground:
  /// until the probe misses once, touching ground does not re-arm damage.
  bool awaitingLiftOff_ = false;
  /// The camera animator's "short", written on every ground contact.
  engine::AnimatorParameterRef shortParameter_{"short"};
  /// The camera's first animator, looked up again when the camera is another or the animator has
  /// gone (a later animator never comes before it).
  engine::Animator* cameraAnimator();
  engine::Ref<engine::GameObject> cameraSeen_;
  engine::Ref<engine::Animator> cameraAnimator_;
  /// Zeroes the vertical speed and drops pending forces: what every jump starts with.
  void takeOff();
  static bool timeStandsStill();
  int groundLayer_ = -1;
  int secondBaseLayer_ = -1;
  int powerupsLayer_ = -1;
  int cliffDetectLayer_ = -1;
  int obstaclesLayer_ = -1;
};
