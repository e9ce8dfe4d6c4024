#pragma once
// Time of the running engine. Game frame time = real frame time (capped) x time scale; inside a
// fixed step deltaTime() is the fixed step. Time scale 0 stops fixed steps, game-time waits and
// game time, while real time keeps flowing.
#include <cstdint>

namespace engine {

struct TimeState {
  std::int64_t frameCount = 0;     ///< frames since the process started, this one included
  float deltaTime = 0.0f;          ///< game seconds of this frame
  float unscaledDeltaTime = 0.0f;  ///< real seconds of this frame, capped
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  ///< cap on one frame's real time
  int maxFixedStepsPerFrame = 8;         ///< catch-up beyond this is dropped
  double time = 0.0;                     ///< game seconds since start
  double unscaledTime = 0.0;             ///< capped real seconds since start
  double realtimeSinceStartup = 0.0;     ///< real seconds since start, uncapped
  double fixedTime = 0.0;                ///< game time of the last fixed step
  double fixedAccumulator = 0.0;
  bool inFixedStep = false;
};

/// Reads the time of the current engine.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static std::int64_t frameCount();
};

}  // namespace engine
