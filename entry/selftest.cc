// The self-test of a package's own validator: the validator's source built
// with CHECKLIB_SELFTEST is this program instead of the validator.
//   selftest DATA [--found DIR] [--seconds N]
// It runs the validator as the judge would, one process a run, on every test
// under DATA (the package's data folder), judges the format's groups by what
// they mean, then tries outputs (or inputs, or answers) of its own made from
// the package's. What is wrong for any problem is a finding, one line on
// standard output and a file under DIR that shows it; exit 1 when there is
// one, 0 when there is none, 2 when the self-test itself cannot run.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/read/stream_control.h"
#include "platform/platform.h"
#include "platform/runs.h"

namespace checklib {

int EntryMain(int argc, char** argv);

namespace checklib_detail::selftest {

#if defined(_WIN32)

int Main(int argc, char** argv) {
  platform::Start(argc, argv);
  // Through the platform's own write, so that the line ends in LF as the
  // validator's do, not in the C runtime's CR LF.
  static constexpr char Refusal[] =
      "selftest: the self-test runs on POSIX systems only (it forks a run)\n";
  (void)platform::WriteAll(platform::StandardError, Refusal, sizeof Refusal - 1);
  return 2;
}

#else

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

// ---- files ----

bool ReadFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  text.clear();
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

bool Exists(const std::string& path) { return platform::PathExists(path.c_str()); }

bool IsFolder(const std::string& path) { return platform::IsFolder(path.c_str()); }

bool MakeFolders(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') {
      if (!platform::MakeFolder(path.substr(0, at).c_str())) return false;
    }
  }
  return true;
}

std::vector<std::string> FolderEntries(const std::string& path) {
  std::vector<std::string> names;
  (void)platform::ListFolder(
      path.c_str(),
      [](void* context, const char* name) {
        static_cast<std::vector<std::string>*>(context)->emplace_back(name);
      },
      &names);
  std::sort(names.begin(), names.end());
  return names;
}

void EmptyFolder(const std::string& path) {
  for (const std::string& name : FolderEntries(path)) {
    const std::string inner = path + "/" + name;
    if (IsFolder(inner)) {
      EmptyFolder(inner);
      (void)platform::RemoveFolder(inner.c_str());
    } else {
      (void)platform::RemoveFile(inner.c_str());
    }
  }
}

bool EndsWith(const std::string& text, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// ---- the package ----

// The value of "key:" on a line of a YAML file, written as [a, b] or as
// words: enough for the format's argument lists, which are flat.
bool YamlList(const std::string& path, const char* key, std::vector<std::string>& list) {
  std::string text;
  if (!ReadFile(path, text)) return false;
  const std::string wanted = std::string(key) + ":";
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.compare(0, wanted.size(), wanted) != 0) continue;
    const std::string value = line.substr(wanted.size());
    list.clear();
    std::string word;
    for (char c : value) {
      if (c == '[' || c == ']' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '"' ||
          c == '\'') {
        if (!word.empty()) list.push_back(word);
        word.clear();
      } else if (c == '#') {
        break;
      } else {
        word += c;
      }
    }
    if (!word.empty()) list.push_back(word);
    return true;
  }
  return false;
}

// The judges' limits on a validator's run: problem.yaml's limits
// (validation_time, validation_memory, validation_output), else the usual
// 60 s, 2048 MiB and 8 MiB.
struct RunLimits {
  double Seconds = 60, Mebibytes = 2048, OutputMebibytes = 8;
};
RunLimits Limits;

// A key of problem.yaml's limits map, in its block form; false when absent.
bool YamlLimit(const std::string& path, const char* key, double& value) {
  std::string text;
  if (!ReadFile(path, text)) return false;
  bool inside = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line[0] != ' ' && line[0] != '\t' && line[0] != '#') {
      inside = line.compare(0, 7, "limits:") == 0;
      continue;
    }
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string wanted = std::string(key) + ":";
    if (!inside || first == std::string::npos || line.compare(first, wanted.size(), wanted) != 0)
      continue;
    char* stop = nullptr;
    const double v = std::strtod(line.c_str() + first + wanted.size(), &stop);
    if (stop == line.c_str() + first + wanted.size() || !(v > 0)) return false;
    value = v;
    return true;
  }
  return false;
}

// The bytes of the files in the folder.
long long FolderBytes(const std::string& folder) {
  struct Sum {
    const std::string* Folder;
    long long Bytes;
  } sum{&folder, 0};
  (void)platform::ListFolder(
      folder.c_str(),
      [](void* context, const char* name) {
        Sum& s = *static_cast<Sum*>(context);
        std::string text;
        if (ReadFile(*s.Folder + "/" + name, text)) s.Bytes += static_cast<long long>(text.size());
      },
      &sum);
  return sum.Bytes;
}

struct TestCase {
  std::string Name;          // under DATA, without extension: "secret/group/1"
  std::string Group;         // its first folder: "secret", "invalid_output"
  std::string In, Ans, Out;  // paths; Out only where the case has one
  std::vector<std::string> Arguments;
};

struct Package {
  std::string Data;
  std::vector<TestCase> Tests;
  bool Interactive = false;
  bool MultiPass = false;
};

