#pragma once
// Long runs (a whole game, a soak) are named Long* and carry the CTest label "long". The release
// pass runs them in full; the sanitizer pass runs them with FARWEND_SHORT_RUNS set, and each
// long test then plays its shorter variant, so nothing goes untested under the sanitizers.
#include <cstdlib>

namespace testing_support {

/// True in the sanitizer pass: long tests play their shorter variant.
inline bool shortRuns() {
  const char* value = std::getenv("FARWEND_SHORT_RUNS");
  return value != nullptr && *value != '\0' && *value != '0';
}

/// The full figure in the release pass, the short one under the sanitizers.
template <typename T>
T longOrShort(T full, T shortVariant) {
  return shortRuns() ? shortVariant : full;
}

}  // namespace testing_support
