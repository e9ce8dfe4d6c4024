#include "platform/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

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

std::optional<std::filesystem::path> chosenFolder() {
  if (!overridePath().empty()) return overridePath();
  if (const char* env = std::getenv("FARWEND_DATA_DIR"); env && *env) return std::filesystem::path(env);
  return sdlPrefPath();
}

}  // namespace

void DataFolder::setOverride(const std::filesystem::path& folder) { overridePath() = folder; }

std::optional<std::filesystem::path> DataFolder::path() {
  std::optional<std::filesystem::path> folder = chosenFolder();
  if (!folder) return std::nullopt;
  std::error_code error;
  if (std::filesystem::is_directory(*folder, error)) return folder;
  std::filesystem::create_directories(*folder, error);
  std::error_code again;
  if (error || !std::filesystem::is_directory(*folder, again)) {
    engine::Log::error("cannot create the data folder " + folder->string() + ": " +
                       (error ? error.message() : std::string("not a folder")));
    return std::nullopt;
  }
  return folder;
}

std::optional<std::filesystem::path> DataFolder::file(std::string_view name) {
  auto folder = path();
  if (!folder) return std::nullopt;
  return *folder / name;
}

}  // namespace platform