// The validator's arguments for a test: its nearest test_group.yaml's, up to
// DATA, else the legacy problem.yaml's.
std::vector<std::string> ArgumentsFor(const Package& package, const std::string& folder) {
  const char* key = Mode == Kind::Output  ? "output_validator_args"
                    : Mode == Kind::Input ? "input_validator_args"
                                          : "answer_validator_args";
  std::vector<std::string> list;
  for (std::string at = folder;; at = at.substr(0, at.rfind('/'))) {
    if (YamlList(package.Data + "/" + at + "/test_group.yaml", key, list)) return list;
    if (at.find('/') == std::string::npos) break;
  }
  if (YamlList(package.Data + "/test_group.yaml", key, list)) return list;
  if (Mode == Kind::Output &&
      YamlList(package.Data + "/../problem.yaml", "validator_flags", list)) {
    return list;
  }
  return {};
}

void FindTests(Package& package, const std::string& folder) {
  const std::string path = folder.empty() ? package.Data : package.Data + "/" + folder;
  for (const std::string& name : FolderEntries(path)) {
    const std::string inner = folder.empty() ? name : folder + "/" + name;
    if (IsFolder(package.Data + "/" + inner)) {
      FindTests(package, inner);
      continue;
    }
    if (folder.empty() || !EndsWith(name, ".in")) continue;
    TestCase test;
    test.Name = inner.substr(0, inner.size() - 3);
    test.Group = inner.substr(0, inner.find('/'));
    test.In = package.Data + "/" + inner;
    const std::string stem = package.Data + "/" + test.Name;
    if (Exists(stem + ".ans")) test.Ans = stem + ".ans";
    if (Exists(stem + ".out")) test.Out = stem + ".out";
    test.Arguments = ArgumentsFor(package, folder);
    package.Tests.push_back(test);
  }
}

void ReadProblem(Package& package) {
  const std::string yaml = package.Data + "/../problem.yaml";
  (void)YamlLimit(yaml, "validation_time", Limits.Seconds);
  (void)YamlLimit(yaml, "validation_memory", Limits.Mebibytes);
  (void)YamlLimit(yaml, "validation_output", Limits.OutputMebibytes);
  std::vector<std::string> type;
  if (YamlList(package.Data + "/../problem.yaml", "type", type)) {
    for (const std::string& word : type) {
      package.Interactive = package.Interactive || word == "interactive";
      package.MultiPass = package.MultiPass || word == "multi-pass";
    }
  }
  std::vector<std::string> validation;
  if (YamlList(package.Data + "/../problem.yaml", "validation", validation)) {
    for (const std::string& word : validation) {
      package.Interactive = package.Interactive || word == "interactive";
      package.MultiPass = package.MultiPass || word == "multi-pass";
    }
  }
}

// ---- one run ----

struct Outcome {
  enum What { Accept, Reject, OwnFault, Crash, Timeout, Sanitizer, OddExit } Is = Crash;
  int Code = 0;  // the exit code, or the signal
  bool HasMultiplier = false, HasPoints = false, NextPass = false;
  double Multiplier = 0, Points = 0;
  bool Lenient = false;               // the judged stream ended on rules other than Exact
  std::set<std::uint64_t> BoundedAt;  // where the judged data's bounded reads began
  std::string Said;                   // the first line the validator said, or the sanitizer's
  std::string Report;                 // a sanitizer's whole report, stack included
  double Seconds = 0;
  // What the run used: its own processor time, its largest resident set, and
  // the bytes it wrote (standard output and error, the feedback folder).
  double CpuSeconds = 0;
  long long PeakKibibytes = 0, OutputBytes = 0;

  // What two runs of one output must agree on.
  std::string Key() const {
    char text[96];
    std::snprintf(text, sizeof text, "%d %d %d %.17g %d %.17g %d", static_cast<int>(Is), Code,
                  HasMultiplier, Multiplier, HasPoints, Points, NextPass);
    return text;
  }
};

std::string Work;         // the self-test's own folder
std::string Feedback;     // its feedback folder, emptied before each run
std::string ProgramName;  // argv[0], as the validator sees it
unsigned RunLimit = 30;   // seconds a run may take
long long Runs = 0;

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

[[noreturn]] void RunChild(char** parts, int count, int rules) {
  // The child is the validator: nothing of the self-test's but its files.
  (void)platform::Close(ToZygote);
  (void)platform::Close(FromZygote);
  ChildRulesFile = rules;
  platform::SetExitHandler(TellRules);
  // A run asked for a constraints file records its own; every other run of
  // a data validator tells where its bounded reads began.
  if (Mode != Kind::Output) checklib_detail::Hooks.Constraints = &Watch;
  platform::EndNow(EntryMain(count - 5, parts + 5));
}

