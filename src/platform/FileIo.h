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

/// Reads the whole file. A file larger than `maxBytes` is not read and counts as Failed, and so
/// does anything but a regular file (a FIFO, a device, a socket, a folder), without waiting on it.
FileContents readFile(const std::filesystem::path& file, std::size_t maxBytes);

/// Empty when `file` is a regular file (or a link to one) or does not exist; otherwise what it
/// is, e.g. "/x/save is a FIFO, not a regular file".
std::string notRegularFile(const std::filesystem::path& file);

}  // namespace platform
