// The input's exact form: n on a line of its own, then a line of n reals in
// [0, 1e9], each with at most 9 digits after the point; exit 42 when valid.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Line() {
  std::string line;
  for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
    if (c == EOF) std::exit(43);
    line += static_cast<char>(c);
  }
  return line;
}

bool IsReal(const std::string& t) {
  std::size_t i = 0, digits = 0, fraction = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (digits == 0 || digits > 10 || (digits > 1 && t[0] == '0')) return false;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++fraction;
    if (fraction == 0 || fraction > 9) return false;
  }
  return i == t.size() && std::atof(t.c_str()) <= 1e9;
}

}  // namespace

int main() {
  const std::string first = Line();
  if (first.empty() || first.size() > 4 || first[0] == '0') return 43;
  for (char c : first) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 43;
  }
  const int n = std::atoi(first.c_str());
  if (n < 1 || n > 1000) return 43;
  const std::string numbers = Line();
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t end = numbers.find(' ', at);
    if ((end == std::string::npos) != (i == n - 1)) return 43;
    if (!IsReal(numbers.substr(at, end == std::string::npos ? std::string::npos : end - at))) {
      return 43;
    }
    at = end + 1;
  }
  return std::getchar() == EOF ? 42 : 43;
}
