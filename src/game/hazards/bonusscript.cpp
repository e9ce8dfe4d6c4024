/*
 * Fills a dormant formation at start when one is due, or removes it. Children are addressed by
 * position, so dots must come before markers in the template.
 */
#include "game/hazards/bonusscript.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/hazards/FormationDot.h"
#include "game/hazards/SideDrift.h"

namespace {

constexpr float kBoostScale = 0.6f;

}  // namespace

void bonusscript::start() {
  if (!timeData) {
    engine::destroy(gameObject());
    engine::destroy(*this);
    return;
  }
  showDots();
  placeBoosts();
  // Lowered only after filling, so a formation that starts next finds it down and removes itself.
  timeData = false;
}

void bonusscript::showDots() {
  for (std::size_t i = 0; i < kDots && i < gameObject().childCount(); ++i) {
    engine::GameObject& dot = gameObject().child(i);
    showFormationDot(dot, engine::Random::range(0.1f, 0.5f));
  }
}

void bonusscript::placeBoosts() {
  engine::GameObject& formation = gameObject();
  for (std::size_t i = kDots; i < kDots + kMarkers && i < formation.childCount(); ++i) {
    const engine::Vec2 marker = formation.child(i).transform().position();
    // The upper bound is exclusive: 0 to 10 fit the 11 slots. An empty slot leaves its marker
    // bare.
    const engine::TemplatePtr& chosen = usualpwrObj[static_cast<std::size_t>(engine::Random::range(0, 11))];
    if (!chosen) continue;
    engine::GameObject& boost = engine::instantiate(chosen, marker, transform().rotation());
    // Held still on its marker: the formation carries it.
    SideDrift::disableOn(boost);
    boost.setParent(&formation, true);
    // Set after parenting, so 0.6 is relative to the formation.
    boost.transform().setLocalScale({kBoostScale, kBoostScale});
  }
}
