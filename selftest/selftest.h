// The self-test's own names, shared by its files: the package and its tests,
// one run and how it ended, the changes made to data, and what is found.
// The self-test is a program of its own (the one-file header's, under
// CHECKLIB_SELFTEST), so none of this is the library's public face.
#ifndef SELFTEST_SELFTEST_H_
#define SELFTEST_SELFTEST_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace checklib {

int EntryMain(int argc, char** argv);

namespace checklib_detail::selftest {

// What the program under test is: an output validator (or an interactor,
// which the ICPC form runs as one), an input or an answer validator.
enum class Kind { Output, Input, Answer };
#if defined(CHECKLIB_INPUT_VALIDATOR)
constexpr Kind Mode = Kind::Input;
#elif defined(CHECKLIB_ANSWER_VALIDATOR)
constexpr Kind Mode = Kind::Answer;
#else
constexpr Kind Mode = Kind::Output;
#endif

constexpr int Accepted = 42;
constexpr int Rejected = 43;

// ---- files (package.cc) ----

bool ReadFile(const std::string& path, std::string& text);
bool WriteFile(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
bool MakeFolders(const std::string& path);
std::vector<std::string> FolderEntries(const std::string& path);
void EmptyFolder(const std::string& path);
bool EndsWith(const std::string& text, const char* tail);
// The files in the folder, each name with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder);

// ---- the package (package.cc) ----

// The judges' limits on a validator's run: problem.yaml's limits
// (validation_time, validation_memory, validation_output), else the usual
// 60 s, 2048 MiB and 8 MiB.
struct RunLimits {
  double Seconds = 60, Mebibytes = 2048, OutputMebibytes = 8;
};
extern RunLimits Limits;

struct TestCase {
  std::string Name;          // under DATA, without extension: "secret/group/1"
  std::string Group;         // its first folder: "secret", "invalid_output"
  std::string In, Ans, Out;  // paths; Out only where the case has one
  std::string Interaction;   // a sample's talk, where it has one
  std::vector<std::string> Arguments;
};

struct Package {
  std::string Data;
  std::vector<TestCase> Tests;
  bool Interactive = false;
  bool MultiPass = false;
};

void ReadProblem(Package& package);
void FindTests(Package& package, const std::string& folder);

// ---- one run (runs.cc) ----

struct Outcome {
  enum What { Accept, Reject, OwnFault, Crash, Timeout, Sanitizer, OddExit } Is = Crash;
  int Code = 0;  // the exit code, or the signal
  bool HasMultiplier = false, HasPoints = false, NextPass = false;
  double Multiplier = 0, Points = 0;
  bool Lenient = false;  // the judged stream ended on rules other than Exact
  // Where the judged data's bounded reads began, in a run on the package's
  // own data (WatchBoundedReads), in the order of the reads.
  std::vector<std::uint64_t> BoundedAt;
  std::string Said;    // the first line the validator said, or the sanitizer's
  std::string Report;  // a sanitizer's whole report, stack included
  double Seconds = 0;
  // What the run used: its own processor time, its largest resident set, and
  // the bytes it wrote (standard output and error, the feedback folder).
  double CpuSeconds = 0;
  long long PeakKibibytes = 0, OutputBytes = 0;
  // An interactor's run: what it wrote to the submission, as the talk's
  // lines in turn ("< " the interactor's, "> " the submission's).
  std::string Talk;
  std::string NextPassInput;  // the nextpass.in it wrote, for a next pass

  // What two runs of one output must agree on.
  std::string Key() const {
    char text[96];
    std::snprintf(text, sizeof text, "%d %d %d %.17g %d %.17g %d", static_cast<int>(Is), Code,
                  HasMultiplier, Multiplier, HasPoints, Points, NextPass);
    return text;
  }
};

extern std::string Work;         // the self-test's own folder
extern std::string Feedback;     // its feedback folder, emptied before each run
extern std::string ProgramName;  // argv[0], as the program under test sees it
extern unsigned RunLimit;        // seconds a run may take
extern long long Runs;
// The runs to come tell where the judged data's bounded reads began.
extern bool WatchBoundedReads;

// ---- talks (talks.cc) ----

// The submission's side of a talk, as the self-test plays it: each step's
// bytes are sent once the interactor has written Wait lines since the step
// before, or has ended, or has kept quiet for Patience seconds (a talk
// changed from the one recorded may not be answered, and a submission that
// waits for ever proves nothing).
struct TalkStep {
  std::size_t Wait;
  std::string Bytes;
};
struct Talk {
  std::vector<TalkStep> Steps;
  std::size_t FinalWait = 0;  // the interactor's lines to hear before the submission ends
  bool Reads = true;          // false: the submission never reads
  bool Flood = false;         // after its steps it writes on, never reading
  double Patience = 0.3;
};
// A talk as the zygote is handed it, in a file, and back.
std::string TalkScript(const Talk& talk);
bool ParseTalk(const std::string& script, Talk& talk);
// Plays the submission's side on a run's pipes for at most `seconds`, then
// ends it (both pipes closed, as when a submission exits). What was said,
// as a .interaction's lines: "<" the interactor's, ">" the submission's.
std::string Play(const Talk& talk, int toRun, int fromRun, double seconds);
// Passes a talk on between an interactor and a submission, each way until
// its writer ends (then its reader's end is closed), for at most `seconds`:
// what was said, as Play says it.
std::string Relay(int toRun, int fromRun, int toSubmission, int fromSubmission, double seconds);
// The bytes the interactor wrote in a talk so said.
long long HeardBytes(const std::string& said);
// A .interaction's passes: the talk each pass plays, and what the
// interactor says in it.
struct TalkPass {
  Talk Played;
  std::string Heard;  // the interactor's lines, each ending in a line end
};
std::vector<TalkPass> ReadInteraction(const std::string& text);
// The interactor's lines of a talk so said.
std::string HeardLines(const std::string& said);

// Starts the process that forks the runs, and stops it.
bool StartZygote();
void StopZygote();
// Runs the program on one test, with `judged` (the team's output, the input
// or the answer) on standard input.
Outcome Run(const TestCase& test, const std::string& judged);
// Runs an interactor on one test, the self-test playing the submission's
// side; the feedback folder kept from the run before for a later pass. With
// relay, `judged` is a command run through the shell as the submission, and
// the self-test passes their talk on and records it.
Outcome Run(const TestCase& test, const std::string& judged, const Talk* talk,
            bool keepFeedback = false, bool relay = false);
// Runs a command of the package's through the shell (an input validator)
// with the file on standard input: accepted (42), rejected (43) or else,
// and the first line it said.
Outcome RunCommand(const std::string& command, const std::string& input);
const char* Described(const Outcome& o);
std::string FirstLine(const std::string& text);

// ---- what is found (findings.cc) ----

extern std::string Found;
extern long long Findings, Notes, Alike;
extern std::vector<std::string> NoteLines;
// An interactor is under test: a finding's data is the talk, a .interaction.
extern bool Interacting;
// The input validator's command that judges each pass's nextpass.in, or
// none; and how many passes asked for one.
extern std::string NextPassValidator;
extern long long NextPasses;

// A finding: its line, and the case that shows it under Found/GROUP/.
void Finding(const std::string& sort, const TestCase& test, const std::string& change,
             const std::string& group, const std::string& data, const Outcome& o,
             const std::string& what);
void Note(const TestCase& test, const std::string& change, const std::string& what);
// The self-test's end: what it did not check that it could have been told
// to, the first notes, and the last line (runs, changes tried and skipped,
// findings); the exit code.
int Summed(double seconds, long long tried, long long total);
bool Broken(const Outcome& o);
// What is wrong with any run of any data: a crash and its kin, a run past
// the judges' limits, and for an output validator a score that no judge
// takes.
bool BrokenRun(const TestCase& test, const std::string& change, const std::string& group,
               const std::string& data, const Outcome& o, bool teams);

// ---- the changes (changes.cc) ----

struct Token {
  std::size_t Begin, End;
};
std::vector<Token> Tokens(const std::string& text);
bool IsInteger(const std::string& t);
bool IsNumber(const std::string& t);

enum class Sort {
  Empty,   // nothing at all
  Cut,     // the data cut short at a token
  Blank,   // only blanks and line ends changed, or a number's spelling
  Value,   // one token's value changed
  Past64,  // a number at or past the 64-bit limits, and no bound of a read
  Other,   // anything else
};

// A change is kept as a splice of the data, [Begin, End) made With, so that
// the changes of a long file cost little and no run's fork copies them.
struct Change {
  std::string Name;
  Sort Is;
  std::size_t Begin, End;
  std::string With;
  int Huge = 0;  // 1 for a 100 MB token, 2 for a 100 MB line, made when run
  // Where the number that a value change replaces starts; npos for others.
  std::size_t Number = std::string::npos;
};

// The values a number is changed to: its neighbours, the signs, the bounds
// of the reads and one past them, and what no 32- or 64-bit read holds.
std::vector<std::string> NumberValues(const std::string& t, const std::vector<std::string>& bounds);
std::string Made(const Change& c, const std::string& text);
// Writes a 100 MB change (Change::Huge) to the file, never whole in memory.
bool WriteHuge(const std::string& path, int huge);
// Indexes spread over [0, n), at most `most` of them, the first and last
// always among them.
std::vector<std::size_t> Spread(std::size_t n, std::size_t most);
// The changes in turn by kind; `kinds` says how many kinds there are.
std::vector<Change> ByKind(std::vector<Change> changes, std::size_t& kinds);
std::vector<Change> Changes(const std::string& text, const std::vector<std::string>& bounds);
// The bounds the program's bounded reads named, and one past each.
std::vector<std::string> Bounds(const TestCase& test, const std::string& judged);

// ---- the self-tests ----

struct Clock {
  std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  }
};

// The self-test of a validator (validators.cc) and of an interactor
// (interactors.cc), which may be declared adaptive (its talks need not be
// the samples' own) and may talk with a submission's command too. The exit
// code.
int TestValidator(Package& package, double budget);
int TestInteractor(Package& package, double budget, bool adaptive, const std::string& submission);

}  // namespace checklib_detail::selftest

}  // namespace checklib

#endif  // SELFTEST_SELFTEST_H_
