/*
 * Tests heights against closed bands and replaces a miss by redrawing, within a bounded number of
 * tries.
 */
#include "game/hazards/HeightBands.h"

bool HeightBands::contains(float height) const {
  for (const Band& band : bands_)
    if (height >= band.from && height <= band.to) return true;
  return false;
}

float HeightBands::redrawUntilInside(float first, const std::function<float()>& redraw) const {
  float r = first;
  for (int draws = 1; !contains(r); ++draws) {
    // Has to come before widest(), which reads the front band and so needs at least one.
    if (bands_.empty()) return first;
    // `first` counts as draw one, so redraw() runs at most 999 times.
    if (draws >= kMaxDraws || widest().to - widest().from <= 0.0f) {
      const Band& band = widest();
      return (band.from + band.to) * 0.5f;
    }
    r = redraw();
  }
  return r;
}

const HeightBands::Band& HeightBands::widest() const {
  const Band* best = &bands_.front();
  for (const Band& band : bands_)
    if (band.to - band.from > best->to - best->from) best = &band;
  return *best;
}
