#include "platform/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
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

/// Removes what killed saves of `file` left, once per file and process. Only our own files'
/// temporaries are touched: the folder may be one the player shares with other programs.
void tidyOnFirstOpen(const std::filesystem::path& file) {
  static std::set<std::filesystem::path> tidied;
  if (!tidied.insert(file).second) return;
  for (const std::string& name : AtomicFile::removeStaleTemporaries(file))
    engine::Log::info("removed " + (file.parent_path() / name).string() + ", left by a save that was cut short");
}

/// Tries to create a file in `folder`: 0, or the errno of the failure. An unnamed file where the
/// system offers them, so that nothing is ever left behind.
int tryCreateFileIn(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR) return errno;
  const std::filesystem::path probe = folder / ".farwend-probe";
  fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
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

/// The folder last found to be there: asking again costs a look at the disk, which a frame
/// that saves should not wait for while the writer thread renames in that very folder.
std::filesystem::path& knownFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void DataFolder::setOverride(const std::filesystem::path& folder) { overridePath() = folder; }

void DataFolder::lookAgain() { knownFolder().clear(); }

bool DataFolder::isExplicit() { return !overridePath().empty() || environmentFolder(); }

std::optional<std::filesystem::path> DataFolder::path() {
  std::optional<std::filesystem::path> folder = chosenFolder();
  if (!folder) return std::nullopt;
  if (*folder == knownFolder()) return folder;
  if (std::error_code error = makeFolder(*folder)) {
    engine::Log::error("cannot create the data folder " + folder->string() + ": " + error.message());
    return std::nullopt;
  }
  knownFolder() = *folder;
  return folder;
}

std::optional<std::filesystem::path> DataFolder::file(std::string_view name) {
  auto folder = path();
  if (!folder) return std::nullopt;
  std::filesystem::path file = *folder / name;
  tidyOnFirstOpen(file);
  return file;
}

std::optional<DataFolder::Problem> DataFolder::check() {
  std::optional<std::filesystem::path> folder = chosenFolder();
  if (!folder) return Problem{{}, ENOENT, "no data folder can be named for this user"};
  std::error_code ignored;
  if (std::filesystem::exists(*folder, ignored) && !std::filesystem::is_directory(*folder, ignored))
    return Problem{folder->string(), ENOTDIR, folder->string() + " is a file, not a folder"};
  if (std::error_code error = makeFolder(*folder))
    return Problem{folder->string(), error.value(), "cannot create the folder " + folder->string() + ": " + error.message()};
  if (int error = tryCreateFileIn(*folder); error != 0)
    return Problem{folder->string(), error, "cannot write in " + folder->string() + ": " + std::strerror(error)};
  return std::nullopt;
}

}  // namespace platform
