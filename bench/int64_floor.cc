// The floor of reading 10^6 int64 tokens: a plain getchar_unlocked loop
// doing the same parse (blanks skipped, a sign, digits, an overflow check),
// the file named as a checker's output.
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) return 3;
  FILE* f = std::fopen(argv[2], "rb");
  if (f == nullptr) return 3;
  std::uint64_t sum = 0;
  for (int i = 0; i < 1000000; ++i) {
    int c = getc_unlocked(f);
    while (c == ' ' || c == '\n' || c == '\r' || c == '\t') c = getc_unlocked(f);
    const bool negative = c == '-';
    if (negative) c = getc_unlocked(f);
    std::uint64_t magnitude = 0;
    int digits = 0;
    for (; c >= '0' && c <= '9'; c = getc_unlocked(f), ++digits) {
      magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    if (digits == 0 || digits > 19 || magnitude > (negative ? 1ull << 63 : (1ull << 63) - 1)) {
      return 2;
    }
    sum += negative ? 0 - magnitude : magnitude;
    if (c != EOF) ungetc(c, f);
  }
  std::printf("%llu\n", static_cast<unsigned long long>(sum));
  return 0;
}
