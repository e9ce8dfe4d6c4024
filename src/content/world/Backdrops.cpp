/*
 * Builds a level's backdrop as rows of tiles at different depths, with a sky, a sun and sometimes
 * a haze attached to the camera. For each row, buildBackdrop passes a RowSpec to addRow, which
 * draws the art, makes the tiles side by side and then gives each one the component that moves it
 * on. The family chooses the palette, the artwork and which rows exist. Rows are laid out from the
 * camera's position at the time of the call, so the camera must already stand where the run
 * begins. Tiles are collected in the returned Backdrop; the camera's children are not.
 */
#include "content/world/Backdrops.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/world/ArtDice.h"
#include "content/world/BackdropArt.h"
#include "content/world/PropArt.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldPalette.h"
#include "content/world/WorldSorting.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/OptimizeInit.h"
#include "game/world/ParallaxLayer.h"
#include "game/world/optimiZeInit3.h"
#include "game/world/optimizeInit2.h"
#include "game/world/optimizeInit4.h"
#include "game/world/optimizeInitforFog.h"

namespace content::world {
namespace {

using art::Dice;
using engine::Color;
using engine::GameObject;
using engine::ShapeBuilder;
using engine::Vec2;
using ShapePtr = std::shared_ptr<const engine::Shape>;
namespace g = geometry;

// Most artwork is drawn in world heights measured from this line, which is why those tiles stand
// at y = 0.
constexpr float kHorizon = g::kSurfaceY;

// Row sizes: a routine-checked row must cover the view's far side even when its check comes a
// period late at the top run speed, so its tiles are wider than the margin plus the view.
// Scaled rows (clouds, fog) keep their artwork inside kScaledArtHalf of the tile's middle: they
// jump while their right end is still near the view, so their ends must be empty.
constexpr float kFarWidth = 26.0f;
constexpr float kMidWidth = 28.0f;
constexpr float kNearWidth = 12.0f;
constexpr float kCloudWidth = 12.0f;
constexpr float kCloudScale = 1.6f;
constexpr float kFogWidth = 12.0f;
constexpr float kScaledArtHalf = 4.5f;

// The numeric value goes into the seed in addRow, so reordering these entries changes the artwork
// of the rows.
enum class Row { Far, Mid, Near, Clouds, BackFog, FrontFog, Motes };

// The artwork of each row, per family -------------------------------------------------------

ShapePtr farArt(Family f, const Palette& p, Dice& dice) {
  ShapeBuilder b;
  const float w = kFarWidth;
  switch (f) {
    case Family::Mountain:
      // The base is sunk 0.5 below the horizon, so the highest peak stands 4.3 above it. The other
      // families sink their far row by 0.2 to 0.6 in the same way.
      art::range(b, w, kHorizon - 0.5f, 1.6f, 4.8f, 6, p.far, p.farShade, true, p.farCap, dice);
      break;
    case Family::Cliff:
      art::range(b, w, kHorizon - 0.5f, 0.9f, 2.2f, 4, p.far, p.farShade, false, p.farCap, dice);
      // The mesas follow a low range without caps and can rise to 3.4, against 2.2 for the range,
      // so they stand out above it.
      art::mesas(b, w, kHorizon - 0.3f, 3.4f, p.far, p.farShade, p.farCap, dice);
      break;
    case Family::Fog:
      art::hills(b, w, kHorizon - 0.4f, 2.8f, 4, p.far, dice);
      break;
    case Family::Swamp:
      art::treeLine(b, w, kHorizon - 0.2f, 2.6f, p.far, false, dice);
      break;
    case Family::Wood:
      art::treeLine(b, w, kHorizon - 0.2f, 4.2f, p.far, true, dice);
      break;
    case Family::Pipeline:
      art::skyline(b, w, kHorizon - 0.3f, 3.8f, p.far, p.farShade, p.accent, p.cloud, dice);
      break;
    case Family::Cave:
    case Family::Climax:
      art::caveWall(b, w, kHorizon - 0.6f, 8.6f, p.far, p.accent, dice);
      break;
  }
  return b.share();
}

ShapePtr midArt(Family f, const Palette& p, Dice& dice) {
  ShapeBuilder b;
  const float w = kMidWidth;
  switch (f) {
    case Family::Mountain:
      art::hills(b, w, kHorizon - 0.3f, 1.7f, 6, p.mid, dice);
      // The trees' foot at 0.2 above the horizon lies within the hills' flat band, which runs from
      // -0.3 to 0.55, so no tree floats where the hills are low.
      art::treeLine(b, w, kHorizon + 0.2f, 1.1f, p.midShade, true, dice);
      break;
    case Family::Cliff:
      art::mesas(b, w, kHorizon - 0.3f, 2.3f, p.mid, p.midShade, shade(p.farCap, -0.2f), dice);
      break;
    case Family::Fog:
      art::range(b, w, kHorizon - 0.3f, 0.8f, 2.0f, 6, p.mid, p.midShade, false, p.mid, dice);
      for (float x = -w * 0.5f + 1.5f; x < w * 0.5f - 1.0f; x += dice.range(3.0f, 5.0f))
        art::deadTree(b, x, kHorizon + 0.4f, dice.range(0.9f, 1.4f), p, dice);
      break;
    case Family::Swamp:
      art::hills(b, w, kHorizon - 0.3f, 0.6f, 6, p.mid, dice);
      for (float x = -w * 0.5f + 1.0f; x < w * 0.5f - 1.0f; x += dice.range(2.0f, 3.5f)) {
        const float h = dice.range(1.2f, 1.9f);
        // The trunk's centre at h / 2 puts its foot on the horizon and its top at h, where the
        // crown is centred and covers the end.
        b.rect(0.12f, h, {x, kHorizon + h * 0.5f}, p.midShade);
        // Five roots fan out from 0.5 above the horizon to -0.5, -0.25, 0, 0.25 and 0.5 beside the
        // trunk, ending 0.1 below the line.
        for (int r = -2; r <= 2; ++r)
          b.polygon({{x, kHorizon + 0.5f}, {x + 0.04f, kHorizon + 0.5f}, {x + 0.25f * static_cast<float>(r), kHorizon - 0.1f}},
                    p.midShade);
        b.ellipse(dice.range(0.7f, 1.1f), dice.range(0.35f, 0.5f), {x, kHorizon + h}, p.mid);
      }
      break;
    case Family::Wood:
      art::treeLine(b, w, kHorizon - 0.1f, 2.9f, p.mid, false, dice);
      // Shafts of light through the canopy.
      for (float x = -w * 0.5f + 2.0f; x < w * 0.5f - 2.0f; x += dice.range(4.0f, 6.0f))
        b.polygon({{x, 5.5f}, {x + 1.2f, 5.5f}, {x + 4.0f, kHorizon}, {x + 2.4f, kHorizon}}, p.sun.withAlpha(0.12f));
      break;
    case Family::Pipeline: {
      // A copy of the palette with the middle tones in the far slots. Only far and farShade are
      // read from it, as the body and chimney colours; the light and smoke still come from p.
      const Palette shaded = [&] {
        Palette q = p;
        q.far = p.mid;
        q.farShade = p.midShade;
        return q;
      }();
      art::skyline(b, w, kHorizon - 0.3f, 2.4f, shaded.far, shaded.farShade, p.accent, p.cloud, dice);
      for (float x = -w * 0.5f + 2.0f; x < w * 0.5f - 2.0f; x += dice.range(4.0f, 6.0f)) {
        // The ellipse's half-width of 0.8 matches the 1.6 of the rectangle under it. The rectangle
        // runs from -0.3 to 0.6, the ellipse's centre, so only the upper half shows as a dome.
        b.ellipse(0.8f, 0.9f, {x, kHorizon + 0.6f}, p.midShade);  // a tank
        b.rect(1.6f, 0.9f, {x, kHorizon + 0.15f}, p.midShade);
      }
      break;
    }
    case Family::Cave:
    case Family::Climax:
      art::caveWall(b, w, kHorizon - 0.4f, 7.8f, p.mid, p.accent, dice);
      for (float x = -w * 0.5f + 1.0f; x < w * 0.5f - 1.0f; x += dice.range(2.5f, 4.0f)) {
        // Glow and crystal share x, and the glow is added first so that it lies behind the
        // crystal.
        art::glow(b, x, kHorizon + 0.4f, 0.6f, p.accent, 0.12f);
        art::crystal(b, x, kHorizon + 0.05f, dice.range(0.3f, 0.5f), shade(p.accent, -0.35f), p.accent, dice);
      }
      break;
  }
  return b.share();
}

ShapePtr nearArt(Family f, const Palette& p, Dice& dice) {
  ShapeBuilder b;
  const float w = kNearWidth;
  switch (f) {
    case Family::Mountain:
    case Family::Wood:
      // One call serves two families: Wood gets round trees up to 1.5 high, Mountain gets pines up
      // to 1.0.
      art::treeLine(b, w, kHorizon - 0.2f, f == Family::Wood ? 1.5f : 1.0f, p.nearRow, f == Family::Mountain, dice);
      break;
    case Family::Cliff:
      art::hills(b, w, kHorizon - 0.2f, 0.5f, 4, p.nearRow, dice);
      for (float x = -w * 0.5f + 0.8f; x < w * 0.5f - 0.8f; x += dice.range(1.5f, 3.0f))
        art::cactus(b, x, kHorizon + 0.1f, dice.range(0.4f, 0.7f), [&] {
          // The cactus takes its colours from a palette, so a copy with these three slots set to
          // nearShade turns it into a plain silhouette and leaves the shared palette untouched.
          Palette q = p;
          q.foliage = p.nearShade;
          q.foliageLight = p.nearShade;
          q.accent = p.nearShade;
          return q;
        }());
      break;
    case Family::Fog:
    case Family::Swamp:
      art::hills(b, w, kHorizon - 0.2f, 0.5f, 5, p.nearRow, dice);
      for (float x = -w * 0.5f + 0.5f; x < w * 0.5f - 0.5f; x += dice.range(0.8f, 1.6f))
        art::tuft(b, x, kHorizon + 0.1f, p.nearShade, dice.range(1.5f, 2.5f));
      break;
    case Family::Pipeline:
      b.rect(w, 0.5f, {0.0f, kHorizon}, p.nearRow);
      // A post every 0.6 divides the width of 12 evenly, so the spacing carries on over the join:
      // the last post at 5.4 is followed by the next tile's first at 6.0. A change to kNearWidth
      // should keep it a multiple of 0.6.
      for (float x = -w * 0.5f; x < w * 0.5f; x += 0.6f) b.rect(0.05f, 0.9f, {x, kHorizon + 0.4f}, p.nearShade);
      b.rect(w, 0.05f, {0.0f, kHorizon + 0.8f}, p.nearShade);
      b.rect(w, 0.05f, {0.0f, kHorizon + 0.5f}, p.nearShade);
      break;
    case Family::Cave:
    case Family::Climax:
      b.rect(w, 0.5f, {0.0f, kHorizon}, p.nearRow);
      for (float x = -w * 0.5f + 0.4f; x < w * 0.5f - 0.4f; x += dice.range(0.7f, 1.5f)) {
        // Again a copy, so the stalagmites take the near row's tones while the family's palette
        // stays as it is.
        Palette q = p;
        q.rock = p.nearRow;
        q.rockShade = p.nearShade;
        art::stalagmite(b, x, kHorizon, dice.range(0.3f, 0.6f), dice.range(0.5f, 1.3f), q);
      }
      break;
  }
  return b.share();
}

ShapePtr cloudArt(Family f, const Palette& p, Dice& dice) {
  ShapeBuilder b;
  // Centres are spread over 7 of the 9 units allowed. With three clouds the outermost centre is at
  // most -3.5 + 2.7 * 7 / 3 = 2.8, and a cloud reaches 0.6 further, to 3.4, well inside 4.5.
  const float span = 2.0f * kScaledArtHalf - 2.0f;
  const int count = f == Family::Pipeline ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    const float x = -span * 0.5f + (static_cast<float>(i) + dice.range(0.3f, 0.7f)) * span / static_cast<float>(count);
    const float alpha = f == Family::Pipeline || f == Family::Swamp ? 0.55f : 0.9f;
    art::cloud(b, x, dice.range(1.6f, 3.4f), dice.range(0.35f, 0.6f), p.cloud.withAlpha(alpha));
  }
  return b.share();
}

/// A fog bank centred on its pivot top to bottom, so a mirrored tile covers the same band.
ShapePtr fogArt(const Palette& p, float alpha, Dice& dice) {
  // Gives 6. The puffs of fogBank start within 0.4 * 6 = 2.4 of the middle and reach at most 1.6
  // more, so the bank ends by 4.0 and keeps within kScaledArtHalf.
  const float width = 2.0f * kScaledArtHalf - 3.0f;
  // The trial bank draws from a copy, so dice itself has not moved and the real bank below repeats
  // the same numbers. Measuring with dice directly would centre one bank by the middle of a
  // different one.
  Dice measuring = dice;
  ShapeBuilder trial;
  art::fogBank(trial, width, 0.0f, 0.9f, p.fog, measuring);
  const float middle = trial.share()->bounds().center().y;
  ShapeBuilder b;
  // Shifting by -middle puts the centre of the bounds on the pivot; alpha changes only the colour,
  // so the measured bounds still hold.
  art::fogBank(b, width, -middle, 0.9f, p.fog.withAlpha(alpha), dice);
  return b.share();
}

ShapePtr motesArt(const Palette& p, Dice& dice) {
  ShapeBuilder b;
  for (int i = 0; i < 10; ++i) {
    const float x = dice.range(-kScaledArtHalf, kScaledArtHalf), y = dice.range(-2.0f, 3.0f);
    // The glow and the bright core use the same x and y, so both are drawn once into variables
    // before use.
    art::glow(b, x, y, dice.range(0.12f, 0.25f), p.accent, 0.3f);
    b.circle(0.03f, {x, y}, p.accentLight);
  }
  return b.share();
}

// Rows ----------------------------------------------------------------------------------------

struct RowSpec {
  Row row;
  const char* name;
  int count;
  // Before scaling: the world width of a tile, and so the distance between neighbours, is width *
  // scale.
  float width;
  // Stretches x only; heights in the artwork stay as drawn.
  float scale;
  // Handed to ParallaxLayer as it is. The more distant rows have the larger values: 0.92 for
  // clouds, 0.85 far, 0.65 mid and 0.4 near.
  float follow;
  int sorting;
};

/// A fog bank is drawn about its tile's pivot and the tile stands at the bank's height: the
/// leapfrog mirrors fog tiles at random, and a mirror about the pivot then leaves it in place.
float rowHeight(Row row) {
  if (row == Row::BackFog) return kHorizon + 0.6f;
  if (row == Row::FrontFog) return kHorizon - 0.1f;
  // The other rows already hold their world heights in the artwork, so any offset here would be
  // added on top of kHorizon.
  return 0.0f;
}

GameObject& tileObject(engine::Scene& scene, const RowSpec& rowSpec, Family family, int index, float x, ShapePtr art) {
  GameObject& tile = scene.createObject(std::string(familyName(family)) + " " + rowSpec.name + " " + std::to_string(index));
  tile.transform().setPosition({x, rowHeight(rowSpec.row)});
  tile.transform().setLocalScale({rowSpec.scale, 1.0f});
  // Only the near row goes on the tile row layer, and only its collider is a trigger. The two
  // settings belong together and both depend on the row being Near.
  tile.setLayer(rowSpec.row == Row::Near ? layer::kTileRow : layer::kScenery);
  auto& sprite = tile.addComponent<engine::SpriteRenderer>(std::move(art));
  sprite.setSortingLayer(rowSpec.sorting);
  // Artwork may spill over a tile's edge, as the end hills do; a separate order for each index
  // fixes which neighbour is in front.
  sprite.setOrderInLayer(index);
  // The collider spans the tile's nominal width, not its artwork, so it includes the empty ends of
  // the scaled rows.
  auto& stick = tile.addComponent<engine::BoxCollider>(Vec2{rowSpec.width, 1.0f});
  stick.setTrigger(rowSpec.row == Row::Near);
  tile.addComponent<ParallaxLayer>(rowSpec.follow);
  return tile;
}

// Called once for each tile with the same running dice, so tiles of a row differ. The fog rows
// differ only in alpha, and the return after the switch is reached only by a value outside the
// enum.
ShapePtr rowArt(Row row, Family family, const Palette& p, Dice& dice) {
  switch (row) {
    case Row::Far: return farArt(family, p, dice);
    case Row::Mid: return midArt(family, p, dice);
    case Row::Near: return nearArt(family, p, dice);
    case Row::Clouds: return cloudArt(family, p, dice);
    case Row::BackFog: return fogArt(p, 0.55f, dice);
    case Row::FrontFog: return fogArt(p, 0.5f, dice);
    case Row::Motes: return motesArt(p, dice);
  }
  return nullptr;
}

void addRow(engine::Scene& scene, Backdrop& out, const RowSpec& rowSpec, Family family, float cameraX) {
  const Palette& p = paletteOf(family);
  // Seeded by family and row alone, so a row's artwork does not depend on which other rows were
  // built or in what order.
  Dice dice(static_cast<std::uint32_t>(family) * 97u + static_cast<std::uint32_t>(rowSpec.row) * 13u);
  const float step = rowSpec.width * rowSpec.scale;
  std::vector<GameObject*> row;
  for (int i = 0; i < rowSpec.count; ++i) {
    // The near row starts so that no tile is already past its culling line.
    // Motes are four loose tiles taking turns in a period of two widths.
    const float spacing = rowSpec.row == Row::Motes ? step * 0.5f : step;
    // For a camera at 0, near tiles stand at -4, 8 and 20, clouds at 0 and 19.2, and motes at 0,
    // 6, 12 and 18, overlapping by half a width.
    const float x = cameraX + (rowSpec.row == Row::Near ? -4.0f : 0.0f) + spacing * static_cast<float>(i);
    GameObject& tile = tileObject(scene, rowSpec, family, i, x, rowArt(rowSpec.row, family, p, dice));
    row.push_back(&tile);
    out.tiles.push_back(&tile);
  }
  // A second pass, because a near tile refers to another tile of its row and the first one refers
  // to the last, which must exist by then.
  for (std::size_t i = 0; i < row.size(); ++i) {
    GameObject& tile = *row[i];
    switch (rowSpec.row) {
      case Row::Far: tile.addComponent<optimiZeInit3>(); break;
      case Row::Mid: tile.addComponent<optimizeInit4>(); break;
      case Row::Near: {
        auto& leap = tile.addComponent<OptimizeInit>();
        leap.middleAnchor = true;
        leap.correctPosition = true;
        // Each tile follows the one at the far end of the row when its turn comes.
        leap.succeederObject.reset(row[(i + row.size() - 1) % row.size()]);
        break;
      }
      case Row::Clouds: tile.addComponent<optimizeInit2>(); break;
      // The fog component is shared by three uses told apart by val: 1 for the back fog, 0 for the
      // front fog and 2 for the still haze in addHaze.
      case Row::BackFog: tile.addComponent<optimizeInitforFog>().val = 1; break;
      case Row::FrontFog: tile.addComponent<optimizeInitforFog>().val = 0; break;
      case Row::Motes: {
        tile.addComponent<optimizeInit2>();
        auto& body = tile.addComponent<engine::Rigidbody>();
        // A kinematic body moves by its set velocity and is not pulled down by gravity, so the
        // motes drift steadily left while even tiles rise and odd ones sink.
        body.setBodyType(engine::BodyType::Kinematic);
        body.setVelocity({-0.25f, 0.05f * static_cast<float>(i % 2 == 0 ? 1 : -1)});
        out.drifting.push_back(&tile);
        break;
      }
    }
  }
}

void addSky(engine::Scene& scene, GameObject& camera, Family family) {
  const Palette& p = paletteOf(family);
  // The same skyTop is used in the sky sprite's gradient, so the view keeps a matching colour
  // beyond the sprite. A camera object without a Camera component just skips this step.
  if (auto* view = camera.getComponent<engine::Camera>()) view->setBackgroundColor(p.skyTop);
  GameObject& sky = scene.createObject("sky", &camera);
  sky.transform().setLocalPosition({0.0f, 0.0f});
  auto& sprite = sky.addComponent<engine::SpriteRenderer>(
      ShapeBuilder().rect(24.0f, 13.0f, {0.0f, 0.0f}, p.skyTop).gradient(p.skyHorizon, p.skyTop).share());
  sprite.setSortingLayer(sorting::kSky);
  // Underground there is no sun disc, only a wide, faint glow centred overhead: size 3.5 at 0.05
  // against 2.0 at 0.22 in the open.
  const bool underground = family == Family::Cave || family == Family::Climax;
  GameObject& sun = scene.createObject("sun", &camera);
  sun.transform().setLocalPosition(underground ? Vec2{0.0f, 3.5f} : Vec2{4.5f, 2.8f});
  ShapeBuilder glow;
  art::glow(glow, 0.0f, 0.0f, underground ? 3.5f : 2.0f, p.sun, underground ? 0.05f : 0.22f);
  if (!underground) glow.circle(0.7f, {0.0f, 0.0f}, p.sun);
  sun.addComponent<engine::SpriteRenderer>(glow.share()).setSortingLayer(sorting::kSun);
}

void addHaze(engine::Scene& scene, GameObject& camera, Family family) {
  // A still veil over the view: a fog tile that never moves, riding with the camera.
  const Palette& p = paletteOf(family);
  GameObject& haze = scene.createObject("haze", &camera);
  // The veil is 7 high, so it covers -6.1 to 0.9 around the camera's centre. Both gradient ends
  // use the fog colour and differ only in alpha, so it fades without a change of tint.
  haze.transform().setLocalPosition({0.0f, -2.6f});
  haze.addComponent<engine::SpriteRenderer>(
          ShapeBuilder().rect(24.0f, 7.0f, {0.0f, 0.0f}, p.fog.withAlpha(0.0f)).gradient(p.fog.withAlpha(0.35f), p.fog.withAlpha(0.0f)).share())
      .setSortingLayer(sorting::kFrontFog);
  haze.addComponent<engine::BoxCollider>(Vec2{24.0f, 1.0f});
  haze.addComponent<optimizeInitforFog>().val = 2;
}

}  // namespace

