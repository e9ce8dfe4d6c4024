#pragma once
// A pick-up's own behaviour, on the first child of the pick-up's root. The kind is told by the
// name of the object that carries it ("shield(Clone)", "energyDots(Clone)", ...): the character
// calls react() when it touches the pick-up, and the magnet's "magnettouch" message starts a
// pull that flies the root to the character ever faster until it is collected.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/hazards/PickupEnergy.h"
#include "game/hud/GameUIController.h"
#include "game/hud/NamedMessage.h"
#include "game/run/Collectable.h"

class PWRcollectable : public Collectable, public PickupEnergy, public MessageReceiver {
 public:
  /// "Canvas" and "CHARACTER", found when the pick-up starts.
  engine::Ref<engine::GameObject> chara;
  engine::Ref<engine::GameObject> chara2;
  /// The pick-up is being pulled in.
  bool magnetforce = false;
  /// An energy dot's value, set by the spawner that makes it; other kinds ignore it.
  int energyval = 0;
  /// The run HUD on "Canvas".
  engine::Ref<GameUIController> charac;
  /// How far the root may move toward the character this frame, world units.
  float magnetforceValue = 0.0f;

  /// Applies the pick-up by its name (see the table in the source).
  void react() override;
  /// Starts the pull; a pull under way keeps its step.
  void magnettouch();

  void setEnergyValue(int value) override { energyval = value; }
  int energyValue() const override { return energyval; }
  bool receiveMessage(std::string_view message) override;

  /// How fast the pull step grows: world units per frame gained per second of pulling.
  static constexpr float pullGrowth = 0.5f;

 protected:
  void start() override;
  void update() override;

 private:
  void count();
};
