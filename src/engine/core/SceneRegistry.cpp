/*
 * Stores scene entries in a map ordered by index, which also sets the order of all().
 */
#include "engine/core/SceneRegistry.h"

namespace engine {

void SceneRegistry::add(int index, std::string name, Builder build, Preparer prepare) {
  // Adding an index again overwrites its entry in place, so pointers handed out earlier see the
  // new contents.
  entries_[index] = Entry{index, std::move(name), std::move(build), std::move(prepare)};
}

const SceneRegistry::Entry* SceneRegistry::byIndex(int index) const {
  auto it = entries_.find(index);
  return it == entries_.end() ? nullptr : &it->second;
}

const SceneRegistry::Entry* SceneRegistry::byName(const std::string& name) const {
  // Among equal names, the lowest index wins.
  for (auto& [index, entry] : entries_)
    if (entry.name == name) return &entry;
  return nullptr;
}

std::vector<const SceneRegistry::Entry*> SceneRegistry::all() const {
  std::vector<const Entry*> out;
  for (auto& [index, entry] : entries_) out.push_back(&entry);
  return out;
}

}  // namespace engine
