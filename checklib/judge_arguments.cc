/*
 * Keeps what the judge passed and what the checker reports back, as plain globals.
 * SetJudgeArguments has to run before the accessors give anything but an empty list.
 */
#include "checklib/judge_arguments.h"

#include "platform/platform.h"

namespace {

int FirstJudgeArgument = 0;
int JudgeArguments = 0;
bool ArgumentsAreFlags = false;

}  // namespace

namespace checklib_detail {

DiffPositionState DiffPosition = {false, 0, 0};
FeedbackFolderState FeedbackFolder = {nullptr, 0, '/'};

void SetJudgeArguments(int first, int count, bool flags) {
  FirstJudgeArgument = first;
  JudgeArguments = count > 0 ? count : 0;
  ArgumentsAreFlags = flags;
}

bool JudgeArgumentsAreFlags() { return ArgumentsAreFlags; }

}  // namespace checklib_detail

int JudgeArgumentCount() { return JudgeArguments; }

const char* JudgeArgument(int n) {
  if (n < 1 || n > JudgeArguments) return "";
  // Numbering starts at 1: with FirstJudgeArgument 4, JudgeArgument(1) is the program's argument
  // 4.
  return platform::Argument(FirstJudgeArgument + n - 1);
}

void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset) {
  checklib_detail::DiffPosition = {true, answerOffset, outputOffset};
}

void SetTeamMessage(const ShortString& message) { checklib_detail::TeamMessage = {true, message}; }

int PassNumber() {
  checklib_detail::PassState& passes = checklib_detail::Passes;
  // 0 means not determined yet. The number is then kept, so later calls do not read it again;
  // without a reader it is 1.
  if (passes.Number == 0) passes.Number = passes.Read != nullptr ? passes.Read() : 1;
  return passes.Number;
}
