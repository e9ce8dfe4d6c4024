#include "app/host/Autoplay.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

using engine::Vec2;

/// Swipes are made on the right half of the screen, clear of the HUD's corners.
Vec2 swipeStart() {
  return {static_cast<float>(engine::Screen::width()) * 0.62f, static_cast<float>(engine::Screen::height()) * 0.45f};
}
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
  if (engine.time().timeScale == 0.0f) {
    readTutorial(engine, frame);
    return;
  }
  panelSeenAt_ = -1;
  if (frame % kLookEvery == 0) play(engine, frame);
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
  panelSeenAt_ = -1;
  ++tally_.taps;
  return true;
}

void Autoplay::noteWhatIsMet(const autoplay::Sight& sight) {
  std::erase_if(met_, [](const engine::Ref<engine::Collider>& c) { return !c; });
  const float x = sight.runner.position.x;
  auto meet = [&](const autoplay::Thing& thing, int& count) {
    if (!thing.collider || thing.bounds.x > x + kMeetingReach || thing.bounds.xMax() < x) return;
    for (const auto& known : met_)
      if (known == thing.collider) return;
    met_.push_back(thing.collider);
    ++count;
  };
  for (const autoplay::Thing& h : sight.hazards) meet(h, tally_.hazardsMet);
  for (const autoplay::Thing& p : sight.pickups) meet(p, p.boost ? tally_.boostsMet : tally_.dotsMet);
}

void Autoplay::play(engine::Engine& engine, std::int64_t frame) {
  std::optional<autoplay::Sight> sight = autoplay::look(engine);
  if (!sight) return;
  // A new runner (the level started again) has no second jump in hand.
  if (engine::GameObject* runner = engine.find("CHARACTER"); runner_ != runner) {
    runner_.reset(runner);
    secondJumpLeft_ = false;
  }
  noteWhatIsMet(*sight);
  if (std::getenv("FARWEND_AUTOPLAY_TRACE")) {
    std::string near;
    for (const auto& h : sight->hazards)
      if (h.bounds.xMax() > sight->runner.position.x - 0.5f && h.bounds.x < sight->runner.position.x + 1.5f)
        near += " [" + std::to_string(h.bounds.x) + "," + std::to_string(h.bounds.y) + " " + std::to_string(h.bounds.width) + "x" + std::to_string(h.bounds.height) + " v" + std::to_string(h.velocity.x) + "]";
    for (const auto& h : sight->platforms)
      if (h.bounds.xMax() > sight->runner.position.x - 0.5f && h.bounds.x < sight->runner.position.x + 1.5f)
        near += " P[" + std::to_string(h.bounds.x) + "," + std::to_string(h.bounds.y) + " " + std::to_string(h.bounds.width) + "x" + std::to_string(h.bounds.height) + "]";
    const auto* col = sight->columnAt(sight->runner.position.x + 1.0f);
    std::string cols;
    for (float d = 0.0f; d < 3.0f; d += 0.2f) {
      const auto* c = sight->columnAt(sight->runner.position.x + d);
      cols += c ? (c->tops.empty() ? "_" : "#") : "?";
    }
    near += " cols " + cols;
    engine::Log::debug("trace f" + std::to_string(frame) + " x " + std::to_string(sight->runner.position.x) + " y " + std::to_string(sight->runner.position.y) + " vy " + std::to_string(sight->runner.velocity.y) + (sight->runner.grounded ? " G" : " A") + " hp " + std::to_string(sight->runner.health) + (col && col->tops.empty() ? " GAP+1" : "") + " free " + std::to_string(fingerFreeAt_) + near);
  }
  if (const char* dump = std::getenv("FARWEND_AUTOPLAY_DUMP"); dump && std::to_string(frame) == dump) {
    FILE* f = std::fopen("/tmp/sight.txt", "w");
    std::fprintf(f, "%f %f %f %f %f %d %d\n", sight->runner.position.x, sight->runner.position.y, sight->runner.velocity.x, sight->runner.velocity.y, sight->runner.health, sight->runner.grounded ? 1 : 0, secondJumpLeft_ ? 1 : 0);
    std::fprintf(f, "%f %zu\n", sight->firstColumnX, sight->columns.size());
    for (auto& c : sight->columns) { std::fprintf(f, "%zu", c.tops.size()); for (float t : c.tops) std::fprintf(f, " %f", t); std::fprintf(f, "\n"); }
    auto things = [&](const std::vector<autoplay::Thing>& v) { std::fprintf(f, "%zu\n", v.size()); for (auto& t : v) std::fprintf(f, "%f %f %f %f %f %f %f %d\n", t.bounds.x, t.bounds.y, t.bounds.width, t.bounds.height, t.velocity.x, t.velocity.y, t.energy, t.boost ? 1 : 0); };
    things(sight->platforms); things(sight->hazards); things(sight->pickups);
    std::fclose(f);
  }
  if (frame < fingerFreeAt_) return;
  const autoplay::Swipe decision = planner_.decide(*sight, secondJumpLeft_);
  if (std::getenv("FARWEND_AUTOPLAY_TRACE"))
    engine::Log::debug("  decide now " + std::to_string(planner_.lastNow_) + " later " + std::to_string(planner_.lastLater_) + " second " + std::to_string(secondJumpLeft_) + " laterplan " + (planner_.lastLaterPlan_.ups.empty() ? std::string("-") : std::to_string(planner_.lastLaterPlan_.ups[0])) + (planner_.lastLaterPlan_.ups.size() > 1 ? "," + std::to_string(planner_.lastLaterPlan_.ups[1]) : "") + " dive " + std::to_string(planner_.lastLaterPlan_.dive));
  if (decision == autoplay::Swipe::None) return;
  if (decision == autoplay::Swipe::Up) {
    // A jump from the ground leaves a second jump; one in the air uses it.
    secondJumpLeft_ = sight->runner.grounded;
    ++tally_.jumps;
  } else {
    ++tally_.dives;
  }
  engine::Log::debug("autoplay: swipe " + std::string(decision == autoplay::Swipe::Up ? "up" : "down") + " at x " +
                     std::to_string(sight->runner.position.x) + " y " + std::to_string(sight->runner.position.y) +
                     " vy " + std::to_string(sight->runner.velocity.y) + (sight->runner.grounded ? " grounded" : " in the air") +
                     " now " + std::to_string(planner_.lastNow_) + " later " + std::to_string(planner_.lastLater_) + " hits " +
                     std::to_string(planner_.follow(*sight, {{0.0f}}, secondJumpLeft_).hazardsHit) + " e " +
                     std::to_string(planner_.follow(*sight, {{0.0f}}, secondJumpLeft_).energy));
  swipe(engine, frame, decision);
}

void Autoplay::swipe(engine::Engine& engine, std::int64_t frame, autoplay::Swipe direction) {
  const Vec2 from = swipeStart();
  const float travel = direction == autoplay::Swipe::Up ? swipeTravel() : -swipeTravel();
  const std::int64_t lifted =
      engine.system<engine::Input>().scriptSwipe(frame + 1, from, from + Vec2{0.0f, travel}, kSwipeFrames);
  fingerFreeAt_ = lifted + 1;
}

}  // namespace app
