// A test of Palindrome Anagram: a word of n letters from the first letters
// of the alphabet, and its answer. kind=yes makes its letters a palindrome's
// (the answer shows that palindrome), kind=no leaves two or more letters an
// odd number of times (the answer is NO).
//   gen SEED [n=1000] [letters=26] [kind=yes]
#define CHECKLIB_GENERATOR
#include <string>

#include "checklib.h"

void RunGenerator() {
  const std::int64_t n = IntegerArgument("n", 1000);
  const std::int64_t letters = IntegerArgument("letters", 26);
  const std::string_view kind = TextArgument("kind", "yes");
  Expect(n >= 1 && n <= 200000, Fail, "n must be in [1, 200000]");
  Expect(letters >= 1 && letters <= 26, Fail, "letters must be in [1, 26]");
  Expect(kind == "yes" || kind == "no", Fail, "kind must be yes or no");
  // A word of odd length has an odd number of letters that stand an odd
  // number of times: three at least when it has no palindrome.
  Expect(kind == "yes" || (n % 2 == 0 ? n >= 2 && letters >= 2 : n >= 3 && letters >= 3), Fail,
         "every word of these letters and length has a palindrome");
  const std::string alphabet =
      std::string("abcdefghijklmnopqrstuvwxyz").substr(0, static_cast<std::size_t>(letters));
  // A palindrome first: half, the middle when n is odd, the half reversed.
  const std::string half = Random.String(static_cast<std::size_t>(n / 2), alphabet);
  std::string palindrome = half + (n % 2 == 1 ? Random.String(1, alphabet) : "") +
                           std::string(half.rbegin(), half.rend());
  std::string word = palindrome;
  if (kind == "no") {
    // One letter changed at a time until two letters stand an odd number
    // of times.
    for (;;) {
      std::size_t counts[26] = {};
      for (const char c : word) ++counts[c - 'a'];
      int odd = 0;
      for (const std::size_t c : counts) odd += c % 2 == 1 ? 1 : 0;
      if (odd >= 2) break;
      // One draw a statement, so that no compiler's order of evaluation
      // changes the data: the letter, then its place.
      const char letter = Random.Choice(std::vector<char>(alphabet.begin(), alphabet.end()));
      const std::int64_t at = Random.Integer(0, n - 1);
      word[static_cast<std::size_t>(at)] = letter;
    }
  }
  Random.Shuffle(word);
  GeneratedInput.Write(word, '\n');
  if (kind == "yes") {
    GeneratedAnswer.Write("YES\n", palindrome, '\n');
  } else {
    GeneratedAnswer.Write("NO\n");
  }
}
