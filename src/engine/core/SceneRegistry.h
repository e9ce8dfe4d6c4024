#pragma once
// Scene builders by index (0 the main menu, L + 1 the level scene of level L) and by name, so
// that test scenes can be opened from the command line.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  /// Readies what a build will take from lasting caches (shapes, templates) without touching a
  /// scene; a background load runs it a frame before the build, so the two share no frame.
  using Preparer = std::function<void()>;
  struct Entry {
    int index;
    std::string name;
    Builder build;
    Preparer prepare;
  };

  void add(int index, std::string name, Builder build, Preparer prepare = {});
  const Entry* byIndex(int index) const;
  const Entry* byName(const std::string& name) const;
  std::vector<const Entry*> all() const;

 private:
  std::map<int, Entry> entries_;
};

}  // namespace engine
