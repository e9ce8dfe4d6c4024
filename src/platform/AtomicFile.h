#pragma once
// Replaces a file as a whole or not at all. The new contents go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the target; the folder is synced
// so that the rename itself survives a power cut. A crash or a full disk at any point leaves
// either the old file or the new one, never a mix or an empty file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace platform {

class AtomicFile {
 public:
  struct Result {
    bool ok = false;
    std::string error;  ///< what failed, with the system's reason, when not ok
  };

  /// Writes `bytes` as the new contents of `target`. The target's folder must exist.
  static Result write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
  static Result write(const std::filesystem::path& target, std::string_view text);

  /// The steps of a write, for the fault hook.
  enum class Step { CreateTemporary, WriteTemporary, SyncTemporary, Rename };
  /// What the fault hook makes of a step.
  enum class Fault {
    None,   ///< the step runs
    Fail,   ///< the step fails as an I/O error would (the write cleans up and reports it)
    Crash,  ///< the write stops dead before the step, as if the process were killed there
  };
  /// Test seam: asked before every step of every write; null (the default) runs all steps.
  static void setFaultHook(std::function<Fault(Step)> hook);

  /// The temporary files a write makes are named "<target name><temporarySuffix>XXXXXX".
  static constexpr const char* temporarySuffix = ".tmp-";
};

}  // namespace platform
