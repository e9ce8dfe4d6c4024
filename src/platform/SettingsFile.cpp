/*
 * Reads a settings file line by line and hands each value to the entry of that name, whose take()
 * decides whether it is good. Nothing here stores a value or resets one: a setting whose take() is
 * not called simply keeps what it had. Problems are logged rather than returned, so load() gives
 * its caller no sign of failure.
 */
#include "platform/SettingsFile.h"

#include <sstream>

#include "engine/core/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FileIo.h"

namespace platform {
namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The '\r' is dropped at the end so that files with Windows line endings match too. The result
// points into the caller's text.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

const SettingsFile::Entry* SettingsFile::entry(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

void SettingsFile::parse(std::string_view text) const {
  std::istringstream lines{std::string(text)};
  std::string raw;
  bool first = true;
  int number = 0;
  while (std::getline(lines, raw)) {
    // Counts the header, blank lines and comments as well, so the number in an error matches the
    // one an editor shows.
    ++number;
    const std::string_view line = trimmed(raw);
    if (first) {
      first = false;
      // The first line must be the header even if it is blank or a comment. Text with no lines at
      // all never gets here and logs nothing.
      if (line != header(kind_)) {
        engine::Log::error(kind_ + ": the file does not start with \"" + header(kind_) + "\"; the built-in settings apply");
        return;
      }
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    // A name alone on its line gives an empty value, which take() may still accept. Extra blanks
    // between the two are trimmed: "a \t b c" gives the name "a" and the value "b c".
    const std::string_view value = space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space + 1));
    const Entry* setting = entry(name);
    if (!setting) {
      std::string names;
      for (const Entry& e : entries_) names += (names.empty() ? "" : ", ") + e.name;
      engine::Log::error(kind_ + ": line " + std::to_string(number) + " names no setting (" + names + "); skipped");
      continue;
    }
    // The value points into raw, which the next line overwrites, so a take() that keeps the text
    // must copy it.
    if (!setting->take(value))
      engine::Log::error(kind_ + ": line " + std::to_string(number) + ": " + setting->name + " needs " + setting->expects +
                         ", not '" + std::string(value) + "'; the built-in value stays");
  }
}

void SettingsFile::load(const std::filesystem::path& file, const std::string& defaultsText) const {
  FileContents contents = readFile(file, kMaxFileBytes);
  if (contents.status == FileContents::Status::Missing) {
    // The defaults are not parsed after writing, since the settings already hold them; a failed
    // write is therefore just a warning.
    AtomicFile::Result written = AtomicFile::write(file, defaultsText);
    if (!written.ok) engine::Log::warning(kind_ + ": cannot write " + file.string() + ": " + written.error);
    return;
  }
  if (contents.status == FileContents::Status::Failed) {
    engine::Log::error(kind_ + ": cannot read " + file.string() + " (" + contents.error + "); the built-in settings apply");
    return;
  }
  parse(std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()));
}

}  // namespace platform
