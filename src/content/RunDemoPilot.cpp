/*
 * Queues scripted swipes in the engine's input, one move at a time. Each update looks for a real
 * touch first, then tops up health, then checks whether a move is due. The last frame that
 * scheduleMove returns serves both to tell scripted touches from real ones and to time the next
 * move.
 */
#include "content/RunDemoPilot.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/run/charscript.h"

namespace content {
namespace {

constexpr std::int64_t kFramesBetweenMoves = 130;
constexpr float kRefillBelow = 40.0f;
// Must match the switch in scheduleMove, where the default branch serves move 4.
constexpr int kMoves = 5;

}  // namespace

void RunDemoPilot::update() {
  const std::int64_t frame = engine::Time::frameCount();
  engine::Input& input = engine::Input::instance();
  // Scripted swipes count as touches too, so touches are ignored until the script's last frame has
  // passed.
  if (engine::Input::touchCount() > 0 && frame > scriptedUntil_) {
    setEnabled(false);  // the player's own finger: hands off
    return;
  }
  if (charscript* runner = charscript::script.get(); runner && runner->health < kRefillBelow) runner->generatehealth();
  if (frame < nextMoveFrame_ || input.hasPendingScript()) return;
  scriptedUntil_ = scheduleMove(frame + 1);
  nextMoveFrame_ = scriptedUntil_ + kFramesBetweenMoves;
}

std::int64_t RunDemoPilot::scheduleMove(std::int64_t frame) {
  engine::Input& input = engine::Input::instance();
  const float x = static_cast<float>(engine::Screen::width()) * 0.6f;
  const float mid = static_cast<float>(engine::Screen::height()) * 0.5f;
  const float reach = static_cast<float>(engine::Screen::height()) * 0.2f;
  auto up = [&](std::int64_t at) { return input.scriptSwipe(at, {x, mid}, {x, mid + reach}, 3); };
  auto down = [&](std::int64_t at) { return input.scriptSwipe(at, {x, mid}, {x, mid - reach}, 3); };

  std::int64_t last = frame;
  switch (move_) {
    case 0: last = up(frame); break;                               // a jump
    // The inner swipe returns its last frame, so the second starts 16 frames after the first ends.
    case 1: last = up(up(frame) + 16); break;                      // a double jump near the top
    case 2: last = down(frame); break;                             // a slide
    case 3: last = down(down(frame) + 14); break;                  // a slide held for a second pass
    default: last = down(up(frame) + 18); break;                   // a jump with a dive
  }
  move_ = (move_ + 1) % kMoves;
  return last;
}

}  // namespace content
