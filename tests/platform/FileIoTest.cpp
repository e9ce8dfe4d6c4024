/*
 * Checks that reading a file accepts regular files, directly or through a symbolic link, and
 * refuses everything else with a message that names its kind. A missing file is a separate
 * outcome, not a failure.
 */
#include "platform/FileIo.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/TestFiles.h"

using platform::FileContents;

// A FIFO without a writer would block an ordinary open for ever, and a device may never end.
TEST(FileIo, AnythingButARegularFileIsRefusedWithoutWaiting) {
  testfiles::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "sock").string();
  // The address starts zeroed and the copy stops one byte short of the array, so the path stays
  // terminated. The bind that follows creates the socket's entry in the folder.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
  struct Case {
    std::filesystem::path file;
    std::string kind;
  };
  for (const Case& c : std::vector<Case>{{dir / "fifo", "a FIFO"},
                                         {dir / "link-to-fifo", "a FIFO"},
                                         {dir / "sock", "a socket"},
                                         {"/dev/zero", "a character device"},
                                         {dir / "folder", "a folder"}}) {
    FileContents read = platform::readFile(c.file, 1024);
    EXPECT_EQ(read.status, FileContents::Status::Failed) << c.file;
    // For the link the message gives the link's own path but the kind of what it points to.
    EXPECT_EQ(read.error, c.file.string() + " is " + c.kind + ", not a regular file");
    EXPECT_EQ(platform::notRegularFile(c.file), read.error);
  }
  ::close(sock);

  testfiles::writeBytes(dir / "plain", {'a', 'b'});
  std::filesystem::create_symlink(dir / "plain", dir / "link-to-plain");
  for (const char* name : {"plain", "link-to-plain"}) {
    EXPECT_EQ(platform::readFile(dir / name, 1024).bytes, (std::vector<std::uint8_t>{'a', 'b'}));
    EXPECT_EQ(platform::notRegularFile(dir / name), "");
  }
  // An empty answer therefore does not prove that a regular file exists; only the read tells a
  // missing one apart.
  EXPECT_EQ(platform::notRegularFile(dir / "missing"), "");
  EXPECT_EQ(platform::readFile(dir / "missing", 1024).status, FileContents::Status::Missing);
}
