#pragma once
// Component look-ups without RTTI on the hot path. Every component gets the number of its
// concrete class when it is added to an object (GameObject::addComponent). The first time a
// component of some class is asked for as a T, dynamic_cast answers and the answer (not a T, or a
// T at this offset) is kept for that pair of classes; from then on a look-up is one table read.
// Components that did not come through addComponent are asked by dynamic_cast each time.
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace component_types {

/// A fresh class number (from 1).
std::uint32_t nextId();

/// The number of the concrete class T, fixed on first use.
template <class T>
std::uint32_t idOf() {
  static const std::uint32_t id = nextId();
  return id;
}

inline constexpr std::intptr_t kUnknown = std::numeric_limits<std::intptr_t>::min();
inline constexpr std::intptr_t kNotA = kUnknown + 1;

/// For the requested class T, indexed by class number: kUnknown, kNotA, or the byte offset of
/// the T inside a component of that class.
template <class T>
std::vector<std::intptr_t>& castTable() {
  static std::vector<std::intptr_t> table;
  return table;
}

/// Whether a component of class number `id` may be a T, answered without touching the
/// component: false only when that class is known not to be one.
template <class T>
bool mayBeA(std::uint32_t id) {
  if constexpr (std::is_same_v<T, Component>) {
    return true;
  } else {
    const std::vector<std::intptr_t>& table = castTable<T>();
    return id == 0 || id >= table.size() || table[id] != kNotA;
  }
}

}  // namespace component_types

/// `component` as a T (any class or interface it derives from), or null; as dynamic_cast.
template <class T>
T* componentCast(Component* component) {
  using namespace component_types;
  if constexpr (std::is_same_v<T, Component>) {
    return component;
  } else {
    if (!component) return nullptr;
    const std::uint32_t id = component->typeId();
    if (id == 0) return dynamic_cast<T*>(component);
    std::vector<std::intptr_t>& table = castTable<T>();
    if (id >= table.size()) table.resize(id + 1, kUnknown);
    std::intptr_t& entry = table[id];
    char* base = reinterpret_cast<char*>(component);
    if (entry == kUnknown) {
      T* found = dynamic_cast<T*>(component);
      entry = found ? reinterpret_cast<char*>(found) - base : kNotA;
      return found;
    }
    return entry == kNotA ? nullptr : reinterpret_cast<T*>(base + entry);
  }
}

}  // namespace engine
