/*
 * Plays the game by looking at the scene as a frame begins and scripting taps and swipes for the
 * frames after it. Panels come first, then a stopped clock, then the menu, and only when none of
 * these claims the frame is the run itself played. There each look feeds the watch, the tallies
 * and the death note before the planner picks a swipe. Gestures share fingerFreeAt_, which holds
 * back later menu taps, tutorial taps and swipes until the finger is up.
 */
#include "app/host/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/host/AutoplayTapper.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/run/mainfile.h"

namespace app {
namespace {

using engine::Vec2;

/// Swipes are made on the right half of the screen, clear of the HUD's corners.
Vec2 swipeStart() {
  return {static_cast<float>(engine::Screen::width()) * 0.62f, static_cast<float>(engine::Screen::height()) * 0.45f};
}
// A quarter of the height in either direction stays on screen: at 1080 the swipe starts at y 486
// and ends at 756 going up or 216 going down.
float swipeTravel() { return static_cast<float>(engine::Screen::height()) * 0.25f; }
constexpr int kSwipeFrames = 3;
/// A thing this close ahead has come up to the runner.
constexpr float kMeetingReach = 2.0f;

/// The button of the tutorial panel on screen, if one is.
engine::Button* shownPanelButton(engine::Engine& engine) {
  engine::GameObject* tutorial = engine.find("tutorial");
  if (!tutorial) return nullptr;
  for (engine::Button* button : tutorial->getComponentsInChildren<engine::Button>())
    if (button->isActiveAndEnabled() && button->isInteractable()) return button;
  return nullptr;
}

}  // namespace

Autoplay::Autoplay(engine::Engine& engine) { engine.system<engine::Input>(); }

void Autoplay::frameBegin(engine::Engine& engine) {
  const std::int64_t frame = engine.time().frameCount;
  // Leaving here keeps the reading timers as they are, so a wait already begun goes on counting
  // behind the panel.
  if (panels_.look(engine, frame)) return;
  // While the clock stands still no swipe is planned, even if no tutorial button is found.
  if (engine.time().timeScale == 0.0f) {
    readTutorial(engine, frame);
    return;
  }
  // The clock runs again, so the next tutorial panel gets its full reading time.
  panelSeenAt_ = -1;
  if (pressPlayInMenu(engine, frame)) return;
  if (frame % kLookEvery == 0) play(engine, frame);
}

// True means the menu has claimed the frame, including while it only waits; -1 in menuSeenAt_
// means the menu is not open.
bool Autoplay::pressPlayInMenu(engine::Engine& engine, std::int64_t frame) {
  if (engine.scene().name() != "menu") {
    menuSeenAt_ = -1;
    return false;
  }
  if (menuSeenAt_ < 0) menuSeenAt_ = frame;
  // Back in the menu after the closing text, the game is played through: the player stays.
  if (content::climaxReached()) return true;
  if (frame - menuSeenAt_ < kReadingFrames || frame < fingerFreeAt_) return true;
  // An empty result means nothing was tapped, so the next frame tries again. The menu's timer is
  // not reset by a tap either: if the menu stays open, play is pressed again once the finger is
  // free.
  if (auto lifted = AutoplayTapper::tap(engine, "play", frame)) {
    fingerFreeAt_ = *lifted + 1;
    ++tally_.taps;
  }
  return true;
}

bool Autoplay::readTutorial(engine::Engine& engine, std::int64_t frame) {
  engine::Button* button = shownPanelButton(engine);
  if (!button) {
    panelSeenAt_ = -1;
    return false;
  }
  if (panelSeenAt_ < 0) panelSeenAt_ = frame;
  if (frame - panelSeenAt_ < kReadingFrames || frame < fingerFreeAt_) return true;
  auto* rect = button->gameObject().getComponent<engine::RectTransform>();
  if (!rect) return true;
  engine.system<engine::Input>().scriptTap(frame + 1, rect->screenRect().center());
  fingerFreeAt_ = frame + 4;
  // Restarts the reading time, so a following panel, or this one if it stays open, is not tapped
  // at once.
  panelSeenAt_ = -1;
  ++tally_.taps;
  return true;
}

// Counts each collider once, when it first comes within reach. References to colliders that are
// gone are dropped first, which keeps the list short over a long run.
void Autoplay::noteWhatIsMet(const autoplay::Sight& sight) {
  std::erase_if(met_, [](const engine::Ref<engine::Collider>& c) { return !c; });
  const float x = sight.runner.position.x;
  auto meet = [&](const autoplay::Thing& thing, int& count) {
    // With the runner at x 10, a thing spanning 11.5 to 12.5 is met, one starting at 12.5 is still
    // too far ahead, and one ending at 9.8 is already behind.
    if (!thing.collider || thing.bounds.x > x + kMeetingReach || thing.bounds.xMax() < x) return;
    for (const auto& known : met_)
      if (known == thing.collider) return;
    met_.push_back(thing.collider);
    ++count;
  };
  for (const autoplay::Thing& h : sight.hazards) meet(h, tally_.hazardsMet);
  for (const autoplay::Thing& p : sight.pickups) meet(p, p.boost ? tally_.boostsMet : tally_.dotsMet);
}

namespace {

/// The look as one line, for reading a hard moment back.
std::string describe(const autoplay::Sight& s) {
  // Rounds to hundredths, then cuts the text to six characters: -12.346 becomes -12.35, and 1.234
  // becomes 1.2300.
  auto num = [](float v) { return std::to_string(std::lround(v * 100.0f) / 100.0f).substr(0, 6); };
  auto rect = [&](const engine::Rect& r) { return num(r.x) + "," + num(r.y) + "," + num(r.width) + "," + num(r.height); };
  std::string out = "runner " + num(s.runner.position.x) + "," + num(s.runner.position.y) + " v " + num(s.runner.velocity.x) +
                    "," + num(s.runner.velocity.y) + " grounded " + std::to_string(s.runner.grounded) + " columns " +
                    num(s.firstColumnX) + ":";
  for (const autoplay::Column& c : s.columns) {
    out += " ";
    // Several tops in one column are parted by slashes; a column without any is written as an
    // underscore.
    for (std::size_t i = 0; i < c.tops.size(); ++i) out += (i ? "/" : "") + num(c.tops[i]);
    if (c.tops.empty()) out += "_";
  }
  out += " slabs";
  for (const autoplay::Thing& t : s.platforms) out += " " + rect(t.bounds);
  out += " hazards";
  for (const autoplay::Thing& t : s.hazards) out += " " + rect(t.bounds) + "@" + num(t.velocity.x) + "," + num(t.velocity.y);
  return out;
}

}  // namespace

void Autoplay::noteDeath(engine::Engine& engine, const autoplay::Sight& sight) {
  const mainfile* controller = mainfile::MainFile.get();
  const bool dead = controller && controller->levelfailed;
  // Logs only on the change from alive to dead. The flag follows levelfailed back down, so a death
  // in the next try is logged too.
  if (dead && !deathNoted_) {
    const bool healthOut = sight.runner.health <= 0.5f;
    engine::Log::debug("autoplay: the runner died " + std::string(healthOut ? "of health" : "in a fall") + " at x " +
                       std::to_string(sight.runner.position.x) + " y " + std::to_string(sight.runner.position.y) +
                       " health " + std::to_string(sight.runner.health) + " at " +
                       std::to_string(engine.time().time) + " s");
  }
  deathNoted_ = dead;
}

void Autoplay::play(engine::Engine& engine, std::int64_t frame) {
  std::optional<autoplay::Sight> sight = autoplay::look(engine);
  if (!sight) return;
  // A new runner (the level started again) has no second jump in hand.
  if (engine::GameObject* runner = engine.find("CHARACTER"); runner_ != runner) {
    runner_.reset(runner);
    watch_.newRunner();
    // A finger on the open screen first: where something else steers the runner until the
    // player touches the screen (the test scenes' pilots), it takes over before its first swipe.
    engine.system<engine::Input>().scriptTap(frame + 1, swipeStart());
    // The later of the two times wins, so a gesture already under way is not cut short by this
    // tap.
    fingerFreeAt_ = std::max(fingerFreeAt_, frame + 4);
  }
  // Learning, tallies and the death note run on every look, even while the finger is busy; only
  // the decision below waits for it.
  watch_.learn(*sight, frame);
  noteWhatIsMet(*sight);
  noteDeath(engine, *sight);
  if (frame < fingerFreeAt_) return;
  const autoplay::Swipe decision = planner_.decide(*sight, watch_.secondJumpLeft());
  if (decision == autoplay::Swipe::None) return;
  if (decision == autoplay::Swipe::Up) {
    // The watch hears of the jump before the log line below, which therefore reports the second
    // jump as it stands after this swipe.
    watch_.swipedUp(frame, sight->runner);
    ++tally_.jumps;
  } else {
    ++tally_.dives;
  }
  engine::Log::debug("autoplay: swipe " + std::string(decision == autoplay::Swipe::Up ? "up" : "down") + " at x " +
                     std::to_string(sight->runner.position.x) + (sight->runner.grounded ? " on the ground" : " in the air") +
                     " vy " + std::to_string(sight->runner.velocity.y) + " health " + std::to_string(sight->runner.health) +
                     (watch_.secondJumpLeft() ? " second jump left" : "") + (sight->runner.hurtFor > 0.0f ? " hurt" : "") + " expects " + std::to_string(planner_.lastExpected()));
  // A very low expectation writes out the whole look, so the moment can be studied from the log.
  if (planner_.lastExpected() < -500.0f) engine::Log::debug("autoplay: expects the worst: " + describe(*sight));
  swipe(engine, frame, decision);
}

void Autoplay::swipe(engine::Engine& engine, std::int64_t frame, autoplay::Swipe direction) {
  const Vec2 from = swipeStart();
  const float travel = direction == autoplay::Swipe::Up ? swipeTravel() : -swipeTravel();
  const std::int64_t lifted =
      engine.system<engine::Input>().scriptSwipe(frame + 1, from, from + Vec2{0.0f, travel}, kSwipeFrames);
  // The swipe begins on the next frame, and the finger counts as free one frame after it lifts.
  fingerFreeAt_ = lifted + 1;
}

}  // namespace app
