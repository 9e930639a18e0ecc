// The real-number syntax and values: the pure conversion against a regular
// expression of the grammar and the C library's strtod, and the stream's
// reader among other numbers, including its refusal message.
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "checklib/input_stream.h"
#include "checklib/judge/run_reset.h"
#include "checklib/read/stream_control.h"
#include "checklib/real_syntax.h"
#include "fuzz/harness.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::ResetStream;

namespace {

using harness::Expect;

InputStream Stream;

// The grammar, written apart from the product's scanner.
bool ReferenceSyntax(const std::string& token) {
  static const std::regex grammar("[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?",
                                  std::regex::extended);
  return std::regex_match(token, grammar);
}

// What a token is worth by the rules: strtod's correctly rounded value, no
// value when it overflows (strtod gives an infinity), 0 with its sign below
// the smallest double.
std::optional<double> ReferenceValue(const std::string& token) {
  if (!ReferenceSyntax(token)) return std::nullopt;
  const double value = std::strtod(token.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

bool Same(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string token;
  for (std::size_t i = 1; i < size && token.size() < 300; ++i) {
    const unsigned char c = data[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == EndMarker || c == 0) break;
    token += static_cast<char>(c);
  }
  const auto reference = ReferenceValue(token);
  const auto pure = ParseReal(reinterpret_cast<const unsigned char*>(token.data()), token.size());
  Expect(Same(pure, reference), "ParseReal against the grammar and strtod", token);

  // Through the stream: a number before, the token, one after.
  static harness::World world;
  world = harness::World{};
  world.ReadChunk = (data[0] & 128) != 0 ? 37 : SIZE_MAX;
  const bool atEnd = (data[0] & 1) != 0;
  world.Files = {{"f", "0.5 " + token + (atEnd ? "" : "\r\n-2")}};
  harness::Begin(world);
  ResetStream(Stream);
  if (setjmp(harness::ExitJump) == 0) {
    checklib_detail::StreamControl::Open(Stream, "f", Output);
    const double first = Stream.ReadReal();
    const double got = Stream.ReadReal();
    const bool restRead = atEnd || Stream.ReadReal() == -2;
    const bool ended = Stream.SeekEnd();
    ResetStream(Stream);
    harness::End();
    Expect(token.size() <= 255 && reference.has_value(), "the stream took a token the rules refuse",
           token);
    Expect(first == 0.5 && Same(got, reference) && restRead && ended, "the stream's values", token);
    return 0;
  }
  ResetStream(Stream);
  harness::End();
  Expect(harness::ExitCode == 2, "a refused token is a format error", world.Console);
  Expect(token.size() > 255 || !reference, "the stream refused a token the rules take", token);
  const std::string message = token.size() > 255
                                  ? std::string("Line too long")
                                  : harness::InsteadOf + token + harness::RealExpected;
  Expect(world.Console == harness::ConsoleLine({2, harness::Cut(message)}), "the refusal's message",
         world.Console);
  return 0;
}
