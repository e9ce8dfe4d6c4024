#pragma once
// The contact sound maker. Where its object's solid contact begins it leaves a short particle
// burst (tuned to a random strength the next frame, gone 3 s later) and maybe a ground-hit
// sound; it also plays the bridge planks' wood-break sound. Both sounds alternate between two
// recordings and skip a share of the plays: a wood break sounds 69 times in 100, a ground hit
// 49 times in 100.
//
// Audio sources on its object, in order: 0 and 1 the wood breaks, 2 and 3 the ground hits.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class AudioSource;
}

class collisionDetect : public engine::Behaviour {
 public:
  /// The particle burst created last.
  engine::Ref<engine::GameObject> obj2;
  /// The two burst templates (scene data): particle systems that emit one burst.
  std::array<engine::TemplatePtr, 2> obj{};
  /// The strength drawn for the current burst.
  float val = 0.0f;
  /// Which wood-break (swap) and ground-hit (swap2) recording plays next.
  bool swap = false, swap2 = false;
  /// The audio sources on its object, taken at start.
  std::vector<engine::Ref<engine::AudioSource>> audios;

  /// The contact sound maker that started last and is still there; null when none is. Bridge
  /// planks reach the wood-break sound through it.
  static collisionDetect* colldetect();

  void woodbreaksoundplay();
  void groundhitsoundplay();

  static constexpr int woodBreakSkipsBelow = 31;
  static constexpr int groundHitSkipsBelow = 51;
  static constexpr float weakest = 0.9f;
  static constexpr float strongest = 3.5f;
  static constexpr float speedPerStrength = 0.25f;
  static constexpr float burstLife = 3.0f;
  /// The burst template emits along its up axis; set upright it sprays away from the ground,
  /// which is what turning a particle system -90 degrees about the x axis does.
  static constexpr float burstRotation = 0.0f;

 protected:
  void start() override;
  void onDestroy() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine burst(engine::Vec2 point);
  void play(std::size_t index);
};
