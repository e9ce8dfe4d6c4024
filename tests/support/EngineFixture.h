#pragma once
// Shared helpers for tests that drive the engine headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

/// A fresh engine with an open empty scene; frames run at 1/60 s like the headless host.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  /// Declared before the engine so that callbacks run while the engine shuts down can still write.
  std::vector<std::string> log;
  engine::Engine engine;

  void frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(seconds);
  }
  engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine.createObject(name, parent);
  }
};

/// Records every log line while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& line) const;
  int count(const std::string& line) const;

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace testing_support
