#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string fileKindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "a special file";
}

}  // namespace

std::string notRegularFile(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  return file.string() + " is " + fileKindName(info.st_mode) + ", not a regular file";
}

FileContents readFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileContents result;
  // A FIFO would block the open until a writer comes, a device may never end: anything but a
  // regular file is refused before it is opened, and the open itself does not wait.
  if (std::string odd = notRegularFile(file); !odd.empty()) {
    result.error = odd;
    return result;
  }
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT) {
      result.status = FileContents::Status::Missing;
    } else {
      result.error = "cannot open " + file.string() + ": " + std::strerror(error);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = file.string() + " is " + fileKindName(info.st_mode) + ", not a regular file";
    ::close(fd);
    return result;
  }
  // Read until the end rather than trusting the size, but never beyond the limit.
  std::uint8_t buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = "cannot read " + file.string() + ": " + std::strerror(errno);
      result.bytes.clear();
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
      result.bytes.clear();
      ::close(fd);
      return result;
    }
    result.bytes.insert(result.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  result.status = FileContents::Status::Ok;
  return result;
}

}  // namespace platform
