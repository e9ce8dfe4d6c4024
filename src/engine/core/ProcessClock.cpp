#include "engine/core/ProcessClock.h"

#include <chrono>

namespace engine {
namespace {

std::chrono::steady_clock::time_point g_processStart;

// Priority 101 runs before every ordinary static constructor of the program.
__attribute__((constructor(101))) void markProcessStart() { g_processStart = std::chrono::steady_clock::now(); }

}  // namespace

double millisecondsSinceProcessStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart).count();
}

}  // namespace engine