[[noreturn]] void Zygote() {
  char* parts[260];
  (void)platform::PrepareRuns();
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
    // The run's files are the self-test's to open: one that will not open
    // is its own failure, never the validator's.
    const int in = count >= 6 ? platform::OpenForRun(parts[1], false) : -1;
    const int err = count >= 6 ? platform::OpenForRun(parts[2], true) : -1;
    const int rules = count >= 6 ? platform::OpenForRun(parts[3], true) : -1;
    const int out = count >= 6 ? platform::OpenForRun(parts[4], true) : -1;
    if (in >= 0 && out >= 0 && err >= 0 && rules >= 0) {
      const int child = platform::StartRun(in, out, err);
      if (child == 0) RunChild(parts, count, rules);
      if (child > 0) {
        reply.End = platform::AwaitRun(child, std::atof(parts[0]));
        reply.Started = reply.End.Ended;
      }
    } else {
      for (const int fd : {in, out, err}) {
        if (fd >= 0) (void)platform::Close(fd);
      }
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

// Runs the validator on one test, with `judged` (the team's output, the
// input or the answer) on standard input.
Outcome Run(const TestCase& test, const std::string& judged) {
  ++Runs;
  EmptyFolder(Feedback);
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
  for (const std::string* part : {&judged, &said, &rules, &wrote}) request += '\0' + *part;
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
  if (ReadFile(wrote, text)) outcome.OutputBytes += static_cast<long long>(text.size());
  if (Mode == Kind::Output) outcome.OutputBytes += FolderBytes(Feedback);
  ReadFile(said, text);
  outcome.OutputBytes += static_cast<long long>(text.size());
  std::string rule;
  if (ReadFile(rules, rule) && !rule.empty()) {
    outcome.Lenient = rule[0] == 'L';
    for (std::size_t at = rule.find('\n'); at != std::string::npos; at = rule.find('\n', at + 1)) {
      outcome.BoundedAt.insert(std::strtoull(rule.c_str() + at + 1, nullptr, 10));
    }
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
    if (ReadFile(Feedback + "/judgeerror.txt", text) && outcome.Is == Outcome::OwnFault) {
      outcome.Said = FirstLine(text);
    } else if (ReadFile(Feedback + "/judgemessage.txt", text) && outcome.Said.empty()) {
      outcome.Said = FirstLine(text);
    }
    if (ReadFile(Feedback + "/score_multiplier.txt", text)) {
      outcome.HasMultiplier = true;
      outcome.Multiplier = std::strtod(text.c_str(), nullptr);
    }
    if (ReadFile(Feedback + "/score.txt", text)) {
      outcome.HasPoints = true;
      outcome.Points = std::strtod(text.c_str(), nullptr);
    }
    outcome.NextPass = Exists(Feedback + "/nextpass.in");
  }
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

// ---- what is found ----

std::string Found = "selftest-found";
long long Findings = 0, Notes = 0, Alike = 0;
std::vector<std::string> NoteLines;
std::set<std::string> Reported;  // one finding of each sort and change

// A finding: its line, and the case that shows it under Found/GROUP/.
void Finding(const std::string& sort, const TestCase& test, const std::string& change,
             const std::string& group, const std::string& data, const Outcome& o,
             const std::string& what) {
  if (!Reported.insert(sort + " " + change.substr(0, change.find(' '))).second) {
    ++Alike;
    return;
  }
  ++Findings;
  std::string name = test.Name;
  std::replace(name.begin(), name.end(), '/', '-');
  std::string tag = change;
  for (char& c : tag) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  }
  name += "-" + tag;
  const std::string folder = Found + "/" + group;
  std::string shown = folder + "/" + name;
  bool written = MakeFolders(folder);
  std::string copy;
  if (Mode == Kind::Input) {
    written = written && WriteFile(shown + ".in", data);
  } else {
    written = written && ReadFile(test.In, copy) && WriteFile(shown + ".in", copy);
    if (Mode == Kind::Answer) {
      written = written && WriteFile(shown + ".ans", data);
    } else {
      written =
          written &&
          (test.Ans.empty() || (ReadFile(test.Ans, copy) && WriteFile(shown + ".ans", copy))) &&
          WriteFile(shown + ".out", data);
    }
  }
  // A sanitizer's whole report beside the case, its first line alone being
  // said.
  if (written && !o.Report.empty()) written = WriteFile(shown + ".report", o.Report);
  const char* extension = Mode == Kind::Input ? ".in" : Mode == Kind::Answer ? ".ans" : ".out";
  std::printf("finding: %s (%s): %s: %s%s%s -> %s%s\n", test.Name.c_str(), change.c_str(),
              what.c_str(), Described(o), o.Said.empty() ? "" : ": ", o.Said.c_str(), shown.c_str(),
              written ? extension : " (could not be written)");
  // Said as it is found, through a pipe too, where the output is buffered.
  std::fflush(stdout);
}

void Note(const TestCase& test, const std::string& change, const std::string& what) {
  ++Notes;
  if (NoteLines.size() < 10)
    NoteLines.push_back("note: " + test.Name + " (" + change + "): " + what);
}

// ---- the changes ----

struct Token {
  std::size_t Begin, End;
};

std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at == text.size()) break;
    const std::size_t begin = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    tokens.push_back({begin, at});
  }
  return tokens;
}

bool IsInteger(const std::string& t) {
  std::size_t at = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (at == t.size()) return false;
  for (; at < t.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(t[at]))) return false;
  }
  return true;
}

bool IsNumber(const std::string& t) {
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return !t.empty() && *end == '\0' &&
         (std::isdigit(static_cast<unsigned char>(t.back())) || t.back() == '.');
}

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

// A change of 100 MB, made only while it is written, so that no run's fork
// copies it.
std::string MadeHuge(int huge) {
  std::string data;
  data.reserve(100000002);
  if (huge == 1) {
    data.assign(100000000, '1');
  } else {
    while (data.size() < 100000000) data += "1 ";
  }
  data += '\n';
  return data;
}

