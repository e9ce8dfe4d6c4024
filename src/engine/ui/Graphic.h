#pragma once
// Base of the widgets that draw (Image, Text): a colour with alpha, whether presses can land on
// it, and a tint that buttons and sliders lay over the colour to show hover and press.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class WidgetPainter;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  /// Shorthand for the colour's alpha.
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }

  /// Presses hit this widget (and go to its handlers) when set; when clear they pass through.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target);

  /// Multiplied into the colour when drawn; set by the selectable that targets this graphic.
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }

  /// The colour drawn: colour x tint, alpha also x the groups' opacity.
  Color drawnColor(float groupAlpha) const;
  /// Counts the graphics switched on or off anywhere: lets a selectable tell that the graphic it
  /// falls back on may have changed.
  static std::uint64_t liveChanges() { return liveChanges_; }

  /// The widget's rect, or null on an object without one (then nothing is drawn).
  RectTransform* rectTransform() const;

  /// Draws the graphic in its own space; `painter` holds the map to the screen.
  virtual void draw(WidgetPainter& painter, const Rect& localRect) = 0;

 protected:
  explicit Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}
  /// A target came or went: the widget tree's version moves.
  void liveChanged(bool live) final;

 private:
  static inline std::uint64_t liveChanges_ = 0;
  Color color_;
  Color tint_{1, 1, 1, 1};
  bool raycastTarget_;
};

}  // namespace engine
