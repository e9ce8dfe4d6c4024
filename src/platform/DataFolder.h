#pragma once
// The folder that holds the player's files: the saved game and the key-value store.
//
// Which folder, first match wins: the folder set with setOverride (the command line's
// --data-dir), the environment variable FARWEND_DATA_DIR, or the per-user folder SDL names for
// the game (on Linux ~/.local/share/Farwend/Farwend/). SDL is asked only when neither of the
// others is given.
//
// The first time a file of the folder is asked for in a process, the temporary files that its
// saves left when they were killed part-way are removed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  /// Uses `folder` from now on; an empty path clears the override.
  static void setOverride(const std::filesystem::path& folder);

  /// True when the player named the folder (setOverride or FARWEND_DATA_DIR).
  static bool isExplicit();

  /// The folder, created (with its parents) when missing. Empty, after an error line in the log,
  /// when it cannot be found or created; the game then goes on without writing files. Once the
  /// folder was found it is not looked for on the disk again until lookAgain().
  static std::optional<std::filesystem::path> path();
  /// The next path() looks on the disk again (after a write found the folder gone).
  static void lookAgain();

  /// path() followed by "/" and `name`, or empty when there is no folder. The first call for a
  /// name tidies up after its killed saves.
  static std::optional<std::filesystem::path> file(std::string_view name);

  /// Why files cannot be written in the folder, when they cannot.
  struct Problem {
    std::string folder;   ///< the folder, as chosen (may be empty when none could be named)
    int errorNumber = 0;  ///< the system's errno
    std::string detail;   ///< one line: what failed and the system's reason
  };
  /// Makes the folder when missing and tries to create (and remove) a file in it.
  static std::optional<Problem> check();
};

}  // namespace platform