// The values a number is changed to: its neighbours, the signs, the bounds
// of the reads and one past them, and what no 32- or 64-bit read holds.
std::vector<std::string> NumberValues(const std::string& t,
                                      const std::vector<std::string>& bounds) {
  std::vector<std::string> values;
  if (IsInteger(t)) {
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (v < LLONG_MAX) values.push_back(std::to_string(v + 1));
    if (v > LLONG_MIN) values.push_back(std::to_string(v - 1));
    if (v > LLONG_MIN) values.push_back(std::to_string(-v));
  } else {
    values.push_back("-" + t);
    values.push_back(t + "1");
  }
  for (const char* v : {"0", "-1", "2147483648", "-2147483649", "9223372036854775807",
                        "9223372036854775808", "-9223372036854775809", "1e308", "-1e308", "1e-308",
                        "nan", "inf", "-inf", "100000000000000000000000000000"}) {
    values.emplace_back(v);
  }
  values.insert(values.end(), bounds.begin(), bounds.end());
  std::vector<std::string> kept;
  for (const std::string& v : values) {
    if (v != t && std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
  }
  return kept;
}

// Indexes spread over [0, n), at most `most` of them, the first and last
// always among them.
std::vector<std::size_t> Spread(std::size_t n, std::size_t most) {
  std::vector<std::size_t> picked;
  if (n == 0) return picked;
  if (n <= most) {
    for (std::size_t i = 0; i < n; ++i) picked.push_back(i);
    return picked;
  }
  for (std::size_t k = 0; k < most; ++k) picked.push_back(k * (n - 1) / (most - 1));
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  return picked;
}

std::string Made(const Change& c, const std::string& text) {
  if (c.Huge != 0) return MadeHuge(c.Huge);
  return text.substr(0, c.Begin) + c.With + text.substr(c.End);
}

// The changes in turn by kind (a name with its numbers left out: "cut at
// token #", "token # as #"): the first of each kind, then the second of
// each, and so on; `kinds` says how many kinds there are, the first round.
std::vector<Change> ByKind(std::vector<Change> changes, std::size_t& kinds) {
  std::vector<std::string> names;
  std::vector<std::vector<std::size_t> > members;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    std::string kind;
    for (const char c : changes[i].Name) {
      if (c < '0' || c > '9') {
        kind += c;
      } else if (kind.empty() || kind.back() != '#') {
        kind += '#';
      }
    }
    const auto at = std::find(names.begin(), names.end(), kind);
    if (at == names.end()) {
      names.push_back(kind);
      members.push_back({i});
    } else {
      members[static_cast<std::size_t>(at - names.begin())].push_back(i);
    }
  }
  kinds = names.size();
  // Within a kind, coarse to fine: the first, the middle, the quarters and so
  // on, so that a kind's few first tries stand all over the data.
  for (auto& of : members) {
    std::vector<std::size_t> spread;
    std::vector<bool> taken(of.size(), false);
    std::size_t step = 1;
    while (step * 2 < of.size()) step *= 2;
    for (; step > 0; step /= 2) {
      for (std::size_t k = 0; k < of.size(); k += step) {
        if (!taken[k]) spread.push_back(of[k]);
        taken[k] = true;
      }
    }
    of = std::move(spread);
  }
  std::vector<Change> ordered;
  ordered.reserve(changes.size());
  for (std::size_t round = 0; ordered.size() < changes.size(); ++round) {
    for (const auto& of : members) {
      if (round < of.size()) ordered.push_back(std::move(changes[of[round]]));
    }
  }
  return ordered;
}

