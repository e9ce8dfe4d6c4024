/*
 * Collects engine log lines through a sink that holds this object's address, so the object must
 * stay in place until its destructor removes the sink; lookups match whole lines.
 */
#include "support/EngineFixture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture()
    : id_(engine::Log::addSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() { engine::Log::removeSink(id_); }

bool LogCapture::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int LogCapture::count(const std::string& line) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace testing_support
