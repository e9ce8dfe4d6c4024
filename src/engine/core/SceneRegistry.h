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
  struct Entry {
    int index;
    std::string name;
    Builder build;
  };

  void add(int index, std::string name, Builder build);
  const Entry* byIndex(int index) const;
  const Entry* byName(const std::string& name) const;
  std::vector<const Entry*> all() const;

 private:
  std::map<int, Entry> entries_;
};

}  // namespace engine
