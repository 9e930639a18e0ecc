// What a run keeps for its judge's report beyond the verdict: the judge's
// arguments, the team's message, the score, the passes, the jury's lines.
// The library's own; a checker sets them through judge_arguments.h alone.
#ifndef CHECKLIB_VERDICT_JUDGE_STATE_H_
#define CHECKLIB_VERDICT_JUDGE_STATE_H_

#include <cstddef>
#include <cstdint>

#include "checklib/judge_arguments.h"
#include "checklib/short_string.h"

namespace checklib {

class InputStream;

namespace checklib_detail {

// Set by the entry before RunChecker: the first judge argument's number
// among the program's arguments, how many there are, and whether they are
// validator flags (ICPC) rather than the judge's own words (CMS).
void SetJudgeArguments(int first, int count, bool flags);
bool JudgeArgumentsAreFlags();

// The result file of the run, set by start-up.
struct ResultFileState {
  ShortString Name;  // as shown in messages; empty when none is named
  const char* Path;  // the fourth argument whole: the path that is created
  bool Failed;       // writing it has failed; it is then left alone
};
extern ResultFileState ResultFile;

// The ICPC form's feedback folder, set by its entry: see FolderPath.
extern FolderPath FeedbackFolder;

struct DiffPositionState {
  bool Set;
  std::uint64_t Answer;
  std::uint64_t Output;
};
extern DiffPositionState DiffPosition;

struct TeamMessageState {
  bool Set;
  ShortString Text;
};
extern TeamMessageState TeamMessage;

// The partial score that FinishScore hands to Finish with its Ok (Pending),
// and its name as the reports show it ("Partial score 0.5"); with
// FinishPoints, the points too, which a reporter reads here for an Ok, and
// all of them are no partial score.
struct ScoreState {
  bool Pending;
  double Value;
  ShortString Name;
  bool HasPoints;
  double Points;
};
extern ScoreState Score;

// The passes of the run, in a form that speaks them (its ReadPass): the
// pass being judged once read (0 before), whether this run asks for
// another, and the judge's limit that the checker said (0 for none).
struct PassState {
  int Number;
  bool Requested;
  int Limit;
};
extern PassState Passes;

// What the pass before kept, as PassData reads it, and whether it was
// opened.
namespace pass_data {
extern InputStream Kept;
extern bool Opened;
}  // namespace pass_data

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_VERDICT_JUDGE_STATE_H_
