#pragma once
// A punch sound, played on demand when sound effects are on. The scene decides what plays it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class playpunch : public engine::Behaviour {
 public:
  /// Its object's audio source, taken at start.
  engine::Ref<engine::AudioSource> punchAudio;

  void playPunch();

 protected:
  void start() override;
};
