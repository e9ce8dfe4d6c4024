/*
 * Plain arithmetic on small values passed by copy, with no shared state. Interpolation does not
 * limit t, while the moveTowards functions stop exactly on the target. Rectangles include all
 * their edges, both for points and for overlap.
 */
#pragma once
// Small value types shared by every engine service: 2D vectors, colours and rectangles.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares floats exactly, so values reached by different arithmetic may differ in the last
  // bits.
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  Vec2 normalized() const {
    float l = length();
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector of almost no length gives zero instead of
    // a division by nearly nothing.
    return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  // t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  /// Moves `from` toward `to` by at most `maxStep` units.
  static Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float l = d.length();
    // From (0, 0) to (3, 4) a step of 1 gives (0.6, 0.8), and a step of 5 or more returns the
    // target itself, without rounding error. The second test keeps a tiny length out of the
    // division below, even when maxStep is zero or negative.
    if (l <= maxStep || l < 1e-9f) return to;
    return from + d / l * maxStep;
  }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// Linear colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  /// From a 0xRRGGBB value, as the artwork's palettes are written.
  static constexpr Color hex(unsigned rgb, float alpha = 1.0f) {
    // 0xFF8000 gives r = 1, g = 128/255 (about 0.502) and b = 0. Bits above the lowest 24 are
    // masked off, so alpha comes only from the argument.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color lerp(Color a, Color b, float t) {
    // The four channels are mixed independently, alpha included, and none is clamped: t outside
    // 0..1 can leave the 0..1 range.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

/// Axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so a point on the border shared by two adjoining rectangles is in both.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool overlaps(const Rect& o) const {
    // Touching is enough: x spans 0..1 and 1..2 overlap because 1 <= 1. The tests assume that
    // width and height are not negative.
    return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float moveTowards(float from, float to, float maxStep) {
  // Repeated calls settle on the target without overshooting: from 5 to 0 in steps of 2 gives 3,
  // 1, 0.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

}  // namespace engine
