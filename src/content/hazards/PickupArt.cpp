/*
 * Builds the art of energy dots and boost badges as shared shapes, and gives each boost its name
 * and label. badgeArt is the main path: it lays down a round badge in the kind's colour, adds the
 * kind's glyph and ends with a gloss, while the mystery box is drawn as a rounded square instead.
 * Shapes are painted in the order they are added, so shadows and rims must come before whatever
 * covers them. Glyph sizes are fractions of R and follow the badge radius, but the small shadow
 * offsets are fixed lengths.
 */
#include "content/hazards/PickupArt.h"

#include <cmath>
#include <vector>

#include "content/hazards/ArtKit.h"
#include "content/hazards/HazardPalette.h"

namespace content::hazards {
namespace {

using engine::Color;
using engine::Shape;
using engine::ShapeBuilder;
using engine::Vec2;
namespace colours = content::palette::hazards;

constexpr float R = kBadgeRadius;
const Color kInk = colours::glyphDark;
const Color kWhite = colours::glyphLight;

// Each kind has a case and there is no default, so a compiler that warns about unhandled enum
// values can point out a new kind. The last return covers values outside the enum.
Color colourOf(BoostKind kind) {
  switch (kind) {
    case BoostKind::Shield: return colours::shield;
    case BoostKind::Magnet: return colours::magnet;
    case BoostKind::BandAid: return colours::bandAid;
    case BoostKind::SpeedRun: return colours::speedRun;
    case BoostKind::DoubleScore: return colours::doubleScore;
    case BoostKind::DoubleJump: return colours::doubleJump;
    case BoostKind::ExtraLife: return colours::extraLife;
    case BoostKind::FullHealth: return colours::fullHealth;
    case BoostKind::MysteryBox: return colours::mysteryBox;
    case BoostKind::Points: return colours::points;
  }
  return colours::points;
}

// With t = 0 the colour comes back unchanged, and with t = 1 it becomes the light glyph colour;
// darker does the same toward the dark one.
Color lighter(Color c, float t) { return Color::lerp(c, kWhite, t); }
Color darker(Color c, float t) { return Color::lerp(c, colours::glyphDark, t); }

/// A round badge: dark rim, the kind's colour shading lighter to the top, a glossy highlight.
void roundBadge(ShapeBuilder& b, Color c) {
  // This faint disc reaches 1.3 * 0.6 = 0.78, beyond the rim at 0.65, so a glow shows around the
  // badge. The rim itself is the 0.05 that the next disc leaves uncovered.
  b.circle(R * 1.3f, {}, c.withAlpha(0.18f));
  b.circle(R + 0.05f, {}, darker(c, 0.55f));
  b.circle(R, {}, c).gradient(darker(c, 0.2f), lighter(c, 0.25f));
  // The inner disc's gradient runs opposite to the one beneath it, which makes its edge visible
  // although both use the same colour.
  b.circle(R * 0.84f, {}, c).gradient(lighter(c, 0.1f), darker(c, 0.1f));
}

// Called last for round badges and for the box, so the highlight lies over the glyph as well.
void gloss(ShapeBuilder& b) { b.ellipse(R * 0.42f, R * 0.2f, {-R * 0.28f, R * 0.55f}, kWhite.withAlpha(0.35f)); }

void shieldGlyph(ShapeBuilder& b) {
  const float s = R * 0.62f;
  std::vector<Vec2> outline{{0.0f, s}, {s * 0.8f, s * 0.7f}, {s * 0.72f, -s * 0.1f}, {0.0f, -s},
                            {-s * 0.72f, -s * 0.1f}, {-s * 0.8f, s * 0.7f}};
  b.polygon(std::span<const Vec2>(outline), kWhite);
  // The tint covers only the right half, from x = 0 to 0.62 s, and stops short of the outline,
  // which gives a two-tone face with a white border. The cross is added afterwards so that it lies
  // over both halves.
  b.polygon({{0.0f, s * 0.8f}, {s * 0.62f, s * 0.56f}, {s * 0.56f, -s * 0.06f}, {0.0f, -s * 0.78f}},
            lighter(colours::shield, 0.55f));
  b.rect(s * 0.16f, s * 1.2f, {0.0f, 0.0f}, colours::shield);
  b.rect(s * 1.05f, s * 0.16f, {0.0f, s * 0.2f}, colours::shield);
}

void magnetGlyph(ShapeBuilder& b) {
  // A horseshoe: a thick arc open at the bottom, with steel poles.
  std::vector<Vec2> arc;
  const float outer = R * 0.58f, inner = R * 0.3f;
  const Vec2 c{0.0f, R * 0.08f};
  // Seventeen points, 11.25 degrees apart, run from the right over the top to the left. The two
  // points after the loop go down the left leg and across its foot.
  for (int i = 0; i <= 16; ++i) {
    const float a = (0.0f + 180.0f * static_cast<float>(i) / 16.0f) * engine::kDegToRad;
    arc.push_back(c + Vec2{std::cos(a), std::sin(a)} * outer);
  }
  arc.push_back({-outer, -R * 0.42f});
  arc.push_back({-inner, -R * 0.42f});
  // The inner arc has to run backwards, from 180 degrees to 0, because the path is now on the
  // left. Running it forwards would make the outline cross itself.
  for (int i = 16; i >= 0; --i) {
    const float a = (180.0f * static_cast<float>(i) / 16.0f) * engine::kDegToRad;
    arc.push_back(c + Vec2{std::cos(a), std::sin(a)} * inner);
  }
  arc.push_back({inner, -R * 0.42f});
  arc.push_back({outer, -R * 0.42f});
  b.polygon(std::span<const Vec2>(art::moved(arc, {0.0f, -0.03f})), darker(colours::magnet, 0.5f));
  b.polygon(std::span<const Vec2>(arc), kWhite);
  // A pole is as wide as a leg, 0.348 - 0.18 = 0.168, and centred midway between the radii at
  // 0.264. It spans y from -0.264 to -0.144 and so covers the leg's end at -0.252.
  const float pole = outer - inner;
  b.rect(pole, R * 0.2f, {-(outer + inner) * 0.5f, -R * 0.34f}, colours::steelLight);
  b.rect(pole, R * 0.2f, {(outer + inner) * 0.5f, -R * 0.34f}, colours::steelLight);
}

void bandAidGlyph(ShapeBuilder& b) {
  const Color strip = Color::hex(0xffe2c6);
  const Color pad = Color::hex(0xe9b48c);
  // The plaster is drawn level in a builder of its own and then added to the badge turned by 45
  // degrees, so its parts need no slanted coordinates. The cross goes straight into `b` and stays
  // upright.
  ShapeBuilder g;
  g.roundedRect(R * 1.5f, R * 0.52f, R * 0.26f, {0.0f, -0.02f}, darker(colours::bandAid, 0.45f));
  g.roundedRect(R * 1.46f, R * 0.48f, R * 0.24f, {}, strip);
  g.roundedRect(R * 0.5f, R * 0.4f, R * 0.08f, {}, pad);
  // Eight small holes, four on each side of the pad. The inner ones at 0.33 R clear the pad, whose
  // half width is 0.25 R.
  for (float x : {-0.45f, -0.33f, 0.33f, 0.45f})
    for (float y : {-0.08f, 0.08f}) g.circle(R * 0.035f, {R * x, R * y}, pad);
  b.add(g.build(), {}, 45.0f);
  // A small red cross says "heals".
  b.rect(R * 0.1f, R * 0.3f, {R * 0.42f, R * 0.42f}, colours::danger);
  b.rect(R * 0.3f, R * 0.1f, {R * 0.42f, R * 0.42f}, colours::danger);
}

void speedGlyph(ShapeBuilder& b) {
  const float s = R * 0.7f;
  // The points go once around the bolt; the level edges at -0.05 s and 0.12 s form the zigzag.
  // Reordering them would break the outline.
  std::vector<Vec2> bolt{{s * 0.15f, s}, {-s * 0.5f, -s * 0.05f}, {-s * 0.02f, -s * 0.05f},
                         {-s * 0.22f, -s},  {s * 0.52f, s * 0.12f},  {s * 0.05f, s * 0.12f}};
  b.polygon(std::span<const Vec2>(art::moved(bolt, {0.03f, -0.03f})), darker(colours::speedRun, 0.5f));
  b.polygon(std::span<const Vec2>(bolt), kWhite);
  // Speed lines trailing behind.
  for (int i = 0; i < 3; ++i)
    b.roundedRect(R * 0.28f, R * 0.07f, R * 0.035f, {-R * 0.6f, R * (0.25f - 0.25f * static_cast<float>(i))},
                  kWhite.withAlpha(0.7f));
}

// `w` is half the width, and `thick` is measured straight up, not across the arm: the upper edge
// is the lower edge raised by it. The lower edge peaks at 0.4 w above `at` and ends 0.6 w below.
void chevron(ShapeBuilder& b, Vec2 at, float w, float thick, Color c) {
  b.polygon({{at.x - w, at.y - w * 0.6f}, {at.x, at.y + w * 0.4f}, {at.x + w, at.y - w * 0.6f},
             {at.x + w, at.y - w * 0.6f + thick}, {at.x, at.y + w * 0.4f + thick}, {at.x - w, at.y - w * 0.6f + thick}},
            c);
}

void doubleJumpGlyph(ShapeBuilder& b) {
  // The centres are 0.4 R = 0.24 apart and each arm is 0.132 thick, so a gap of 0.108 stays
  // between the two. A larger thickness would close it.
  chevron(b, {0.0f, -R * 0.28f}, R * 0.46f, R * 0.22f, kWhite.withAlpha(0.7f));
  chevron(b, {0.0f, R * 0.12f}, R * 0.46f, R * 0.22f, kWhite);
}

// Samples a closed heart curve at 40 points without repeating the first. Dividing by 16 makes `s`
// the half width. The height is not centred on `at`: the notch at i = 0 lies 5/16 s above it and
// the point at i = 20 lies 17/16 s below.
std::vector<Vec2> heart(float s, Vec2 at) {
  std::vector<Vec2> out;
  for (int i = 0; i < 40; ++i) {
    const float t = 2.0f * engine::kPi * static_cast<float>(i) / 40.0f;
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    out.push_back({at.x + x * s / 16.0f, at.y + y * s / 16.0f});
  }
  return out;
}

void fullHealthGlyph(ShapeBuilder& b) {
  b.polygon(std::span<const Vec2>(heart(R * 0.62f, {0.0f, -0.04f})), darker(colours::fullHealth, 0.5f));
  b.polygon(std::span<const Vec2>(heart(R * 0.62f, {0.0f, 0.0f})), kWhite);
  b.rect(R * 0.14f, R * 0.46f, {0.0f, 0.0f}, colours::fullHealth);
  b.rect(R * 0.46f, R * 0.14f, {0.0f, 0.0f}, colours::fullHealth);
}

// The label is not part of this shape. badgeLabel supplies the text and makeBoost sets it a little
// below the centre, so the heart has to stay in the upper half.
void extraLifeGlyph(ShapeBuilder& b) {
  // A small heart over the "1UP" label.
  b.polygon(std::span<const Vec2>(heart(R * 0.3f, {0.0f, R * 0.42f})), kWhite);
}

void pointsGlyph(ShapeBuilder& b) {
  auto s = art::star(5, R * 0.55f, R * 0.24f, 90.0f);
  b.polygon(std::span<const Vec2>(art::moved(s, {0.02f, -0.03f})), darker(colours::points, 0.45f));
  b.polygon(std::span<const Vec2>(s), kWhite);
}

std::shared_ptr<const Shape> mysteryBoxArt() {
  const Color c = colours::mysteryBox;
  ShapeBuilder b;
  b.roundedRect(R * 2.3f, R * 2.3f, R * 0.3f, {}, colours::warning.withAlpha(0.18f));
  b.roundedRect(R * 1.8f, R * 1.8f, R * 0.22f, {}, darker(c, 0.5f));
  b.roundedRect(R * 1.68f, R * 1.68f, R * 0.18f, {}, c).gradient(darker(c, 0.15f), lighter(c, 0.2f));
  // Gold corner studs and a band, like a treasure box.
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) b.circle(R * 0.1f, {x * R * 0.66f, y * R * 0.66f}, colours::warning);
  // Added after the studs, so the panel overlaps their inner edges.
  b.roundedRect(R * 1.3f, R * 1.3f, R * 0.14f, {}, lighter(c, 0.08f));
  gloss(b);
  return b.share();
}

}  // namespace

