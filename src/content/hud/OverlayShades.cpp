#include "content/hud/OverlayShades.h"

#include <algorithm>

#include "content/DrawnFrame.h"

namespace content {

void OverlayShades::update() {
  if (!rim || !frameIsDrawn()) return;
  const float alpha = rim->color().a;
  for (Shade& shade : shades)
    if (shade.image) shade.image->setAlpha(alpha * shade.share);
  // The whole vignette fades in only as health runs low: none above 38, full near 0.
  const float rise = std::clamp((alpha - kUnseenBelow) / (1.0f - kUnseenBelow), 0.0f, 1.0f);
  if (group) group->setAlpha(rise * maxOpacity);
}

}  // namespace content