std::vector<Change> Changes(const std::string& text, const std::vector<std::string>& bounds) {
  const std::vector<Token> tokens = Tokens(text);
  const std::size_t n = text.size();
  std::vector<Change> changes;
  auto splice = [&](std::string name, Sort sort, std::size_t begin, std::size_t end,
                    std::string with) {
    if (text.compare(begin, end - begin, with) != 0) {
      changes.push_back({std::move(name), sort, begin, end, std::move(with)});
    }
  };
  auto add = [&](std::string name, Sort sort, std::string data) {
    if (data != text) changes.push_back({std::move(name), sort, 0, n, std::move(data)});
  };
  splice("empty", Sort::Empty, 0, n, "");
  for (std::size_t k : Spread(tokens.size(), 48)) {
    if (k > 0) splice("cut at token " + std::to_string(k + 1), Sort::Cut, tokens[k].Begin, n, "");
  }
  // A word cut short; a number so cut may well be right within a tolerance.
  if (!tokens.empty() && tokens.back().End - tokens.back().Begin > 1 &&
      !IsNumber(text.substr(tokens.back().Begin, tokens.back().End - tokens.back().Begin))) {
    // In data the word so cut is as valid as before, for all one knows.
    splice("cut inside the last token", Mode == Kind::Output ? Sort::Cut : Sort::Value,
           tokens.back().End - 1, n, "\n");
  }
  splice("a token added at the end", Sort::Other, n, n,
         n == 0 || text.back() == '\n' ? "1\n" : "\n1\n");
  splice("the data twice", Sort::Other, n, n, text);
  std::string junk;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 64; ++i) {
    seed = seed * 1103515245u + 12345u;
    junk += static_cast<char>(seed >> 24);
  }
  add("binary junk", Sort::Other, junk);
  const std::size_t first = tokens.empty() ? 0 : tokens[0].Begin;
  splice("a zero byte", Sort::Other, first, first, std::string(1, '\0'));
  // Blanks and line ends.
  std::string doubled, crlf, joined, split;
  for (char c : text) {
    doubled += c;
    if (c == ' ' || c == '\n') doubled += ' ';
    if (c == '\n') crlf += '\r';
    crlf += c;
    joined += c == '\n' ? ' ' : c;
    split += c == ' ' ? '\n' : c;
  }
  std::size_t kept = n;
  while (kept > 0 && text[kept - 1] == '\n') --kept;
  add("blanks doubled", Sort::Blank, doubled);
  add("line ends as CR LF", Sort::Blank, crlf);
  add("line ends as blanks", Sort::Blank, joined);
  add("blanks as line ends", Sort::Blank, split);
  splice("a blank first", Sort::Blank, 0, 0, " ");
  splice("a blank at the end of the line", Sort::Blank, kept, n, " \n");
  splice("no line end at the end", Sort::Blank, kept, n, "");
  splice("an empty line at the end", Sort::Blank, n, n, "\n");
  // Each token, for a spread of them.
  for (std::size_t i : Spread(tokens.size(), 40)) {
    const Token& t = tokens[i];
    const std::string token = text.substr(t.Begin, t.End - t.Begin);
    const std::string at = " " + std::to_string(i + 1);
    if (IsNumber(token)) {
      for (const std::string& v : NumberValues(token, bounds)) {
        const bool huge = v.size() >= 19 || v == "1e308" || v == "-1e308";
        const bool bound = std::find(bounds.begin(), bounds.end(), v) != bounds.end();
        splice("token" + at + " as " + v, huge && !bound ? Sort::Past64 : Sort::Value, t.Begin,
               t.End, v);
        if (!changes.empty() && changes.back().Begin == t.Begin) changes.back().Number = t.Begin;
      }
      if (IsInteger(token) && token[0] != '-' && token[0] != '+') {
        splice("token" + at + " with a leading zero", Sort::Blank, t.Begin, t.Begin, "0");
        splice("token" + at + " with a plus sign", Sort::Blank, t.Begin, t.Begin, "+");
      }
    } else {
      std::string flipped = token;
      for (char& c : flipped) {
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
      }
      splice("token" + at + " in the other case", Sort::Value, t.Begin, t.End, flipped);
      splice("token" + at + " with its first letter changed", Sort::Value, t.Begin, t.Begin + 1,
             token[0] == 'a' ? "b" : "a");
      splice("token" + at + " as 0", Sort::Value, t.Begin, t.End, "0");
    }
    splice("token" + at + " dropped", Sort::Other, t.Begin, std::min(n, t.End + 1), "");
    splice("token" + at + " repeated", Sort::Other, t.End, t.End, " " + token);
    // Two tokens swapped are, in data, two values changed.
    if (i + 1 < tokens.size()) {
      const Token& u = tokens[i + 1];
      splice("tokens" + at + " and " + std::to_string(i + 2) + " swapped",
             Mode == Kind::Output ? Sort::Other : Sort::Value, t.Begin, u.End,
             text.substr(u.Begin, u.End - u.Begin) + text.substr(t.End, u.Begin - t.End) + token);
    }
    splice("a blank inside token" + at, Sort::Other, t.Begin + 1, t.Begin + 1, " ");
  }
  return changes;
}

// The bounds the validator's bounded reads named, and one past each: read
// from the constraints file of a run on the package's own data.
std::vector<std::string> Bounds(const TestCase& test, const std::string& judged) {
  TestCase asked = test;
  const std::string path = Work + "/constraints";
  (void)platform::RemoveFile(path.c_str());
  asked.Arguments.push_back("--constraints_file");
  asked.Arguments.push_back(path);
  Run(asked, judged);
  std::string text;
  std::vector<std::string> bounds;
  if (!ReadFile(path, text)) return bounds;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = at; i <= end; ++i) {
      if (i == end || text[i] == ' ') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += text[i];
      }
    }
    at = end + 1;
    if (words.size() < 7) continue;
    for (std::size_t k = words.size() - 2; k < words.size(); ++k) {
      const std::string& b = words[k];
      if (std::find(bounds.begin(), bounds.end(), b) == bounds.end()) bounds.push_back(b);
      if (IsInteger(b)) {
        const long long v = std::strtoll(b.c_str(), nullptr, 10);
        const long long past =
            k + 1 == words.size() ? (v < LLONG_MAX ? v + 1 : v) : (v > LLONG_MIN ? v - 1 : v);
        bounds.push_back(std::to_string(past));
      } else {
        char shown[64];
        const double v = std::strtod(b.c_str(), nullptr);
        std::snprintf(shown, sizeof shown, "%.17g",
                      k + 1 == words.size() ? v + std::fabs(v) * 1e-6 + 1e-6
                                            : v - std::fabs(v) * 1e-6 - 1e-6);
        bounds.push_back(shown);
      }
    }
    if (bounds.size() > 32) break;
  }
  return bounds;
}

