#include "platform/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/AtomicFile.h"

namespace platform {
namespace {

std::filesystem::path& overridePath() {
  static std::filesystem::path folder;
  return folder;
}

/// SDL's per-user folder, asked once per process (SDL creates it as it answers).
const std::optional<std::filesystem::path>& sdlPrefPath() {
  static const std::optional<std::filesystem::path> folder = []() -> std::optional<std::filesystem::path> {
    char* pref = SDL_GetPrefPath("Farwend", "Farwend");
    if (!pref) {
      engine::Log::error(std::string("no data folder: SDL cannot name one: ") + SDL_GetError());
      return std::nullopt;
    }
    std::string text = pref;
    SDL_free(pref);
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return std::filesystem::path(text);
  }();
  return folder;
}

const char* environmentFolder() {
  const char* env = std::getenv("FARWEND_DATA_DIR");
  return env && *env ? env : nullptr;
}

std::optional<std::filesystem::path> chosenFolder() {
  if (!overridePath().empty()) return overridePath();
  if (const char* env = environmentFolder()) return std::filesystem::path(env);
  return sdlPrefPath();
}

/// Removes what crashed saves left, once per folder and process.
void tidyOnFirstOpen(const std::filesystem::path& folder) {
  static std::filesystem::path tidied;
  if (tidied == folder) return;
  tidied = folder;
  for (const std::string& name : AtomicFile::removeStaleTemporaries(folder))
    engine::Log::info("removed " + (folder / name).string() + ", left by a save that was cut short");
}

/// Creates the folder when missing; the error when it is not a folder afterwards.
std::error_code makeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return {};
  std::filesystem::create_directories(folder, error);
  if (error) return error;
  std::error_code again;
  if (!std::filesystem::is_directory(folder, again)) return std::make_error_code(std::errc::not_a_directory);
  return {};
}

}  // namespace

void DataFolder::setOverride(const std::filesystem::path& folder) { overridePath() = folder; }

bool DataFolder::isExplicit() { return !overridePath().empty() || environmentFolder(); }

std::optional<std::filesystem::path> DataFolder::path() {
  std::optional<std::filesystem::path> folder = chosenFolder();
  if (!folder) return std::nullopt;
  if (std::error_code error = makeFolder(*folder)) {
    engine::Log::error("cannot create the data folder " + folder->string() + ": " + error.message());
    return std::nullopt;
  }
  tidyOnFirstOpen(*folder);
  return folder;
}

std::optional<std::filesystem::path> DataFolder::file(std::string_view name) {
  auto folder = path();
  if (!folder) return std::nullopt;
  return *folder / name;
}

std::optional<DataFolder::Problem> DataFolder::check() {
  std::optional<std::filesystem::path> folder = chosenFolder();
  if (!folder) return Problem{{}, ENOENT, "no data folder can be named for this user"};
  if (std::error_code error = makeFolder(*folder))
    return Problem{folder->string(), error.value(), "cannot create the folder " + folder->string() + ": " + error.message()};
  // The probe is named as a temporary file, so that a crash right here is tidied up next time.
  const std::filesystem::path probe = *folder / (std::string("probe") + AtomicFile::temporarySuffix + "000000");
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) {
    ::unlink(probe.c_str());
    fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  }
  if (fd < 0) {
    int error = errno;
    return Problem{folder->string(), error, "cannot write in " + folder->string() + ": " + std::strerror(error)};
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace platform