// These strings name both the boost's template and, with "(Clone)" added, its carrier child in
// makeBoost, so changing one changes what the pick-up behaviour sees.
const char* boostName(BoostKind kind) {
  switch (kind) {
    case BoostKind::Shield: return "shield";
    case BoostKind::Magnet: return "magnet";
    case BoostKind::BandAid: return "BandAid";
    case BoostKind::SpeedRun: return "SpeedRun";
    case BoostKind::DoubleScore: return "x2power";
    case BoostKind::DoubleJump: return "doublejump";
    case BoostKind::ExtraLife: return "collectable";
    case BoostKind::FullHealth: return "life";
    case BoostKind::MysteryBox: return "mysteryBox";
    case BoostKind::Points: return "score";
  }
  return "score";
}

// Built once and shared by the dots. A gradient in the chain applies to the circle just before it,
// so the order of the calls matters.
std::shared_ptr<const Shape> dotCoreArt() {
  static const auto art = ShapeBuilder()
                              .circle(kDotRadius * 1.08f, {}, colours::dotGlow)
                              .circle(kDotRadius, {}, colours::dotBody)
                              .gradient(Color::lerp(colours::dotBody, colours::glyphDark, 0.2f), colours::dotBody)
                              .circle(kDotRadius * 0.6f, {0.0f, kDotRadius * 0.08f}, Color::lerp(colours::dotBody, colours::dotCore, 0.6f))
                              .circle(kDotRadius * 0.3f, {-kDotRadius * 0.12f, kDotRadius * 0.2f}, colours::dotCore)
                              .share();
  return art;
}

