// A submission that writes 6,001 bytes before it reads its input's first
// line, then says how long that line was; with "drain", one that only reads
// until its input ends.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (argc > 1 && std::strcmp(argv[1], "drain") == 0) {
    // Reads until its input ends, as `while (cin >> q)` does, and says
    // nothing.
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    }
    return 0;
  }
  static char line[6001];
  for (int i = 0; i < 3000; ++i) {
    line[2 * i] = '1';
    line[2 * i + 1] = ' ';
  }
  line[6000] = '\n';
  DWORD done = 0;
  for (DWORD at = 0; at < sizeof line; at += done) {
    if (!WriteFile(out, line + at, sizeof line - at, &done, nullptr)) return 2;
  }
  long length = 0;
  char buffer[4096];
  for (bool ended = false; !ended;) {
    DWORD got = 0;
    if (!ReadFile(in, buffer, sizeof buffer, &got, nullptr) || got == 0) return 3;
    for (DWORD i = 0; i < got && !ended; ++i) {
      if (buffer[i] == '\n') {
        ended = true;
      } else {
        ++length;
      }
    }
  }
  char reply[32];
  const int size = std::snprintf(reply, sizeof reply, "%ld\n", length);
  return WriteFile(out, reply, static_cast<DWORD>(size), &done, nullptr) ? 0 : 4;
}
