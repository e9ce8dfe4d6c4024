#pragma once
// Which way the value of a slider or scroll bar grows, and the axis arithmetic both share.
#include "engine/core/Math.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

namespace slide {
/// 0 for a horizontal direction, 1 for a vertical one.
inline int axis(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
inline bool reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }
inline float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void setAlong(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline float rectStart(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
inline float rectLength(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace slide

}  // namespace engine
