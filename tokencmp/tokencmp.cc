// The judges' standard token comparison, the default output validator of the
// ICPC problem package format: both files split into tokens at whitespace,
// compared one by one as strings (ASCII case ignored unless case_sensitive)
// or, with a float tolerance, as numbers where the answer's token is one;
// with space_change_sensitive the whitespace runs must match too. It reads
// both files as they stream, in constant memory, tokens of any length.
//
// Flags come from the judge (an ICPC validator's arguments) and, for the
// forms whose judges pass none, from TOKENCMP_FLAGS fixed when the program
// is built: -DTOKENCMP_FLAGS="\"float_tolerance 1e-6\"".
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "checklib/checklib.h"
#include "checklib/syntax/byte_scan.h"
#include "checklib/syntax/format_syntax.h"

#ifndef TOKENCMP_FLAGS
#define TOKENCMP_FLAGS ""
#endif

namespace {

// Space, and tab, line feed, vertical tab, form feed and carriage return,
// which are 9 to 13.
constexpr bool IsSpace(unsigned char c) {
  return c == ' ' || static_cast<unsigned char>(c - 9) < 5;
}

// How many tokens start among the bytes, and how many line feeds they hold;
// before the first byte stands whitespace (a token's end or the file's
// start).
void CountTokens(const unsigned char* bytes, std::size_t size, std::uint64_t& starts,
                 std::uint64_t& lines) {
  std::size_t i = 0;
  unsigned previousSpace = 1;
#if defined(__SSE2__)
  // Sixteen bytes at a time: a bit per byte that is whitespace, and one per
  // line feed; a token starts at each bit clear after a bit set.
  const __m128i space = _mm_set1_epi8(' '), nine = _mm_set1_epi8(9), four = _mm_set1_epi8(4);
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    const __m128i v = checklib::checklib_detail::scan::Load(bytes + i);
    const __m128i control = checklib::checklib_detail::scan::InRange(v, nine, four);
    const auto spaces =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, _mm_cmpeq_epi8(v, space))));
    const unsigned before = ((spaces << 1) | previousSpace) & 0xFFFFu;
    starts += static_cast<unsigned>(__builtin_popcount(~spaces & before & 0xFFFFu));
    lines += static_cast<unsigned>(
        __builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))));
    previousSpace = spaces >> 15;
  }
#endif
  for (; i < size; ++i) {
    const unsigned isSpace = IsSpace(bytes[i]);
    starts += previousSpace & (isSpace ^ 1u);
    lines += bytes[i] == '\n';
    previousSpace = isSpace;
  }
}

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// A file as plain bytes, with where it stands.
struct Cursor {
  InputStream& File;
  std::uint64_t Offset = 0;
  std::uint64_t Line = 1;

  std::string_view View() const { return File.PeekBytes(); }
  bool AtEnd() const { return View().empty(); }
  // Consumes n bytes of the view, of which lines are line feeds (a token's
  // bytes hold none).
  void Skip(std::size_t n, std::uint64_t lines = 0) {
    Line += lines;
    Offset += n;
    File.SkipBytes(n);
  }
  // Skips a whitespace run, counting its line feeds as it goes.
  void SkipSpace() {
    for (std::string_view view = View(); !view.empty(); view = View()) {
      std::size_t n = 0;
      std::uint64_t lines = 0;
      for (; n < view.size() && IsSpace(static_cast<unsigned char>(view[n])); ++n) {
        lines += view[n] == '\n';
      }
      Skip(n, lines);
      if (n < view.size()) return;
    }
  }
};

// The first bytes of a token, kept for its value and for the message.
constexpr std::size_t KeptBytes = MaxRealLength;
// The fields first, so that a short token touches one page of it.
struct TokenStart {
  std::size_t Size;      // bytes kept
  std::uint64_t Length;  // the whole token's
  std::uint64_t Offset, Line;
  char Bytes[KeptBytes + 1];
};
TokenStart AnswerToken, OutputToken;

using checklib::checklib_detail::IsFormatFloat;

