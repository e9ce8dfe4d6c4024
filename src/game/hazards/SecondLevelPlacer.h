#pragma once
// What the four second-level obstacle placers share. A placer rides inside a raised base piece
// and acts once, when the piece is created: if its ground spawner has granted an obstacle, it
// puts one of the spawner's second-level templates on the base (as a child of the piece, so it
// rides with it), consumes the grant and restarts the spawner's counter. It removes its own
// object in every case, so a second placer in the same interval finds no grant.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ObstacleSpawner;

class SecondLevelPlacer : public engine::Behaviour {
 public:
  /// The obstacle this placer created.
  engine::Ref<engine::GameObject> x;

 protected:
  void start() override;

  /// The ground spawner instance whose second-level templates are used; null when none exists.
  virtual ObstacleSpawner* groundSpawner() const = 0;
  /// That spawner's grant flag.
  virtual bool& granted() const = 0;
  /// The template index among `choices` (at most six); uniform unless the member says otherwise.
  virtual int chooseIndex(int choices);
  /// Called with the obstacle just placed.
  virtual void placed(engine::GameObject& /*obstacle*/) {}

 private:
  void placeFrom(ObstacleSpawner& spawner);
};
