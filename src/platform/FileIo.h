#pragma once
// Reading a small file as a whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct FileContents {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Failed;
  std::vector<std::uint8_t> bytes;
  std::string error;  ///< for Failed: what went wrong (including a file over the size limit)
};

/// Reads the whole file. A file larger than `maxBytes` is not read and counts as Failed.
FileContents readFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace platform
