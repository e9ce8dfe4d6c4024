/*
 * Builds the milestone sign as a template and mounts the spawner that holds it on the camera. The
 * sign is a root with the trigger and the tuft, a post and a board as its children, and the text
 * as a child of the board. The root's script is handed the post, board and text last, once they
 * exist. Heights are measured from the root, with the post's foot at the ground top.
 */
#include "content/hazards/Milestones.h"

#include "content/Layers.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardPalette.h"
#include "content/hazards/HazardSpawners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/hazards/miletextCorrecter.h"
#include "game/hazards/milesstonesInit.h"
#include "game/hazards/signboardScript.h"

namespace content::hazards {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeBuilder;
using engine::Vec2;

// The sign stands among the scenery of the ground (sorting "Default"), its text in front.
constexpr float kPostHeight = 1.25f;
// The trigger's width follows from this as well: 1.5 * 0.8 makes it 1.2 wide, so resizing the
// board also changes what the sign touches.
constexpr float kBoardWidth = 1.5f;
constexpr float kBoardHeight = 0.55f;

const Color kWood = Color::hex(0xb5834f);
const Color kWoodDark = Color::hex(0x7a5130);
const Color kWoodLight = Color::hex(0xd9a86c);
const Color kInk = Color::hex(0x2a1c10);

std::shared_ptr<const engine::Shape> postArt() {
  // Each strip is centred at half the post's height, which puts the origin at the foot. The
  // outline is 0.16 wide against 0.11 of wood, leaving a rim of 0.025 on either side and none at
  // the ends.
  return ShapeBuilder()
      .rect(0.16f, kPostHeight, {0.0f, kPostHeight * 0.5f}, palette::hazards::outline)
      .rect(0.11f, kPostHeight, {0.0f, kPostHeight * 0.5f}, kWoodDark)
      .rect(0.04f, kPostHeight, {-0.025f, kPostHeight * 0.5f}, kWood)
      .share();
}

std::shared_ptr<const engine::Shape> boardArt() {
  // The outline plate is 0.08 larger than the wood both ways, so it shows as a rim of 0.04 all
  // round. It has to be added first to lie underneath.
  return ShapeBuilder()
      .roundedRect(kBoardWidth + 0.08f, kBoardHeight + 0.08f, 0.08f, {}, palette::hazards::outline)
      .roundedRect(kBoardWidth, kBoardHeight, 0.06f, {}, kWood)
      .gradient(kWoodDark, kWoodLight)
      .rect(kBoardWidth - 0.12f, 0.02f, {0.0f, kBoardHeight * 0.18f}, kWoodDark.withAlpha(0.35f))
      .rect(kBoardWidth - 0.12f, 0.02f, {0.0f, -kBoardHeight * 0.22f}, kWoodDark.withAlpha(0.35f))
      .circle(0.035f, {-kBoardWidth * 0.43f, 0.0f}, kInk)
      .circle(0.035f, {kBoardWidth * 0.43f, 0.0f}, kInk)
      .share();
}

/// A tuft at the foot of the post: what the sign's own renderer draws, so the sign knows when
/// it comes into view.
std::shared_ptr<const engine::Shape> footArt() {
  return ShapeBuilder()
      .ellipse(0.3f, 0.07f, {0.0f, 0.02f}, Color::hex(0x000000, 0.18f))
      .polygon({{-0.22f, 0.0f}, {-0.12f, 0.16f}, {-0.05f, 0.0f}, {0.03f, 0.2f}, {0.1f, 0.0f}, {0.2f, 0.13f}, {0.25f, 0.0f}},
               Color::hex(0x4f7a3a))
      .share();
}

void build(GameObject& root) {
  root.setLayer(layer::kSigns);
  auto& body = root.addComponent<engine::Rigidbody>();
  // With no gravity and every axis frozen, physics neither drops the sign nor pushes it aside.
  body.setGravityScale(0.0f);
  body.setConstraints(engine::RigidbodyConstraints::FreezeAll);
  // Down to the gap sensors in a chasm's depth and up past a raised base's slab.
  root.addComponent<engine::BoxCollider>(Vec2{kBoardWidth * 0.8f, 4.4f}, Vec2{0.0f, -2.8f}).setTrigger(true);
  root.addComponent<engine::SpriteRenderer>(footArt()).setOrderInLayer(6);

  GameObject& leg = root.scene().createObject("leg", &root);
  leg.transform().setLocalPosition({0.0f, kGroundTop});
  leg.addComponent<engine::SpriteRenderer>(postArt()).setOrderInLayer(7);

  GameObject& board = root.scene().createObject("body", &root);
  // The board is centred on the top of the post, not set above it: at 0.55 high it reaches from
  // 0.975 to 1.525 over the ground and hides the post's open end.
  board.transform().setLocalPosition({0.0f, kGroundTop + kPostHeight});
  board.addComponent<engine::SpriteRenderer>(boardArt()).setOrderInLayer(8);

  // Being a child of the board, the text moves and turns along with it.
  GameObject& text = root.scene().createObject("text", &board);
  auto& mesh = text.addComponent<engine::TextMesh>("0 MILES", 0.3f);
  mesh.setBold(true);
  mesh.setColor(kInk);
  text.addComponent<miletextCorrecter>();

  auto& sign = root.addComponent<signboardScript>();
  sign.leg.reset(&leg);
  sign.body.reset(&board);
  sign.txt.reset(&mesh);
  sign.rotateboard = true;
}

}  // namespace

const engine::TemplatePtr& milestoneSign() {
  // Made on the first call and shared by later ones.
  static const engine::TemplatePtr sign = engine::makeTemplate("milestone", build);
  return sign;
}

GameObject& mountMilestoneSpawner(GameObject& camera) {
  GameObject& host = camera.scene().createObject("milesstonesInit", &camera);
  // 11.9 units ahead of the camera's centre, so on a 16:9 view the spawner rides 3 units out of
  // sight.
  host.transform().setLocalPosition({kSpawnerAhead, 0.0f});
  host.addComponent<milesstonesInit>().milestone = milestoneSign();
  return host;
}

}  // namespace content::hazards
