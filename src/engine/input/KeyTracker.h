#pragma once
// Folds key events into one frame's key states. A key changes at most once per frame; a
// further change waits for the next frame (a tap between two frames is down in one, up in the
// next). Repeated downs of a held key are ignored.
#include <bitset>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/InputEvent.h"

namespace engine {

class KeyTracker {
 public:
  void beginFrame(const std::vector<KeyEvent>& events);

  bool held(Key key) const { return held_.test(index(key)); }
  bool wentDown(Key key) const { return down_.test(index(key)); }
  bool wentUp(Key key) const { return up_.test(index(key)); }
  bool anyWentDown() const { return down_.any(); }
  /// Keys held now, for releasing them all.
  std::vector<Key> heldKeys() const;

 private:
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> down_;
  std::bitset<kKeyCount> up_;
  std::vector<KeyEvent> deferred_;
};

}  // namespace engine
