#pragma once
// A small settings file kept beside the save, with defaults built in. The file is text: the line
// "farwend <kind> 1", then "<name> <value>" lines; blank lines and lines starting with # are
// skipped. A missing file is written with the defaults (so a maintainer finds it to edit); a
// missing or bad entry keeps its default, with an error line for a bad one; a file without the
// header is not ours and every default applies.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SettingsFile {
 public:
  /// One setting as the file names it.
  struct Entry {
    std::string name;
    /// What a good value is, for the error line ("a link", "a number from 0 to 1").
    std::string expects;
    /// Takes the value (trimmed, possibly empty); false when it is bad and the default stays.
    std::function<bool(std::string_view value)> take;
  };

  /// `kind` names the file in its header and in error lines ("links", "ads").
  SettingsFile(std::string kind, std::vector<Entry> entries) : kind_(std::move(kind)), entries_(std::move(entries)) {}

  /// Feeds the text's entries to their settings.
  void parse(std::string_view text) const;
  /// Reads `file` into the settings, first writing `defaultsText` there when it does not exist.
  void load(const std::filesystem::path& file, const std::string& defaultsText) const;
  /// The header line of a file of `kind`, "farwend <kind> 1".
  static std::string header(std::string_view kind) { return "farwend " + std::string(kind) + " 1"; }

 private:
  const Entry* entry(std::string_view name) const;

  std::string kind_;
  std::vector<Entry> entries_;
};

}  // namespace platform
