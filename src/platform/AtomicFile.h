#pragma once
// Replaces a file as a whole or not at all. The new contents go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the target; the folder is synced
// so that the rename itself survives a power cut. A crash or a full disk at any point leaves
// either the old file or the new one, never a mix or an empty file.
//
// The new file keeps the mode of the one it replaces; a first one gets the usual mode of a new
// file (0666 less the umask). A writer holds a lock on its temporary file until the rename, so
// removeStaleTemporaries can tell the leftovers of a crashed process from a write in progress.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AtomicFile {
 public:
  struct Result {
    bool ok = false;
    std::string error;  ///< what failed, with the system's reason, when not ok
    int errorNumber = 0;  ///< the errno of the failure (0 when ok or interrupted)
  };

  /// Writes `bytes` as the new contents of `target`. The target's folder must exist; a target
  /// that exists must be a regular file (a FIFO, a device or a folder is refused). Safe to call
  /// from any thread; writes to one target must not overlap.
  static Result write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
  static Result write(const std::filesystem::path& target, std::string_view text);

  /// Removes the temporary files that writes of `target` killed part-way left beside it (those
  /// whose writer no longer holds them). Returns their names.
  static std::vector<std::string> removeStaleTemporaries(const std::filesystem::path& target);

  /// The steps of a write, for the fault hook, in order.
  enum class Step {
    CreateTemporary,
    WriteTemporary,   ///< the first half of the bytes
    WriteSecondHalf,  ///< the rest: a fault here stops a write half done
    SyncTemporary,
    Rename,           ///< a fault here comes after the temporary file is on the disk
    SyncFolder,       ///< a fault here comes after the rename: the new contents are in place
  };
  /// What the fault hook makes of a step.
  enum class Fault {
    None,   ///< the step runs
    Fail,   ///< the step fails as an I/O error would (the write cleans up and reports it)
    Crash,  ///< the write stops dead before the step, as if the process were killed there
  };
  /// Test seam: asked before every step of every write (on the writing thread); null (the
  /// default) runs all steps.
  static void setFaultHook(std::function<Fault(Step)> hook);

  /// The temporary files a write makes are named "<target name><temporarySuffix>XXXXXX".
  static constexpr const char* temporarySuffix = ".tmp-";
  static constexpr std::size_t temporaryTagLength = 6;
};

}  // namespace platform
