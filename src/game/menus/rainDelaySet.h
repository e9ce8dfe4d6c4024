#pragma once
// The menu's rain: when it starts it lets its first rain sound play, and a second, heavier one
// two seconds later. It is switched off in the scene; the menu switches it on while music is on.
// Rain does not depend on the sound-effects setting.
#include "engine/core/Behaviour.h"

class rainDelaySet : public engine::Behaviour {
 public:
  static constexpr float secondSoundDelay = 2.0f;

 protected:
  void start() override;

 private:
  engine::Routine secondSound();
  void enableSource(std::size_t index);
};
