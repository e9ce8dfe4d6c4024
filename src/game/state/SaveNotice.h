#pragma once
// Tells the player, once and on screen, that progress cannot be saved: a toast reading
// "Progress cannot be saved: <reason>" shows for a few seconds over whatever scene is open
// (it follows the player into the next scene if one opens meanwhile). It shows again only
// after a save has succeeded and a later one fails. The log has the technical details.
//
// An engine service: the host installs it once with the builder that makes the toast's widgets.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class SaveNotice : public engine::System {
 public:
  /// Makes the toast's root object (with its own canvas) in the open scene, showing `text`.
  using Builder = std::function<engine::GameObject&(engine::Engine&, const std::string& text)>;
  /// Real seconds the toast stays.
  static constexpr double kShowSeconds = 6.0;

  SaveNotice(engine::Engine& engine, Builder builder);
  explicit SaveNotice(engine::Engine& engine);

  /// "Progress cannot be saved: " followed by the reason.
  static std::string text(const std::string& reason);
  /// The toast's text while it shows, else empty.
  const std::string& showing() const { return shown_; }

  void frameBegin(engine::Engine& engine) override;

 private:
  Builder builder_;
  int toldCount_ = 0;
  std::string shown_;
  double until_ = 0.0;
  engine::Ref<engine::GameObject> toast_;
};
