#pragma once
// Where the build put the game, for tests that run it as a separate process: FARWEND_BINARY_DIR
// when set, else the folder above the running test executable (build/tests/..).
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testing_support {

inline std::filesystem::path buildFolder() {
  if (const char* dir = std::getenv("FARWEND_BINARY_DIR"); dir && *dir) return dir;
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
}

}  // namespace testing_support
