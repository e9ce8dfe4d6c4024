#include "content/Layers.h"

#include <initializer_list>

#include "engine/physics/Physics.h"

namespace content {
namespace {

using engine::Physics;

void nameLayers() {
  Physics::setLayerName(layer::kCharacter, "character");
  Physics::setLayerName(layer::kGround, "ground");
  Physics::setLayerName(layer::kPowerups, "powerups");
  for (int l = layer::kStreamFirst; l <= layer::kStreamLast; ++l)
    Physics::setLayerName(l, l == layer::kGroundStream ? "groundstream" : "stream" + std::to_string(l));
  Physics::setLayerName(layer::kCliffDetect, "cliffdetect");
  Physics::setLayerName(layer::kObstacles, "obstacles");
  Physics::setLayerName(layer::kSolidObstacles, "solidobstacles");
  Physics::setLayerName(layer::kSecondBase, "2ndbase");
  Physics::setLayerName(layer::kCliffProbe, "cliffprobe");
  Physics::setLayerName(layer::kHazard, "hazards");
  Physics::setLayerName(layer::kTileRow, "tilerow");
  Physics::setLayerName(layer::kCleanup, "cleanup");
  Physics::setLayerName(layer::kScenery, "scenery");
  Physics::setLayerName(layer::kPassThrough, "passthrough");
  Physics::setLayerName(layer::kSigns, "signs");
  Physics::setLayerName(layer::kPlankSensor, "planksensor");
}

/// `a` meets exactly the layers in `partners` among every layer.
void meetOnly(int a, std::initializer_list<int> partners) {
  for (int b = 0; b < Physics::kLayerCount; ++b) Physics::ignoreLayerCollision(a, b, true);
  for (int b : partners) Physics::ignoreLayerCollision(a, b, false);
}

void setMatrix() {
  for (int a = 0; a < Physics::kLayerCount; ++a)
    for (int b = a; b < Physics::kLayerCount; ++b) Physics::ignoreLayerCollision(a, b, false);
  // Markers for the spawners' lines and the probes: only the clean-up trigger meets them.
  for (int l = layer::kStreamFirst; l <= layer::kStreamLast; ++l) meetOnly(l, {layer::kCleanup});
  meetOnly(layer::kCliffProbe, {});
  // A gap sensor matters only to the character.
  meetOnly(layer::kCliffDetect, {layer::kCharacter});
  // The clean-up trigger catches the roots of streamed pieces, raised bases, pick-ups and
  // obstacles, never the character or a piece's inner parts.
  meetOnly(layer::kCleanup, {layer::kPowerups, 11, 12, 13, 14, 15, 16, layer::kObstacles, layer::kSolidObstacles,
                             layer::kSecondBase, layer::kHazard});
  // Background rows only find their own neighbours.
  meetOnly(layer::kTileRow, {layer::kTileRow});
  meetOnly(layer::kScenery, {});
  // A pass-through zone is there for the runner alone.
  meetOnly(layer::kPassThrough, {layer::kCharacter});
  meetOnly(layer::kSigns, {layer::kObstacles, layer::kSecondBase, layer::kCliffDetect, layer::kCleanup});
  meetOnly(layer::kPlankSensor, {layer::kGround});
}

}  // namespace

void applyLayerTable() {
  static bool matrixSet = false;
  nameLayers();
  if (matrixSet) return;
  setMatrix();
  matrixSet = true;
}

}  // namespace content
