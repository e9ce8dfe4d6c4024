/*
 * Runs a small state machine from a routine that start() launches, while fixedUpdate() advances
 * the distance that due() compares with a threshold. check() lays at most one piece per call, then
 * sets the next state; a covered line changes neither, so the same piece is due again next frame.
 */
#include "game/world/pipelineinit.h"

#include "engine/core/Random.h"
#include "game/run/mainfile.h"
#include "game/world/WorldStream.h"

void pipelineinit::start() {
  dist = 0.0f;
  stat = 0;
  tempdist = 1.0f;
  mainscript.reset(worldstream::controllerOnCamera());
  startRoutine(setUpdate());
}

void pipelineinit::fixedUpdate() { dist += counterStep; }

engine::Routine pipelineinit::setUpdate() {
  co_await engine::NextFrame{};  // idle for the first frame
  for (;;) {
    check();
    co_await engine::NextFrame{};
  }
}

bool pipelineinit::due() const {
  mainfile* running = mainfile::MainFile.get();
  if (running && running->levelpassed) return false;
  return dist > tempdist || stat != 0;
}

void pipelineinit::check() {
  if (!due()) return;
  if (worldstream::lineCovered(gameObject(), endI.get(), worldstream::secondBaseLayer, cover_)) return;
  switch (stat) {
    case 0:
      worldstream::lay(begobj[worldstream::pick(4)], gameObject());
      stat = 1;
      holdLevel(true);
      // dist keeps counting while pieces are laid, so a long pipeline uses up part of this raise
      // and of the one at its end.
      tempdist += engine::Random::range(0.6f, 1.4f);
      break;
    case 1:
      worldstream::lay(contobj[worldstream::pick(4)], gameObject());
      stat = worldstream::roll() >= 61 ? 5 : 1;
      break;
    case 5:
      worldstream::lay(endobj[worldstream::pick(3)], gameObject());
      stat = 0;
      holdLevel(false);
      tempdist += engine::Random::range(0.2f, 1.0f);
      break;
    default:
      break;
  }
}

void pipelineinit::holdLevel(bool hold) {
  if (mainfile* controller = mainscript.get()) controller->upgradelevel = !hold;
}
