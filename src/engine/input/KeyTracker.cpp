#include "engine/input/KeyTracker.h"

namespace engine {

void KeyTracker::beginFrame(const std::vector<KeyEvent>& events) {
  down_.reset();
  up_.reset();
  if (deferred_.empty() && events.empty()) return;
  std::vector<KeyEvent> pending = std::move(deferred_);
  deferred_.clear();
  pending.insert(pending.end(), events.begin(), events.end());

  std::bitset<kKeyCount> changed;
  for (const auto& e : pending) {
    std::size_t k = index(e.key);
    if (k >= kKeyCount) continue;
    if (changed.test(k)) {  // one change per key per frame; the rest waits, in order
      deferred_.push_back(e);
      continue;
    }
    if (e.down == held_.test(k)) continue;  // a repeat, or a release of a key not held
    held_.set(k, e.down);
    (e.down ? down_ : up_).set(k);
    changed.set(k);
  }
}

std::vector<Key> KeyTracker::heldKeys() const {
  std::vector<Key> out;
  for (std::size_t k = 0; k < kKeyCount; ++k)
    if (held_.test(k)) out.push_back(static_cast<Key>(k));
  return out;
}

}  // namespace engine
