#pragma once
// A scene object: name, tag, layer, active flag, parent and ordered children, transform and an
// ordered list of components. Objects are created through a Scene (or Engine::instantiate) and
// destroyed through Engine::destroy; the scene or the parent owns them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Engine;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  /// Collision layer 0..31.
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  /// Moves this object under `parent` (null: to the root of its scene). With keepWorldPose the
  /// world position and rotation stay as they were.
  void setParent(GameObject* parent, bool keepWorldPose = true);
  /// Counts the moves of every object to another parent: lets a cache of what lies above an
  /// object tell when it may be stale.
  static std::uint64_t parentChanges() { return parentChanges_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  /// The first direct child with this name, or null.
  GameObject* findChild(std::string_view name) const;
  /// Whether `other` is this object or one of its descendants.
  bool isAncestorOf(const GameObject& other) const;
  GameObject& root();

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->Component::typeId_ = component_types::idOf<T>();
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (!component_types::mayBeA<T>(componentTypes_[i])) continue;
      Component* c = components_[i].get();
      if (auto* t = componentCast<T>(c); t && !c->removed_) return t;
    }
    return nullptr;
  }
  /// Calls `visit(T&)` for every component that is a T, in order, without gathering them.
  template <class T, class F>
  void forEachComponent(F&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (!component_types::mayBeA<T>(componentTypes_[i])) continue;
      Component* c = components_[i].get();
      if (auto* t = componentCast<T>(c); t && !c->removed_) visit(*t);
    }
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    appendComponents(out);
    return out;
  }
  /// Depth first, in order, this object first; inactive objects are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Moves whenever a component joins this object or leaves its list (unlike its transform's
  /// treeVersion, a move of the object leaves it alone).
  unsigned componentVersion() const { return componentVersion_; }

  /// Destroy was called on this object or an ancestor; it goes at the end of the frame.
  bool isMarkedForDestroy() const;

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  template <class T>
  void appendComponents(std::vector<T*>& out) const {
    forEachComponent<T>([&](T& t) { out.push_back(&t); });
  }
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    appendComponents(out);
    for (auto& child : children_) child->collectInChildren(out, includeInactive);
  }

  void attach(std::unique_ptr<Component> component);
  void refreshActiveInHierarchy();
  /// Runs awake and onEnable on the subtree once it is complete and its scene is live.
  void activateTree();
  std::unique_ptr<GameObject> detachChild(GameObject& child);
  void purgeRemovedComponents();

  static inline std::uint64_t parentChanges_ = 0;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool markedForDestroy_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // The class number of each component, side by side with them: a look-up passes over the
  // components of other classes without reading them.
  std::vector<std::uint32_t> componentTypes_;
  unsigned componentVersion_ = 0;
  Transform transform_;
};

}  // namespace engine
