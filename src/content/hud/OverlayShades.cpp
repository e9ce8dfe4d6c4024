#include "content/hud/OverlayShades.h"

#include <algorithm>

namespace content {

void OverlayShades::update() {
  if (!rim) return;
  const float alpha = rim->color().a;
  for (Shade& shade : shades)
    if (shade.image) shade.image->setAlpha(alpha * shade.share);
  // The whole vignette fades with the rim once more: faint while health is high, strong as it
  // runs out.
  if (group) group->setAlpha(std::min(alpha * 1.2f, maxOpacity));
}

}  // namespace content
