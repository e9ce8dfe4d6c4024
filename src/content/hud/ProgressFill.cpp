/*
 * Copies the scroll bar's value to the fill on drawn frames.
 */
#include "content/hud/ProgressFill.h"

#include "content/DrawnFrame.h"

namespace content {

void ProgressFill::update() {
  if (bar && fill && frameIsDrawn()) fill->setFillAmount(bar->value());
}

}  // namespace content
