// The input's exact form: one line holding n, 1 <= n <= 100000, in plain
// decimal; exit 42 when valid.
#include <cstdio>
#include <string>

int main() {
  std::string line;
  for (int c = std::getchar(); c != EOF; c = std::getchar()) line += static_cast<char>(c);
  if (line.size() < 2 || line.back() != '\n' || line[0] == '0') return 43;
  line.pop_back();
  if (line.size() > 6) return 43;
  long n = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return 43;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 100000 ? 42 : 43;
}
