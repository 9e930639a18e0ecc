// Helpers shared by the tests: temporary folders, exact file bytes, running
// the built program or a piece of the library in a child process.
#ifndef TESTS_SUPPORT_SUPPORT_H_
#define TESTS_SUPPORT_SUPPORT_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The full path of a file in the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes the exact bytes and returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // Write when there are bytes; with none the file stays missing. Returns the path.
  std::string WriteIfAny(const std::string& name, const std::optional<std::string>& bytes) const {
    return bytes ? Write(name, *bytes) : File(name);
  }

 private:
  std::string path_;
};

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

struct RunResult {
  int ExitCode = -1;  // -1 when the process did not exit normally
  int Signal = 0;     // the signal that ended it, if any
  std::string Stdout;
  std::string Stderr;
};

// How the child's standard error is set up.
enum class ErrorSink { Pipe, Closed, BrokenPipe };

// Runs the program with the arguments (argv[1] onward), standard input from
// /dev/null, standard output and error captured.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     ErrorSink sink = ErrorSink::Pipe, const std::string& input = "/dev/null");
// The same, run once whatever Wine does: for a run whose files cannot be read
// twice (a FIFO), to be repeated whole by RetryWineExitFault.
RunResult RunProgramOnce(const std::string& program, const std::vector<std::string>& args,
                         ErrorSink sink = ErrorSink::Pipe, const std::string& input = "/dev/null");

// Wine's own loader sometimes fails an assertion as a process exits: exit 127
// and "Inconsistency detected by ld.so" on standard error. That is Wine's
// failure, not the program's result.
bool IsWineExitFault(const RunResult& result);
// Wine also sometimes fails to run a program at all: exit 1 with nothing on
// either stream, which none of the programs does on its own where it has a
// console to write to (an ICPC form's judge error writes judgeerror.txt).
bool IsSilentFailure(const RunResult& result);
// Runs attempt, again while it ends in Wine's exit fault, or in a silent
// failure where silentIsWine, asked after the run, says that cannot be the
// program's own (three runs at most), saying so on standard error; a native
// target runs once.
RunResult RetryWineExitFault(const std::function<RunResult()>& attempt,
                             const std::function<bool()>& silentIsWine = nullptr);

// The programs under test are the built ones, CHECKER_DIR/name; with
// CHECKER_TARGET_DIR set, those of another build there instead, named with
// CHECKER_TARGET_SUFFIX (".exe") and run by CHECKER_TARGET_RUNNER ("wine").
// RunProgram runs the target's program for a built one's path, and takes a
// Windows console's CR LF (a target with the suffix ".exe") for the LF it
// compares against.
bool TargetIsRetargeted();
// The separator that the target's programs join a folder and a file with:
// "\\" for a Windows target, "/" otherwise.
std::string TargetSeparator();
// The shell words that run the named program of the target.
std::string ProgramCommand(const std::string& name);
// The target's console text as the POSIX build writes it.
std::string FromTargetConsole(const std::string& text, const std::string& name);

// Where the built programs are.
inline const std::string IcpcBinary = CHECKER_DIR "/checker-icpc";
inline const std::string CmsBinary = CHECKER_DIR "/checker-cms";

// Runs the built checker.
RunResult RunChecker(const std::vector<std::string>& args, ErrorSink sink = ErrorSink::Pipe);

// Runs the program with standard error on a raw pseudo-terminal; Stderr holds
// what the terminal received.
RunResult RunOnTerminal(const std::string& program, const std::vector<std::string>& args);

// Runs body in a forked child whose standard error is captured, after the
// platform has been started with the arguments. The body is expected to end
// the process; a body that returns exits with code 99.
RunResult RunInChild(const std::vector<std::string>& args, const std::function<void()>& body);

// Code page 866 bytes of a UTF-8 text (ASCII and Russian letters), written
// independently of the product's encoder.
std::string Cp866(const std::string& utf8);

// What the console shows for code page 866 bytes, by the tests' own table.
std::string Render(const std::string& cp866);

// The three lines of a result file.
std::string ResultFile(int number, const std::string& name, const std::string& comment);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SUPPORT_H_
