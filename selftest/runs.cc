// One run of the program under test, as its judge runs it: forked by a
// small process of its own, on files, with a clock outside it.
#include "platform/runs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checklib/input_stream.h"
#include "checklib/read/stream_control.h"
#include "checklib/read/stream_state.h"
#include "checklib/text/form.h"
#include "platform/platform.h"
#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

std::string Work;         // the self-test's own folder
std::string Feedback;     // its feedback folder, emptied before each run
std::string ProgramName;  // argv[0], as the validator sees it
unsigned RunLimit = 30;   // seconds a run may take
long long Runs = 0;
bool WatchBoundedReads = false;

int ChildRulesFile = -1;

bool WriteExactly(int fd, const void* from, std::size_t size);

InputStream& JudgedStream() { return Mode == Kind::Answer ? AnswerFile : InputFile; }

// Where each bounded read of the judged data began, in a run of an input or
// answer validator: the library tells each bounded value to a recorder, as
// for a constraints file. A number that starts nowhere here was read with no
// bound.
std::vector<std::uint64_t> BoundedStarts;

void Watched(FileRole role) {
  // The judged data on standard input has the role of a team's output.
  if (role == Output) {
    BoundedStarts.push_back(StreamControl::TokenStart(JudgedStream()));
  }
}
void WatchInteger(FileRole role, std::string_view, std::int64_t, std::int64_t, std::int64_t) {
  Watched(role);
}
void WatchReal(FileRole role, std::string_view, double, double, double) { Watched(role); }
const ConstraintRecorder Watch{WatchInteger, WatchReal};

// Said as the run ends: the rules the judged stream was read by last, which
// tell a strict validator from one that takes any blank, then where its
// bounded reads began, a line each.
void TellRules(int) {
  if (ChildRulesFile < 0) return;
  std::string told(1, JudgedStream().Rules() == ReadRules::Exact ? 'E' : 'L');
  for (std::uint64_t at : BoundedStarts) told += '\n' + std::to_string(at);
  (void)WriteExactly(ChildRulesFile, told.data(), told.size());
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (line.size() > 160) line = line.substr(0, 157) + "...";
  return line;
}

