/*
 * Assembles the rig that travels with the view and keeps the world supplied. buildWorldRig sets a
 * root at the camera's x, hangs spawners and probes ahead of the view and clean-up triggers behind
 * it, then hands back the objects its caller needs later. Children are placed relative to the
 * root, so their x counts from the view's centre and their y is a world height. placeCopy and
 * layRunway work without the rig and put down pieces directly.
 */
#include "content/world/WorldRig.h"

#include "content/Layers.h"
#include "content/world/BaseSets.h"
#include "content/world/GroundSets.h"
#include "content/world/SceneryStreams.h"
#include "content/world/WorldGeometry.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/world/Fog2ndInit.h"
#include "game/world/SWP2ndinit.h"
#include "game/world/ViewRider.h"
#include "game/world/WdBaseInit.h"
#include "game/world/cliffcheck.h"
#include "game/world/destroyscript.h"
#include "game/world/grd_ToEnd.h"
#include "game/world/instantiater.h"
#include "game/world/instantiaterClimax.h"
#include "game/world/instantiatercave.h"
#include "game/world/instantiatercavecon.h"
#include "game/world/instantiatercliff.h"
#include "game/world/instantiaterwoods.h"
#include "game/world/mtSecondBaseInit.h"
#include "game/world/optimizeInit4.h"
#include "game/world/pipelineinit.h"
#include "game/world/pipelineobjdestroter.h"

