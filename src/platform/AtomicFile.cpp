#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::function<AtomicFile::Fault(AtomicFile::Step)>& faultHook() {
  static std::function<AtomicFile::Fault(AtomicFile::Step)> hook;
  return hook;
}

AtomicFile::Fault faultAt(AtomicFile::Step step) {
  auto& hook = faultHook();
  return hook ? hook(step) : AtomicFile::Fault::None;
}

/// The error a failing step reports when the fault hook makes it fail.
int injectedErrno(AtomicFile::Step step) {
  switch (step) {
    case AtomicFile::Step::CreateTemporary: return EACCES;
    case AtomicFile::Step::WriteTemporary: return ENOSPC;
    case AtomicFile::Step::SyncTemporary: return EIO;
    case AtomicFile::Step::Rename: return EBUSY;
  }
  return EIO;
}

std::string reason(int error) { return std::strerror(error); }

/// Runs one step unless the hook stops it: false with errno set when the step failed.
template <class F>
bool step(AtomicFile::Step s, bool& crashed, F&& run) {
  switch (faultAt(s)) {
    case AtomicFile::Fault::Crash: crashed = true; return false;
    case AtomicFile::Fault::Fail: errno = injectedErrno(s); return false;
    case AtomicFile::Fault::None: break;
  }
  return run();
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

void AtomicFile::setFaultHook(std::function<Fault(Step)> hook) { faultHook() = std::move(hook); }

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target, std::string_view text) {
  return write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string pattern = (folder / (target.filename().string() + temporarySuffix + "XXXXXX")).string();
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');

  bool crashed = false;
  int fd = -1;
  bool created = false;
  // `action` names what was being done, e.g. "writing /data/dataFile1.farwend.tmp-Xa1b2c".
  auto fail = [&](const std::string& action) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    // A crash leaves its temporary file behind, as a killed process would; a failure does not.
    if (!crashed && created) ::unlink(temp.data());
    return Result{false, crashed ? "interrupted before " + action : action + " failed: " + reason(error)};
  };

  if (!step(Step::CreateTemporary, crashed, [&] {
        fd = ::mkstemp(temp.data());
        created = fd >= 0;
        return created;
      }))
    return fail("creating a temporary file in " + folder.string());
  const std::string tempName = temp.data();
  if (!step(Step::WriteTemporary, crashed, [&] { return writeAll(fd, bytes); })) return fail("writing " + tempName);
  if (!step(Step::SyncTemporary, crashed, [&] { return ::fsync(fd) == 0; })) return fail("flushing " + tempName);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("closing " + tempName);
  const std::string renaming = "renaming " + tempName + " over " + target.string();
  if (!step(Step::Rename, crashed, [&] { return ::rename(temp.data(), target.c_str()) == 0; })) {
    int error = errno;
    if (!crashed) ::unlink(temp.data());
    return {false, crashed ? "interrupted before " + renaming : renaming + " failed: " + reason(error)};
  }
  // The new contents are in place; a folder that cannot be synced only weakens the guarantee
  // against a power cut, so it is reported without failing the write.
  if (!syncFolder(folder)) engine::Log::warning("cannot sync folder " + folder.string() + ": " + reason(errno));
  return {true, {}};
}

}  // namespace platform
