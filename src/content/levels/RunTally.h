#pragma once
// What a run has come to, across the scenes of one launch: deaths, the miles run by every life
// before the current one, and the best single life. The headless run report reads it.
namespace content::run_tally {

/// A life ended at `distance` miles after starting at `from`.
void lifeEnded(float from, float distance);
int deaths();
/// Miles of the lives that ended, and the best of them.
float milesBanked();
float bestLife();

}  // namespace content::run_tally
