#include "content/hud/ProgressFill.h"

namespace content {

void ProgressFill::update() {
  if (bar && fill) fill->setFillAmount(bar->value());
}

}  // namespace content
