#include "checklib/judge_arguments.h"

#include <cstring>

#include "checklib/finish.h"
#include "checklib/judge/constraints.h"
#include "checklib/judge/interaction.h"
#include "checklib/messages.h"
#include "checklib/text/form.h"
#include "checklib/verdict/judge_state.h"
#include "platform/platform.h"

namespace checklib {

namespace checklib_detail::arguments {

int FirstJudgeArgument = 0;
int JudgeArguments = 0;
bool ArgumentsAreFlags = false;
// Where "--constraints_file PATH" and "--interaction_file PATH" stand among
// the program's arguments, 0 when they are not there; JudgeArgument skips
// the pairs.
int ConstraintsAt = 0;
int TalkAt = 0;

}  // namespace checklib_detail::arguments

namespace checklib_detail {

DiffPositionState DiffPosition = {false, 0, 0};
FolderPath FeedbackFolder = {nullptr, 0, '/'};

void SetJudgeArguments(int first, int count, bool flags) {
  using namespace arguments;
  FirstJudgeArgument = first;
  JudgeArguments = count > 0 ? count : 0;
  ArgumentsAreFlags = flags;
  ConstraintsAt = 0;
  TalkAt = 0;
  // BAPCtools asks a validator for its constraints among its flags, and a
  // setter may ask an interactor for its talk so; the last request of each
  // counts, and the pairs are the library's, not the checker's.
  for (int i = first; flags && i + 1 < first + JudgeArguments; ++i) {
    if (std::strcmp(platform::Argument(i), "--constraints_file") == 0) {
      ConstraintsAt = i;
      ++i;
    } else if (std::strcmp(platform::Argument(i), TalkFlag) == 0) {
      TalkAt = i;
      ++i;
    }
  }
  // A later request of one kind leaves the earlier one's pair to the checker.
  if (ConstraintsAt != 0) JudgeArguments -= 2;
  if (TalkAt != 0) JudgeArguments -= 2;
}

bool JudgeArgumentsAreFlags() { return arguments::ArgumentsAreFlags; }

const FolderPath* FeedbackFolderFor(std::string_view name) {
  if (FeedbackFolder.Path == nullptr) return nullptr;
  // What the library writes there itself: a checker's own file of that name
  // would be overwritten, or would stand for the library's word.
  static constexpr std::string_view Own[] = {
      "judgemessage.txt",     "teammessage.txt",  "judgeerror.txt", "score.txt",
      "score_multiplier.txt", "diffposition.txt", "nextpass.in"};
  bool refused = name.empty() || name == "." || name == ".." ||
                 name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos ||
                 std::string_view(name.data(), name.size() < 10 ? name.size() : 10) == ".checklib-";
  for (const std::string_view own : Own) refused = refused || name == own;
  if (refused) {
    Finish(Fail,
           Compose("FeedbackFile: not a name for a file of the checker's own: \"", name, '"'));
  }
  return &FeedbackFolder;
}

const char* ConstraintsPath() {
  return arguments::ConstraintsAt != 0 ? platform::Argument(arguments::ConstraintsAt + 1) : nullptr;
}

const char* TalkPath() {
  return arguments::TalkAt != 0 ? platform::Argument(arguments::TalkAt + 1) : nullptr;
}

}  // namespace checklib_detail

int JudgeArgumentCount() { return checklib_detail::arguments::JudgeArguments; }

const char* JudgeArgument(int n) {
  using namespace checklib_detail::arguments;
  if (n < 1 || n > JudgeArguments) return "";
  // The argument n places on, past the library's pairs before it.
  int at = FirstJudgeArgument + n - 1;
  const int low =
      ConstraintsAt != 0 && (TalkAt == 0 || ConstraintsAt < TalkAt) ? ConstraintsAt : TalkAt;
  const int high = low == ConstraintsAt ? TalkAt : ConstraintsAt;
  if (low != 0 && at >= low) at += 2;
  if (high != 0 && at >= high) at += 2;
  return platform::Argument(at);
}

void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset) {
  checklib_detail::DiffPosition = {true, answerOffset, outputOffset};
}

void SetTeamMessage(const ShortString& message) { checklib_detail::TeamMessage = {true, message}; }

int PassNumber() {
  checklib_detail::PassState& passes = checklib_detail::Passes;
  if (passes.Number == 0) {
    int (*const read)() = checklib_detail::CurrentForm().ReadPass;
    passes.Number = read != nullptr ? read() : 1;
  }
  return passes.Number;
}

}  // namespace checklib
