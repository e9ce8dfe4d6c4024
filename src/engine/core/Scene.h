#pragma once
// A scene: the root objects of one level, the menu or a test. The engine has one open scene; a
// scene being loaded in the background is built but not live until it replaces the open one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
 public:
  Scene(Engine& engine, int index, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  /// A live scene runs its objects; objects created in it wake at once.
  bool isLive() const { return live_; }

  /// Creates an object at the root of this scene, or under `parent`.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// The first active object with this name, depth first in creation order, or null.
  GameObject* find(std::string_view name) const;
  std::vector<GameObject*> rootObjects() const;
  std::size_t objectCount() const;

 private:
  friend class Engine;
  friend class GameObject;

  void adoptRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> releaseRoot(GameObject& object);

  Engine& engine_;
  int index_;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
