// YES and a palindrome made of exactly the input word's letters, or NO when
// there is none: the answer says which, and the palindrome itself is
// checked on its own merits. Blanks and case count for nothing, as with the
// judges' default comparison: the word is the token after YES, and its
// letters are compared as lower case. Words may be far longer than a
// message.
#include <cctype>
#include <cstddef>
#include <string_view>

#include "checklib.h"

namespace {

unsigned char Lower(char c) {
  return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

// How often each letter stands in the word, in lower case.
struct LetterCounts {
  std::size_t Of[256];
};

LetterCounts Count(std::string_view word) {
  LetterCounts counts{};
  for (const char c : word) ++counts.Of[Lower(c)];
  return counts;
}

}  // namespace

void RunChecker() {
  const LetterCounts letters = Count(InputFile.ReadWord());
  const bool exists = AnswerFile.ReadOneOf({"YES", "NO"}, AnyCase) == 0;
  const bool claimed = OutputFile.ReadOneOf({"YES", "NO"}, AnyCase) == 0;
  Expect(claimed == exists, WrongAnswer, "the output says ", claimed ? "YES" : "NO",
         ", the answer ", exists ? "YES" : "NO");
  if (claimed) {
    const std::string_view word = OutputFile.ReadWord();
    for (std::size_t i = 0, j = word.size(); i < j--; ++i) {
      Expect(Lower(word[i]) == Lower(word[j]), WrongAnswer, "not a palindrome: character ", i + 1,
             " is ", word[i], ", character ", j + 1, " is ", word[j]);
    }
    const LetterCounts used = Count(word);
    for (int c = 0; c < 256; ++c) {
      Expect(used.Of[c] == letters.Of[c], WrongAnswer, "the letter ", static_cast<char>(c),
             " stands ", used.Of[c], " times, in the input ", letters.Of[c]);
    }
  }
  Finish(Ok, text::OkMessage);
}
