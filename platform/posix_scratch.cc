// The temporary file that a talk keeps a submission's unread replies in:
// apart from the rest, so that a program that talks with none links none
// of it.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/posix_calls.h"

namespace checklib {

namespace platform {

int CreateScratch() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || folder[0] == '\0') folder = "/tmp";
  // A file with no name at all, where the folder's file system has them.
  if (system::HasUnnamed) {
    const int unnamed =
        system::Open(folder, system::Unnamed | system::ReadWrite | system::CloseOnRun, 0600u);
    if (unnamed >= 0) return unnamed;
  }
  // Else a name of its own, made new, and removed at once.
  const std::size_t length = std::strlen(folder);
  char path[4096];
  if (length + 48 > sizeof path) return -1;
  // The process and where its stack stands, which the system places at
  // random: a tag that differs between runs, retried on a clash.
  const char here = 0;
  unsigned long long tag = static_cast<unsigned long long>(system::ProcessId()) * 1000003u ^
                           reinterpret_cast<std::uintptr_t>(&here);
  for (int tries = 0; tries < 100;
       ++tries, tag = tag * 6364136223846793005u + 1442695040888963407u) {
    std::memcpy(path, folder, length);
    char* p = path + length;
    for (const char c : "/checklib-") {
      if (c != '\0') *p++ = c;
    }
    for (int k = 0; k < 16; ++k) *p++ = "0123456789abcdef"[(tag >> (4 * k)) & 15];
    *p = '\0';
    const int fd = system::Open(
        path, system::ReadWrite | system::Create | system::Exclusive | system::CloseOnRun, 0600u);
    if (fd >= 0) {
      system::Unlink(path);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

ssize_t ReadAt(int fd, unsigned long long offset, unsigned char* buffer, size_t size) {
  for (;;) {
    const ssize_t got = system::ReadAt(fd, buffer, size, static_cast<long long>(offset));
    if (got >= 0 || errno != EINTR) return got < 0 ? -1 : got;
  }
}

bool WriteAt(int fd, unsigned long long offset, const unsigned char* data, size_t size) {
  while (size > 0) {
    const ssize_t done = system::WriteAt(fd, data, size, static_cast<long long>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    offset += static_cast<unsigned long long>(done);
    size -= static_cast<size_t>(done);
  }
  return true;
}

}  // namespace platform

}  // namespace checklib
