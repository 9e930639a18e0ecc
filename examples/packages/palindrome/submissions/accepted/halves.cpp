/*
 * Counts the letters and prints half of each in alphabetical order, then the one odd letter, then
 * the half reversed, so aabbc gives abcba; a second odd letter means NO.
 */
#include <algorithm>
#include <iostream>
#include <string>

int main() {
  std::string s;
  std::cin >> s;
  int count[26] = {};
  for (char c : s) ++count[c - 'a'];
  std::string half, middle;
  for (int c = 0; c < 26; ++c) {
    if (count[c] % 2 == 1) {
      if (!middle.empty()) {
        std::cout << "NO\n";
        return 0;
      }
      middle = std::string(1, static_cast<char>('a' + c));
    }
    half += std::string(count[c] / 2, static_cast<char>('a' + c));
  }
  std::string back = half;
  std::reverse(back.begin(), back.end());
  std::cout << "YES\n" << half << middle << back << "\n";
}
