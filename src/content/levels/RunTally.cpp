/*
 * Keeps the totals in file-level variables, so they outlast scene loads; lifeEnded alone changes
 * them.
 */
#include "content/levels/RunTally.h"

#include <algorithm>

namespace content::run_tally {
namespace {
int g_deaths = 0;
float g_banked = 0.0f;
float g_best = 0.0f;
}  // namespace

void lifeEnded(float from, float distance) {
  // A distance short of the start counts as zero miles, but still as a death.
  const float run = std::max(0.0f, distance - from);
  ++g_deaths;
  g_banked += run;
  g_best = std::max(g_best, run);
}

int deaths() { return g_deaths; }
float milesBanked() { return g_banked; }
float bestLife() { return g_best; }

}  // namespace content::run_tally
