// What a judge passes after the usual arguments, and what a checker tells a
// judge beyond its verdict.
#ifndef CHECKLIB_JUDGE_ARGUMENTS_H_
#define CHECKLIB_JUDGE_ARGUMENTS_H_

#include <cstdint>

// The arguments after the usual ones: an ICPC validator's flags after the
// feedback folder; none in the native and CMS forms. JudgeArgument(1) to
// JudgeArgument(JudgeArgumentCount()); "" out of range.
int JudgeArgumentCount();
const char* JudgeArgument(int n);

// The byte offsets of the first difference, in the answer and in the output,
// for a judge that shows them: the ICPC form writes them to
// diffposition.txt with its verdict; the other forms ignore them.
void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset);

namespace checklib_detail {

// Set by the entry before RunChecker: the first judge argument's number
// among the program's arguments, and how many there are.
void SetJudgeArguments(int first, int count);

struct DiffPositionState {
  bool Set;
  std::uint64_t Answer;
  std::uint64_t Output;
};
extern DiffPositionState DiffPosition;

}  // namespace checklib_detail

#endif  // CHECKLIB_JUDGE_ARGUMENTS_H_