Backdrop buildBackdrop(engine::Scene& scene, GameObject& camera, Family family, bool finale) {
  Backdrop out;
  addSky(scene, camera, family);
  const float x = camera.transform().position().x;
  addRow(scene, out, {Row::Far, "far", 2, kFarWidth, 1.0f, 0.85f, sorting::kFar}, family, x);
  // Fog, Wood, Cave and Climax get no cloud row.
  const bool clouds = family == Family::Mountain || family == Family::Cliff || family == Family::Pipeline ||
                      family == Family::Swamp;
  if (clouds) addRow(scene, out, {Row::Clouds, "clouds", 2, kCloudWidth, kCloudScale, 0.92f, sorting::kClouds}, family, x);
  addRow(scene, out, {Row::Mid, "mid", 2, kMidWidth, 1.0f, 0.65f, sorting::kMid}, family, x);
  addRow(scene, out, {Row::Near, "near", 3, kNearWidth, 1.0f, 0.4f, sorting::kNear}, family, x);
  if (family == Family::Fog || family == Family::Swamp) {
    addRow(scene, out, {Row::BackFog, "back fog", 2, kFogWidth, 1.8f, 0.5f, sorting::kBackFog}, family, x);
    addRow(scene, out, {Row::FrontFog, "front fog", 2, kFogWidth, 2.0f, 0.6f, sorting::kFrontFog}, family, x);
    addHaze(scene, camera, family);
  }
  // A finale in another family still passes Family::Climax, so its motes have the same colours,
  // seed and object names as in the Climax family itself.
  if (finale || family == Family::Climax)
    addRow(scene, out, {Row::Motes, "motes", 4, kCloudWidth, 1.0f, 0.3f, sorting::kFront}, Family::Climax, x);
  return out;
}

}  // namespace content::world
