/*
 * Supplies the table of checker runs with the verdicts expected of them, and the helpers that
 * adapt a case to the form under test. A case comes out of CheckerCases, is changed by
 * ForValidator or InEnglish where needed, and then CommentFor or PlacedCommentFor turns its
 * comment into final text with real paths. ForValidator has to come before InEnglish: it writes a
 * fresh Russian comment for a missing answer and would undo the translation.
 */
#include "tests/support/cases.h"

namespace testing_support {

// A count of zero or less gives an empty line. Spaces stand only between numbers, so Numbers(3) is
// "1 2 3", and the table can work out columns from the line's size.
std::string Numbers(int count, int first) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? " " : "") + std::to_string(first + i);
  return line;
}

std::string CommentFor(const Case& c, const std::string& answer, const std::string& output) {
  std::string comment = c.Comment;
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"{ans}", answer},
                                   std::pair<std::string, std::string>{"{out}", output}}) {
    // Each search starts again from the beginning, so a path must not contain its own key, or the
    // loop would not end.
    for (size_t at; (at = comment.find(key)) != std::string::npos;) {
      comment.replace(at, key.size(), value);
    }
  }
  return comment;
}

std::string PlacedCommentFor(const Case& c, const std::string& answer, const std::string& output) {
  return c.Where + CommentFor(c, answer, output);
}

Case ForValidator(const Case& c) {
  // Tests whether the file exists, not what it holds: an empty answer is still an answer.
  if (c.Answer) return c;
  // The output no longer matters: MissingAnswerEmptyOutput, verdict 0 for the checker, becomes
  // verdict 3 here.
  return Case{c.Name, c.Answer, c.Output, 3, "Отсутствует файл {ans}", "", "missing file {ans}"};
}

Case InEnglish(const Case& c) {
  Case english = c;
  if (!c.English.empty()) english.Comment = c.English;
  return english;
}

namespace {

// Starts with a space because it follows the closing quote of the token.
const std::string NotLong = " ожидалось дл. целое";

std::string NotLongIn(const std::string& token) {
  return "expected an integer, found \"" + token + "\"";
}

// Columns count from 1. Numbers(5000) is 23892 bytes long, so after one space the next token
// stands at column 23894, which is size() + 2.
std::string At(std::size_t column) { return "line 1, column " + std::to_string(column) + ": "; }

}  // namespace

const std::vector<Case>& CheckerCases() {
  // Built once, on the first call, so the returned reference stays good. Entries that stop early
  // leave Where and English empty.
  static const std::vector<Case> cases = {
      Case{"Accepted", "1 2 3\r\n", "1 2 3\n", 0, "Ok"},
      Case{"BothEmpty", "", "", 0, "Ok"},
      Case{"OnlyBlanks", "\r\n\t \n", " \n\n\t", 0, "Ok"},
      Case{"BlankLinesAndTabsAround", "1 2 3", "\n\t 1 \t2  3\t\n\n\n", 0, "Ok"},
      Case{"IntegersEqualAcrossForms", "1 2 3 -1", "+1 002 $3 $FFFFFFFF", 0, "Ok"},
      Case{"Exactly5000", Numbers(5000), Numbers(5000) + "\r\n", 0, "Ok"},
      Case{"DataBehindEndMarker", "1 2", "1 2\x1A\n3", 0, "Ok"},
      Case{"MissingAnswerEmptyOutput", std::nullopt, "\n", 0, "Ok"},
      Case{"SecondLineAfterLf", "1 2 3", "1 2\n3", 2, "More than one line the file"},
      Case{"SecondLineAfterLoneCr", "1 2 3", "1 2\r3", 2, "More than one line the file"},
      Case{"SecondLineNotANumber", "1 2", "1 2 \t\r\n\r\nx", 2, "More than one line the file"},
      Case{"SecondLineInAnswer", "1 2\n3", "not read", 3, "More than one line the file ({ans})"},
      Case{"TooMany", Numbers(5000), Numbers(5001), 1, "Too many numbers in file"},
      Case{"TooManyWithBadLastToken", Numbers(5000), Numbers(5000) + " x", 2,
           "Вместо \"x\"" + NotLong, At(Numbers(5000).size() + 2), NotLongIn("x")},
      Case{"TooManyWithSecondLine", Numbers(5000), Numbers(6000) + "\n7", 2,
           "More than one line the file"},
      Case{"TooManyInAnswer", Numbers(5001), "1", 3, "Too many numbers in file ({ans})"},
      Case{"MoreInOutput", "5", "5 6", 1, "Wrong count: 2 <> 1"},
      Case{"FewerInOutput", "1 2", "9", 1, "Wrong count: 1 <> 2"},
      Case{"MissingAnswer", std::nullopt, "1 2 3", 1, "Wrong count: 3 <> 0"},
      Case{"WrongNumber", "1 2 3", "1 5 3", 1, "Wrong number [2]: 5 <> 2"},
      Case{"LowestPositionFirst", "1 2 3", "0 0 0", 1, "Wrong number [1]: 0 <> 1"},
      Case{"MinimumInMessage", "0", "-2147483648", 1, "Wrong number [1]: -2147483648 <> 0"},
      Case{"LastOf5000Differs", Numbers(5000), Numbers(4999) + " 0", 1,
           "Wrong number [5000]: 0 <> 5000"},
      Case{"WholeOutputReadBeforeComparing", "1 2 3", "1 9 x", 2, "Вместо \"x\"" + NotLong, At(5),
           NotLongIn("x")},
      Case{"BadTokenInOutput", "1", "1.0", 2, "Вместо \"1.0\"" + NotLong, At(1), NotLongIn("1.0")},
      Case{"OutOfRangeInOutput", "1", "2147483648", 2, "Вместо \"2147483648\"" + NotLong, At(1),
           NotLongIn("2147483648")},
      Case{"TooLongToken", "1", std::string(256, '1'), 2, "Line too long", At(1)},
      Case{"LongestTokenIsRead", "7", std::string(254, '0') + "7", 0, "Ok"},
      Case{"BadTokenInAnswer", "1 zz", "1 2", 3, "Вместо \"zz\"" + NotLong + " ({ans})", At(3),
           NotLongIn("zz") + " ({ans})"},
      Case{"AnswerProblemBeforeOutputProblem", "x", "y", 3, "Вместо \"x\"" + NotLong + " ({ans})",
           At(1), NotLongIn("x") + " ({ans})"},
      Case{"MissingOutput", "1", std::nullopt, 2, "Отсутствует файл {out}", "",
           "missing file {out}"},
      Case{"MissingOutputBeforeAnswerProblem", "x", std::nullopt, 2, "Отсутствует файл {out}", "",
           "missing file {out}"}};
  return cases;
}

}  // namespace testing_support