namespace content::world {
namespace {

namespace g = geometry;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

/// A rider ahead of the view at `x` (rig coordinates) with its probe line's end marker.
GameObject& rider(Scene& scene, GameObject& parent, const char* name, float x) {
  GameObject& o = scene.createObject(name, &parent);
  o.transform().setLocalPosition({x, g::kProbeTop});
  return o;
}
GameObject& endMarker(Scene& scene, GameObject& rider) {
  GameObject& end = scene.createObject(rider.name() + " end", &rider);
  // The marker is a child of the rider, so it needs the difference of the two heights: -3.0 - 0.2
  // = -3.2 below the rider, which is -3.0 in the rig.
  end.transform().setLocalPosition({0.0f, g::kProbeBottom - g::kProbeTop});
  return end;
}

// Returns the component with only its probe end connected; the caller must still fill in the
// templates it lays.
template <class Spawner>
Spawner& spawner(Scene& scene, GameObject& parent, const char* name, float x) {
  GameObject& o = rider(scene, parent, name, x);
  auto& s = o.addComponent<Spawner>();
  s.endI.reset(&endMarker(scene, o));
  return s;
}

/// The family whose ground pieces a rig of `family` streams.
Family groundFamily(Family family) { return family == Family::Climax ? Family::Cave : family; }

// groundFamily turns Climax into Cave first, so the default branch serves Mountain, Fog, Swamp and
// Pipeline.
void addGroundSpawner(Scene& scene, GameObject& streams, Family family, float ahead) {
  const Family ground = groundFamily(family);
  switch (ground) {
    case Family::Cliff:
      spawner<instantiatercliff>(scene, streams, "ground spawner", ahead).obj = groundSelector(ground);
      break;
    case Family::Wood: {
      auto& s = spawner<instantiaterwoods>(scene, streams, "ground spawner", ahead);
      const auto trees = woodStreams();
      // Slots are told apart by position: the null keeps the trees at 1 to 3 and the ground at 4.
      s.obj = {nullptr, trees[0], trees[1], trees[2], groundSelector(ground)};
      break;
    }
    case Family::Cave:
      spawner<instantiatercave>(scene, streams, "ground spawner", ahead).obj = {groundSelector(ground), caveCeiling()};
      break;
    default:
      spawner<instantiater>(scene, streams, "ground spawner", ahead).obj = groundSelector(ground);
      break;
  }
}

// Takes the rig's own family, not the ground family, so a climax rig streams cave ground but asks
// mountainBases for the Climax set. Mountain, Cliff, Cave and Climax share the default branch.
void addBuilder(Scene& scene, GameObject& streams, Family family, float ahead) {
  switch (family) {
    case Family::Fog: {
      auto& b = spawner<Fog2ndInit>(scene, streams, "second level", ahead);
      const FogWalkways& w = fogWalkways();
      b.begobj = w.begobj;
      b.contobj = w.contobj;
      b.contobj2 = w.contobj2;
      b.endobj = w.endobj;
      break;
    }
    case Family::Swamp: {
      // The swamp builder asks the cliff probe on its own first child.
      GameObject& o = rider(scene, streams, "second level", ahead);
      // Must be created before this rider's end marker, which is a child as well; otherwise the
      // marker would be the first child. That is why spawner(), which adds the marker at once, is
      // not used here.
      GameObject& probe = scene.createObject("base cliff probe", &o);
      probe.addComponent<cliffcheck>().endI.reset(&endMarker(scene, probe));
      auto& b = o.addComponent<SWP2ndinit>();
      b.endI.reset(&endMarker(scene, o));
      b.obj = swampBases();
      break;
    }
    case Family::Wood: {
      auto& b = spawner<WdBaseInit>(scene, streams, "second level", ahead);
      b.obj = woodBases();
      break;
    }
    case Family::Pipeline: {
      auto& b = spawner<pipelineinit>(scene, streams, "second level", ahead);
      const Pipelines& set = pipelines();
      b.begobj = set.begobj;
      b.contobj = set.contobj;
      b.endobj = set.endobj;
      break;
    }
    default: {
      auto& b = spawner<mtSecondBaseInit>(scene, streams, "second level", ahead);
      const MountainBases& set = mountainBases(family);
      b.obj = set.obj;
      b.space = set.space;
      break;
    }
  }
}

GameObject& cleanupTrigger(Scene& scene, GameObject& parent, const char* name, float rightEdge) {
  GameObject& o = scene.createObject(name, &parent);
  o.setLayer(layer::kCleanup);
  // Callers give the right edge while the object is placed by its centre, hence the shift by half
  // the width: an edge at -18.9 puts the centre at -19.9.
  o.transform().setLocalPosition({rightEdge - g::kCleanupWidth * 0.5f, 0.0f});
  o.addComponent<engine::BoxCollider>(Vec2{g::kCleanupWidth, g::kCleanupHeight}).setTrigger(true);
  return o;
}

GameObject& addClimaxStretch(Scene& scene, GameObject& root, float ahead) {
  GameObject& climax = scene.createObject("climax stretch", &root);
  // Switched off before the spawners are added, so they are set up under an inactive parent and
  // the stretch waits until it is activated.
  climax.setActive(false);
  auto& set = spawner<instantiatercavecon>(scene, climax, "closing set", ahead);
  const auto slots = closingSet();
  // Copies all six slots, including the empty slot 0, so the indices stay as closingSet defines
  // them.
  set.obj.assign(slots.begin(), slots.end());
  spawner<instantiaterClimax>(scene, climax, "climax stream", ahead).obj = {climaxGround(), climaxGround()};
  return climax;
}

}  // namespace

// The template must not be null. The root is moved into place before build runs, so whatever build
// adds starts from the final position.
GameObject& placeCopy(Scene& scene, const engine::TemplatePtr& tmpl, Vec2 at) {
  GameObject& root = scene.createObject(tmpl->name() + "(Clone)");
  root.transform().setPosition(at);
  tmpl->build(root);
  return root;
}

void layRunway(Scene& scene, Family family, float fromX, float toX) {
  const GroundSet& set = groundSet(family == Family::Climax ? Family::Cave : family);
  const engine::TemplatePtr& piece = family == Family::Swamp || family == Family::Wood ? set.plain[2] : set.ordinary;
  // Each piece overlaps the one before by the marker inset, giving a step of 5.75. From 0 to 12
  // this lays pieces at 0, 5.75 and 11.5. The 0.01 in the loop absorbs rounding, and a toX clearly
  // left of fromX lays nothing.
  constexpr float kStep = 6.0f - g::kMarkerInset;  // both runway pieces are 6 units wide
  for (float x = fromX; x < toX + 0.01f; x += kStep) placeCopy(scene, piece, {x, 0.0f});
}

// Uses the same family mapping as the ground spawner, so it asks for the very selector the rig
// will use. The result is dropped here.
void prepareWorld(Family family) { groundSelector(groundFamily(family)); }

WorldRig buildWorldRig(Scene& scene, GameObject& camera, Family family, const Backdrop* backdrop) {
  applyLayerTable();
  optimizeInit4::connectToLevelController();
  auto* view = camera.getComponent<engine::Camera>();
  // Without a camera component the half width falls back to 8.9, about that of a 16:9 view with a
  // half height of 5; the riders then stand 11.9 ahead.
  const float halfWidth = view ? view->orthographicSize() * view->aspect() : 8.9f;
  const float ahead = halfWidth + g::kRiderAhead;

  WorldRig rig;
  rig.root = &scene.createObject("world rig");
  rig.root->transform().setPosition({camera.transform().position().x, 0.0f});
  rig.root->addComponent<ViewRider>();
  // A world position taken at build time, unlike the rig-relative ahead passed to the spawners.
  rig.aheadX = camera.transform().position().x + ahead;

  rig.streams = &scene.createObject("world streams", rig.root);
  addGroundSpawner(scene, *rig.streams, family, ahead);
  addBuilder(scene, *rig.streams, family, ahead);
  // The cliff probe the wood builder (and any obstacle spawner) finds by name.
  GameObject& probe = rider(scene, *rig.root, "cliffscript", ahead);
  probe.addComponent<cliffcheck>().endI.reset(&endMarker(scene, probe));
  rig.cliffProbe = &probe;

  // With a half width of 8.9 the trigger's edge is at -18.9. A piece 9 wide that touches it with
  // its left end reaches only to -9.9, already beyond the view's edge at -8.9.
  cleanupTrigger(scene, *rig.root, "clean-up", -halfWidth - g::kCleanupBehind).addComponent<destroyscript>();
  if (family == Family::Pipeline)
    cleanupTrigger(scene, *rig.root, "obstacle clean-up", -halfWidth - 2.0f).addComponent<pipelineobjdestroter>();

  if (family == Family::Climax) {
    rig.climax = &addClimaxStretch(scene, *rig.root, ahead);
    // Has no parent, so unlike the climax stretch it does not travel with the rig. It also starts
    // inactive.
    rig.endSwitch = &scene.createObject("end switch");
    rig.endSwitch->setActive(false);
    auto& end = rig.endSwitch->addComponent<grd_ToEnd>();
    // Without a backdrop the switch keeps an empty list.
    if (backdrop)
      for (GameObject* o : backdrop->drifting) end.obj.emplace_back(o);
  }
  return rig;
}

}  // namespace content::world
