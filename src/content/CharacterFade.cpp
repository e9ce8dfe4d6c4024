/*
 * Multiplies each child's starting opacity by the opacity of the character's own sprite whenever
 * that changes.
 */
#include "content/CharacterFade.h"

#include "engine/core/GameObject.h"

namespace content {

void CharacterFade::start() {
  master_.reset(gameObject().getComponent<engine::SpriteRenderer>());
  parts_.clear();
  for (engine::SpriteRenderer* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true))
    if (sprite != master_.get()) parts_.push_back({engine::Ref<engine::SpriteRenderer>(sprite), sprite->alpha()});
  applied_ = 1.0f;
}

void CharacterFade::update() {
  if (!master_) return;
  const float alpha = master_->alpha();
  if (alpha == applied_) return;
  applied_ = alpha;
  // Scaling from the stored share keeps repeated fades from compounding: 0.5 under 0.4 gives 0.2,
  // and 0.5 again at full.
  for (const Part& part : parts_)
    if (engine::SpriteRenderer* sprite = part.sprite.get()) sprite->setAlpha(part.alpha * alpha);
}

}  // namespace content
