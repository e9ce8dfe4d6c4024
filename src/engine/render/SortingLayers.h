#pragma once
// Named sorting layers: drawing goes by layer value, then by order in layer. The game's layer
// table defines its names once at start-up; "Default" is 0.
#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
 public:
  /// Gives `name` the sorting value `value` (later definitions replace earlier ones).
  static void define(std::string name, int value);
  /// The value of a named layer; an unknown name logs a warning once and sorts as "Default".
  static int value(std::string_view name);
  static bool defined(std::string_view name);
  /// Forgets every name but "Default" (tests).
  static void reset();
};

}  // namespace engine
