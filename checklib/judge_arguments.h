// What a judge passes after the usual arguments, and what a checker tells a
// judge beyond its verdict.
#ifndef CHECKLIB_JUDGE_ARGUMENTS_H_
#define CHECKLIB_JUDGE_ARGUMENTS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "checklib/compose.h"
#include "checklib/short_string.h"

namespace checklib {

class InputStream;

// The arguments after the usual ones: an ICPC validator's flags after the
// feedback folder, the task type that CMS may add (batch, outputonly); none
// in the native and DMOJ forms. JudgeArgument(1) to
// JudgeArgument(JudgeArgumentCount()); "" out of range.
int JudgeArgumentCount();
const char* JudgeArgument(int n);

// The byte offsets of the first difference, in the answer and in the output,
// for a judge that shows them: the ICPC form writes them to
// diffposition.txt with its verdict; the other forms ignore them.
void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset);

// A message for the team beside the verdict's message, which is the jury's:
// the ICPC form writes it to teammessage.txt, the CMS form makes it the line
// the contestant sees (the jury's then follows as an ADMIN_MESSAGE line), the
// DMOJ form shows it as the feedback in place of the jury's; the native form
// has no such reader and leaves it out. A judge error never shows it. The
// last one set is the one reported.
void SetTeamMessage(const ShortString& message);
inline void SetTeamMessage(std::string_view message) { SetTeamMessage(Compose(message)); }

// A line for the jury alone, beside the verdict's message, as many as the
// run needs: in the ICPC form before the verdict's line in judgemessage.txt,
// in the CMS form after the verdict's line on standard error, where the
// contestant does not see it; the native and DMOJ forms have no place for
// it. Each is cut at 255 bytes; past 64 KiB of them the rest are counted,
// and the count is the last line.
void AddJudgeMessage(const ShortString& line);
inline void AddJudgeMessage(std::string_view line) { AddJudgeMessage(Compose(line)); }

// Ends the run with a score, the fraction of the test's points in [0, 1]
// that the output earns, and the message. 1 is Finish(Ok, message) and 0 is
// Finish(WrongAnswer, message). Between them: ICPC accepts and writes the
// score to score_multiplier.txt; CMS writes it as the outcome; DMOJ exits
// 7 with "partial X/Y"; the native form,
// which knows only whole verdicts, reports WrongAnswer with "Partial score
// S: message". A score outside [0, 1] is the checker's fault: Fail. As with
// Ok, data left in the output after a score above 0 is ExtraData.
[[noreturn]] void FinishScore(double score, const ShortString& message);
[[noreturn]] inline void FinishScore(double score, std::string_view message) {
  FinishScore(score, Compose(message));
}
// Ends the run with points out of a maximum, for a judge that reads points
// rather than a share: the ICPC form accepts and writes the points to
// score.txt (at every number of points above 0, the maximum included); the
// other forms report the share points / maximum as FinishScore does. 0
// points is Finish(WrongAnswer, message). Points outside [0, maximum], or a
// maximum that is not above 0, are the checker's fault: Fail.
[[noreturn]] void FinishPoints(double points, double maximum, const ShortString& message);
[[noreturn]] inline void FinishPoints(double points, double maximum, std::string_view message) {
  FinishPoints(points, maximum, Compose(message));
}

// Several passes (ICPC's multi-pass problems): FinishPass ends this pass
// accepted, with the message, and asks the judge for another, whose input is
// what was written to NextPassInput (feedback_dir/nextpass.in, empty when
// nothing was). Data left in the output makes it ExtraData instead, with no
// next pass. The messages of all passes are kept, one after another. In the
// other forms, whose judges run one pass, it is Fail.
[[noreturn]] void FinishPass(const ShortString& message);
[[noreturn]] inline void FinishPass(std::string_view message) { FinishPass(Compose(message)); }
// The pass being judged: 1 for the first, and always 1 in the forms without
// passes.
int PassNumber();
// The judge's limit on passes (the package's limits.validation_passes, 2
// when it says none), said once before FinishPass: a FinishPass in the
// last pass the judge allows is then the checker's own fault, Fail, which
// the package's own tests see before a judge calls it a judge error. A
// limit below 1 is Fail. Without it the library knows no limit.
void SetPassLimit(int passes);

namespace checklib_detail {

void LogIntegerConstraint(ValueName name, std::int64_t min, std::int64_t max, std::int64_t value);
void LogRealConstraint(ValueName name, double min, double max, double value);

}  // namespace checklib_detail

// Records a value that the validator derives rather than reads (the sum of n
// over the test cases, a graph's diameter) for --constraints_file, as a
// bounded read of that name records what it read: its least and greatest
// value, whether each bound was reached, and the bounds. It checks nothing:
// the setter's own Expect rejects a value out of bounds. Integers when all
// three are integers, else reals. Nothing is recorded without the argument,
// or in the forms that take none.
template <typename Min, typename Max, typename Value>
void LogConstraint(ValueName name, Min min, Max max, Value value) {
  if constexpr (std::is_integral_v<Min> && std::is_integral_v<Max> && std::is_integral_v<Value>) {
    checklib_detail::LogIntegerConstraint(name, static_cast<std::int64_t>(min),
                                          static_cast<std::int64_t>(max),
                                          static_cast<std::int64_t>(value));
  } else {
    checklib_detail::LogRealConstraint(name, static_cast<double>(min), static_cast<double>(max),
                                       static_cast<double>(value));
  }
}

namespace checklib_detail {

// FeedbackFile's folder: its path without trailing separators, its length
// and the separator that joins a name to it; null in the forms with no such
// folder. Ends the run as Fail unless the name is a file of the
// folder's own that the library does not write: no separator, no "." or
// "..", none of the judge's files (judgemessage.txt, score.txt,
// nextpass.in, ...) nor the library's records.
struct FolderPath {
  const char* Path;
  std::size_t Length;
  char Separator;
};
const FolderPath* FeedbackFolderFor(std::string_view name);

}  // namespace checklib_detail

// The path of the named file in the ICPC form's feedback folder, for a
// checker that writes feedback files of its own (judgeimage.png, ...) or
// keeps files from pass to pass; "" in the other forms, which have no such
// folder. A name with a separator, "." or "..", or one of the files the
// library writes itself (the messages, the score files, nextpass.in, its
// records) ends the run as Fail. Inline, so that a program that never asks
// builds no string.
inline std::string FeedbackFile(std::string_view name) {
  const checklib_detail::FolderPath* const found = checklib_detail::FeedbackFolderFor(name);
  if (found == nullptr) return {};
  const checklib_detail::FolderPath& folder = *found;
  std::string path(folder.Path, folder.Length);
  path += folder.Separator;
  path += name;
  return path;
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::AddJudgeMessage;
using checklib::FeedbackFile;
using checklib::FinishPass;
using checklib::FinishPoints;
using checklib::FinishScore;
using checklib::JudgeArgument;
using checklib::JudgeArgumentCount;
using checklib::LogConstraint;
using checklib::PassNumber;
using checklib::SetDiffPosition;
using checklib::SetPassLimit;
using checklib::SetTeamMessage;

#endif  // CHECKLIB_JUDGE_ARGUMENTS_H_
