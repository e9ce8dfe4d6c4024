#include "platform/LinkSettings.h"

#include <sstream>

#include "engine/core/Log.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/FileIo.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "farwend links 1";
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool plausibleLink(std::string_view link) {
  if (link.empty() || link.find(' ') != std::string_view::npos) return false;
  return link.find("://") != std::string_view::npos;
}

}  // namespace

LinkSettings LinkSettings::load() {
  if (auto file = DataFolder::file(fileName)) return load(*file);
  return {};
}

LinkSettings LinkSettings::load(const std::filesystem::path& file) {
  FileContents contents = readFile(file, kMaxFileBytes);
  if (contents.status == FileContents::Status::Missing) {
    LinkSettings defaults;
    AtomicFile::Result written = AtomicFile::write(file, defaults.text());
    if (!written.ok) engine::Log::warning("links: cannot write " + file.string() + ": " + written.error);
    return defaults;
  }
  if (contents.status == FileContents::Status::Failed) {
    engine::Log::error("links: cannot read " + file.string() + " (" + contents.error + "); the built-in links apply");
    return {};
  }
  return parse(std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()));
}

LinkSettings LinkSettings::parse(std::string_view text) {
  LinkSettings links;
  std::istringstream lines{std::string(text)};
  std::string raw;
  bool first = true;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    const std::string_view line = trimmed(raw);
    if (first) {
      first = false;
      if (line != kHeader) {
        engine::Log::error("links: the file does not start with \"" + std::string(kHeader) + "\"; the built-in links apply");
        return {};
      }
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view link = space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space + 1));
    std::string* slot = name == "facebook" ? &links.facebook
                        : name == "twitter" ? &links.twitter
                        : name == "store"   ? &links.store
                                            : nullptr;
    if (!slot || !plausibleLink(link)) {
      engine::Log::error("links: line " + std::to_string(number) + " is not \"facebook|twitter|store <link>\"; skipped");
      continue;
    }
    *slot = std::string(link);
  }
  return links;
}

std::string LinkSettings::text() const {
  std::string out(kHeader);
  out += "\n# The game's outgoing links: the maker's two social pages and the game's store page.\n";
  out += "facebook " + facebook + "\n";
  out += "twitter " + twitter + "\n";
  out += "store " + store + "\n";
  return out;
}

}  // namespace platform
