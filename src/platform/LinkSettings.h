#pragma once
// The three outgoing links: the maker's Facebook page, the maker's Twitter profile and the
// game's store page. They are settings, kept beside the save in the data folder's "links.txt",
// with defaults built in: a missing file is written with the defaults (so a maintainer finds
// it to edit), a missing or bad entry keeps its default, with an error line for a bad one.
//
// The file is a SettingsFile of kind "links" with the names facebook, twitter and store.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct LinkSettings {
  static constexpr const char* fileName = "links.txt";
  static constexpr const char* defaultFacebook = "https://www.facebook.com/farwendgame";
  static constexpr const char* defaultTwitter = "https://twitter.com/farwendgame";
  static constexpr const char* defaultStore = "https://play.google.com/store/apps/details?id=com.farwend.runner";

  std::string facebook = defaultFacebook;
  std::string twitter = defaultTwitter;
  std::string store = defaultStore;

  /// The links of the data folder's file (the defaults without a data folder).
  static LinkSettings load();
  /// The links of `file`, writing the defaults there when it does not exist.
  static LinkSettings load(const std::filesystem::path& file);
  /// Reads the file's text; entries missing or bad keep their defaults.
  static LinkSettings parse(std::string_view text);
  /// The text of a file holding these links.
  std::string text() const;
};

}  // namespace platform
