/*
 * Keeps one table of layer values, built on first use and shared by the whole program. Lookups
 * take a string_view through transparent comparators, so finding a known name builds no string.
 */
#include "engine/render/SortingLayers.h"

#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Table {
  std::map<std::string, int, std::less<>> values{{"Default", 0}};
  std::set<std::string, std::less<>> warned;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

void SortingLayers::define(std::string name, int value) { table().values[std::move(name)] = value; }

int SortingLayers::value(std::string_view name) {
  Table& t = table();
  if (auto it = t.values.find(name); it != t.values.end()) return it->second;
  if (t.warned.emplace(name).second) Log::warning("unknown sorting layer '" + std::string(name) + "', drawn as Default");
  return 0;
}

bool SortingLayers::defined(std::string_view name) { return table().values.contains(name); }

// Also empties the warned set, so an unknown name logs again afterwards.
void SortingLayers::reset() { table() = Table{}; }

}  // namespace engine
