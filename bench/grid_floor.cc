// The grid's floor: standard input read in 128 KiB blocks, each byte looked
// up in a table of what a row may hold, with no line lengths kept.
#include <unistd.h>

#include <cstdio>

int main() {
  static unsigned char buffer[1 << 17];
  bool allowed[256] = {};
  allowed[static_cast<unsigned char>('#')] = allowed[static_cast<unsigned char>('.')] = true;
  allowed[static_cast<unsigned char>('\n')] = allowed[static_cast<unsigned char>(' ')] = true;
  for (char c = '0'; c <= '9'; ++c) allowed[static_cast<unsigned char>(c)] = true;
  unsigned bad = 0;
  for (;;) {
    const ssize_t got = ::read(0, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) bad += allowed[buffer[i]] ? 0 : 1;
  }
  return bad == 0 ? 0 : 1;
}