// ---- the checks ----

struct Clock {
  std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  }
};

bool Broken(const Outcome& o) {
  return o.Is == Outcome::Crash || o.Is == Outcome::Timeout || o.Is == Outcome::Sanitizer ||
         o.Is == Outcome::OddExit;
}

// What is wrong with any run of any data: a crash and its kin, and for an
// output validator a score that no judge takes.
bool BrokenRun(const TestCase& test, const std::string& change, const std::string& group,
               const std::string& data, const Outcome& o, bool teams) {
  if (Broken(o)) {
    Finding("broken", test, change, group, data, o, "the validator broke");
    return true;
  }
  // The judges' limits on a validator's run, problem.yaml's or the usual.
  char past[160] = "";
  if (o.CpuSeconds > Limits.Seconds) {
    std::snprintf(past, sizeof past, "past validation_time: %.2f s of processor time, over %g s",
                  o.CpuSeconds, Limits.Seconds);
  } else if (static_cast<double>(o.PeakKibibytes) > Limits.Mebibytes * 1024) {
    std::snprintf(past, sizeof past, "past validation_memory: %.1f MiB, over %g MiB",
                  static_cast<double>(o.PeakKibibytes) / 1024, Limits.Mebibytes);
  } else if (static_cast<double>(o.OutputBytes) > Limits.OutputMebibytes * 1048576) {
    std::snprintf(past, sizeof past, "past validation_output: %lld bytes written, over %g MiB",
                  o.OutputBytes, Limits.OutputMebibytes);
  }
  if (past[0] != '\0') {
    Finding("limit", test, change, group, data, o, past);
    return true;
  }
  if (o.Is == Outcome::OwnFault && teams) {
    Finding("fault", test, change, group, data, o,
            Mode == Kind::Output ? "the team's output is called the judges' failure"
                                 : "changed data is called the validator's own fault");
    return true;
  }
  if (Mode != Kind::Output) return false;
  if (o.HasMultiplier && o.HasPoints) {
    Finding("score", test, change, group, data, o, "both score files written");
    return true;
  }
  if ((o.HasMultiplier || o.HasPoints) && o.Is != Outcome::Accept) {
    Finding("score", test, change, group, data, o, "a score beside a reject");
    return true;
  }
  if ((o.HasMultiplier && !(o.Multiplier >= 0 && o.Multiplier <= 1)) ||
      (o.HasPoints && !(o.Points >= 0 && std::isfinite(o.Points)))) {
    Finding("score", test, change, group, data, o, "a score outside [0, maximum]");
    return true;
  }
  return false;
}

// Full marks: no score file, or as much as the jury's own answer earns.
bool FullMarks(const Outcome& o, const Outcome& jury) {
  if (o.HasMultiplier) return o.Multiplier >= (jury.HasMultiplier ? jury.Multiplier : 1.0);
  if (o.HasPoints) return !jury.HasPoints || o.Points >= jury.Points;
  return true;
}

bool SameTokens(const std::string& a, const std::string& b) {
  const std::vector<Token> x = Tokens(a), y = Tokens(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (a.compare(x[i].Begin, x[i].End - x[i].Begin, b, y[i].Begin, y[i].End - y[i].Begin) != 0)
      return false;
  }
  return true;
}

struct SelfTest {
  Package Pack;
  double Budget = 30;
  Clock Time;
  std::vector<std::string> ValidOutputs;  // per test's input text, what valid_output/ says is right

  // The data the validator judges for a test: the team's output (the
  // answer itself), the input or the answer.
  const std::string& Judged(const TestCase& t) const {
    return Mode == Kind::Output  ? (t.Out.empty() ? t.Ans : t.Out)
           : Mode == Kind::Input ? t.In
                                 : t.Ans;
  }

  // What the format's group says the validator must do with the case's own
  // data: true to accept, false to reject.
  bool MustAccept(const TestCase& t) const {
    if (Mode == Kind::Output) return t.Group != "invalid_output";
    if (Mode == Kind::Input) return t.Group != "invalid_input";
    return t.Group != "invalid_answer";
  }

  bool Applies(const TestCase& t) const {
    if (Mode == Kind::Output) {
      if (t.Ans.empty()) return false;
      if (t.Group == "invalid_input" || t.Group == "invalid_answer") return false;
      return true;
    }
    if (Mode == Kind::Answer) return !t.Ans.empty() && t.Group != "invalid_input";
    return true;
  }

  // Whether a valid_output/ case of the same input says that `data` is right.
  bool SaidRight(const TestCase& t, const std::string& data) const {
    std::string input, other, out;
    if (!ReadFile(t.In, input)) return false;
    for (const TestCase& v : Pack.Tests) {
      if (v.Group != "valid_output" || v.Out.empty()) continue;
      if (ReadFile(v.In, other) && other == input && ReadFile(v.Out, out) && SameTokens(out, data))
        return true;
    }
    return false;
  }

  // Whether the test's data is changed: a case the validator must accept,
  // and did; a multi-pass problem's answer need not be a first pass's
  // output, and what is made from it still must not break the validator.
  bool IsChanged(const TestCase& t, const Outcome& jury) const {
    if (!MustAccept(t) || Broken(jury)) return false;
    if (jury.Is != Outcome::Accept && !(Mode == Kind::Output && Pack.MultiPass)) return false;
    return !(Mode == Kind::Output && !t.Out.empty());
  }

