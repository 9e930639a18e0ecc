// The integer syntax, three ways: the pure conversion, the stream's in-buffer
// and bulk fast paths, and wide arithmetic written from the rules.
#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/integer_syntax.h"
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

InputStream Stream;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The token is what the stream would collect: everything up to a stop.
  std::string token;
  for (std::size_t i = 1; i < size && token.size() < 300; ++i) {
    const unsigned char c = data[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == EndMarker) break;
    token += static_cast<char>(c);
  }
  if (token.empty()) return 0;
  const auto reference = harness::ReferenceInteger(token);
  if (token.size() <= 255) {
    const auto pure =
        ParseInteger(reinterpret_cast<const unsigned char*>(token.data()), token.size());
    Expect(pure == reference, "ParseInteger against wide arithmetic", token);
  }

  // The token among plain numbers, far enough from the buffer's edge for the
  // fast paths, or at the very end; the run must read what the rules read.
  const int before = data[0] & 63;
  const bool atEnd = (data[0] & 64) != 0;
  std::string line;
  std::vector<std::int32_t> expected;
  for (int i = 0; i < before; ++i) {
    line += std::to_string(i * 40503 - 1000000) + " ";
    expected.push_back(i * 40503 - 1000000);
  }
  line += token;
  if (!atEnd) {
    for (int i = 0; i < 20; ++i) {
      line += " " + std::to_string(-i);
      expected.push_back(-i);
    }
  }
  static harness::World world;
  world = harness::World{};
  world.ReadChunk = (data[0] & 128) != 0 ? 61 : SIZE_MAX;
  world.Files = {{"f", line}};
  harness::Begin(world);
  ResetStream(Stream);
  // Each bulk loop the processor can run.
  plain_decimal::BulkParser = (data[0] >> 4) % (plain_decimal::BestBulkParser() + 1);

  static std::int32_t kept[1 << 16];
  static LongRun run;
  run = {kept, 0, sizeof kept / sizeof kept[0], 0};
  if (setjmp(harness::ExitJump) == 0) {
    checklib_detail::StreamControl::Open(Stream, "f", Output);
    while (!Stream.SeekEnd()) {
      run.Add(Stream.ReadLong());
      Stream.ReadLongRun(run);
      Stream.SeekLineEnd();
    }
    Expect(run.Dropped == 0, "the line fits the fuzz target's room");
    const std::vector<std::int32_t> got(kept, kept + run.Count);
    ResetStream(Stream);
    harness::End();
    Expect(token.size() <= 255 && reference.has_value(), "the stream took a token the rules refuse",
           token);
    expected.insert(expected.begin() + before, *reference);
    Expect(got == expected, "the stream's values", token);
    return 0;
  }
  ResetStream(Stream);
  harness::End();
  Expect(harness::ExitCode == 2, "a refused token is a format error", world.Console);
  const std::string message = token.size() > 255
                                  ? std::string("Line too long")
                                  : harness::InsteadOf + token + harness::LongExpected;
  Expect(token.size() > 255 || !reference, "the stream refused a token the rules take", token);
  Expect(world.Console == harness::ConsoleLine({2, harness::Cut(message)}), "the refusal's message",
         world.Console);
  return 0;
}
