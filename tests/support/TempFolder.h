#pragma once
// A fresh folder for a test's save file and settings. Saves run on the writer thread, so the
// folder goes only once every write asked for has finished.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/AtomicFileWriter.h"

namespace testing_support {

/// Waits for the save writer, then removes `folder` and everything in it (no error if gone).
inline void removeTestFolder(const std::filesystem::path& folder) {
  platform::AtomicFileWriter::shared().flush();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace testing_support
