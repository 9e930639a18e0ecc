// YES and a palindrome made of exactly the input word's letters, or NO when
// there is none: the answer says which, and the palindrome itself is
// checked on its own merits. Words may be far longer than a message.
#include <cstddef>
#include <string_view>

#include "checklib.h"

namespace {

// How often each letter stands in the word.
struct LetterCounts {
  std::size_t Of[256];
};

LetterCounts Count(std::string_view word) {
  LetterCounts counts{};
  for (const char c : word) ++counts.Of[static_cast<unsigned char>(c)];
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
    // The word on a line of its own after YES.
    OutputFile.SeekLineEnd();
    OutputFile.ReadLineEnd();
    const std::string_view word = OutputFile.ReadLine();
    for (std::size_t i = 0, j = word.size(); i < j--; ++i) {
      Expect(word[i] == word[j], WrongAnswer, "not a palindrome: character ", i + 1, " is ",
             word[i], ", character ", j + 1, " is ", word[j]);
    }
    const LetterCounts used = Count(word);
    for (int c = 0; c < 256; ++c) {
      Expect(used.Of[c] == letters.Of[c], WrongAnswer, "the letter ", static_cast<char>(c),
             " stands ", used.Of[c], " times, in the input ", letters.Of[c]);
    }
  }
  Finish(Ok, text::OkMessage);
}
