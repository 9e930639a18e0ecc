// Halves the range at each question: 30 questions are enough for 10^9.
#include <iostream>
#include <string>

int main() {
  long n;
  std::cin >> n;
  long low = 1, high = n;
  for (;;) {
    const long y = low + (high - low) / 2;
    std::cout << "? " << y << std::endl;
    std::string reply;
    std::cin >> reply;
    if (reply == "=") {
      std::cout << "! " << y << std::endl;
      return 0;
    }
    if (reply == "<") high = y - 1;
    else low = y + 1;
  }
}
