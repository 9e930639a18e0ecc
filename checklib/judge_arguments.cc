#include "checklib/judge_arguments.h"

#include "platform/platform.h"

namespace checklib_detail {

DiffPositionState DiffPosition = {false, 0, 0};

namespace {

int FirstJudgeArgument = 0;
int JudgeArguments = 0;

}  // namespace

void SetJudgeArguments(int first, int count) {
  FirstJudgeArgument = first;
  JudgeArguments = count > 0 ? count : 0;
}

int FirstJudgeArgumentNumber() { return FirstJudgeArgument; }
int JudgeArgumentTotal() { return JudgeArguments; }

}  // namespace checklib_detail

int JudgeArgumentCount() { return checklib_detail::JudgeArgumentTotal(); }

const char* JudgeArgument(int n) {
  if (n < 1 || n > JudgeArgumentCount()) return "";
  return platform::Argument(checklib_detail::FirstJudgeArgumentNumber() + n - 1);
}

void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset) {
  checklib_detail::DiffPosition = {true, answerOffset, outputOffset};
}
