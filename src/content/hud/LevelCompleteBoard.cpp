/*
 * Makes a template for the finish board of a given level, caching one per level number. Building
 * it draws posts, banner and chequered strip into one shape, lays two lines of text over that, and
 * adds an invisible trigger gate under the banner. All positions are relative to the root, so the
 * ground offset ties the posts and the gate to the same base line.
 */
#include "content/hud/LevelCompleteBoard.h"

#include <map>
#include <string>

#include "content/hud/HudPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/hud/checkgamecomplete.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace colours = palette::hud;

// The board's root stands 1.78 above the world's zero line; the ground's top is at -2.3.
constexpr float kGroundBelowRoot = -4.08f;
constexpr float kBannerWidth = 3.6f;
constexpr float kBannerHeight = 1.3f;
constexpr float kPostX = 1.55f;
/// Behind pick-ups and the runner, in front of the ground pieces.
constexpr int kSortingLayer = 35;

std::shared_ptr<const engine::Shape> boardArt() {
  engine::ShapeBuilder b;
  // Each post runs from the ground to just above the banner's middle: 4.08 + 0.65 = 4.73 high,
  // ending at y 0.65. The banner, added afterwards, covers the top ends.
  const float postHeight = -kGroundBelowRoot + kBannerHeight * 0.5f;
  for (float x : {-kPostX, kPostX}) {
    b.rect(0.16f, postHeight, {x, kGroundBelowRoot + postHeight * 0.5f}, Color::hex(0x3b4452));
    b.rect(0.05f, postHeight, {x - 0.04f, kGroundBelowRoot + postHeight * 0.5f}, Color::hex(0x9aa6b5));
  }
  b.roundedRect(kBannerWidth + 0.16f, kBannerHeight + 0.16f, 0.18f, {0, 0.6f}, Color::hex(0x1b1b22));
  b.roundedRect(kBannerWidth, kBannerHeight, 0.14f, {0, 0.6f}, colours::accentDeep);
  b.gradient(colours::accentDeep, colours::accent);
  // A chequered strip along the banner's foot: the finish line.
  constexpr int kSquares = 18;
  // Eighteen squares across 3.6 give a side of 0.2, so two rows fill the banner from y -0.05 to
  // 0.35.
  const float square = kBannerWidth / kSquares;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < kSquares; ++i) {
      // Adding the row to the column shifts the second row by one square, which makes the chequer.
      const bool dark = (i + row) % 2 == 0;
      const float x = -kBannerWidth * 0.5f + square * (static_cast<float>(i) + 0.5f);
      const float y = 0.6f - kBannerHeight * 0.5f + square * (static_cast<float>(row) + 0.5f);
      b.rect(square, square, {x, y}, dark ? Color::hex(0x1b1b22) : Color::hex(0xf3f6fb));
    }
  return b.share();
}

void text(GameObject& board, const std::string& words, float size, float y) {
  GameObject& line = board.scene().createObject("text", &board);
  line.transform().setLocalPosition({0.0f, y});
  auto& mesh = line.addComponent<engine::TextMesh>(words, size);
  mesh.setBold(true);
  mesh.setColor(Color::hex(0x1b1b22));
  mesh.setSortingLayer(kSortingLayer);
  // The words share the art's sorting layer, so this order is what puts them in front of the
  // banner.
  mesh.setOrderInLayer(2);
}

void build(GameObject& root, int level) {
  auto& art = root.addComponent<engine::SpriteRenderer>(boardArt());
  art.setSortingLayer(kSortingLayer);
  // Levels count from zero, so level 0 reads "LEVEL 1".
  text(root, "LEVEL " + std::to_string(level + 1), 0.42f, 0.98f);
  text(root, "COMPLETE", 0.34f, 0.52f);

  // The gate spans the running height, from the ground to the banner.
  GameObject& gate = root.scene().createObject("gate", &root);
  // The gate is 4.08 high and centred at -2.04, so it reaches from the ground up to the root's own
  // height.
  const float height = -kGroundBelowRoot;
  gate.transform().setLocalPosition({0.0f, kGroundBelowRoot + height * 0.5f});
  gate.addComponent<engine::BoxCollider>(Vec2{0.5f, height}).setTrigger(true);
  gate.addComponent<checkgamecomplete>();
}

}  // namespace

const engine::TemplatePtr& levelCompleteBoard(int level) {
  static std::map<int, engine::TemplatePtr> byLevel;
  // The first request for a level inserts an empty pointer, which is filled just below. References
  // into a std::map survive later insertions, so the returned one stays valid.
  engine::TemplatePtr& tmpl = byLevel[level];
  if (!tmpl) tmpl = engine::makeTemplate("levelComplete", [level](GameObject& root) { build(root, level); });
  return tmpl;
}

}  // namespace content
