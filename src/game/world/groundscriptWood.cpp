/*
 * Lays one piece per selector object and leaves its place in the cliff sequence in the static
 * stat, where the next selector picks it up.
 */
#include "game/world/groundscriptWood.h"

#include "engine/core/Engine.h"
#include "game/run/mainfile.h"
#include "game/world/WorldStream.h"

void groundscriptWood::layNext() {
  switch (stat) {
    case 0:
      if (worldstream::roll() >= 61) {
        worldstream::lay(cliff1[worldstream::pick(6)], gameObject());
        stat = 1;
        holdLevel(true);
      } else {
        worldstream::lay(orgrnd[worldstream::pick(6)], gameObject());
      }
      break;
    case 1:
      worldstream::lay(cliffcon, gameObject());
      stat = 2;
      break;
    case 2:
      worldstream::lay(cliff2[worldstream::pick(6)], gameObject());
      stat = 0;
      holdLevel(false);
      break;
    // An unknown state lays nothing; it resets the sequence and still uses up this selector.
    default:
      stat = 0;
      break;
  }
  engine::destroy(gameObject());
}
