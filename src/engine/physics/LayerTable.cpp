/*
 * Keeps layer names and a symmetric matrix of ignored pairs in one shared table; masks built from
 * names look them up once, so later renames do not reach them.
 */
#include "engine/physics/LayerTable.h"

#include "engine/physics/LayerMask.h"

namespace engine {

LayerTable& LayerTable::instance() {
  static LayerTable table;
  return table;
}

void LayerTable::setName(int layer, std::string name) {
  if (valid(layer)) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerTable::layerNamed(std::string_view name) const {
  // Unnamed layers hold empty strings, and the first of them would match.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayers; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerTable::name(int layer) const {
  static const std::string none;
  return valid(layer) ? names_[static_cast<std::size_t>(layer)] : none;
}

bool LayerTable::setIgnore(int a, int b, bool ignore) {
  if (!valid(a) || !valid(b) || ignores(a, b) == ignore) return false;
  auto flip = [&](int row, int bit) {
    std::uint32_t& r = ignored_[static_cast<std::size_t>(row)];
    r = ignore ? (r | (1u << bit)) : (r & ~(1u << bit));
  };
  // Both rows change together, so the check above reads just one: ignoring 3 and 5 sets bit 5 in
  // row 3 and bit 3 in row 5.
  flip(a, b);
  flip(b, a);
  return true;
}

LayerMask LayerMask::named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view n : names) mask = mask | of(LayerTable::instance().layerNamed(n));
  return mask;
}

}  // namespace engine
