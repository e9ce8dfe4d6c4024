#pragma once
// Test data and scratch folders for the tests of the platform layer and the saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testfiles {

/// The folder of the MS-NRBF test streams. CTest names the source root in FARWEND_SOURCE_DIR
/// and also runs the tests there, so a relative path serves when the variable is missing.
inline std::filesystem::path nrbfFixtures() {
  const char* root = std::getenv("FARWEND_SOURCE_DIR");
  std::filesystem::path base = root && *root ? std::filesystem::path(root) : std::filesystem::current_path();
  return base / "tests" / "fixtures" / "nrbf";
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read " << file;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readText(const std::filesystem::path& file) {
  auto bytes = readBytes(file);
  return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> fixture(const std::string& name) { return readBytes(nrbfFixtures() / name); }

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A fresh, empty folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farwend-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = name.data();
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  /// A path no folder can be made at, even by root: its parent is a regular file.
  std::filesystem::path unmakeableFolder() const {
    writeBytes(path_ / "plain-file", {'x'});
    return path_ / "plain-file" / "data";
  }

  /// Names of the entries in the folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace testfiles
