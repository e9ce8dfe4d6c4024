/*
 * Checks that a level counts as wanted when stderr's threshold admits it or a sink is listening.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineFixture.h"

using engine::Log;
using engine::LogLevel;

// A caller may skip a line nobody reads; every line someone reads must still be wanted.
TEST(LogTest, WantsWhatStderrOrASinkWouldRead) {
  // The threshold is shared by all callers, so it is put back at the end for later tests.
  const LogLevel before = Log::stderrLevel();
  Log::setStderrLevel(LogLevel::Warning);
  EXPECT_FALSE(Log::wants(LogLevel::Debug));
  EXPECT_FALSE(Log::wants(LogLevel::Info));
  EXPECT_TRUE(Log::wants(LogLevel::Warning));
  EXPECT_TRUE(Log::wants(LogLevel::Error));
  {
    // Listens only within this block; afterwards the threshold alone decides again.
    testing_support::LogCapture capture;
    EXPECT_TRUE(Log::wants(LogLevel::Debug));
    Log::debug("seen by the sink");
    EXPECT_TRUE(capture.contains("seen by the sink"));
  }
  EXPECT_FALSE(Log::wants(LogLevel::Debug));
  Log::setStderrLevel(LogLevel::Debug);
  EXPECT_TRUE(Log::wants(LogLevel::Debug));
  // Not wanted even at the most talkative setting.
  EXPECT_FALSE(Log::wants(LogLevel::Silent));
  Log::setStderrLevel(before);
}
