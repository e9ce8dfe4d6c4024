#include "game/state/SaveNotice.h"

#include "engine/core/Engine.h"
#include "game/state/DataSaver.h"

SaveNotice::SaveNotice(engine::Engine&, Builder builder) : builder_(std::move(builder)) {}

SaveNotice::SaveNotice(engine::Engine& engine) : SaveNotice(engine, nullptr) {}

std::string SaveNotice::text(const std::string& reason) { return "Progress cannot be saved: " + reason; }

void SaveNotice::frameBegin(engine::Engine& engine) {
  const double now = engine.time().realtimeSinceStartup;
  if (int count = DataSaver::problemCount(); count != toldCount_) {
    toldCount_ = count;
    shown_ = text(DataSaver::problem());
    until_ = now + kShowSeconds;
    if (toast_) engine.destroy(*toast_);
    toast_.reset(nullptr);
  }
  if (shown_.empty()) return;
  if (now >= until_) {
    if (toast_) engine.destroy(*toast_);
    toast_.reset(nullptr);
    shown_.clear();
    return;
  }
  // The toast belongs to the open scene; a new scene gets its own for the time that is left.
  if (!toast_ && builder_) toast_.reset(&builder_(engine, shown_));
}
