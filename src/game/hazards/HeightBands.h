#pragma once
// A few height bands (closed intervals) and the redraw that the pick-up height picker uses to
// land a random height inside one of them.
#include <functional>
#include <initializer_list>
#include <vector>

class HeightBands {
 public:
  struct Band {
    float from;
    float to;
  };

  HeightBands(std::initializer_list<Band> bands) : bands_(bands) {}

  /// Whether `height` lies in some band, ends included.
  bool contains(float height) const;

  /// `first` when it lies in a band, else fresh draws until one does. A band squeezed to a point
  /// (an obstacle or base that covers the whole line) is never met by a draw, so after a bounded
  /// number of tries the middle of the widest band is taken instead of drawing for ever.
  float redrawUntilInside(float first, const std::function<float()>& redraw) const;

  static constexpr int kMaxDraws = 1000;

 private:
  const Band& widest() const;

  std::vector<Band> bands_;
};
