// The input stream over arbitrary bytes and read sizes, every operation in an
// order the input chooses, step by step against a model of the rules.
#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/judge/run_reset.h"
#include "checklib/read/stream_control.h"
#include "checklib/syntax/plain_decimal.h"
#include "fuzz/harness.h"
#include "platform/platform.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::ResetStream;

namespace {

using harness::Expect;

// An operation byte picks from here with three bits, so there must be exactly eight sets. The
// first set uses bits 3 to 5 and the second bits 5 to 7, so they share bit 5: 0x2C is operation 4
// with sets 5 and 1.
const CharSet Sets[] = {
    Blanks,
    LineBlanks,
    TokenStops,
    CharSet::Of({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}),
    CharSet::Of({' ', EndMarker}),
    CharSet::Of({}),
    CharSet::Of({'\r', '\n'}),
    CharSet::Of({0, 0x80, 0xFF, EndMarker, 'x'}),
};

struct ModelFailure {
  int Verdict;
  std::string Message;
};

// The rules' stream: one character of look-ahead, reads failing at a position.
struct Model {
  const harness::MemoryFile& File;
  std::size_t Index = 0;
  int Char = 0;

  // Only the character is compared, so a byte in the data equal to EndMarker ends the stream just
  // as the real end does.
  bool Ended() const { return Char == EndMarker; }
  void Look() {
    // Tested before the end of the data, so a failure placed right behind the last byte wins over
    // EndMarker: with 3 bytes and FailAt 3, the third Advance throws.
    if (Index == File.FailAt) throw ModelFailure{3, harness::ReadError + File.Name};
    Char = Index >= File.Bytes.size() ? EndMarker : static_cast<unsigned char>(File.Bytes[Index]);
  }
  // At the end this stands still and keeps returning EndMarker. Elsewhere the next character is
  // read at once, so a read failure shows in the step that leaves the character before it.
  int Advance() {
    const int left = Char;
    if (!Ended()) {
      ++Index;
      Look();
    }
    return left;
  }
  // Some sets contain EndMarker, and Advance does not move at the end, so without the Ended test
  // such a set would loop forever.
  void Skip(const CharSet& set) {
    while (!Ended() && set.Contains(static_cast<unsigned char>(Char))) Advance();
  }
  bool AtLineEnd() const { return Char == '\n' || Char == '\r' || Ended(); }
  std::string Token(const CharSet& skip, const CharSet& stop) {
    Skip(skip);
    // The end right after the skip is a failure only when the stop set lacks EndMarker; with it
    // the token is empty. Once a token has begun, the end just finishes it.
    if (Ended() && !stop.Contains(EndMarker)) throw ModelFailure{2, "Unexpected end-of-file"};
    std::string token;
    while (!stop.Contains(static_cast<unsigned char>(Char)) && !Ended()) {
      // Tested before appending: 255 characters pass, and a 256th that is no stop fails while it
      // is still the current character.
      if (token.size() == 255) throw ModelFailure{2, "Line too long"};
      token += static_cast<char>(Char);
      Advance();
    }
    return token;
  }
  // The whole token is consumed before it is judged, so the message can quote all of it.
  std::int32_t Long() {
    const std::string token = Token(Blanks, TokenStops);
    const auto value = harness::ReferenceInteger(token);
    if (!value) throw ModelFailure{2, harness::InsteadOf + token + harness::LongExpected};
    return *value;
  }
};

InputStream Stream;

}  // namespace

