// What the fuzz targets share: files in memory behind the platform's system
// calls, the console and the result file captured, the process's end turned
// into a jump back to the target, and reference models written from the
// rules alone, to compare the product against.
#ifndef FUZZ_HARNESS_H_
#define FUZZ_HARNESS_H_

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace harness {

struct MemoryFile {
  std::string Name;
  std::string Bytes;
  bool Exists = true;
  // Reads that start at or past this offset fail; the read before it stops there.
  std::size_t FailAt = SIZE_MAX;
};

struct World {
  std::vector<MemoryFile> Files;
  std::size_t ReadChunk = SIZE_MAX;  // the most one read hands over
  std::string ResultName = "res";
  bool ResultOpenFails = false;
  bool ResultWriteFails = false;
  bool ResultCloseFails = false;
  bool Terminal = false;

  // What the run left.
  std::string Console;
  std::optional<std::string> Result;
  int OpenDescriptors = 0;
};

// Puts the world behind the platform's calls; the process's end jumps to
// ExitJump with ExitCode set.
void Install(World& world);
// Install, then the library back in its state at process start and the
// platform started with no arguments.
void Begin(World& world);
// The real system calls again, after a run.
void End();
extern std::jmp_buf ExitJump;
extern int ExitCode;

// Fails the fuzz run with a message when the condition does not hold.
void Expect(bool condition, const char* what, const std::string& detail = "");

// Code page 866 text as the console shows it, the rules' own rendering table
// kept apart from the product's.
std::string Render(const std::string& cp866);

// The integer syntax by wide arithmetic over the token's characters.
std::optional<std::int32_t> ReferenceInteger(const std::string& token);

// The verdict that the rules give and how it is reported.
struct Outcome {
  int Verdict;  // 0 to 3
  std::string Message;
};
// The first 255 bytes.
std::string Cut(const std::string& text);

// The console and exit code for an outcome without a result file, plain.
std::string ConsoleLine(const Outcome& outcome);

// Reading one number file by the rules: the numbers, or the problem.
struct NumberFile {
  std::vector<std::int32_t> Numbers;
  std::optional<Outcome> Problem;
};
// role: 1 output, 2 answer; name as shown in messages.
NumberFile ReadReferenceNumbers(const MemoryFile& file, int role);

// Code page 866 bytes of the system's Russian texts.
extern const std::string InsteadOf;     // "Вместо \""
extern const std::string LongExpected;  // "\" ожидалось дл. целое"
extern const std::string RealExpected;  // "\" ожидалось вещ. число"
extern const std::string MissingFile;   // "Отсутствует файл "
extern const std::string ReadError;     // "Ошибка чтения "
extern const std::string UsageMessage;

extern const char* const VerdictNames[4];

}  // namespace harness

#endif  // FUZZ_HARNESS_H_
