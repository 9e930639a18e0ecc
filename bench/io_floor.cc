// The least that a checker of this design does on the typical test, with no
// number converted: open the three files, read the answer and then the output
// through a buffer of their own the way the checker reads them, fill the two
// lists of 5000 numbers, write the verdict line, close the files. Against the
// no-op, it shows what the system calls and first touches of memory cost on
// this machine, which no parser can win back.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace {

alignas(4096) unsigned char Buffers[3][1 << 17];
std::int32_t Lists[2][5000];

// Reads of 8 KiB for the first 64 KiB, then doubling up to the buffer.
std::uint32_t ReadAll(int fd, unsigned char* buffer) {
  std::uint32_t total = 0, size = 8192;
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got <= 0) return total;
    total += static_cast<std::uint32_t>(got);
    if (total >= 65536 && static_cast<std::uint32_t>(got) == size && size < sizeof Buffers[0]) {
      size *= 2;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 3;
  int fds[3];
  for (int i = 0; i < 3; ++i) fds[i] = open(argv[i + 1], O_RDONLY | O_CLOEXEC);
  (void)read(fds[0], Buffers[0], 8192);
  // The answer is read first, then the output.
  for (int list = 0; list < 2; ++list) {
    const int stream = 2 - list;
    const std::uint32_t bytes = ReadAll(fds[stream], Buffers[stream]);
    for (std::uint32_t i = 0; i < 5000; ++i) Lists[list][i] = static_cast<std::int32_t>(bytes + i);
  }
  (void)write(2, "okOk \n", 6);
  for (int fd : fds) (void)close(fd);
  return Lists[0][4999] == Lists[1][4999] ? 0 : 1;
}
