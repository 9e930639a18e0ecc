/*
 * Runs programs as child processes for the tests and collects their exit code or signal and their
 * console text. RunProgram goes through RetryWineExitFault to RunProgramOnce, which calls
 * SpawnOnce and then evens out Windows line ends. The CHECKER_TARGET_ environment variables can
 * swap a built program for another build's, with a runner such as Wine in front of it.
 * RunOnTerminal and RunInChild stand apart from that path, with neither the swap nor the retry.
 * The rest makes scratch folders and the expected bytes of messages and result files.
 */
#include "tests/support/support.h"

#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/platform.h"
#include "tests/support/screen_glyphs.h"

// The library's own names, which a test reaches.
using namespace checklib;

// Handed to posix_spawn, so that children inherit the test's environment.
extern char** environ;

namespace testing_support {

namespace {

// Called by nftw for each entry. remove deletes files and empty folders alike, and a nonzero
// return stops the walk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

std::string ReadAll(int fd) {
  std::string out;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // An error counts as the end of the data. RunOnTerminal needs this: on Linux, reading a
    // terminal's master after the last slave end closes fails with EIO instead of returning 0.
    if (got <= 0) break;
    out.append(buffer, static_cast<size_t>(got));
  }
  return out;
}

// Reads errno, so it suits only calls that set it, and must directly follow them.
void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void Wait(pid_t pid, RunResult& result) {
  int status = 0;
  while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
  }
  // Just one of the two fields is set; the other keeps its default.
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
}

// The pointers borrow the characters of program and args, so both must outlive every use of the
// result. The final null ends the list for the exec family.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/checker-test-XXXXXX";
  // mkdtemp writes the real name over the six X's in place, so path_ can be taken only afterwards.
  Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  path_ = pattern;
}

// FTW_DEPTH visits a folder's contents before the folder, which must be empty to be removed.
// FTW_PHYS does not follow symbolic links, so what they point to is left alone.
TempDir::~TempDir() { ::nftw(path_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = File(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Check(fd >= 0, "open");
  // A short write counts as a failure too, so a test never runs on a cut file.
  Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
  ::close(fd);
  return path;
}

std::optional<std::string> ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  // A file that can't be opened gives nullopt, while an empty one gives an empty string; tests can
  // tell the two apart.
  if (fd < 0) return std::nullopt;
  std::string bytes = ReadAll(fd);
  ::close(fd);
  return bytes;
}

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

const std::string BuiltDir = CHECKER_DIR;

// The name of a built program under CHECKER_DIR, or empty.
std::string BuiltName(const std::string& program) {
  // The slash is part of the comparison, so a folder whose name merely begins like BuiltDir does
  // not match. With BuiltDir "/b", "/b/checker" gives "checker" and "/bin/sh" gives an empty name.
  if (program.compare(0, BuiltDir.size() + 1, BuiltDir + "/") != 0) return "";
  return program.substr(BuiltDir.size() + 1);
}

// A Windows console line ends in CR LF: each LF must come after a CR, and
// the pair then compares as the LF of the POSIX build.
std::string FromWindowsConsole(const std::string& text, const std::string& program) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    // Looks back in text, not in out, because the CR has already been dropped from out. A bare LF
    // fails the test but is still copied, so the comparison goes on.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
      ADD_FAILURE() << program << " ended a console line in a bare LF";
    }
    out += text[i];
  }
  return out;
}

}  // namespace

bool TargetIsRetargeted() { return !Environment("CHECKER_TARGET_DIR").empty(); }

namespace {

// The target build's program of that name.
std::string TargetPath(const std::string& name) {
  return Environment("CHECKER_TARGET_DIR") + "/" + name + Environment("CHECKER_TARGET_SUFFIX");
}

}  // namespace

std::string TargetSeparator() {
  return Environment("CHECKER_TARGET_SUFFIX") == ".exe" ? "\\" : "/";
}

std::string ProgramCommand(const std::string& name) {
  // The quotes keep a path with blanks as one word of a shell command. The runner below is left
  // unquoted, so the shell splits it into words.
  if (!TargetIsRetargeted()) return "'" + BuiltDir + "/" + name + "'";
  const std::string runner = Environment("CHECKER_TARGET_RUNNER");
  return (runner.empty() ? "" : runner + " ") + "'" + TargetPath(name) + "'";
}

