#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/hazards/GlowPulse.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

/// A glow breathes only on frames that are drawn; a drawn frame must show it exactly as a window
/// showing every frame would.
class GlowOnDrawnFrames : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    object("Main Camera").addComponent<engine::Camera>();
    glow.addComponent<content::hazards::GlowPulse>();
  }
  engine::Renderer& renderer() { return engine.system<engine::Renderer>(); }
  float scale() const { return glow.transform().localScale().x; }

  engine::GameObject& glow = object("glow");
};

TEST_F(GlowOnDrawnFrames, AWindowSeesEveryBreathAndAHeadlessCaptureTheSameOne) {
  // Without a picture nothing is drawn, so the glow keeps its scale.
  frames(30);
  EXPECT_EQ(scale(), 1.0f);

  // A target drawing every frame: the glow moves on each one.
  ASSERT_TRUE(renderer().useOffscreen(64, 36));
  frames(1);
  const float first = scale();
  frames(1);
  EXPECT_NE(scale(), first);

  // The same target drawing only captured frames: still between captures, and on a capture the
  // scale a window would show at that moment.
  renderer().setAutoDraw(false);
  frames(1);
  const float held = scale();
  frames(20);
  EXPECT_EQ(scale(), held);

  const std::string path = (std::filesystem::temp_directory_path() /
                            ("farwend-glow-" + std::to_string(::getpid()) + ".png"))
                               .string();
  renderer().requestCapture(path);
  frames(1);
  std::filesystem::remove(path);
  // A glow at the origin breathes around 1 by 0.14 in 1.1 s, from phase 0.
  const float t = static_cast<float>(engine::Time::time());
  EXPECT_EQ(scale(), 1.0f + 0.14f * std::sin(2.0f * engine::kPi * t / 1.1f));
  EXPECT_NE(scale(), held);
}

}  // namespace
