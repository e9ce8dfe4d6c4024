/*
 * Runs a component's lifecycle: each change sets its flag first, then refreshLive() weighs all the
 * flags together and calls back only when the result differs from live_.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentCast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

std::uint32_t component_types::nextId() {
  static std::uint32_t last = 0;
  return ++last;
}

Engine& Component::engine() const { return owner_->engine(); }

bool Component::isMarkedForDestroy() const { return markedForDestroy_ || owner_->isMarkedForDestroy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (awake_) refreshLive();
}

void Component::runAwake() {
  if (!awake_) {
    // Set before the call, so that a nested runAwake() cannot call awake() twice.
    awake_ = true;
    awake();
  }
  refreshLive();
}

void Component::refreshLive() {
  bool shouldBeLive = awake_ && enabled_ && !removed_ && owner_->activeInHierarchy();
  if (shouldBeLive == live_) return;
  // Stored before the callbacks, so that a refresh they trigger compares with the new state.
  live_ = shouldBeLive;
  if (live_) {
    liveChanged(true);
    onEnable();
  } else {
    onDisable();
    liveChanged(false);
  }
}

void Component::runRemoval() {
  if (removed_) return;
  // Forces refreshLive() to find the component not live, so onDisable comes before onDestroy.
  removed_ = true;
  refreshLive();
  if (awake_) onDestroy();
}

}  // namespace engine
