/*
 * Adds the autoplay player's CPU time per call to a sum that newFrame() zeroes.
 */
#include "app/host/TimedAutoplay.h"

#include "engine/core/ProcessClock.h"

namespace app {

void TimedAutoplay::frameBegin(engine::Engine& engine) {
  const double start = engine::threadCpuMilliseconds();
  player_.frameBegin(engine);
  frameCpuMs_ += engine::threadCpuMilliseconds() - start;
}

}  // namespace app
