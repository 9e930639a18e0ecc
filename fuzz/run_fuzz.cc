// A whole run in memory on arbitrary answer and output bytes, argument counts
// and result file faults, checked against the rules' own verdict.
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/run_reset.h"
#include "checklib/judge/start_up.h"
#include "fuzz/harness.h"
#include "platform/platform.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::ResetRunState;

namespace {

using harness::Expect;

// Removes the colour sequences and the tone's BEL that a terminal may get;
// anything else that could steer a terminal breaks the run.
std::string Plain(const std::string& console, bool terminal) {
  static const char* const Codes[] = {"30", "34", "32", "36", "31", "35", "33", "39",
                                      "90", "94", "92", "96", "91", "95", "93", "97"};
  std::string plain;
  for (std::size_t i = 0; i < console.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(console[i]);
    if (terminal && c == 0x1B) {
      bool known = false;
      for (const char* code : Codes) {
        // Each sequence is five bytes, such as ESC [ 3 1 m. One cut short at the end of the
        // console compares unequal and fails the check below.
        if (console.compare(i, 5, std::string("\x1b[") + code + "m") == 0) known = true;
      }
      Expect(known, "only colour sequences reach a terminal", console);
      // The loop's own ++i steps over the fifth byte.
      i += 4;
      continue;
    }
    if (terminal && c == 0x07) continue;
    plain += console[i];
  }
  // Without a terminal nothing was dropped above, so an escape or BEL fails here. Bytes from 0x80
  // up pass, and a line end passes as the very last byte alone.
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(plain[i]);
    Expect((c >= 0x20 && c != 0x7F) || (c == '\n' && i + 1 == plain.size()),
           "no control byte reaches the console", console);
  }
  return plain;
}

// The verdict by the rules, worked out from the same world that the run saw. The first problem
// found wins, so the order of the checks is part of the rules: argument count, missing output,
// problems in the answer, problems in the output, then the comparison.
harness::Outcome Expected(const harness::World& world, int count) {
  const harness::MemoryFile& output = world.Files[1];
  const harness::MemoryFile& answer = world.Files[2];
  if (count != 3 && count != 4) return {3, harness::UsageMessage};
  if (!output.Exists) return {2, harness::MissingFile + output.Name};
  // A read that fails on the output's first byte outranks any problem in the answer; one that
  // fails later comes after the answer's problems.
  if (output.FailAt == 0) return {3, harness::ReadError + output.Name};
  const auto answers = harness::ReadReferenceNumbers(answer, 2);
  if (answers.Problem) return *answers.Problem;
  const auto outputs = harness::ReadReferenceNumbers(output, 1);
  if (outputs.Problem) return *outputs.Problem;
  const auto& a = answers.Numbers;
  const auto& o = outputs.Numbers;
  if (a.size() != o.size()) {
    return {1, "Wrong count: " + std::to_string(o.size()) + " <> " + std::to_string(a.size())};
  }
  // The first difference is reported, counted from 1: answers 1 2 3 against outputs 1 5 3 give
  // "Wrong number [2]: 5 <> 2".
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != o[i]) {
      return {1, "Wrong number [" + std::to_string(i + 1) + "]: " + std::to_string(o[i]) + " <> " +
                     std::to_string(a[i])};
    }
  }
  return {0, "Ok"};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Six bytes of settings come before the file contents; with fewer, size - 6 would wrap around.
  if (size < 6) return 0;
  static const int Counts[8] = {3, 4, 4, 3, 0, 1, 2, 5};
  const int count = Counts[data[0] & 7];
  // Static storage keeps its values across the jump out of the run, and the assignment clears what
  // the previous input left.
  static harness::World world;
  world = harness::World{};
  world.Terminal = (data[1] & 0x80) != 0;
  world.ReadChunk = (data[1] & 0x7F) == 0 ? SIZE_MAX : (data[1] & 0x7F);
  // Two bits choose among no fault and three faults, so at most one of them is set in a run.
  world.ResultOpenFails = ((data[0] >> 5) & 3) == 1;
  world.ResultWriteFails = ((data[0] >> 5) & 3) == 2;
  world.ResultCloseFails = ((data[0] >> 5) & 3) == 3;
  // The split is clamped to the bytes there are: with size 10 and a split of 200, the answer gets
  // all 4 bytes and the output is empty.
  const std::size_t split = std::min<std::size_t>(data[2] | (data[3] << 8), size - 6);
  const std::string answer(reinterpret_cast<const char*>(data) + 6, split);
  const std::string output(reinterpret_cast<const char*>(data) + 6 + split, size - 6 - split);
  world.Files = {
      {"in", "", true}, {"out", output, (data[0] & 16) == 0}, {"ans", answer, (data[0] & 8) == 0}};
  // Some runs fail a read part way through the output or the answer.
  if ((data[4] & 3) == 1) world.Files[1].FailAt = data[5] % (output.size() + 1);
  // The + 1 lets the failure fall at the very end too: for an answer of 4 bytes, 9 % 5 fails at
  // position 4, after the last byte.
  if ((data[4] & 3) == 2) world.Files[2].FailAt = data[5] % (answer.size() + 1);

  static char a0[] = "checker", a1[] = "in", a2[] = "out", a3[] = "ans", a4[] = "res", a5[] = "x";
  static char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
  harness::Install(world);
  ResetRunState();
  // An exit from the checker jumps back here with a non-zero value and skips the block, so either
  // way the cleanup below runs before anything is judged.
  if (setjmp(harness::ExitJump) == 0) {
    platform::Start(count + 1, argv);
    StartUp();
    RunChecker();
  }
  ResetRunState();
  harness::End();

  const harness::Outcome expected = Expected(world, count);
  const std::string plain = Plain(world.Console, world.Terminal);
  Expect(harness::ExitCode >= 0 && harness::ExitCode <= 3, "an exit code of 0 to 3");
  const bool named = count == 4;
  // Without a result file, wrong argument counts included, the verdict must show in the exit code
  // and on the console.
  if (!named) {
    Expect(harness::ExitCode == expected.Verdict, "the exit code carries the verdict", plain);
    Expect(plain == harness::ConsoleLine(expected), "the console line",
           plain + " | expected " + harness::ConsoleLine(expected));
    Expect(!world.Result, "no result file without a fourth argument");
    return 0;
  }
  Expect(plain == "\n", "only a line end on the console with a result file", plain);
  // These faults override whatever verdict the contents earned, and the file's bytes are not
  // compared.
  if (world.ResultOpenFails || world.ResultWriteFails || world.ResultCloseFails) {
    Expect(harness::ExitCode == 3, "a failed result file is a failure");
    return 0;
  }
  // With a result file, verdicts 1 and 2 still exit with 0, because the file carries them; verdict
  // 3 alone shows in the exit code.
  Expect(harness::ExitCode == (expected.Verdict == 3 ? 3 : 0), "exit code with a result file");
  // Compared byte for byte, so the spelling of the labels and the CR LF line ends must match
  // exactly.
  const std::string lines = ".Calvore Result Number = " + std::to_string(expected.Verdict) +
                            "\r\n" +
                            ".Result name (optinal) = " + harness::VerdictNames[expected.Verdict] +
                            "\r\n.Check Comments = " + expected.Message + "\r\n";
  Expect(world.Result && *world.Result == lines, "the result file's bytes",
         world.Result.value_or("(none)") + " | expected " + lines);
  Expect(expected.Message.size() <= 255, "a message of at most 255 bytes");
  return 0;
}
