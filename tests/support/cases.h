// The fixture cases that every program built on the checker is run on.
#ifndef TESTS_SUPPORT_CASES_H_
#define TESTS_SUPPORT_CASES_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

inline const char* const VerdictNames[] = {"ok", "Wrong Answer", "Wrong output format", "OBLOM"};
// The same as the judges' forms say them, in English.
inline const char* const EnglishVerdictNames[] = {"ok", "Wrong Answer", "Wrong output format",
                                                  "judge error"};

struct Case {
  const char* Name;
  std::optional<std::string> Answer;  // nothing: the file does not exist
  std::optional<std::string> Output;
  int Number;           // the verdict's number in the result file
  std::string Comment;  // UTF-8; {ans} and {out} stand for the files' paths
  // Where the forms that say where put the reading error: "line 1, column
  // 5: " before the comment; empty for any other verdict.
  std::string Where = {};
  // The comment as the judges' forms say it, in English; empty when it is
  // the same.
  std::string English = {};
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

const std::vector<Case>& CheckerCases();

// The case as a judge's validator sees it: a missing answer file is a broken
// problem package, a failure that names the file.
Case ForValidator(const Case& c);

// The case's comment with {ans} and {out} replaced by the files' paths.
std::string CommentFor(const Case& c, const std::string& answer, const std::string& output);

// The same where the form says where a reading error stands.
std::string PlacedCommentFor(const Case& c, const std::string& answer, const std::string& output);

// The case as the judges' forms, which speak English, report it: the
// comment in English.
Case InEnglish(const Case& c);

// Numbers first to first + count - 1 on one line.
std::string Numbers(int count, int first = 1);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_CASES_H_
