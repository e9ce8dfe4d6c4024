/*
 * Lays one piece per selector object: the shared stat picks the piece and is moved on, then the
 * object destroys itself.
 */
#include "game/world/groundScriptSwamp.h"

#include "engine/core/Engine.h"
#include "game/run/mainfile.h"
#include "game/world/WorldStream.h"

void groundScriptSwamp::layNext() {
  switch (stat) {
    case 0:
      if (worldstream::roll() >= 66) {
        worldstream::lay(cliff1[worldstream::pick(6)], gameObject());
        stat = 1;
        holdLevel(true);
      } else {
        worldstream::lay(orgrnd[worldstream::pick(4)], gameObject());
      }
      break;
    case 1:
      worldstream::lay(cliffcon, gameObject());
      stat = worldstream::roll() >= 90 ? 3 : 2;
      break;
    case 2:
      worldstream::lay(cliff2[worldstream::pick(6)], gameObject());
      stat = 0;
      holdLevel(false);
      break;
    // Going back to 1 makes another connecting piece follow, so a lengthened run can pass through
    // 0, 1, 3, 1, 2, 0.
    case 3:
      worldstream::lay(cliffspace2, gameObject());
      stat = 1;
      break;
    default:
      stat = 0;
      break;
  }
  engine::destroy(gameObject());
}
