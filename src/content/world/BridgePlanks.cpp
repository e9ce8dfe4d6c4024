/*
 * Builds a bridge deck out of separate plank objects and gives the runner the trigger that trails
 * behind to reach them. plankDeck only returns a callback; when that runs on a piece, it divides
 * the span evenly, adds one child per plank and, for timber, a single child with the rails.
 * Whether a plank will fall is settled here through goDown, but its gravityscript starts disabled
 * and waits for the sensor made by addPlankSensor.
 */
#include "content/world/BridgePlanks.h"

#include <cmath>
#include <memory>

#include "content/Layers.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldPalette.h"
#include "content/world/WorldSorting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/bridgeDetect.h"
#include "game/hazards/gravityscript.h"

namespace content::world {
namespace {

namespace g = geometry;
using engine::Color;
using engine::GameObject;
using engine::ShapeBuilder;
using engine::Vec2;

// Narrower than kPlankPitch, so a crack of 0.04 shows between planks at the nominal pitch.
constexpr float kPlankWidth = 0.56f;
constexpr float kPlankThickness = 0.16f;

enum class Deck { Timber, Steel, Stone };

// The deck kind decides more than the look: addPlank takes the mass from it, and only timber gets
// rails. Families not named here fall through to timber.
Deck deckOf(Family family) {
  if (family == Family::Pipeline) return Deck::Steel;
  if (family == Family::Cave || family == Family::Climax) return Deck::Stone;
  return Deck::Timber;
}

/// One plank, its top centre at the origin.
std::shared_ptr<const engine::Shape> plankArt(Deck deck, const Palette& p, int grain) {
  ShapeBuilder b;
  const float w = kPlankWidth, t = kPlankThickness;
  switch (deck) {
    case Deck::Timber:
      // The slightly larger dark rectangle is drawn first and remains visible as an outline.
      b.rect(w + 0.03f, t + 0.03f, {0.0f, -t * 0.5f}, shade(p.timberShade, -0.3f));
      b.rect(w, t, {0.0f, -t * 0.5f}, grain % 2 ? shade(p.timber, -0.08f) : p.timber);
      b.rect(w, 0.04f, {0.0f, -t + 0.02f}, p.timberShade);
      // The grain line shifts by -0.06, 0 or 0.06 in turn, so neighbouring planks do not look
      // alike.
      b.rect(w * 0.55f, 0.015f, {grain % 3 * 0.06f - 0.06f, -t * 0.45f}, p.timberShade.withAlpha(0.6f));
      for (float x : {-w * 0.38f, w * 0.38f}) b.circle(0.022f, {x, -t * 0.45f}, shade(p.timberShade, -0.4f));
      break;
    case Deck::Steel:
      b.rect(w + 0.02f, t, {0.0f, -t * 0.5f}, shade(p.timberShade, -0.2f));
      b.rect(w - 0.02f, t - 0.05f, {0.0f, -t * 0.5f + 0.01f}, p.timber);
      // Gives three rivets, at -0.196, 0 and 0.196. The limit of 0.4 widths lies clear of the last
      // one, so rounding cannot drop it.
      for (float x = -w * 0.35f; x < w * 0.4f; x += w * 0.35f) b.circle(0.022f, {x, -t * 0.5f}, p.rockShade);
      break;
    case Deck::Stone:
      b.roundedRect(w + 0.02f, t + 0.04f, 0.04f, {0.0f, -t * 0.5f - 0.01f}, p.rockShade);
      b.roundedRect(w - 0.03f, t - 0.02f, 0.03f, {0.0f, -t * 0.5f + 0.01f}, grain % 2 ? shade(p.rock, 0.06f) : p.rock);
      break;
  }
  return b.share();
}

/// Rope rails on posts above a timber deck, from x0 to x1 at the surface; they stay when the
/// planks fall.
std::shared_ptr<const engine::Shape> railArt(const Palette& p, float x0, float x1) {
  ShapeBuilder b;
  const float top = g::kSurfaceY;
  b.rect(x1 - x0, 0.03f, {(x0 + x1) * 0.5f, top + 0.45f}, p.timberShade);
  // The rope sags a little between posts.
  for (float x = x0; x < x1 - 0.01f; x += 1.0f) {
    // The last section is cut at x1: a span from 0 to 2.5 sags over 0 to 1, 1 to 2 and 2 to 2.5.
    const float end = std::min(x + 1.0f, x1);
    b.polygon({{x, top + 0.46f}, {(x + end) * 0.5f, top + 0.38f}, {end, top + 0.46f}, {end, top + 0.43f},
               {(x + end) * 0.5f, top + 0.35f}, {x, top + 0.43f}},
              shade(p.timberShade, 0.1f));
  }
  // The tolerance keeps the post at x1 when the length is a whole number and the steps have
  // rounded slightly past it.
  for (float x = x0; x <= x1 + 0.01f; x += 1.0f) b.rect(0.05f, 0.55f, {x, top + 0.22f}, p.timberShade);
  return b.share();
}

/// A plank's object stands at the piece's origin with its collider and art where the plank
/// lies, like the piece's other parts: it turns about its own centre when it falls.
void addPlank(GameObject& piece, Deck deck, const Palette& p, float centre, float pitch, int index, bool goDown) {
  GameObject& plank = piece.scene().createObject("plank", &piece);
  plank.setLayer(layer::kGround);
  const Vec2 top{centre, g::kSurfaceY};
  // plankArt returns a shared constant shape, so a copy is taken that can be moved to the plank's
  // place.
  engine::Shape art = *plankArt(deck, p, index);
  auto& sprite = plank.addComponent<engine::SpriteRenderer>(std::make_shared<const engine::Shape>(std::move(art.translate(top))));
  sprite.setSortingLayer(sorting::kGround);
  sprite.setOrderInLayer(2);
  auto& body = plank.addComponent<engine::Rigidbody>();
  // Being kinematic keeps the plank in place against gravity; the mass and gravity scale below are
  // set ahead for when it is let go.
  body.setBodyType(engine::BodyType::Kinematic);
  body.setMass(deck == Deck::Stone ? 1.2f : 0.5f);
  body.setGravityScale(1.6f);
  // The colliders meet edge to edge, although the art shows a crack between planks.
  plank.addComponent<engine::BoxCollider>(Vec2{pitch, kPlankThickness}, top - Vec2{0.0f, kPlankThickness * 0.5f});
  auto& give = plank.addComponent<gravityscript>();
  give.goDown = goDown;
  // Enabled from the start, the plank would not wait for the runner to pass.
  give.setEnabled(false);
}

}  // namespace

// The span must be at least about half a plank pitch, or the count rounds to zero and the pitch
// divides by it. Family and ends are captured by value because the callback runs later.
std::function<void(GameObject&)> plankDeck(Family family, float x0, float x1) {
  return [family, x0, x1](GameObject& piece) {
    const Palette& p = paletteOf(family);
    const Deck deck = deckOf(family);
    const int count = static_cast<int>(std::round((x1 - x0) / kPlankPitch));
    // Stretches or shrinks the pitch so that the planks fill the span exactly: 4.0 / 0.6 rounds to
    // 7 planks of about 0.571. With that count, planks 2 and 6 are the ones bound to fall.
    const float pitch = (x1 - x0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
      addPlank(piece, deck, p, x0 + pitch * (static_cast<float>(i) + 0.5f), pitch, i, i % 4 == 2);
    if (deck == Deck::Timber) {
      GameObject& rails = piece.scene().createObject("rails", &piece);
      auto& sprite = rails.addComponent<engine::SpriteRenderer>(railArt(p, x0, x1));
      sprite.setSortingLayer(sorting::kGround);
      sprite.setOrderInLayer(1);
    }
  };
}

// As a child of the runner the sensor moves along with it. Its box covers x from -1.0 to -0.5 and
// y from -0.5 to -0.3 around the runner's origin, so a plank is reached only after the runner's
// middle has passed it.
GameObject& addPlankSensor(GameObject& runner) {
  GameObject& heel = runner.scene().createObject("plank sensor", &runner);
  heel.setLayer(layer::kPlankSensor);
  // Behind the foot and just under the surface it stands on.
  heel.addComponent<engine::BoxCollider>(Vec2{0.5f, 0.2f}, Vec2{-0.75f, -0.4f}).setTrigger(true);
  heel.addComponent<bridgeDetect>();
  return heel;
}

}  // namespace content::world