std::string FromTargetConsole(const std::string& text, const std::string& name) {
  // The judges' forms end their lines in LF on every system; only a
  // Windows target's native console ends its lines in CR LF.
  const auto endsWith = [&name](const std::string& suffix) {
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  const bool judges = endsWith("-cms") || endsWith("-icpc") || endsWith("-dmoj");
  if (Environment("CHECKER_TARGET_SUFFIX") != ".exe" || judges) return text;
  return FromWindowsConsole(text, name);
}

bool IsWineExitFault(const RunResult& result) {
  // Both signs are needed: exit code 127 alone could come from the program itself.
  return result.ExitCode == 127 &&
         result.Stderr.find("Inconsistency detected by ld.so") != std::string::npos;
}

bool IsSilentFailure(const RunResult& result) {
  return result.ExitCode == 1 && result.Stdout.empty() && result.Stderr.empty();
}

// Makes at most three attempts and returns the last result, even if it is still a fault. Without a
// target build there is one attempt.
RunResult RetryWineExitFault(const std::function<RunResult()>& attempt,
                             const std::function<bool()>& silentIsWine) {
  constexpr int Runs = 3;
  RunResult result = attempt();
  for (int run = 1; run < Runs && TargetIsRetargeted(); ++run) {
    const bool atExit = IsWineExitFault(result);
    // silentIsWine is asked after each attempt, so it can look at the files that attempt left.
    // When it is empty, a silent failure is taken as the program's own.
    if (!atExit && !(IsSilentFailure(result) && silentIsWine && silentIsWine())) break;
    std::fprintf(stderr, "wine failed %s (run %d of %d); running it again\n",
                 atExit ? "at a program's exit" : "to run a program, silently", run, Runs);
    result = attempt();
  }
  return result;
}

namespace {

// Whether an exit 1 with nothing written can be the program's own: a CMS or
// native form always says something on a failure, and an ICPC form writes
// judgeerror.txt in its feedback folder (the third argument).
bool SilentExitOneIsWine(const std::string& program, const std::vector<std::string>& args,
                         ErrorSink sink) {
  // With the other sinks Stderr is empty whatever the program wrote, so silence proves nothing.
  if (sink != ErrorSink::Pipe) return false;
  const std::string name = BuiltName(program);
  if (name.empty()) return false;
  const bool icpc = name.size() > 5 && name.compare(name.size() - 5, 5, "-icpc") == 0;
  if (!icpc) return true;
  // If judgeerror.txt is there, the program did run and reported its own failure. With fewer than
  // three arguments no folder is known, so the failure stands.
  return args.size() >= 3 && !ReadFile(args[2] + "/judgeerror.txt");
}

}  // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     ErrorSink sink, const std::string& input) {
  return RetryWineExitFault([&] { return RunProgramOnce(program, args, sink, input); },
                            [&] { return SilentExitOneIsWine(program, args, sink); });
}

