#include "content/hud/OverlayShades.h"

#include <algorithm>

namespace content {

void OverlayShades::update() {
  if (!rim) return;
  const float alpha = rim->color().a;
  for (Shade& shade : shades)
    if (shade.image) shade.image->setAlpha(alpha * shade.share);
  // The whole vignette fades in only as health runs low: none above about 70, strong near 0.
  if (group) group->setAlpha(std::clamp((alpha - kUnseenBelow) * kRise, 0.0f, maxOpacity));
}

}  // namespace content
