/*
 * Binds the three link fields to a SettingsFile through setter callbacks. Reading starts from a
 * LinkSettings holding its defaults, so a refused value leaves the default in place.
 */
#include "platform/LinkSettings.h"

#include "platform/DataFolder.h"
#include "platform/SettingsFile.h"

namespace platform {
namespace {

bool plausibleLink(std::string_view link) {
  if (link.empty() || link.find(' ') != std::string_view::npos) return false;
  return link.find("://") != std::string_view::npos;
}

// The setters keep references into `links`, so the returned SettingsFile must not outlive it.
SettingsFile fileOf(LinkSettings& links) {
  auto link = [](std::string& slot) {
    return [&slot](std::string_view value) {
      if (!plausibleLink(value)) return false;
      slot = std::string(value);
      return true;
    };
  };
  return SettingsFile("links", {{"facebook", "a link", link(links.facebook)},
                                {"twitter", "a link", link(links.twitter)},
                                {"store", "a link", link(links.store)}});
}

}  // namespace

LinkSettings LinkSettings::load() {
  if (auto file = DataFolder::file(fileName)) return load(*file);
  return {};
}

LinkSettings LinkSettings::load(const std::filesystem::path& file) {
  LinkSettings links;
  // text() runs before anything is read, so it passes on the defaults.
  fileOf(links).load(file, links.text());
  return links;
}

LinkSettings LinkSettings::parse(std::string_view text) {
  LinkSettings links;
  fileOf(links).parse(text);
  return links;
}

std::string LinkSettings::text() const {
  std::string out = SettingsFile::header("links");
  out += "\n# The game's outgoing links: the maker's two social pages and the game's store page.\n";
  out += "facebook " + facebook + "\n";
  out += "twitter " + twitter + "\n";
  out += "store " + store + "\n";
  return out;
}

}  // namespace platform
