/*
 * Feeds a widget's drag events to SwipeGesture: the begin event stores the origin and arms run,
 * and later positions are measured from that origin.
 */
#include "game/run/touchscriptDEMO.h"

#include "game/run/SwipeGesture.h"

void touchscriptDEMO::start() {
  run = false;
  yMin = SwipeGesture::threshold();
}

void touchscriptDEMO::onBeginDrag(const engine::PointerEventData& event) {
  beg = event.position;
  run = true;
}

void touchscriptDEMO::onDrag(const engine::PointerEventData& event) {
  SwipeGesture::fireIfFar(beg, event.position, yMin, run);
}

// The release point is measured too, as it may lie beyond the last drag event.
void touchscriptDEMO::onEndDrag(const engine::PointerEventData& event) {
  SwipeGesture::fireIfFar(beg, event.position, yMin, run);
}
