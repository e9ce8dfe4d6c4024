#include "content/levels/LevelLight.h"

#include "content/world/WorldSorting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
namespace sorting = world::sorting;

constexpr int kFinale = 7;
constexpr Color kAmber = Color::hex(0xffb347);
constexpr Color kGold = Color::hex(0xffd47c);

/// A soft round glow: rings that grow fainter outwards.
engine::Shape glow() {
  engine::ShapeBuilder b;
  constexpr int kRings = 7;
  for (int k = 0; k < kRings; ++k) {
    const float t = static_cast<float>(k) / (kRings - 1);
    b.ellipse(9.0f - 6.5f * t, 6.0f - 4.4f * t, {}, (k < 4 ? kAmber : kGold).withAlpha(0.09f + 0.05f * t));
  }
  return b.build();
}

GameObject& sprite(GameObject& camera, const char* name, engine::Shape shape, engine::Vec2 at, int sortingLayer) {
  GameObject& o = camera.scene().createObject(name, &camera);
  o.transform().setLocalPosition(at);
  o.addComponent<engine::SpriteRenderer>(std::move(shape)).setSortingLayer(sortingLayer);
  return o;
}

}  // namespace

void addLevelLight(GameObject& camera, int level) {
  if (level != kFinale) return;
  // Behind the rows, low on the right: the way the runner is going.
  sprite(camera, "deep glow", glow(), {5.5f, -2.5f}, sorting::kSun);
  // Over everything in the world, under the HUD.
  engine::ShapeBuilder wash;
  wash.rect(60.0f, 30.0f, {}, kAmber.withAlpha(0.1f)).gradient(kAmber.withAlpha(0.16f), kAmber.withAlpha(0.04f));
  sprite(camera, "amber cast", wash.build(), {0.0f, 0.0f}, sorting::kFrontFog + 5);
}

}  // namespace content
