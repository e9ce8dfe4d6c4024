#pragma once
// A component attached to a scene object. Engine components (bodies, colliders, renderers,
// animators, audio sources) and the game's behaviours share this lifecycle:
//   awake      once, when the object is first active (at once for live scenes, or when a
//              template copy or a loaded scene is complete)
//   onEnable   each time the component becomes enabled and its object active in the hierarchy
//   onDisable  each time that ends, and before removal
//   onDestroy  when removed (only if it was awake)
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  /// Whether the component sits on an object yet (addComponent attaches it before returning).
  bool attached() const { return owner_ != nullptr; }
  Transform& transform() const { return *transform_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, its object active in the hierarchy, awake and not removed.
  bool isActiveAndEnabled() const { return live_; }
  bool isAwake() const { return awake_; }
  /// Destroy was called on this component or its object; removal happens at the end of the frame.
  bool isMarkedForDestroy() const;
  /// The number of the component's concrete class (see ComponentCast.h); 0 when not known.
  std::uint32_t typeId() const { return typeId_; }

 protected:
  Component() = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  /// Called for every component of an object when its layer changes.
  virtual void onLayerChanged() {}
  /// Engine-internal: told before onEnable / after onDisable. Behaviour uses it to queue start.
  virtual void liveChanged(bool /*live*/) {}

 private:
  friend class GameObject;
  friend class Engine;

  void runAwake();
  void refreshLive();
  void runRemoval();

  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, kept beside it: scripts ask for it all the time
  std::uint32_t typeId_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool markedForDestroy_ = false;
  bool removed_ = false;
};

}  // namespace engine
