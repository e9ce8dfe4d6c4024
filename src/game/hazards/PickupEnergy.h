#pragma once
// What the spawners need of a pick-up's own behaviour (`PWRcollectable`, which lives in the HUD
// module above this one): a place for an energy dot's value. The pick-up behaviour implements
// this interface; the spawners find it on the first child of the pick-up's root.
namespace engine {
class GameObject;
}

class PickupEnergy {
 public:
  virtual ~PickupEnergy() = default;
  /// The dot's value: health (and half as many points) when it is collected.
  virtual void setEnergyValue(int value) = 0;
  virtual int energyValue() const = 0;

  /// Sets the value on the pick-up behaviour of `pickupRoot`'s first child. False (and nothing
  /// changed) when that child or its behaviour is missing.
  static bool setOn(engine::GameObject& pickupRoot, int value);

  /// A spawner dot of size 0.25..0.5 is worth the integer part of 6 x size: 1, 2, or 3 at 0.5.
  static int ofSpawnerDot(float size);
  /// A formation dot of size 0.1..0.5 is worth the integer part of size / 0.2, plus 1.
  static int ofFormationDot(float size);
};
