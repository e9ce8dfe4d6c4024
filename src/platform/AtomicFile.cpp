#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "platform/FileIo.h"

namespace platform {
namespace {

struct FaultHook {
  std::mutex mutex;
  std::function<AtomicFile::Fault(AtomicFile::Step)> hook;
};

// At namespace scope, made before main: it outlives the writer thread's last writes at exit.
FaultHook theFaultHook;

FaultHook& faultHook() { return theFaultHook; }

AtomicFile::Fault faultAt(AtomicFile::Step step) {
  FaultHook& h = faultHook();
  std::function<AtomicFile::Fault(AtomicFile::Step)> hook;
  {
    std::lock_guard lock(h.mutex);
    hook = h.hook;
  }
  return hook ? hook(step) : AtomicFile::Fault::None;
}

/// The error a failing step reports when the fault hook makes it fail.
int injectedErrno(AtomicFile::Step step) {
  switch (step) {
    case AtomicFile::Step::CreateTemporary: return EACCES;
    case AtomicFile::Step::WriteTemporary:
    case AtomicFile::Step::WriteSecondHalf: return ENOSPC;
    case AtomicFile::Step::SyncTemporary: return EIO;
    case AtomicFile::Step::Rename: return EBUSY;
    case AtomicFile::Step::SyncFolder: return EIO;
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

std::string randomTag() {
  static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Not the game's random source: a save must not change the run that follows it.
  thread_local std::mt19937_64 source{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
  std::string tag(AtomicFile::temporaryTagLength, 'x');
  for (char& c : tag) c = letters[pick(source)];
  return tag;
}

/// Creates a new temporary file beside `target`, locked, with the mode the target has (or the
/// mode of a new file, which the umask trims). -1 with errno set when it cannot.
int createTemporary(const std::filesystem::path& target, std::string& name) {
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target.string() + AtomicFile::temporarySuffix + randomTag();
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    ::flock(fd, LOCK_EX);
    if (replacing) ::fchmod(fd, old.st_mode & 07777);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

bool isTemporaryOf(const std::string& name, const std::string& target) {
  const std::string prefix = target + AtomicFile::temporarySuffix;
  return name.size() == prefix.size() + AtomicFile::temporaryTagLength && name.starts_with(prefix);
}

}  // namespace

void AtomicFile::setFaultHook(std::function<Fault(Step)> hook) {
  std::lock_guard lock(faultHook().mutex);
  faultHook().hook = std::move(hook);
}

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target, std::string_view text) {
  return write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // A FIFO, a device or a folder in the file's place is not ours to replace.
  if (std::string odd = notRegularFile(target); !odd.empty()) return {false, odd, EEXIST};
  bool crashed = false;
  int fd = -1;
  std::string temp;
  // `action` names what was being done, e.g. "writing /data/dataFile1.farwend.tmp-Xa1b2c".
  auto fail = [&](const std::string& action) {
    int error = errno;
    // A crash leaves its temporary file behind, as a killed process would; a failure does not.
    if (!crashed && fd >= 0) ::unlink(temp.c_str());
    if (fd >= 0) ::close(fd);
    if (crashed) return Result{false, "interrupted before " + action, 0};
    return Result{false, action + " failed: " + reason(error), error};
  };

  if (!step(Step::CreateTemporary, crashed, [&] { return (fd = createTemporary(target, temp)) >= 0; }))
    return fail("creating a temporary file in " + folder.string());
  const std::size_t half = bytes.size() / 2;
  if (!step(Step::WriteTemporary, crashed, [&] { return writeAll(fd, bytes.first(half)); }))
    return fail("writing " + temp);
  if (!step(Step::WriteSecondHalf, crashed, [&] { return writeAll(fd, bytes.subspan(half)); }))
    return fail("writing " + temp);
  if (!step(Step::SyncTemporary, crashed, [&] { return ::fsync(fd) == 0; })) return fail("flushing " + temp);
  // The temporary file stays open, and locked, until it has its real name.
  if (!step(Step::Rename, crashed, [&] { return ::rename(temp.c_str(), target.c_str()) == 0; }))
    return fail("renaming " + temp + " over " + target.string());
  ::close(fd);
  fd = -1;
  // The new contents are in place; a folder that cannot be synced only weakens the guarantee
  // against a power cut, so it is reported without failing the write.
  if (!step(Step::SyncFolder, crashed, [&] { return syncFolder(folder); })) {
    if (crashed) return {false, "interrupted after renaming " + temp + " over " + target.string(), 0};
    engine::Log::warning("cannot sync folder " + folder.string() + ": " + reason(errno));
  }
  return {true, {}, 0};
}

std::vector<std::string> AtomicFile::removeStaleTemporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string targetName = target.filename().string();
  std::vector<std::string> removed;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!isTemporaryOf(name, targetName)) continue;
    int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // A lock we can take means no writer holds the file: its process is gone.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(entry.path().c_str()) == 0)
      removed.push_back(name);
    ::close(fd);
  }
  return removed;
}

}  // namespace platform