std::shared_ptr<const Shape> dotHaloArt() {
  static const auto art = ShapeBuilder()
                              .circle(kDotRadius * 2.1f, {}, colours::dotHalo)
                              .circle(kDotRadius * 1.55f, {}, colours::dotGlow.withAlpha(0.2f))
                              .share();
  return art;
}

std::shared_ptr<const Shape> badgeArt(BoostKind kind) {
  // The box must leave before roundBadge, or it would get a disc behind it. Its case in the switch
  // below only completes the list of kinds.
  if (kind == BoostKind::MysteryBox) return mysteryBoxArt();
  ShapeBuilder b;
  roundBadge(b, colourOf(kind));
  switch (kind) {
    case BoostKind::Shield: shieldGlyph(b); break;
    case BoostKind::Magnet: magnetGlyph(b); break;
    case BoostKind::BandAid: bandAidGlyph(b); break;
    case BoostKind::SpeedRun: speedGlyph(b); break;
    case BoostKind::DoubleJump: doubleJumpGlyph(b); break;
    case BoostKind::ExtraLife: extraLifeGlyph(b); break;
    case BoostKind::FullHealth: fullHealthGlyph(b); break;
    case BoostKind::Points: pointsGlyph(b); break;
    case BoostKind::DoubleScore:
    case BoostKind::MysteryBox: break;  // labelled
  }
  gloss(b);
  return b.share();
}

// An empty result tells makeBoost to create no text object.
std::string badgeLabel(BoostKind kind) {
  switch (kind) {
    case BoostKind::DoubleScore: return "x2";
    case BoostKind::ExtraLife: return "1UP";
    case BoostKind::MysteryBox: return "?";
    default: return "";
  }
}

}  // namespace content::hazards