namespace {

RunResult SpawnOnce(const std::string& given, const std::vector<std::string>& givenArgs,
                    ErrorSink sink, const std::string& input) {
  // A built program runs as the target build's when one is named.
  std::string program = given;
  std::vector<std::string> args = givenArgs;
  const std::string name = BuiltName(given);
  // Programs from outside BuiltDir run as given, even when a target build is named.
  const bool retargeted = !name.empty() && TargetIsRetargeted();
  if (retargeted) {
    program = TargetPath(name);
    const std::string runner = Environment("CHECKER_TARGET_RUNNER");
    if (!runner.empty()) {
      // The target program becomes the runner's first argument: runner R, program P and argument
      // "a" run as "R P a". posix_spawn does not search PATH, so R must be a path.
      args.insert(args.begin(), program);
      program = runner;
    }
  }
  int out[2], err[2];
  Check(::pipe(out) == 0 && ::pipe(err) == 0, "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (sink == ErrorSink::Closed) {
    posix_spawn_file_actions_addclose(&actions, 2);
  } else {
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  }
  // The child performs these actions in the order they were added. The closes come last because
  // dup2 needs the original pipe ends still open.
  for (int fd : {out[0], out[1], err[0], err[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  // A reader that has gone: the child's console pipe has no reader at all.
  if (sink == ErrorSink::BrokenPipe) ::close(err[0]);
  auto argv = Argv(program, args);
  pid_t pid;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  // posix_spawn returns its error number and need not set errno, which is why Check is not used.
  if (spawned != 0) throw std::runtime_error("posix_spawn failed for " + program);
  RunResult result;
  if (sink != ErrorSink::BrokenPipe) {
    // The read ends when the last writer closes the pipe, so the parent's own write ends had to be
    // closed first.
    result.Stderr = ReadAll(err[0]);
    ::close(err[0]);
  }
  result.Stdout = ReadAll(out[0]);
  ::close(out[0]);
  // Waiting comes after the reads: a child blocked on a full pipe would not exit.
  Wait(pid, result);
  return result;
}

}  // namespace

RunResult RunProgramOnce(const std::string& program, const std::vector<std::string>& args,
                         ErrorSink sink, const std::string& input) {
  RunResult result = SpawnOnce(program, args, sink, input);
  // Wine's own fault is told by its raw text, before any console conversion.
  const std::string name = BuiltName(program);
  // A Wine fault keeps its raw text, so RetryWineExitFault can still recognise it and its line
  // ends are not reported as the program's.
  if (!name.empty() && TargetIsRetargeted() && !IsWineExitFault(result) &&
      !IsSilentFailure(result)) {
    result.Stderr = FromTargetConsole(result.Stderr, name);
  }
  return result;
}

RunResult RunChecker(const std::vector<std::string>& args, ErrorSink sink) {
  return RunProgram(CHECKER_BINARY, args, sink);
}

// Gives the program a pseudo-terminal as standard error, for behaviour that depends on a real
// console. Standard output is discarded, so the result's Stdout stays empty.
RunResult RunOnTerminal(const std::string& program, const std::vector<std::string>& args) {
  // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  Check(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0, "posix_openpt");
  const char* slaveName = ::ptsname(master);
  Check(slaveName != nullptr, "ptsname");
  const int slave = ::open(slaveName, O_RDWR | O_NOCTTY);
  Check(slave >= 0, "open pty");
  // Raw output: otherwise the terminal would turn LF into CR LF.
  termios mode;
  Check(::tcgetattr(slave, &mode) == 0, "tcgetattr");
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  Check(::tcsetattr(slave, TCSANOW, &mode) == 0, "tcsetattr");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, slave, 2);
  posix_spawn_file_actions_addclose(&actions, slave);
  posix_spawn_file_actions_addclose(&actions, master);
  auto argv = Argv(program, args);
  pid_t pid;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("posix_spawn failed for " + program);
  RunResult result;
  // The wait comes before the read here, so the program's whole message must fit in the terminal's
  // buffer.
  Wait(pid, result);
  // Everything the child wrote is in the terminal's buffer now; closing our
  // slave end makes the master read end once it is drained.
  ::close(slave);
  result.Stderr = ReadAll(master);
  ::close(master);
  return result;
}

// Runs body in a forked copy of the test, so that code which ends its process can be tested. Only
// standard error is captured.
RunResult RunInChild(const std::vector<std::string>& args, const std::function<void()>& body) {
  int err[2];
  Check(::pipe(err) == 0, "pipe");
  const pid_t pid = ::fork();
  Check(pid >= 0, "fork");
  if (pid == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    ::close(err[1]);
    static std::vector<std::string> kept;
    // Copied before Argv takes pointers into it; static storage keeps these strings in place until
    // the child ends.
    kept = args;
    static std::vector<char*> argv;
    argv = Argv("child", kept);
    // The count leaves out the closing null: two arguments make four entries and a count of 3.
    platform::Start(static_cast<int>(argv.size() - 1), argv.data());
    // Body is expected to end the process itself. Exit code 99 shows that it returned, and _exit
    // skips the exit handlers and stream buffers inherited from the test.
    body();
    ::_exit(99);
  }
  ::close(err[1]);
  RunResult result;
  result.Stderr = ReadAll(err[0]);
  ::close(err[0]);
  Wait(pid, result);
  return result;
}

std::string Cp866(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // Two-byte Cyrillic letters only: U+0400 to U+045F.
    const unsigned point =
        ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    i += 2;
    // U+0410 to U+043F map in one run to 0x80 to 0xAF: the bytes D0 9F give U+041F, which becomes
    // 0x8F. The last sixteen small letters continue at 0xE0, because box-drawing characters fill
    // the gap.
    if (point >= 0x410 && point < 0x440) {
      out += static_cast<char>(point - 0x410 + 0x80);
    } else if (point >= 0x440 && point < 0x450) {
      out += static_cast<char>(point - 0x440 + 0xE0);
    } else if (point == 0x401) {
      out += '\xF0';
    } else if (point == 0x451) {
      out += '\xF1';
    } else {
      // Stops a test whose expected text has no byte in this mapping, instead of comparing against
      // a wrong one.
      throw std::runtime_error("not a code page 866 letter");
    }
  }
  return out;
}

// Control bytes come out as glyphs too: a line feed becomes ◙, not a new line.
std::string Render(const std::string& cp866) { return RenderByTable(cp866); }

// Ends each of the three lines in CR LF. Nothing is converted, so name and comment must already be
// in the encoding expected of the file.
std::string ResultFile(int number, const std::string& name, const std::string& comment) {
  return ".Calvore Result Number = " + std::to_string(number) + "\r\n" +
         ".Result name (optinal) = " + name + "\r\n" + ".Check Comments = " + comment + "\r\n";
}

}  // namespace testing_support
