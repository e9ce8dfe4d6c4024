/*
 * Builds, searches and hands over a scene's object tree. The scene owns its roots and each parent
 * owns its children, so createObject puts a new object in exactly one of those lists. Searches and
 * counts recurse from the roots, while adoptRoot and releaseRoot move ownership in and out of the
 * root list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, int index, std::string name) : engine_(engine), index_(index), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    ref.parent_ = parent;
    // Must follow the parent_ assignment, because parentChanged() reads the owner's parent. The
    // treeChanged() call below then climbs the new link to mark the ancestors.
    ref.transform_.parentChanged();
    parent->children_.push_back(std::move(object));
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    ref.transform().treeChanged();
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

namespace {
GameObject* findIn(GameObject& object, std::string_view name) {
  // An inactive object ends the search of its whole subtree, whereas countIn counts inactive
  // objects too.
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (GameObject* found = findIn(object.child(i), name)) return found;
  return nullptr;
}

std::size_t countIn(const GameObject& object) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < object.childCount(); ++i) n += countIn(object.child(i));
  return n;
}
}  // namespace

GameObject* Scene::find(std::string_view name) const {
  for (auto& root : roots_)
    if (GameObject* found = findIn(*root, name)) return found;
  return nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

std::size_t Scene::objectCount() const {
  std::size_t n = 0;
  for (auto& r : roots_) n += countIn(*r);
  return n;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  object->transform_.parentChanged();
  object->scene_ = this;
  roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

}  // namespace engine