// Four bytes set up the run (read size, operation count, flags, failure position), then come the
// operations, one byte each, and the rest is the file. With byte 1 at 50 there are 50 % 48 = 2
// operations, and the file starts at byte 6.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  static harness::World world;
  world = harness::World{};
  world.ReadChunk = data[0] == 0 ? SIZE_MAX : data[0];
  const std::size_t opCount = data[1] % 48;
  const bool answerRole = (data[2] & 1) != 0;
  if (size < 4 + opCount) return 0;
  const std::vector<std::uint8_t> ops(data + 4, data + 4 + opCount);
  world.Files = {
      {"f", std::string(reinterpret_cast<const char*>(data) + 4 + opCount, size - 4 - opCount)}};
  // The + 1 lets the failure also fall at the end of the file and keeps the divisor above zero for
  // an empty one: 5 bytes give positions 0 to 5.
  if (data[2] & 2) world.Files[0].FailAt = data[3] % (world.Files[0].Bytes.size() + 1);
  harness::MemoryFile& file = world.Files[0];

  harness::Begin(world);
  ResetStream(Stream);
  // Each bulk loop the processor can run.
  plain_decimal::BulkParser = (data[2] >> 2) % (plain_decimal::BestBulkParser() + 1);

  Model model{file};
  // Set after the jump point and read after the jump: kept out of registers.
  static std::string expectedConsole;
  // -1 means that the model has predicted no failure so far.
  static int expectedExit;
  expectedConsole.clear();
  expectedExit = -1;
  // Each step runs the model first; a failure it predicts must end the run
  // with the same report.
  const auto fail = [&](const ModelFailure& f) {
    // A problem in the answer file gets verdict 3 whatever the model threw, and its message names
    // the file: "Unexpected end-of-file (f)" with 3 instead of 2.
    harness::Outcome outcome{answerRole ? 3 : f.Verdict, f.Message};
    if (answerRole) outcome.Message = harness::Cut(f.Message + " (" + file.Name + ")");
    outcome.Message = harness::Cut(outcome.Message);
    expectedConsole = harness::ConsoleLine(outcome);
    expectedExit = outcome.Verdict;
  };
  // An exit of the stream's jumps back here with a value other than 0 and goes on behind this
  // block, where the prediction is compared with what was reported.
  if (setjmp(harness::ExitJump) == 0) {
    try {
      model.Look();
    } catch (const ModelFailure& f) {
      fail(f);
    }
    checklib_detail::StreamControl::Open(Stream, "f", answerRole ? Answer : Output);
    // Open has to meet a failure at the first character itself and leave by the jump, so returning
    // with a prediction set is an error.
    Expect(expectedExit < 0, "open reports what the rules report");
    for (std::size_t step = 0; step < ops.size(); ++step) {
      const std::uint8_t op = ops[step];
      const CharSet& a = Sets[(op >> 3) & 7];
      const CharSet& b = Sets[(op >> 5) & 7];
      try {
        switch (op & 7) {
          case 0: {
            const int m = model.Advance();
            Expect(Stream.Advance() == m, "Advance returns the character it leaves");
            break;
          }
          // The model goes first in each case: if it throws, the stream's own call is passed over
          // here and made after the handler instead.
          case 1:
            model.Skip(a);
            Stream.Skip(a);
            break;
          case 2:
            model.Skip(Blanks);
            Expect(Stream.SeekEnd() == model.Ended(), "SeekEnd");
            break;
          case 3:
            model.Skip(LineBlanks);
            Expect(Stream.SeekLineEnd() == model.AtLineEnd(), "SeekLineEnd");
            break;
          case 4: {
            const std::string m = model.Token(a, b);
            const ShortString t = Stream.ReadToken(a, b);
            Expect(std::string(t.Chars(), t.Length) == m, "ReadToken", m);
            break;
          }
          case 5:
          case 6: {
            const std::int32_t m = model.Long();
            Expect(Stream.ReadLong() == m, "ReadLong");
            break;
          }
          default: {
            // The bulk read may take any number of the numbers that follow on
            // the line; each must be what the rules read there.
            static std::int32_t kept[1 << 16];
            // Room for 65536 numbers; the array is static because 256 KB is much for a stack.
            LongRun run = {kept, 0, sizeof kept / sizeof kept[0], 0};
            Stream.ReadLongRun(run);
            Expect(run.Dropped == 0, "the bulk read fits the fuzz target's room");
            // The model replays just the numbers taken. When there are none it stays put, and the
            // checks after the switch then want the stream's character unchanged too.
            for (std::int32_t v : std::vector<std::int32_t>(kept, kept + run.Count)) {
              // Long would skip Blanks by itself, so the line's own blanks are skipped first and
              // the line end is tested before Long can pass it.
              model.Skip(LineBlanks);
              Expect(!model.AtLineEnd(), "the bulk read stays on its line");
              Expect(model.Long() == v, "the bulk read's numbers");
            }
          }
        }
      } catch (const ModelFailure& f) {
        fail(f);
      }
      // The jump out of the run must not leave a handler or a string behind,
      // so the operation that the rules end the run in is repeated out here.
      if (expectedExit >= 0) {
        switch (op & 7) {
          case 0:
            Stream.Advance();
            break;
          case 1:
            Stream.Skip(a);
            break;
          case 2:
            Stream.SeekEnd();
            break;
          case 3:
            Stream.SeekLineEnd();
            break;
          case 4:
            Stream.ReadToken(a, b);
            break;
          // The bulk read ends up here as well: a failure the model met while replaying its
          // numbers must end the run in a plain ReadLong.
          default:
            Stream.ReadLong();
            break;
        }
        Expect(false, "the stream went on where the rules end the run");
      }
      // Compared after every step, since an operation can return the right value and still stop at
      // the wrong character.
      Expect(Stream.Current() == model.Char, "the current character");
      Expect(Stream.AtEnd() == model.Ended(), "AtEnd");
      Expect(Stream.AtLineEnd() == model.AtLineEnd(), "AtLineEnd");
    }
    ResetStream(Stream);
    harness::End();
    return 0;
  }
  // Reached only by the jump. The stream is reset here as on the normal way out, because it
  // outlives this input.
  ResetStream(Stream);
  harness::End();
  // Still -1 here means that the stream ended a run which the model would have let go on.
  Expect(expectedExit >= 0, "the run ended only where the rules end it", world.Console);
  Expect(harness::ExitCode == expectedExit, "the verdict of the stream's problem", world.Console);
  Expect(world.Console == expectedConsole, "the stream's message",
         world.Console + " | expected " + expectedConsole);
  return 0;
}