  int Go() {
    std::vector<const TestCase*> tests;
    for (const TestCase& t : Pack.Tests) {
      if (Applies(t)) tests.push_back(&t);
    }
    if (Mode == Kind::Output && Pack.Interactive) {
      std::printf("selftest: an interactive problem: the self-test does not run interactors\n");
      return 0;
    }
    if (tests.empty()) {
      std::printf("selftest: no test case under %s to judge\n", Pack.Data.c_str());
      return 2;
    }
    // The package's own data, each run twice: the groups' meaning and one
    // verdict for one output.
    std::vector<Outcome> jury(tests.size());
    double slowest = 0;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      const TestCase& t = *tests[i];
      std::string data;
      ReadFile(Judged(t), data);
      const Outcome first = Run(t, Judged(t));
      jury[i] = first;
      const std::string own = Mode == Kind::Output && !t.Out.empty() ? "its .out" : "as it is";
      // A run that broke sets no time limit, and is not run again.
      if (BrokenRun(t, own, t.Group, data, first, false)) continue;
      const Outcome second = Run(t, Judged(t));
      slowest = std::max(slowest, std::max(first.Seconds, second.Seconds));
      if (first.Key() != second.Key()) {
        Finding("twice", t, own, t.Group, data, second,
                "two runs, two verdicts: first " + std::string(Described(first)) + ", then");
        continue;
      }
      const bool accepted = first.Is == Outcome::Accept;
      if (MustAccept(t) && !accepted && !(Mode == Kind::Output && Pack.MultiPass)) {
        const char* whose = Mode == Kind::Output
                                ? (t.Out.empty() ? "the jury's answer not accepted"
                                                 : "a valid_output/ case not accepted")
                            : Mode == Kind::Input ? "an input of the package not accepted"
                                                  : "an answer of the package not accepted";
        Finding("group", t, own, Mode == Kind::Output ? "valid_output" : t.Group, data, first,
                whose);
      } else if (!MustAccept(t) && first.Is != Outcome::Reject) {
        Finding("group", t, own, t.Group, data, first, "a case of " + t.Group + "/ not rejected");
      }
    }
    RunLimit = static_cast<unsigned>(std::min(30.0, std::max(2.0, 10 * slowest)));
    // Then the changes. Every kind of change is tried on every test before
    // any kind a second time: first the first change of each kind on each
    // test, then the rest in turn by kind, each test its share of the time
    // left, so that a short budget thins the search rather than dropping its
    // last kinds. A changed case that shows a fault belongs, most likely,
    // with the wrong ones.
    const char* wrong = Mode == Kind::Output  ? "invalid_output"
                        : Mode == Kind::Input ? "invalid_input"
                                              : "invalid_answer";
    std::vector<std::unordered_map<std::string, std::string> > verdicts(tests.size());
    long long tried = 0, total = 0;
    bool huge = false;
    for (int round = 0; round < 2; ++round) {
      std::size_t left = 0;
      for (std::size_t i = 0; i < tests.size(); ++i) left += IsChanged(*tests[i], jury[i]) ? 1 : 0;
      for (std::size_t i = 0; i < tests.size(); ++i) {
        const TestCase& t = *tests[i];
        if (!IsChanged(t, jury[i])) continue;
        const double share = (Budget - Time.Seconds()) / static_cast<double>(left--);
        const Clock mine;
        std::string data;
        ReadFile(Judged(t), data);
        std::size_t kinds = 0;
        std::vector<Change> changes = ByKind(Changes(data, Bounds(t, Judged(t))), kinds);
        if (round == 0 && !huge) {
          // Once: a token and a line of 100 MB.
          huge = true;
          const auto at = changes.begin() + static_cast<std::ptrdiff_t>(kinds);
          changes.insert(at, {{"a 100 MB token", Sort::Other, 0, 0, std::string(), 1},
                              {"a 100 MB line", Sort::Other, 0, 0, std::string(), 2}});
          kinds += 2;
        }
        if (round == 0) total += static_cast<long long>(changes.size());
        const std::size_t from = round == 0 ? 0 : std::min(kinds, changes.size());
        const std::size_t to = round == 0 ? std::min(kinds, changes.size()) : changes.size();
        for (std::size_t k = from; k < to; ++k) {
          const Change& c = changes[k];
          if ((round == 1 && mine.Seconds() > share) || Time.Seconds() > Budget) break;
          ++tried;
          const std::string path = Work + "/judged";
          std::string made = Made(c, data);
          if (!WriteFile(path, made)) {
            std::fputs("selftest: cannot write to its own folder\n", stderr);
            return 2;
          }
          const std::string key =
              std::to_string(std::hash<std::string>{}(made)) + " " + std::to_string(made.size());
          // A change of 100 MB is let go before the run and made again if it
          // shows something.
          if (c.Huge != 0) std::string().swap(made);
          const Outcome o = Run(t, path);
          if (c.Huge != 0 && o.Is != Outcome::Reject) made = Made(c, data);
          if (BrokenRun(t, c.Name, wrong, made, o, true)) continue;
          auto seen = verdicts[i].emplace(key, o.Key());
          if (!seen.second && seen.first->second != o.Key()) {
            Finding("twice", t, c.Name, wrong, made, o, "the same data, two verdicts");
            continue;
          }
          if (o.Is != Outcome::Accept) continue;
          if (Mode == Kind::Output) {
            if ((c.Is == Sort::Empty || c.Is == Sort::Cut) && !Pack.MultiPass &&
                FullMarks(o, jury[i]) && !SaidRight(t, made)) {
              Finding(c.Is == Sort::Empty ? "empty" : "cut", t, c.Name, "invalid_output", made, o,
                      c.Is == Sort::Empty ? "an empty output accepted"
                                          : "an output cut short accepted");
            } else if (!SameTokens(made, data)) {
              Note(t, c.Name, "accepted, and differs from the answer");
            }
          } else if (c.Is == Sort::Blank && o.Lenient) {
            Finding("lenient", t, c.Name, wrong, made, o,
                    "changed data accepted, read by rules other than Exact");
          } else if (c.Number != std::string::npos && jury[i].BoundedAt.count(c.Number) == 0) {
            // The case saved is the most extreme value it accepts there, which
            // a sound validator refuses: a neighbour of the value may be as
            // valid, and copied into invalid_input/ would fail a sound one.
            std::string shown = made, name = c.Name;
            Outcome accepted = o;
            for (const char* extreme :
                 {"9223372036854775807", "-9223372036854775808", "2147483648", "-2147483649"}) {
              Change e = c;
              e.With = extreme;
              const std::string candidate = Made(e, data);
              if (candidate == made || !WriteFile(path, candidate)) continue;
              const Outcome eo = Run(t, path);
              if (eo.Is != Outcome::Accept) continue;
              shown = candidate;
              name = "token " + c.Name.substr(6, c.Name.find(' ', 6) - 6) + " as " + extreme;
              accepted = eo;
              break;
            }
            Finding("unbounded", t, name, wrong, shown, accepted,
                    "changed data accepted, the number read with no bound");
          } else if (c.Is == Sort::Past64) {
            Note(t, c.Name, "accepted: are the bounds of its read as wide as meant?");
          } else if (c.Is != Sort::Value) {
            // A value changed within what the validator allows is as valid as
            // the one before; a token more or less is worth a look.
            Note(t, c.Name, "accepted");
          }
        }
      }
    }
    for (const std::string& line : NoteLines) std::printf("%s\n", line.c_str());
    if (Notes > static_cast<long long>(NoteLines.size())) {
      std::printf("note: and %lld more notes\n", Notes - static_cast<long long>(NoteLines.size()));
    }
    const double seconds = Time.Seconds();
    std::printf(
        "selftest: %lld runs in %.1f s (%.0f a second): %lld of %lld changes tried, %lld "
        "skipped: %lld finding%s%s, %lld note%s\n",
        Runs, seconds, seconds > 0 ? static_cast<double>(Runs) / seconds : 0.0, tried, total,
        total - tried, Findings, Findings == 1 ? "" : "s",
        Alike > 0 ? (" (and " + std::to_string(Alike) + " alike)").c_str() : "", Notes,
        Notes == 1 ? "" : "s");
    return Findings > 0 ? 1 : 0;
  }
};

