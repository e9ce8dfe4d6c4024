/*
 * Builds a small tree of objects, one halo sprite and three text lines, and drives them from a
 * single animator on their root. The clip finds its targets by child name, so the names given
 * while building and the names of the tracks must stay the same. Every part starts transparent and
 * the root starts inactive; the clip then brings each part in at key times counted from its own
 * beginning. One controller is made on first use and shared by later texts.
 */
#include "content/climax/ClosingText.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/world/WorldSorting.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace content::climax {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kGold = Color::hex(0xffd47c);
constexpr Color kPale = Color::hex(0xfff5dc);
// Above the world's front fog and the finale's amber cast, so the lines keep their colours.
constexpr int kSorting = world::sorting::kFrontFog + 10;

/// Fades the object's text or sprite without touching its colour.
engine::PropertyBinding<float> alpha() {
  // Handles both component kinds, so one binding serves the halo and the lines; a text keeps its
  // red, green and blue and takes only the new alpha.
  return {"alpha", [](GameObject& o, float a) {
            if (auto* text = o.getComponent<engine::TextMesh>()) text->setColor(text->color().withAlpha(a));
            if (auto* sprite = o.getComponent<engine::SpriteRenderer>()) sprite->setAlpha(a);
          }};
}

engine::Shape rays() {
  engine::ShapeBuilder b;
  b.circle(3.4f, {}, kGold.withAlpha(0.07f));
  b.circle(2.4f, {}, kGold.withAlpha(0.09f));
  b.circle(1.4f, {}, kPale.withAlpha(0.08f));
  constexpr int kRays = 12;
  for (int k = 0; k < kRays; ++k) {
    const float a = 2.0f * engine::kPi * static_cast<float>(k) / kRays;
    // Half the angle of a ray's foot, in radians: at radius 0.8 the foot is about 0.14 wide, and
    // the ray narrows to a point at 5.5, well outside the largest disc.
    const float w = 0.09f;
    const Vec2 tip{std::cos(a) * 5.5f, std::sin(a) * 5.5f};
    const Vec2 left{std::cos(a + w) * 0.8f, std::sin(a + w) * 0.8f};
    const Vec2 right{std::cos(a - w) * 0.8f, std::sin(a - w) * 0.8f};
    b.polygon({left, tip, right}, kGold.withAlpha(0.16f));
  }
  return b.build();
}

GameObject& line(GameObject& parent, const char* name, const char* text, float size, float y, Color color, bool bold) {
  GameObject& o = parent.scene().createObject(name, &parent);
  o.transform().setLocalPosition({0.0f, y});
  auto& mesh = o.addComponent<engine::TextMesh>(text, size);
  mesh.setColor(color.withAlpha(0.0f));
  mesh.setBold(bold);
  mesh.setSortingLayer(kSorting + 2);
  return o;
}

// The rays turn for as long as the text shows; the lines come in one after another.
engine::AnimatorControllerPtr reveal() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto clip = std::make_shared<engine::AnimationClip>("reveal", 60.0f);
    clip->track("halo", alpha(), {{0.0f, 0.0f}, {2.0f, 1.0f}});
    // Half a turn over 60 seconds, 3 degrees a second on average, so the movement stays slow
    // beside the fades.
    clip->rotation("halo", {{0.0f, 0.0f}, {60.0f, -180.0f}});
    // The repeated zero holds the line hidden until 0.4 seconds; without it the fade would begin
    // at once. The same pattern delays the name to 1.8 and the thanks to 3.4.
    clip->track("the end", alpha(), {{0.0f, 0.0f}, {0.4f, 0.0f}, {2.0f, 1.0f}});
    clip->scale("the end", {{0.0f, {0.85f, 0.85f}}, {2.0f, {1.0f, 1.0f}}});
    clip->track("name", alpha(), {{0.0f, 0.0f}, {1.8f, 0.0f}, {3.2f, 1.0f}});
    clip->track("thanks", alpha(), {{0.0f, 0.0f}, {3.4f, 0.0f}, {4.8f, 0.85f}});
    auto c = std::make_shared<engine::AnimatorController>("closing text");
    c->addState("reveal", clip);
    return c;
  }();
  return shared;
}

}  // namespace

GameObject& buildClosingText(GameObject& parent, Vec2 local) {
  GameObject& root = parent.scene().createObject("closing text", &parent);
  root.transform().setLocalPosition(local);
  GameObject& halo = root.scene().createObject("halo", &root);
  auto& glow = halo.addComponent<engine::SpriteRenderer>(rays());
  glow.setSortingLayer(kSorting + 1);
  glow.setAlpha(0.0f);
  line(root, "the end", kTheEnd, 1.15f, 0.55f, kPale, true);
  line(root, "name", kGameName, 0.5f, -0.55f, kGold, true);
  line(root, "thanks", kThanks, 0.26f, -1.2f, kPale, false);
  root.addComponent<engine::Animator>(reveal());
  root.setActive(false);
  return root;
}

}  // namespace content::climax
