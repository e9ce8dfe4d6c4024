#pragma once
// What the five ground obstacle spawners share. A spawner rides with the view, ahead of its right
// edge, and drops an obstacle on the zero line each time a randomised spacing has passed: the
// spacing mixes a counter that grows with game time and one thirtieth of the distance travelled
// since the last obstacle, so obstacles come at even distances at full speed and still come when
// the run is slow. The template is drawn at random but never the one placed just before. Each
// member says in whenDue() what it does once the spacing has passed; its probes keep obstacles
// off cliffs and grant them to raised bases.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/world/cliffcheck.h"

class ObstacleSpawner : public engine::Behaviour {
 public:
  /// Ground obstacle templates (scene data).
  std::vector<engine::TemplatePtr> obj;
  /// The obstacle created last.
  engine::Ref<engine::GameObject> x;
  /// Second-level obstacle templates (scene data), read by the second-level placers.
  std::vector<engine::TemplatePtr> obj2;
  /// The spawner's x at its last placement (at start: its x when it starts).
  float distance1 = 0.0f;
  /// The spawner's x when last looked at.
  float distance2 = 0.0f;
  /// The current wait: 1 at start, afterwards drawn by FhObsinit::getNextObjInitTime.
  float tempdistance = 1.0f;
  /// Index of the template placed last, and the candidate while drawing.
  int last = 0;
  int lastemp = 0;
  /// Lengths of obj and obj2, taken when the spawner starts.
  int arlength = 0;
  int arlength2 = 0;
  /// The footing check of a spawner whose family lays cliffs but whose spawner has no cliff
  /// probe of its own (fog, pipeline): a cliff probe on the child named "footing", taken when
  /// the spawner starts. Where it reports a cliff the spawner waits, as the cliff spawners do,
  /// so no obstacle hangs over a gap. Without one the ground is taken as firm.
  engine::Ref<cliffcheck> footing;

  /// The spacing counter (process-wide for most members).
  virtual float& counter() = 0;
  /// Whether the counter plus a thirtieth of the travel since the last placement exceeds the
  /// wait.
  bool isDue();

 protected:
  /// Counter growth per fixed step (0.02 s).
  virtual float step() const = 0;
  /// What the member does once due, while no level-passed event is pending.
  virtual void whenDue() = 0;
  /// FhObsinit reads its travel every frame; the others at the fixed step.
  virtual bool readsTravelEachFrame() const { return false; }

  void fixedUpdate() override;
  void update() override;

  /// `distance1` at the current x, `tempdistance` 1, the array lengths, the footing check.
  void beginSpacing();
  /// True unless the footing check reports a cliff under the spawner.
  bool footingClear() const;
  /// A copy of obj[index] on the zero line below the spawner: the common placement.
  void placeGround(int index);
  /// Index of the next ground template: 0..31 modulo arlength, never `last`.
  int chooseIndex();
  /// The same from 0..bound - 1 (fewer when obj is shorter), never `last`.
  int chooseIndexBelow(int bound);
  /// Counter to 0 and a new wait drawn, nothing placed.
  void restartWait();
  /// Places obj[chooseIndex()], or only restarts the wait when there is no template.
  void placeChosen();

 private:
  int drawUnlikeLast(int choices, const std::function<int()>& draw);
  float currentX() const;
};
