#include "engine/render/Triangulate.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Inside or on the edge of the counter-clockwise triangle abc.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  constexpr float kEps = -1e-7f;
  return cross(a, b, p) >= kEps && cross(b, c, p) >= kEps && cross(c, a, p) >= kEps;
}

class EarClipper {
 public:
  EarClipper(std::span<const Vec2> outline, std::vector<std::uint16_t>& out) : pts_(outline), out_(out) {
    ring_.resize(outline.size());
    std::iota(ring_.begin(), ring_.end(), std::uint16_t{0});
    dropRepeats();
    if (signedArea2(outline) < 0.0f) reverse_ = true;
  }

  void run() {
    // Each pass over the ring clips at most one ear; a ring that yields none (rounding on
    // nearly straight runs) drops its flattest corner, so the loop always ends.
    std::size_t guard = ring_.size() * ring_.size() + 8;
    std::size_t i = 0;
    while (ring_.size() >= 3 && guard-- > 0) {
      if (ring_.size() == 3) {
        emit(0, 1, 2);
        return;
      }
      bool clipped = false;
      for (std::size_t tries = 0; tries < ring_.size(); ++tries, ++i) {
        std::size_t k = i % ring_.size();
        if (isEar(k)) {
          clip(k);
          clipped = true;
          break;
        }
      }
      if (!clipped) dropFlattest();
    }
  }

 private:
  Vec2 at(std::size_t k) const { return pts_[ring_[k % ring_.size()]]; }
  std::size_t prev(std::size_t k) const { return (k + ring_.size() - 1) % ring_.size(); }
  std::size_t next(std::size_t k) const { return (k + 1) % ring_.size(); }
  float turn(std::size_t k) const {
    float c = cross(at(prev(k)), at(k), at(next(k)));
    return reverse_ ? -c : c;
  }

  void dropRepeats() {
    std::vector<std::uint16_t> kept;
    for (std::uint16_t idx : ring_) {
      if (!kept.empty() && pts_[kept.back()] == pts_[idx]) continue;
      kept.push_back(idx);
    }
    while (kept.size() > 1 && pts_[kept.front()] == pts_[kept.back()]) kept.pop_back();
    ring_ = std::move(kept);
  }

  bool isEar(std::size_t k) const {
    if (turn(k) <= 0.0f) return false;  // reflex or straight corner
    Vec2 a = at(prev(k)), b = at(k), c = at(next(k));
    if (reverse_) std::swap(a, c);
    for (std::size_t j = 0; j < ring_.size(); ++j) {
      if (j == k || j == prev(k) || j == next(k)) continue;
      Vec2 p = at(j);
      if (p == a || p == b || p == c) continue;
      if (turn(j) <= 0.0f && inTriangle(p, a, b, c)) return false;
    }
    return true;
  }

  void emit(std::size_t a, std::size_t b, std::size_t c) {
    if (reverse_) std::swap(a, c);
    out_.push_back(ring_[a]);
    out_.push_back(ring_[b]);
    out_.push_back(ring_[c]);
  }

  void clip(std::size_t k) {
    emit(prev(k), k, next(k));
    ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(k));
  }

  void dropFlattest() {
    std::size_t best = 0;
    float bestTurn = std::fabs(turn(0));
    for (std::size_t k = 1; k < ring_.size(); ++k) {
      if (float t = std::fabs(turn(k)); t < bestTurn) {
        bestTurn = t;
        best = k;
      }
    }
    // A truly straight corner adds no area; anything else is kept as a sliver triangle so no
    // part of the outline goes missing.
    if (bestTurn > 0.0f && turn(best) > 0.0f) emit(prev(best), best, next(best));
    ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(best));
  }

  std::span<const Vec2> pts_;
  std::vector<std::uint16_t>& out_;
  std::vector<std::uint16_t> ring_;
  bool reverse_ = false;
};

/// The outline's points without repeats in a row (the last against the first included).
std::vector<std::uint16_t> distinctRing(std::span<const Vec2> pts) {
  std::vector<std::uint16_t> ring;
  ring.reserve(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i)
    if (ring.empty() || !(pts[ring.back()] == pts[i])) ring.push_back(static_cast<std::uint16_t>(i));
  while (ring.size() > 1 && pts[ring.front()] == pts[ring.back()]) ring.pop_back();
  return ring;
}

/// Counts the sign changes of one coordinate along the closed ring, zeros skipped.
int directionChanges(std::span<const Vec2> pts, const std::vector<std::uint16_t>& ring, bool useX) {
  int changes = 0, last = 0, first = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const std::size_t next = i + 1 == n ? 0 : i + 1;
    const Vec2 d = pts[ring[next]] - pts[ring[i]];
    const float v = useX ? d.x : d.y;
    const int sign = v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
    if (sign == 0) continue;
    if (last != 0 && sign != last) ++changes;
    if (first == 0) first = sign;
    last = sign;
  }
  if (last != 0 && first != 0 && last != first) ++changes;
  return changes;
}

/// Every corner turns the same way (or goes straight) and the outline goes round once: each
/// coordinate turns back at most twice.
bool isConvex(std::span<const Vec2> pts, const std::vector<std::uint16_t>& ring, float& winding) {
  winding = 0.0f;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const std::size_t prev = i == 0 ? n - 1 : i - 1, next = i + 1 == n ? 0 : i + 1;
    const float c = cross(pts[ring[prev]], pts[ring[i]], pts[ring[next]]);
    if (c == 0.0f) continue;
    if (winding != 0.0f && (c > 0.0f) != (winding > 0.0f)) return false;
    winding = c;
  }
  return winding != 0.0f && directionChanges(pts, ring, true) <= 2 && directionChanges(pts, ring, false) <= 2;
}

}  // namespace

float signedArea2(std::span<const Vec2> outline) {
  float sum = 0.0f;
  for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

std::vector<std::uint16_t> triangulate(std::span<const Vec2> outline) {
  std::vector<std::uint16_t> out;
  if (outline.size() < 3 || outline.size() > 0xffff) return out;
  out.reserve((outline.size() - 2) * 3);
  // A convex outline (ellipses, circles, boxes: most artwork) is a fan from its first point.
  const std::vector<std::uint16_t> ring = distinctRing(outline);
  float winding = 0.0f;
  if (ring.size() >= 3 && isConvex(outline, ring, winding)) {
    const Vec2 hub = outline[ring[0]];
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
      const std::uint16_t b = ring[i], c = ring[i + 1];
      if (cross(hub, outline[b], outline[c]) == 0.0f) continue;  // a sliver of no area
      out.insert(out.end(), {ring[0], winding > 0.0f ? b : c, winding > 0.0f ? c : b});
    }
    return out;
  }
  EarClipper(outline, out).run();
  return out;
}

}  // namespace engine
