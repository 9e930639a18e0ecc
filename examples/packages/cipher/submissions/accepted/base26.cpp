// x in base 26, the letters a to z its digits.
#include <iostream>
#include <string>

int main() {
  std::string mode;
  std::cin >> mode;
  if (mode == "encode") {
    long long x;
    std::cin >> x;
    std::string word;
    do {
      word += static_cast<char>('a' + x % 26);
      x /= 26;
    } while (x > 0);
    std::cout << word << "\n";
  } else {
    std::string word;
    std::cin >> word;
    long long x = 0;
    for (auto it = word.rbegin(); it != word.rend(); ++it) x = x * 26 + (*it - 'a');
    std::cout << x << "\n";
  }
}
