// The input's form: "encode" on the first line, x on the second with
// 0 <= x <= 10^9 in plain decimal; exit 42 when valid.
#include <iostream>
#include <string>

int main() {
  std::string word, x, rest;
  if (!std::getline(std::cin, word) || word != "encode" || !std::getline(std::cin, x)) return 43;
  if (x.empty() || x.size() > 10 || (x.size() > 1 && x[0] == '0')) return 43;
  for (char c : x)
    if (c < '0' || c > '9') return 43;
  if (std::stoll(x) > 1000000000 || std::getline(std::cin, rest)) return 43;
  return 42;
}
