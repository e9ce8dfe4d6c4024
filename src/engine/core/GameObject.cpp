/*
 * Keeps the object tree, the component lists and the cached active flags in step with each other.
 * The scene owns the roots and a parent owns its children, so a move passes one unique_ptr from
 * the old owner to the new. A component enters through attach, which wakes it at once only if the
 * scene is live, the engine is not building and the object is active; otherwise activateTree or a
 * later activation wakes it. A change of flag or parent ends in refreshActiveInHierarchy, which
 * carries the result down the tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
  scene_->engine().objectCreated();
}

GameObject::~GameObject() {
  // Children first, then components, so that a component never outlives the object it sits on.
  children_.clear();
  components_.clear();
  componentTypes_.clear();
  // The engine is reached through scene_, so the scene must still exist while its objects are
  // destroyed.
  scene_->engine().objectRemoved();
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::setLayer(int layer) {
  // A layer outside 0..31 is ignored and the old one stays: setLayer(32) changes nothing and
  // notifies no component.
  if (layer < 0 || layer > 31 || layer == layer_) return;
  layer_ = layer;
  // Indexing with a fresh size() keeps the loop valid if a callback adds a component and the
  // vector reallocates.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->onLayerChanged();
}

bool GameObject::isMarkedForDestroy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->markedForDestroy_) return true;
  return false;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

bool GameObject::isAncestorOf(const GameObject& other) const {
  for (const GameObject* o = &other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  c.transform_ = &transform_;
  components_.push_back(std::move(component));
  // c still refers to the component, since only the owning pointer moved. Both lists must grow
  // together, because look-ups use one index for the two.
  componentTypes_.push_back(c.typeId_);
  ++componentVersion_;
  transform_.treeChanged();
  if (auto* b = componentCast<Behaviour>(&c)) engine().registerBehaviour(*b);
  if (scene_->isLive() && !engine().building() && activeInHierarchy_) c.runAwake();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // A child's state depends only on its own flag and this value, so when the value stands the
  // whole subtree can be skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  bool wake = scene_->isLive() && !engine().building();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (now && wake && !c.awake_) {
      c.runAwake();
    } else {
      c.refreshLive();
    }
    if (!now) {
      if (auto* b = componentCast<Behaviour>(&c)) engine().stopRoutines(*b);
    }
  }
  // Children come last because they read this object's activeInHierarchy_, which has to be up to
  // date by then.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy();
}

void GameObject::activateTree() {
  // An inactive branch is left asleep; refreshActiveInHierarchy wakes its components when it is
  // switched on in a live scene.
  if (!activeInHierarchy_) return;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->runAwake();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->activateTree();
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  // Ownership is taken out before the erase, which would otherwise destroy the child.
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  owned->transform_.parentChanged();
  return owned;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
  // isAncestorOf also counts the object itself, so this refuses both self-parenting and a cycle.
  if (parent == parent_ || (parent && isAncestorOf(*parent))) return;
  // The world pose has to be read before detaching, while the old parent still contributes to it.
  Vec2 worldPosition = transform_.position();
  float worldRotation = transform_.rotation();
  ++parentChanges_;
  if (parent_) parent_->transform_.treeChanged();  // the subtree it leaves changed too
  std::unique_ptr<GameObject> self = parent_ ? parent_->detachChild(*this) : scene_->releaseRoot(*this);
  if (!self) return;
  if (parent) {
    parent_ = parent;
    scene_ = parent->scene_;
    parent->children_.push_back(std::move(self));
  } else {
    // Reached only by an object that had a parent, since null to null returned above. It becomes a
    // root of the scene it already belongs to.
    scene_->adoptRoot(std::move(self));
  }
  transform_.parentChanged();
  if (keepWorldPose) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
  }
  transform_.reparented();
  transform_.treeChanged();
  refreshActiveInHierarchy();
}

void GameObject::purgeRemovedComponents() {
  // The removed ones are released only once both lists are whole again: their destructors may
  // still look at this object.
  std::vector<std::unique_ptr<Component>> removed;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->removed_) {
      removed.push_back(std::move(components_[i]));
      continue;
    }
    // With A, a removed B and C, kept is 1 when i is 2, so C and its type move to slot 1 and the
    // order survives.
    if (kept != i) {
      components_[kept] = std::move(components_[i]);
      componentTypes_[kept] = componentTypes_[i];
    }
    ++kept;
  }
  if (removed.empty()) return;
  components_.resize(kept);
  componentTypes_.resize(kept);
  removed.clear();
  ++componentVersion_;
  transform_.treeChanged();
}

}  // namespace engine
