/*
 * Draws scenery silhouettes by adding polygons, rectangles, circles and ellipses to the caller's
 * ShapeBuilder. The tile-wide functions work from -width/2 to width/2, usually over a flat band or
 * shared end height that carries on into the next tile. Variation comes from the caller's Dice,
 * which moves on with each draw, so adding, dropping or reordering a draw changes all that is
 * drawn after it from the same Dice. The functions keep no state of their own.
 */
#include "content/world/BackdropArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/world/PropArt.h"

namespace content::world::art {

using engine::Color;
using engine::ShapeBuilder;
using engine::Vec2;

void range(ShapeBuilder& b, float width, float base, float low, float high, int peaks, Color colour, Color shadeColour,
           bool cap, Color capColour, Dice& dice) {
  const float left = -width * 0.5f;
  // Each peak has a slot of this width. Its points stay between 0.35 - 0.22 = 0.13 and 0.65 + 0.25
  // = 0.9 of the slot, so x grows along the outline and it cannot fold back on itself.
  const float step = width / static_cast<float>(peaks);
  std::vector<Vec2> outline{{left, base}};
  std::vector<Vec2> tops;
  // Both ends sit at the same height, so neighbouring tiles join.
  outline.push_back({left, base + low});
  for (int i = 0; i < peaks; ++i) {
    const float x = left + step * (static_cast<float>(i) + dice.range(0.35f, 0.65f));
    // The lowest third of the span is left out so that no peak is a mere bump: with low 1.6 and
    // high 4.8, peaks rise 2.72 to 4.8 above base.
    const float y = base + dice.range(low + (high - low) * 0.35f, high);
    // Shoulders are a share of this peak's own height, so the dips between peaks may fall below
    // base + low; only the tile's two ends are held at it.
    outline.push_back({x - step * 0.22f, base + (y - base) * dice.range(0.55f, 0.8f)});
    outline.push_back({x, y});
    tops.push_back({x, y});
    outline.push_back({x + step * 0.25f, base + (y - base) * dice.range(0.5f, 0.75f)});
  }
  outline.push_back({-left, base + low});
  outline.push_back({-left, base});
  b.polygon(outline, colour);
  // Flanks and caps wait until the whole outline has been added, which is why the tops were
  // collected. Both scale with the peak's height h.
  for (const Vec2& t : tops) {
    // The shaded flank and, on tall peaks, the cap.
    const float h = t.y - base;
    b.polygon({{t.x, t.y}, {t.x + h * 0.55f, base + h * 0.25f}, {t.x + h * 0.05f, base + h * 0.2f}}, shadeColour);
    // For low 1.6 and high 4.8 the limit is 3.2 * 0.6 + 1.6 = 3.52, so only peaks higher than that
    // get a cap.
    if (cap && h > (high - low) * 0.6f + low)
      b.polygon({{t.x, t.y}, {t.x + h * 0.16f, t.y - h * 0.22f}, {t.x + h * 0.03f, t.y - h * 0.17f},
                 {t.x - h * 0.06f, t.y - h * 0.24f}, {t.x - h * 0.15f, t.y - h * 0.2f}},
                capColour);
  }
}

void hills(ShapeBuilder& b, float width, float base, float height, int count, Color colour, Dice& dice) {
  const float step = width / static_cast<float>(count);
  b.rect(width, height * 0.5f, {0.0f, base + height * 0.25f}, colour);
  for (int i = 0; i < count; ++i) {
    const float x = -width * 0.5f + step * (static_cast<float>(i) + 0.5f);
    // More than half a step, so neighbouring hills overlap. The end hills can reach 0.8 - 0.5 =
    // 0.3 of a step past the tile's edge.
    const float r = step * dice.range(0.55f, 0.8f);
    b.ellipse(r, height * dice.range(0.7f, 1.0f), {x, base + height * 0.3f}, colour);
  }
  // Clip nothing: the ends meet the neighbour at the flat band's height.
}

void mesas(ShapeBuilder& b, float width, float base, float height, Color body, Color bandColour, Color cap, Dice& dice) {
  float x = -width * 0.5f;
  // This low band fills the gaps between mesas, so the row has no holes at its foot.
  b.rect(width, height * 0.25f, {0.0f, base + height * 0.125f}, body);
  // Stopping 1.0 short of the edge keeps the last mesa, cut off at the edge by x1, wider than 1.0.
  // The bands below subtract up to 0.6 from that width and so stay positive.
  while (x < width * 0.5f - 1.0f) {
    const float w = dice.range(1.5f, 3.5f);
    const float h = height * dice.range(0.45f, 1.0f);
    const float x1 = std::min(x + w, width * 0.5f);
    b.polygon({{x, base}, {x1, base}, {x1 - 0.3f, base + h}, {x + 0.3f, base + h}}, body);
    b.rect(x1 - x - 0.6f, h * 0.07f, {(x + x1) * 0.5f, base + h * 0.62f}, bandColour);
    b.rect(x1 - x - 0.5f, h * 0.05f, {(x + x1) * 0.5f, base + h * 0.3f}, bandColour);
    // The centre at 0.975 h and the thickness of 0.05 h put the strip's upper edge at h, and its
    // width equals the top edge, which is 0.3 narrower on each side.
    b.rect(x1 - x - 0.6f, h * 0.05f, {(x + x1) * 0.5f, base + h * 0.975f}, cap);
    x = x1 + dice.range(0.6f, 2.0f);
  }
}

void treeLine(ShapeBuilder& b, float width, float base, float height, Color colour, bool pines, Dice& dice) {
  b.rect(width, height * 0.3f, {0.0f, base + height * 0.15f}, colour);
  for (float x = -width * 0.5f + 0.2f; x < width * 0.5f - 0.2f; x += dice.range(0.35f, 0.75f)) {
    const float h = height * dice.range(0.6f, 1.0f);
    if (pines) {
      const float w = h * 0.22f;
      // The foot at 0.2 h lies inside the band, which is 0.3 of height tall, so pines need no
      // trunk.
      b.polygon({{x - w, base + h * 0.2f}, {x + w, base + h * 0.2f}, {x, base + h}}, colour);
    } else {
      // The crown spans 0.35 h to 0.95 h and the trunk reaches up to 0.5 h, so the two overlap.
      b.circle(h * 0.3f, {x, base + h * 0.65f}, colour);
      b.rect(h * 0.06f, h * 0.5f, {x, base + h * 0.25f}, colour);
    }
  }
}

void skyline(ShapeBuilder& b, float width, float base, float height, Color body, Color chimney, Color light, Color smoke,
             Dice& dice) {
  float x = -width * 0.5f;
  b.rect(width, height * 0.2f, {0.0f, base + height * 0.1f}, body);
  // A hall is always wider than 0.8, so the chimney's range from x + 0.2 to x1 - 0.2 is never
  // empty or reversed.
  while (x < width * 0.5f - 0.8f) {
    const float w = dice.range(0.9f, 2.4f);
    const float h = height * dice.range(0.3f, 0.7f);
    const float x1 = std::min(x + w, width * 0.5f);
    b.rect(x1 - x, h, {(x + x1) * 0.5f, base + h * 0.5f}, body);
    if (dice.chance(0.5f)) {
      // A sawtooth roof.
      for (float r = x; r < x1 - 0.3f; r += 0.4f)
        b.polygon({{r, base + h}, {r + 0.4f, base + h}, {r + 0.4f, base + h + 0.25f}}, body);
    }
    if (dice.chance(0.6f)) {
      const float cx = dice.range(x + 0.2f, x1 - 0.2f);
      // At least 0.8 of height, while a hall reaches at most 0.7, so the chimney clears the flat
      // roof. Its four smoke puffs grow from 0.18 to 0.48 and fade from alpha 0.45 to 0.21 as they
      // drift right and up.
      const float ch = height * dice.range(0.8f, 1.2f);
      b.rect(0.22f, ch, {cx, base + ch * 0.5f}, chimney);
      b.rect(0.26f, 0.08f, {cx, base + ch * 0.85f}, light.withAlpha(0.6f));
      // Smoke.
      for (int i = 0; i < 4; ++i)
        b.circle(0.18f + 0.1f * static_cast<float>(i), {cx + 0.25f * static_cast<float>(i), base + ch + 0.2f + 0.25f * static_cast<float>(i)},
                 smoke.withAlpha(0.45f - 0.08f * static_cast<float>(i)));
    }
    // Lit windows.
    for (float wx = x + 0.25f; wx < x1 - 0.2f; wx += 0.35f)
      if (dice.chance(0.35f)) b.rect(0.12f, 0.1f, {wx, base + h * dice.range(0.3f, 0.8f)}, light.withAlpha(0.75f));
    x = x1 + dice.range(0.1f, 0.8f);
  }
}

void cloud(ShapeBuilder& b, float x, float y, float scale, Color colour) {
  // The ellipse is the widest part, so a cloud reaches exactly scale to either side of x; the
  // three puffs on top stay within that.
  b.ellipse(1.0f * scale, 0.32f * scale, {x, y}, colour);
  b.circle(0.42f * scale, {x - 0.35f * scale, y + 0.18f * scale}, colour);
  b.circle(0.55f * scale, {x + 0.15f * scale, y + 0.28f * scale}, colour);
  b.circle(0.32f * scale, {x + 0.62f * scale, y + 0.1f * scale}, colour);
}

void fogBank(ShapeBuilder& b, float width, float y, float height, Color colour, Dice& dice) {
  // The corner radius is half the bar's height, which makes its ends fully round. The puffs start
  // within 0.4 of the width and can stick out up to 1.6 further.
  b.roundedRect(width * 0.8f, height * 0.5f, height * 0.25f, {0.0f, y}, colour);
  for (float x = -width * 0.4f; x < width * 0.4f; x += dice.range(0.8f, 1.5f))
    b.ellipse(dice.range(0.9f, 1.6f), height * dice.range(0.35f, 0.6f), {x, y + height * dice.range(-0.1f, 0.25f)}, colour);
}

void caveWall(ShapeBuilder& b, float width, float base, float height, Color colour, Color light, Dice& dice) {
  for (float x = -width * 0.5f; x < width * 0.5f - 0.3f; x += dice.range(0.8f, 1.8f)) {
    const float w = dice.range(0.5f, 1.1f);
    const float h = height * dice.range(0.4f, 0.9f);
    const float x1 = std::min(x + w, width * 0.5f);
    // The left top corner is 5 percent higher than the right. The tallest columns reach 0.9 * 1.05
    // = 0.945 of height and so run into the vault band, which begins at 0.875.
    b.polygon({{x, base}, {x1, base}, {x1 - w * 0.25f, base + h}, {x + w * 0.3f, base + h * 1.05f}}, colour);
    // Teeth hanging from the vault above.
    const float t = dice.range(0.3f, 0.9f);
    b.polygon({{x, base + height}, {x1, base + height}, {(x + x1) * 0.5f, base + height - t}}, colour);
    if (dice.chance(0.4f)) b.circle(0.05f, {(x + x1) * 0.5f, base + h * 0.5f}, light);
  }
  b.rect(width, height * 0.15f, {0.0f, base + height * 0.95f}, colour);
}

}  // namespace content::world::art
