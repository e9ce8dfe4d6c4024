/*
 * Measures wall time from a mark taken once at start-up, and reads CPU time from the system for
 * the calling thread.
 */
#include "engine/core/ProcessClock.h"

#include <time.h>

#include <chrono>

namespace engine {
namespace {

// Constant-initialised, so no later static initialiser overwrites the mark.
std::chrono::steady_clock::time_point g_processStart;

// Priority 101 runs before every ordinary static constructor of the program.
__attribute__((constructor(101))) void markProcessStart() { g_processStart = std::chrono::steady_clock::now(); }

}  // namespace

double millisecondsSinceProcessStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart).count();
}

double threadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // 2 s and 500000000 ns give 2500 ms.
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace engine