bool ReadExactly(int fd, void* to, std::size_t size) {
  for (std::size_t got = 0; got < size;) {
    const platform::ssize_t n =
        platform::Read(fd, static_cast<unsigned char*>(to) + got, size - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteExactly(int fd, const void* from, std::size_t size) {
  return platform::WriteAll(fd, from, size);
}

// The runs are forked by a small process of their own, forked before the
// self-test holds any data: a fork copies the page tables of what forks,
// which for a sanitizer's big heap is most of a run's time.
int ToZygote = -1, FromZygote = -1;
char RequestBuffer[1 << 16];

// What the zygote says of a run: how it ended, or that it could not start.
struct RunReply {
  bool Started;
  platform::RunEnd End;
};

// A talk's ends in the zygote, which a run must not hold: its own input
// would never end. A relayed talk's submission has its own pair.
int ToRun = -1, FromRun = -1, ToSubmission = -1, FromSubmission = -1;

// Starts the command that a relayed talk's submission is, on pipes of its
// own, its standard error to the file: its id, or -1.
int StartSubmission(const char* command, const char* errors) {
  int in = -1, out = -1;
  if (!platform::OpenRunPipes(in, out, ToSubmission, FromSubmission)) return -1;
  const int err = platform::OpenForRun(errors, true);
  if (err < 0) {
    for (const int fd : {in, out, ToSubmission, FromSubmission}) (void)platform::Close(fd);
    ToSubmission = FromSubmission = -1;
    return -1;
  }
  const int run = platform::StartShell(command, in, out, err);
  if (run <= 0) {
    (void)platform::Close(ToSubmission);
    (void)platform::Close(FromSubmission);
    ToSubmission = FromSubmission = -1;
  }
  return run;
}

[[noreturn]] void RunChild(char** parts, int count, int rules) {
  // The child is the validator: nothing of the self-test's but its files.
  (void)platform::Close(ToZygote);
  (void)platform::Close(FromZygote);
  if (ToRun >= 0) (void)platform::Close(ToRun);
  if (FromRun >= 0) (void)platform::Close(FromRun);
  ChildRulesFile = rules;
  platform::SetExitHandler(TellRules);
  // A run asked for a constraints file records its own; a run of a data
  // validator on the package's own data tells where its bounded reads
  // began. Others leave the library's fast reads as a judge's run has them.
  if (Mode != Kind::Output && std::strcmp(parts[5], "watch") == 0) {
    checklib_detail::Hooks.Constraints = &Watch;
  }
  platform::EndNow(EntryMain(count - 6, parts + 6));
}

[[noreturn]] void Zygote() {
  char* parts[260];
  (void)platform::PrepareRuns();
  platform::IgnoreBrokenPipes();
  for (;;) {
    std::uint32_t size = 0;
    if (!ReadExactly(ToZygote, &size, sizeof size) || size > sizeof RequestBuffer ||
        !ReadExactly(ToZygote, RequestBuffer, size)) {
      platform::EndNow(0);
    }
    int count = 0;
    for (std::uint32_t at = 0; at < size && count < 259; ++count) {
      parts[count] = RequestBuffer + at;
      at += static_cast<std::uint32_t>(std::strlen(RequestBuffer + at)) + 1;
    }
    parts[count] = nullptr;
    RunReply reply{false, {}};
    if (count >= 7 && std::strcmp(parts[5], "shell") == 0) {
      // A command of the package's through the shell: its input the file
      // parts[3], its output and error to parts[4] and parts[2].
      const int in = platform::OpenForRun(parts[3], false);
      const int out = platform::OpenForRun(parts[4], true);
      const int err = platform::OpenForRun(parts[2], true);
      if (in >= 0 && out >= 0 && err >= 0) {
        const int run = platform::StartShell(parts[1], in, out, err);
        if (run > 0) {
          reply.End = platform::AwaitRun(run, std::atof(parts[0]));
          reply.Started = reply.End.Ended;
        }
      } else {
        for (const int fd : {in, out, err}) {
          if (fd >= 0) (void)platform::Close(fd);
        }
      }
      if (!WriteExactly(FromZygote, &reply, sizeof reply)) platform::EndNow(0);
      continue;
    }
    // The run's files are the self-test's to open: one that will not open
    // is its own failure, never the validator's. A talk's run has pipes for
    // its standard input and output, and the zygote plays the submission.
    // A relayed run's submission is a command, the zygote between the two.
    const bool talks = count >= 7 && parts[5][0] != '\0' && std::strcmp(parts[5], "watch") != 0;
    const bool relayed = talks && std::strcmp(parts[5], "relay") == 0;
    Talk talk;
    std::string script;
    const bool played = relayed || (talks && ReadFile(parts[1], script) && ParseTalk(script, talk));
    int in = -1, out = -1;
    if (played) {
      if (!platform::OpenRunPipes(in, out, ToRun, FromRun)) in = out = ToRun = FromRun = -1;
    } else if (!talks && count >= 7) {
      in = platform::OpenForRun(parts[1], false);
      out = platform::OpenForRun(parts[4], true);
    }
    const int err = count >= 7 ? platform::OpenForRun(parts[2], true) : -1;
    const int rules = count >= 7 ? platform::OpenForRun(parts[3], true) : -1;
    if (in >= 0 && out >= 0 && err >= 0 && rules >= 0) {
      const int child = platform::StartRun(in, out, err);
      if (child == 0) RunChild(parts, count, rules);
      if (child > 0) {
        double limit = std::atof(parts[0]);
        const Clock clock;
        int submission = -1;
        if (relayed) {
          submission = StartSubmission(parts[1], (std::string(parts[2]) + "-submission").c_str());
          const std::string said = submission > 0
                                       ? Relay(ToRun, FromRun, ToSubmission, FromSubmission, limit)
                                       : std::string();
          (void)WriteFile(parts[4], said);
        } else if (played) {
          (void)WriteFile(parts[4], Play(talk, ToRun, FromRun, limit));
        }
        if (played) {
          // Closed as the submission ended, by Play or Relay, or here when
          // the submission could not start.
          for (int* fd : {&ToRun, &FromRun, &ToSubmission, &FromSubmission}) {
            if (*fd >= 0 && relayed && submission <= 0) (void)platform::Close(*fd);
            *fd = -1;
          }
          limit = std::max(0.0, limit - clock.Seconds());
        }
        reply.End = platform::AwaitRun(child, limit);
        reply.Started = reply.End.Ended && (!relayed || submission > 0);
        if (submission > 0) (void)platform::AwaitRun(submission, 0);
      }
    } else {
      for (const int fd : {in, out, err}) {
        if (fd >= 0) (void)platform::Close(fd);
      }
    }
    for (int* fd : {&ToRun, &FromRun}) {
      if (*fd >= 0) (void)platform::Close(*fd);
      *fd = -1;
    }
    if (rules >= 0) (void)platform::Close(rules);
    if (!WriteExactly(FromZygote, &reply, sizeof reply)) platform::EndNow(0);
  }
}

// Starts the process that forks the runs: false when it cannot. A zygote
// gone is then said as a failed write, not a signal.
bool StartZygote() {
  std::fflush(stdout);
  std::fflush(stderr);
  const int started = platform::StartHelper(ToZygote, FromZygote);
  if (started == 0) Zygote();
  return started > 0;
}

void StopZygote() {
  (void)platform::Close(ToZygote);
  (void)platform::Close(FromZygote);
  platform::AwaitHelpers();
}

// Runs the validator on one test, with `judged` (the team's output, the
// input or the answer) on standard input.
Outcome Run(const TestCase& test, const std::string& judged) { return Run(test, judged, nullptr); }

Outcome Run(const TestCase& test, const std::string& judged, const Talk* talk, bool keepFeedback,
            bool relay) {
  ++Runs;
  if (!keepFeedback) EmptyFolder(Feedback);
  const std::string script = Work + "/talk";
  if (talk != nullptr && !WriteFile(script, TalkScript(*talk))) {
    std::fputs("selftest: cannot write to its own folder\n", stderr);
    EmptyFolder(Work);
    (void)platform::RemoveFolder(Work.c_str());
    std::exit(2);
  }
  const std::string said = Work + "/said";
  const std::string rules = Work + "/rules";
  const std::string wrote = Work + "/wrote";
  std::vector<std::string> arguments{ProgramName};
  if (Mode == Kind::Output) {
    arguments.push_back(test.In);
    arguments.push_back(test.Ans);
    arguments.push_back(Feedback);
  } else if (Mode == Kind::Answer) {
    arguments.push_back(test.In);
  }
  arguments.insert(arguments.end(), test.Arguments.begin(), test.Arguments.end());
  // The request: the limit, the files, then the validator's arguments.
  std::string request = std::to_string(RunLimit);
  const std::string talks = relay               ? "relay"
                            : talk != nullptr   ? "talk"
                            : WatchBoundedReads ? "watch"
                                                : "";
  for (const std::string* part :
       {talk != nullptr ? &script : &judged, &said, &rules, &wrote, &talks})
    request += '\0' + *part;
  for (const std::string& a : arguments) request += '\0' + a;
  request += '\0';
  const std::uint32_t size = static_cast<std::uint32_t>(request.size());
  const auto start = std::chrono::steady_clock::now();
  RunReply reply{false, {}};
  if (size > sizeof RequestBuffer || !WriteExactly(ToZygote, &size, sizeof size) ||
      !WriteExactly(ToZygote, request.data(), size) ||
      !ReadExactly(FromZygote, &reply, sizeof reply) || !reply.Started) {
    // The self-test's own failure (its work folder, its files), never a
    // finding against the validator.
    std::fprintf(stderr, "selftest: cannot start a run on %s (files in %s)\n", judged.c_str(),
                 Work.c_str());
    // Its own folder goes with it, as at any other end.
    EmptyFolder(Work);
    (void)platform::RemoveFolder(Work.c_str());
    std::exit(2);
  }
  Outcome outcome;
  outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.CpuSeconds = reply.End.CpuSeconds;
  outcome.PeakKibibytes = reply.End.PeakKibibytes;
  std::string text;
  if (ReadFile(wrote, text)) {
    if (talk == nullptr && !relay) {
      outcome.OutputBytes += static_cast<long long>(text.size());
    } else {
      // What the interactor wrote, its lines of the talk and the bytes past
      // what was kept of them.
      outcome.OutputBytes += HeardBytes(text);
      outcome.Talk = std::move(text);
    }
  }
  // The feedback folder, read once: its size, and below the files it says
  // the verdict with.
  const std::map<std::string, std::string> feedback =
      Mode == Kind::Output ? FolderFiles(Feedback) : std::map<std::string, std::string>();
  for (const auto& file : feedback)
    outcome.OutputBytes += static_cast<long long>(file.second.size());
  ReadFile(said, text);
  outcome.OutputBytes += static_cast<long long>(text.size());
  std::string rule;
  if (ReadFile(rules, rule) && !rule.empty()) {
    outcome.Lenient = rule[0] == 'L';
    for (std::size_t at = rule.find('\n'); at != std::string::npos; at = rule.find('\n', at + 1)) {
      outcome.BoundedAt.push_back(std::strtoull(rule.c_str() + at + 1, nullptr, 10));
    }
    std::sort(outcome.BoundedAt.begin(), outcome.BoundedAt.end());
  }
  const char* sanitizers[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                              "runtime error:", "UndefinedBehaviorSanitizer"};
  for (const char* s : sanitizers) {
    const std::size_t at = text.find(s);
    if (at != std::string::npos) {
      outcome.Is = Outcome::Sanitizer;
      outcome.Report = text;
      outcome.Said = FirstLine(
          text.substr(text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1));
      return outcome;
    }
  }
  outcome.Said = FirstLine(text);
  if (reply.End.TimedOut) {
    outcome.Code = reply.End.Code;
    outcome.Is = Outcome::Timeout;
    return outcome;
  }
  if (reply.End.Signalled) {
    outcome.Code = reply.End.Code;
    outcome.Is = Outcome::Crash;
    return outcome;
  }
  outcome.Code = reply.End.Code;
  outcome.Is = outcome.Code == Accepted   ? Outcome::Accept
               : outcome.Code == Rejected ? Outcome::Reject
               : outcome.Code == 1        ? Outcome::OwnFault
                                          : Outcome::OddExit;
  if (Mode == Kind::Output) {
    const auto file = [&feedback](const char* name) {
      const auto at = feedback.find(name);
      return at == feedback.end() ? nullptr : &at->second;
    };
    const std::string* const error = file("judgeerror.txt");
    const std::string* const message = file("judgemessage.txt");
    if (error != nullptr && outcome.Is == Outcome::OwnFault) {
      outcome.Said = FirstLine(*error);
    } else if (message != nullptr && outcome.Said.empty()) {
      outcome.Said = FirstLine(*message);
    }
    if (const std::string* multiplier = file("score_multiplier.txt")) {
      outcome.HasMultiplier = true;
      outcome.Multiplier = std::strtod(multiplier->c_str(), nullptr);
    }
    if (const std::string* points = file("score.txt")) {
      outcome.HasPoints = true;
      outcome.Points = std::strtod(points->c_str(), nullptr);
    }
    if (const std::string* next = file("nextpass.in")) {
      outcome.NextPass = true;
      outcome.NextPassInput = *next;
    }
  }
  return outcome;
}

Outcome RunCommand(const std::string& command, const std::string& input) {
  ++Runs;
  const std::string said = Work + "/command-said", wrote = Work + "/command-wrote";
  std::string request = std::to_string(RunLimit);
  for (const std::string& part : {command, said, input, wrote, std::string("shell"), ProgramName})
    request += '\0' + part;
  request += '\0';
  const std::uint32_t size = static_cast<std::uint32_t>(request.size());
  RunReply reply{false, {}};
  Outcome outcome;
  if (size > sizeof RequestBuffer || !WriteExactly(ToZygote, &size, sizeof size) ||
      !WriteExactly(ToZygote, request.data(), size) ||
      !ReadExactly(FromZygote, &reply, sizeof reply) || !reply.Started) {
    outcome.Is = Outcome::OddExit;
    outcome.Code = -1;
    outcome.Said = "the command could not start";
    return outcome;
  }
  std::string text, more;
  (void)ReadFile(wrote, text);
  (void)ReadFile(said, more);
  outcome.Said = FirstLine(text.empty() ? more : text);
  outcome.Code = reply.End.Code;
  outcome.Is = reply.End.TimedOut         ? Outcome::Timeout
               : reply.End.Signalled      ? Outcome::Crash
               : outcome.Code == Accepted ? Outcome::Accept
               : outcome.Code == Rejected ? Outcome::Reject
                                          : Outcome::OddExit;
  return outcome;
}

const char* Described(const Outcome& o) {
  static char text[256];
  switch (o.Is) {
    case Outcome::Accept:
      return "accepted";
    case Outcome::Reject:
      return "rejected";
    case Outcome::OwnFault:
      std::snprintf(text, sizeof text, "%s",
                    Mode == Kind::Output ? "a judge error" : "a validator error");
      return text;
    case Outcome::Crash:
      std::snprintf(text, sizeof text, "killed by signal %d (%s)", o.Code,
                    platform::SignalName(o.Code));
      return text;
    case Outcome::Timeout:
      std::snprintf(text, sizeof text, "still running after %u s", RunLimit);
      return text;
    case Outcome::Sanitizer:
      return "a sanitizer's report";
    case Outcome::OddExit:
      std::snprintf(text, sizeof text, "exit %d, which no judge knows", o.Code);
      return text;
  }
  return "?";
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
