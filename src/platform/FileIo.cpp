#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileContents readFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileContents result;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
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
    result.error = file.string() + " is not a regular file";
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