// The value rounded to the nearest double; the token is a float. from_chars
// is the fast way, which takes no "+" and leaves a value out of range to
// strtod (an infinity, or a zero with its sign).
double FloatValue(TokenStart& token) {
  const char* first = token.Bytes + (token.Bytes[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, token.Bytes + token.Size, value);
  if (error == std::errc() && end == token.Bytes + token.Size) return value;
  token.Bytes[token.Size] = '\0';
  return std::strtod(token.Bytes, nullptr);
}

// Up to 40 bytes of a token as a judge can read them (see QuoteText).
ShortString Shown(const TokenStart& token) { return QuoteText({token.Bytes, token.Size}); }

// The whitespace byte at a run's place, as a message names it: "a tab".
const char* WhitespaceName(std::string_view view) {
  if (view.empty()) return "the end of the file";
  switch (view[0]) {
    case ' ':
      return "a space";
    case '\t':
      return "a tab";
    case '\n':
      return "a line end";
    case '\r':
      return "a CR";
    case '\v':
      return "a VT";
    case '\f':
      return "an FF";
    default:
      return "a token";
  }
}

// About 40 bytes of a kept token around a byte: "...abc..." when cut, the
// cut moved out to the next character's edge so that no UTF-8 character is
// cut in two.
constexpr std::size_t Around = 20;
ShortString ShownAround(const TokenStart& token, std::size_t at) {
  const auto inside = [&token](std::size_t i) {
    return i < token.Size && (static_cast<unsigned char>(token.Bytes[i]) & 0xC0) == 0x80;
  };
  std::size_t from = at > Around ? at - Around : 0;
  for (int step = 0; step < 3 && from > 0 && inside(from); ++step) --from;
  std::size_t to = at + Around < token.Size ? at + Around : token.Size;
  for (int step = 0; step < 3 && inside(to); ++step) ++to;
  const ShortString quoted = QuoteText({token.Bytes + from, to - from});
  // The dots inside the quotes, as a cut shows them; the quoted bytes stay
  // a ShortString, which composing keeps as they are.
  ShortString shown{};
  shown.Append(quoted.Data + 1, quoted.Length - 2u);
  return Compose('"', from > 0 ? "..." : "", shown, to < token.Size ? "..." : "", '"');
}

[[noreturn]] void Reject(const ShortString& message, std::uint64_t answerOffset,
                         std::uint64_t outputOffset) {
  SetDiffPosition(answerOffset, outputOffset);
  Finish(WrongAnswer, message);
}

// Bytes that are the same in both files hold the same tokens and the same
// whitespace, whatever the flags: they are counted, not compared, up to the
// last whitespace among them, so that a token that goes on past them is read
// whole by the comparison. Both cursors stand where the last token ended.
void SkipIdentical(Cursor& answer, Cursor& output, std::uint64_t& tokens) {
  constexpr std::size_t Worthwhile = 64;
  for (;;) {
    const std::string_view a = answer.View(), o = output.View();
    const std::size_t n = a.size() < o.size() ? a.size() : o.size();
    if (n < Worthwhile) return;
    // The common case, the whole view alike, is told by one memcmp.
    std::size_t same = std::memcmp(a.data(), o.data(), n) == 0 ? n : 0;
    if (same == 0) {
      while (same + 64 <= n && std::memcmp(a.data() + same, o.data() + same, 64) == 0) same += 64;
      while (same < n && a[same] == o[same]) ++same;
    }
    std::size_t cut = same;
    while (cut > 0 && !IsSpace(static_cast<unsigned char>(a[cut - 1]))) --cut;
    if (cut < Worthwhile) return;
    std::uint64_t lines = 0, starts = 0;
    CountTokens(reinterpret_cast<const unsigned char*>(a.data()), cut, starts, lines);
    tokens += starts;
    answer.Skip(cut, lines);
    output.Skip(cut, lines);
  }
}

// The part of a token in the cursor's view, and whether the token ends
// there (at whitespace or at the end of the file).
std::string_view TokenPart(const Cursor& cursor, bool& ends) {
  const std::string_view view = cursor.View();
  std::size_t n = 0;
  while (n < view.size() && !IsSpace(static_cast<unsigned char>(view[n]))) ++n;
  ends = n < view.size() || view.empty();
  return view.substr(0, n);
}

// The token that starts the cursor's view, as much of it as the view holds.
ShortString NextToken(const Cursor& cursor) {
  bool ends = false;
  return QuoteText(TokenPart(cursor, ends));
}

// Consumes n bytes of the token, keeping what fits of its start.
void Take(Cursor& cursor, TokenStart& token, std::string_view part, std::size_t n) {
  const std::size_t room = KeptBytes - token.Size;
  const std::size_t keep = n < room ? n : room;
  std::memcpy(token.Bytes + token.Size, part.data(), keep);
  token.Size += keep;
  token.Length += n;
  cursor.Skip(n);
}

// Reads a token from both files side by side, keeping their starts; returns
// the index of the first byte where they differ by the case rule (the
// shorter one's length when one is the other's start), or -1.
std::int64_t ReadTokens(Cursor& answer, Cursor& output, bool caseSensitive) {
  AnswerToken.Size = OutputToken.Size = 0;
  AnswerToken.Length = OutputToken.Length = 0;
  AnswerToken.Offset = answer.Offset, AnswerToken.Line = answer.Line;
  OutputToken.Offset = output.Offset, OutputToken.Line = output.Line;
  std::int64_t difference = -1;
  bool answerDone = false, outputDone = false;
  while (!answerDone || !outputDone) {
    bool answerEnds = false, outputEnds = false;
    const std::string_view a = answerDone ? std::string_view() : TokenPart(answer, answerEnds);
    const std::string_view o = outputDone ? std::string_view() : TokenPart(output, outputEnds);
    if (!answerDone && !outputDone) {
      // The bytes both have at the same places; a part of no bytes ends its
      // token, so this always moves on.
      const std::size_t n = a.size() < o.size() ? a.size() : o.size();
      if (difference < 0) {
        for (std::size_t i = 0; i < n; ++i) {
          const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(o[i]);
          if (x != y && (caseSensitive || Lower(x) != Lower(y))) {
            difference = static_cast<std::int64_t>(AnswerToken.Length + i);
            break;
          }
        }
      }
      Take(answer, AnswerToken, a, n);
      Take(output, OutputToken, o, n);
      answerDone = n == a.size() && answerEnds;
      outputDone = n == o.size() && outputEnds;
    } else if (!answerDone) {
      Take(answer, AnswerToken, a, a.size());
      answerDone = answerEnds;
    } else {
      Take(output, OutputToken, o, o.size());
      outputDone = outputEnds;
    }
  }
  if (difference < 0 && AnswerToken.Length != OutputToken.Length) {
    difference = static_cast<std::int64_t>(
        AnswerToken.Length < OutputToken.Length ? AnswerToken.Length : OutputToken.Length);
  }
  return difference;
}

}  // namespace