int Usage(const char* name) {
  std::fprintf(stderr, "usage: %s DATA [--found DIR] [--seconds N]\n", name);
  return 2;
}

int Main(int argc, char** argv) {
  SelfTest test;
  const char* name = argc > 0 ? argv[0] : "selftest";
  ProgramName = name;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--found" && i + 1 < argc) {
      Found = argv[++i];
    } else if (a == "--seconds" && i + 1 < argc) {
      char* end = nullptr;
      test.Budget = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(test.Budget > 0)) return Usage(name);
    } else if (test.Pack.Data.empty() && a.compare(0, 2, "--") != 0) {
      test.Pack.Data = a;
    } else {
      return Usage(name);
    }
  }
  if (test.Pack.Data.empty()) return Usage(name);
  while (test.Pack.Data.size() > 1 && test.Pack.Data.back() == '/') test.Pack.Data.pop_back();
  if (!IsFolder(test.Pack.Data)) {
    std::fprintf(stderr, "selftest: %s is not a folder\n", test.Pack.Data.c_str());
    return 2;
  }
  if (!StartZygote()) {
    std::fputs("selftest: cannot start a process\n", stderr);
    return 2;
  }
  ReadProblem(test.Pack);
  FindTests(test.Pack, "");
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
      "/checklib-selftest-XXXXXX";
  if (!platform::MakeTemporaryFolder(&pattern[0])) {
    std::fprintf(stderr, "selftest: cannot make a folder in %s\n", pattern.c_str());
    return 2;
  }
  Work = pattern;
  Feedback = Work + "/feedback";
  (void)platform::MakeFolder(Feedback.c_str());
  const int result = test.Go();
  (void)platform::Close(ToZygote);
  (void)platform::Close(FromZygote);
  platform::AwaitHelpers();
  EmptyFolder(Work);
  (void)platform::RemoveFolder(Work.c_str());
  return result;
}

#endif

}  // namespace checklib_detail::selftest

int SelfTestMain(int argc, char** argv) { return checklib_detail::selftest::Main(argc, argv); }

}  // namespace checklib