void RunChecker() {
  const JudgeFlags flags = ReadJudgeFlags(nullptr, TOKENCMP_FLAGS);
  const bool numbers = flags.HasAbsoluteTolerance || flags.HasRelativeTolerance;

  Cursor answer{AnswerFile}, output{OutputFile};
  for (std::uint64_t index = 1;; ++index) {
    // The tokens before index are done; the same bytes ahead are skipped.
    std::uint64_t skipped = 0;
    SkipIdentical(answer, output, skipped);
    index += skipped;
    if (flags.SpaceChangeSensitive) {
      // The runs must match in kind and amount, byte for byte.
      for (;;) {
        const std::string_view a = answer.View(), o = output.View();
        const bool aSpace = !a.empty() && IsSpace(static_cast<unsigned char>(a[0]));
        const bool oSpace = !o.empty() && IsSpace(static_cast<unsigned char>(o[0]));
        if (!aSpace && !oSpace) break;
        if (aSpace != oSpace || a[0] != o[0]) {
          Reject(Compose("whitespace differs on line ", output.Line, " of the output (line ",
                         answer.Line, " of the answer), before token ", index, ": ",
                         WhitespaceName(o), " where the answer has ", WhitespaceName(a)),
                 answer.Offset, output.Offset);
        }
        answer.Skip(1, a[0] == '\n');
        output.Skip(1, o[0] == '\n');
      }
    } else {
      answer.SkipSpace();
      output.SkipSpace();
    }
    const bool answerEnded = answer.AtEnd(), outputEnded = output.AtEnd();
    if (answerEnded && outputEnded) break;
    if (answerEnded) {
      Reject(Compose("the output has more tokens than the answer's ", index - 1, ": token ", index,
                     " on line ", output.Line, " is ", NextToken(output)),
             answer.Offset, output.Offset);
    }
    if (outputEnded) {
      Reject(Compose("the output ends on line ", output.Line, " after ", index - 1,
                     " tokens; the answer's token ", index, " on its line ", answer.Line, " is ",
                     NextToken(answer)),
             answer.Offset, output.Offset);
    }
    const std::int64_t difference = ReadTokens(answer, output, flags.CaseSensitive);
    const std::string_view answerText(AnswerToken.Bytes, AnswerToken.Size);
    const std::string_view outputText(OutputToken.Bytes, OutputToken.Size);
    // A number beyond the double range is no number to compare, as for the
    // judges' default validator (it would be within any relative tolerance
    // of everything): such a token is compared as text.
    const double a = numbers && AnswerToken.Length <= KeptBytes && IsFormatFloat(answerText)
                         ? FloatValue(AnswerToken)
                         : NAN;
    if (std::isfinite(a)) {
      const double o = OutputToken.Length <= KeptBytes && IsFormatFloat(outputText)
                           ? FloatValue(OutputToken)
                           : NAN;
      if (!std::isfinite(o)) {
        Reject(Compose("token ", index, " on line ", OutputToken.Line, " of the output is ",
                       Shown(OutputToken), ", not a number; the answer has ", Shown(AnswerToken)),
               AnswerToken.Offset, OutputToken.Offset);
      }
      const double error = std::fabs(o - a);
      const bool within =
          o == a || (flags.HasAbsoluteTolerance && error <= flags.AbsoluteTolerance) ||
          (flags.HasRelativeTolerance && error <= flags.RelativeTolerance * std::fabs(a));
      if (!within) {
        // The values as written, then the errors by which they differ.
        const ShortString relative =
            a != 0 ? Compose(" (relative ", error / std::fabs(a), ")") : ShortString{};
        Reject(
            Compose("token ", index, " on line ", OutputToken.Line, " of the output (line ",
                    AnswerToken.Line, " of the answer): ", Shown(OutputToken), " differs from ",
                    Shown(AnswerToken), " by ", error, relative,
                    flags.HasAbsoluteTolerance ? ", absolute tolerance " : "",
                    flags.HasAbsoluteTolerance ? Compose(flags.AbsoluteTolerance) : ShortString{},
                    flags.HasRelativeTolerance ? ", relative tolerance " : "",
                    flags.HasRelativeTolerance ? Compose(flags.RelativeTolerance) : ShortString{}),
            AnswerToken.Offset, OutputToken.Offset);
      }
      continue;
    }
    if (difference >= 0) {
      const bool longTokens = AnswerToken.Length > 40 || OutputToken.Length > 40;
      const auto at = static_cast<std::size_t>(difference);
      // A long token's start says little: the bytes around the difference,
      // while they are kept.
      if (longTokens && at > Around && at < AnswerToken.Size && at < OutputToken.Size) {
        Reject(Compose("token ", index, " on line ", OutputToken.Line, " of the output (line ",
                       AnswerToken.Line, " of the answer) differs at byte ", at + 1, ": ",
                       ShownAround(OutputToken, at), ", not ", ShownAround(AnswerToken, at)),
               AnswerToken.Offset + at, OutputToken.Offset + at);
      }
      Reject(Compose("token ", index, " on line ", OutputToken.Line, " of the output (line ",
                     AnswerToken.Line, " of the answer) is ", Shown(OutputToken), ", not ",
                     Shown(AnswerToken),
                     longTokens ? Compose(", first difference at byte ", difference + 1)
                                : ShortString{}),
             AnswerToken.Offset + static_cast<std::uint64_t>(difference),
             OutputToken.Offset + static_cast<std::uint64_t>(difference));
    }
  }
  Finish(Ok, text::OkMessage);
}
