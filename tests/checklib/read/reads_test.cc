// The reads and messages a checker is written with beyond the line of
// integers: 64-bit, bounded and strict integers, bounded reals, words and
// lines of any length, one line end, a word out of a list, composed messages
// and the expectation helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "checklib/checklib.h"
#include "checklib/read/stream_control.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::Cp866;
using testing_support::Render;
using testing_support::RunInChild;
using testing_support::TempDir;

// Builds the string from the pointer and the stored Length, so the comparison covers exactly the
// bytes held, with no reliance on a terminating zero.
std::string Str(const ShortString& s) { return std::string(s.Chars(), s.Length); }

// The size goes along with the pointer, so an empty token arrives as zero bytes and is expected to
// give no value.
std::optional<std::int64_t> Parse64(const std::string& token) {
  return ParseInt64(reinterpret_cast<const unsigned char*>(token.data()), token.size());
}

constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

TEST(ParseInt64Test, TheIntegerSyntaxAt64Bits) {
  const std::optional<std::int64_t> no;
  // The value decides, not the token's length: 240 zeros before the 19 digits of the maximum make
  // 259 characters and still parse. After "$" the digits are the 64-bit pattern, so sixteen F's
  // are -1 and $8000000000000000 is the minimum, while a seventeenth significant digit is refused.
  // A minus may stand before "$".
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"9223372036854775807", Max64},
      {"-9223372036854775808", Min64},
      {"9223372036854775808", no},
      {"-9223372036854775809", no},
      {"+12", 12},
      {"-0", 0},
      {std::string(240, '0') + "9223372036854775807", Max64},
      {std::string(255, '9'), no},
      {"99999999999999999999", no},
      {"$FFFFFFFFFFFFFFFF", -1},
      {"-$1", -1},
      {"$8000000000000000", Min64},
      {"$" + std::string(200, '0') + "7FFFFFFFFFFFFFFF", Max64},
      {"$10000000000000000", no},
      {"$", no},
      {"", no},
      {"-", no},
      {"1e3", no},
      {"12x", no},
      {"$g", no},
  };
  // The token is added to the failure text, since the loop gives each case the same source
  // position.
  for (const auto& [token, value] : cases) EXPECT_EQ(Parse64(token), value) << token;
}

// The second argument is a least width, filled with spaces on the left: -42 in 6 gets three of
// them. A width that is too small cuts nothing, as 123456 in 2 shows, and 0 asks for no padding.
// The smallest value is worth its own case because its negation does not fit the type.
TEST(FormatInt64Test, AllDigitsAndTheSmallestValue) {
  EXPECT_EQ(Str(FormatInt64(Min64, 0)), "-9223372036854775808");
  EXPECT_EQ(Str(FormatInt64(Max64, 0)), "9223372036854775807");
  EXPECT_EQ(Str(FormatInt64(0, 0)), "0");
  EXPECT_EQ(Str(FormatInt64(-42, 6)), "   -42");
  EXPECT_EQ(Str(FormatInt64(123456, 2)), "123456");
}

TEST(ComposeTest, PiecesOfEveryKind) {
  const std::string word = "abc";
  // Pieces are joined with nothing between them, so 7u runs straight into the largest unsigned
  // value after it. A char is written as a character, as the ' ' shows.
  EXPECT_EQ(Str(Compose("edge ", 3, " of ", std::int64_t{-9000000000}, ": ", 0.25, ' ', word,
                        std::string_view("!"), text::OkMessage, 7u,
                        std::uint64_t{18446744073709551615u})),
            "edge 3 of -9000000000: 0.25 abc!Ok718446744073709551615");
  // An unsigned char counts as a number here, unlike a char: -5, 200 and 1.5 join into "-52001.5".
  EXPECT_EQ(Str(Compose()), "");
  EXPECT_EQ(Str(Compose(static_cast<short>(-5), static_cast<unsigned char>(200), 1.5f)),
            "-52001.5");
}

TEST(ComposeTest, KeepsTheFirst255BytesAndCutsNoValueOrCharacter) {
  // With 250 bytes used, 5 of the 255 are left: 12345 and "0.125" fill them exactly, while 1234567
  // needs 7 and "0.0625" needs 6, so both are dropped whole.
  const std::string long250(250, 'x');
  // A number that does not fit whole is left out, not cut.
  EXPECT_EQ(Str(Compose(long250, 1234567)), long250);
  EXPECT_EQ(Str(Compose(long250, 12345)), long250 + "12345");
  EXPECT_EQ(Str(Compose(long250, 0.0625)), long250);
  EXPECT_EQ(Str(Compose(long250, 0.125)), long250 + "0.125");
  // Text is cut, but before a UTF-8 character that it cannot hold whole.
  EXPECT_EQ(Str(Compose(std::string(254, 'x'), "\xD0\x96")), std::string(254, 'x'));
  // After 253 bytes there is room for one two-byte character, and the second is dropped whole. The
  // three-byte one in the next case would need 256 bytes. In the last, "ab" brings the text to 254
  // and the four-byte character after it is left out.
  EXPECT_EQ(Str(Compose(std::string(253, 'x'), "\xD0\x96\xD0\x96")),
            std::string(253, 'x') + "\xD0\x96");
  EXPECT_EQ(Str(Compose(std::string(253, 'x'), "\xE2\x82\xAC")), std::string(253, 'x'));
  EXPECT_EQ(Str(Compose(std::string(252, 'x'), "ab\xF0\x9F\x98\x80")),
            std::string(252, 'x') + "ab");
  // A ShortString is code page 866, one byte a character, cut where the room
  // ends: "рал" is no UTF-8 character to keep whole.
  ShortString cp866{};
  cp866.Append(reinterpret_cast<const unsigned char*>("\xE0\xA0\xAB"), 3);
  EXPECT_EQ(Str(Compose(std::string(254, 'x'), cp866)), std::string(254, 'x') + "\xE0");
  // Bytes that are no UTF-8 character are cut where the room ends.
  EXPECT_EQ(Str(Compose(std::string(254, 'x'), "\x96\x96")), std::string(254, 'x') + "\x96");
  // Plain text longer than the limit is filled up to the last byte: 255 of the 300 stay.
  EXPECT_EQ(Str(Compose(std::string(300, 'y'))).size(), 255u);
}

TEST(QuoteTextTest, ShowsWhatTheCodePageHoldsAndEscapesTheRest) {
  // As the reporters show it: the code page's bytes rendered as UTF-8.
  const auto shown = [](std::string_view text, std::size_t limit = 40) {
    // Limits are counted in bytes of the source text, before escaping, and 40 is what the cases
    // use unless they give their own.
    return Render(Str(QuoteText(text, limit)));
  };
  EXPECT_EQ(shown("abc"), "\"abc\"");
  EXPECT_EQ(shown(""), "\"\"");
  // Russian, box drawing and the code page's signs come through as they are.
  EXPECT_EQ(shown("привет ╬ №"), "\"привет ╬ №\"");
  // Characters the code page lacks, broken sequences, controls, NUL, a
  // backslash: their bytes.
  EXPECT_EQ(shown("é中"), "\"\\xC3\\xA9\\xE4\\xB8\\xAD\"");
  // The explicit 7 is needed because the literal contains a zero byte, which would end it early.
  // \xD0 starts a two-byte sequence, but "A" does not continue it, so only the \xD0 is escaped and
  // the "A" is shown.
  EXPECT_EQ(shown(std::string("\xD0\x41\xFF\x00\x1B[\\", 7)), "\"\\xD0A\\xFF\\x00\\x1B[\\x5C\"");
  // A cut falls between characters, never inside one, and is marked.
  EXPECT_EQ(shown(std::string(39, 'a') + "жж"), "\"" + std::string(39, 'a') + "...\"");
  // Here 38 letters and one two-byte character make exactly 40 bytes, so that character stays.
  // With 39 letters, as above, it would reach 41 and is left out. Text of exactly 40 bytes is not
  // cut and gets no mark.
  EXPECT_EQ(shown(std::string(38, 'a') + "жж"), "\"" + std::string(38, 'a') + "ж...\"");
  EXPECT_EQ(shown(std::string(40, 'a')), "\"" + std::string(40, 'a') + "\"");
  EXPECT_EQ(shown("abcdef", 3), "\"abc...\"");
  // Past the message's 255 bytes the cut falls between escapes, and the
  // quote closes.
  const std::string controls = Render(Str(QuoteText(std::string(100, '\x01'), 100)));
  std::string escapes;
  // An escape takes 4 bytes, so 62 of them take 248, and the quotes and "..." bring that to 253. A
  // sixty-third would make 257, past the 255 limit.
  for (int i = 0; i < 62; ++i) escapes += "\\x01";
  EXPECT_EQ(controls, "\"" + escapes + "...\"");
  // 250 letters, two quotes and the three dots fill 255 bytes. In the next case 253 letters and
  // the quotes also make 255, so nothing is cut and no mark appears.
  EXPECT_EQ(Str(QuoteText(std::string(300, 'q'), 300)), "\"" + std::string(250, 'q') + "...\"");
  EXPECT_EQ(Str(QuoteText(std::string(253, 'q'), 300)), "\"" + std::string(253, 'q') + "\"");
}

// These are checked when the test is compiled, so the comparisons must stay usable in constant
// expressions. "[" and "{" differ by the same single bit as a letter's two cases, as do \xC0 and
// \xE0, so folding that bit without first checking for a letter would break these lines.
TEST(TextCompareTest, AsciiCaseOnly) {
  static_assert(EqualIgnoringCase("Yes", "yES"));
  static_assert(!EqualIgnoringCase("yes", "yes "));
  static_assert(!EqualIgnoringCase("[", "{"));
  static_assert(!EqualIgnoringCase("\xC0", "\xE0"));  // no folding beyond ASCII
  static_assert(SameText("NO", "no", AnyCase) && !SameText("NO", "no", ExactCase));
}

// The global stream of the role over the file; the output, read by Finish
// on Ok, is empty when another role is read.
InputStream& OpenGlobal(const std::string& path, const std::string& empty, FileRole role) {
  // Any role other than Output and Answer falls through to InputFile.
  InputStream& s = role == Output ? OutputFile : role == Answer ? AnswerFile : InputFile;
  if (role != Output) checklib_detail::StreamControl::Open(OutputFile, empty.c_str(), Output);
  checklib_detail::StreamControl::Open(s, path.c_str(), role);
  return s;
}

// Each run happens in a child because Finish and a refused read end the process, so the parent can
// only judge the exit code and the console text.
class ReadsTest : public ::testing::Test {
 protected:
  // Runs body on a stream over these bytes in the role, in a child: the
  // console line and the exit code. The body ends the run itself.
  testing_support::RunResult Run(const std::string& bytes, FileRole role,
                                 const std::function<void(InputStream&)>& body) {
    // The counter is shared by Run and Show and starts anew for each test, so files are f1, f2 and
    // so on in call order. Tests that expect dir_.File("f2") in a message rely on this: adding a
    // run before them shifts the number.
    const std::string path = dir_.Write("f" + std::to_string(++files_), bytes);
    const std::string empty = dir_.Write("empty", "");
    return RunInChild({}, [&] {
      body(OpenGlobal(path, empty, role));
      // Reached only if the body returns, that is, when none of its reads or expectations ended
      // the run.
      Finish(Ok, text::OkMessage);
    });
  }
  // The values a body read, shown in its Ok message.
  testing_support::RunResult Show(const std::string& bytes,
                                  const std::function<ShortString(InputStream&)>& body) {
    const std::string path = dir_.Write("f" + std::to_string(++files_), bytes);
    const std::string empty = dir_.Write("empty", "");
    return RunInChild({}, [&] { Finish(Ok, body(OpenGlobal(path, empty, Answer))); });
  }
  TempDir dir_;
  int files_ = 0;
};

// The same broken bound gives exit code 1 in the output but 3 in the answer, where the message
// also carries the file's path. Both ends of the range are allowed, as the read of 1 and 100
// shows.
TEST_F(ReadsTest, BoundedReadsEndTheRunByRoleNamingValueBoundsAndName) {
  const auto longRead = [](InputStream& s) { (void)s.ReadLong(1, 100, "n"); };
  auto r = Run("0", Output, longRead);
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Stderr, "Wrong Answern = 0 is out of [1, 100] \n");
  r = Run("101", Answer, longRead);
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Stderr, "OBLOMn = 101 is out of [1, 100] (" + dir_.File("f2") + ") \n");
  r = Run("1 100", Output, [](InputStream& s) {
    (void)s.ReadLong(1, 100, "n");
    (void)s.ReadLong(1, 100, "n");
  });
  EXPECT_EQ(r.ExitCode, 0);

  r = Run("-9223372036854775808", Output,
          [](InputStream& s) { (void)s.ReadInt64(-1000000000000, 0, "w"); });
  EXPECT_EQ(r.Stderr, "Wrong Answerw = -9223372036854775808 is out of [-1000000000000, 0] \n");
  // The run ends at 0.5, so the "nan" after it is never read.
  r = Run("0.5 nan", Output, [](InputStream& s) { (void)s.ReadReal(0.75, 1e300, "x"); });
  EXPECT_EQ(r.Stderr, "Wrong Answerx = 0.5 is out of [0.75, 1e+300] \n");
  // A number too large for a double is refused as a malformed real, before the bounds 0 and 1 come
  // into play.
  r = Run("1e400", Output, [](InputStream& s) { (void)s.ReadReal(0, 1, "x"); });
  EXPECT_EQ(r.Stderr,
            Render(Cp866("Wrong output formatВместо \"1e400\" ожидалось вещ. число ")) + "\n");
}

TEST_F(ReadsTest, Int64ReadsTheWholeRangeAndRejectsTheRest) {
  auto r =
      Show("  -9223372036854775808\n$FFFFFFFFFFFFFFFF 9223372036854775807", [](InputStream& s) {
        // Initializers in one declaration run from left to right, so a, b and c follow the order
        // in the file. Reads placed directly among the arguments of Compose would have no fixed
        // order.
        const std::int64_t a = s.ReadInt64(), b = s.ReadInt64(), c = s.ReadInt64();
        return Compose(a, " ", b, " ", c);
      });
  EXPECT_EQ(r.Stderr, "ok-9223372036854775808 -1 9223372036854775807 \n");
  r = Run("9223372036854775808", Output, [](InputStream& s) { (void)s.ReadInt64(); });
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Stderr, Render(Cp866("Wrong output formatВместо \"9223372036854775808\" ожидалось "
                                   "64-битное целое ")) +
                          "\n");
}

TEST_F(ReadsTest, StrictIntegersTakeOnlyTheOneDecimalForm) {
  // Some of these, such as "+1", "-0" and "$2", are integers to the plain syntax and lie within
  // [-10, 10]. They are still refused with the format code 2, since the form is judged before the
  // value.
  for (const std::string token : {"+1", "01", "-0", "$2", "00", "-01", "1.0", "-", "1e2"}) {
    SCOPED_TRACE(token);
    const auto r = Run(token, Output, [](InputStream& s) { (void)s.ReadStrictLong(-10, 10, "p"); });
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Stderr, Render(Cp866("Wrong output formatВместо \"" + token +
                                     "\" ожидалось десятичное целое ")) +
                            "\n");
  }
  auto r = Show("0 -7 10 -9223372036854775808", [](InputStream& s) {
    const std::int32_t a = s.ReadStrictLong(-10, 10, "p"), b = s.ReadStrictLong(-10, 10, "p"),
                       c = s.ReadStrictLong(-10, 10, "p");
    // A single read among the arguments is fine, because a, b and c were already taken above.
    return Compose(a, " ", b, " ", c, " ", s.ReadStrictInt64(Min64, Max64, "q"));
  });
  EXPECT_EQ(r.Stderr, "ok0 -7 10 -9223372036854775808 \n");
  r = Run("11", Output, [](InputStream& s) { (void)s.ReadStrictLong(-10, 10, "p"); });
  EXPECT_EQ(r.Stderr, "Wrong Answerp = 11 is out of [-10, 10] \n");
  // The value exceeds 32 bits but its form is right, so it is reported as out of bounds with all
  // its digits, not as a format error.
  r = Run("99999999999", Output, [](InputStream& s) { (void)s.ReadStrictLong(-10, 10, "p"); });
  EXPECT_EQ(r.Stderr, "Wrong Answerp = 99999999999 is out of [-10, 10] \n");
}

TEST_F(ReadsTest, WordsAndLinesFarPast255Characters) {
  // Past the stream's buffer too, so that the text is collected over refills.
  const std::string big(1000000, 'a');
  const std::string bytes = " \t" + big + "b\r\n" + "second line \r" + "third\n\n" + "last";
  const std::string path = dir_.Write("big", bytes);
  const auto r = RunInChild({}, [&] {
    // The empty path is never opened here, because OpenGlobal uses it only for roles other than
    // Output.
    InputStream& s = OpenGlobal(path, "", Output);
    const std::string_view word = s.ReadWord();
    // The word must stop right before the CR and leave it unread, so that the next call can take
    // CR LF as one line end.
    if (word != big + "b" || s.Current() != '\r') Finish(WrongAnswer, text::Blank);
    s.ReadLineEnd();
    // Each view holds until the next read of the role's text.
    ShortString lines = Compose(s.ReadLine());
    // One read per call, with the line copied into the message before the next read. The four
    // lines show that a lone CR ends a line, that trailing blanks are kept, that two LFs in a row
    // give an empty line and that the last line needs no line end.
    for (int i = 0; i < 3; ++i) lines = Compose(lines, "|", s.ReadLine());
    if (!s.AtEnd()) Finish(WrongAnswer, text::Blank);
    Finish(Ok, lines);
  });
  EXPECT_EQ(r.Stderr, "oksecond line |third||last \n");
}

TEST_F(ReadsTest, TextReadsEndTheRunAtTheEndAndPastTheirBound) {
  auto r = Run(" \n ", Output, [](InputStream& s) { (void)s.ReadWord(); });
  EXPECT_EQ(r.Stderr, "Wrong output formatUnexpected end-of-file \n");
  // The LF closes the only line and does not start an empty second one, so the second read meets
  // the end of the file.
  r = Run("x\n", Output, [](InputStream& s) {
    (void)s.ReadLine();
    (void)s.ReadLine();
  });
  EXPECT_EQ(r.Stderr, "Wrong output formatUnexpected end-of-file \n");
  r = Run(std::string(MaxTextLength + 1, 'z'), Input, [](InputStream& s) { (void)s.ReadLine(); });
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Stderr, "OBLOMLine too long (" + dir_.File("f3") + ") \n");
  // Text of exactly the maximum length is accepted. The body then returns, and Run ends it with
  // the plain Ok message.
  r = Run(std::string(MaxTextLength, 'z'), Answer, [](InputStream& s) {
    if (s.ReadWord().size() != MaxTextLength) Finish(WrongAnswer, text::Blank);
  });
  EXPECT_EQ(r.Stderr, "okOk \n");
}

TEST_F(ReadsTest, OutputAndAnswerWordsAreHeldSideBySide) {
  const std::string out = dir_.Write("out", "alpha"), ans = dir_.Write("ans", "beta");
  const auto r = RunInChild({}, [&] {
    // Both streams are opened directly, since OpenGlobal for the answer would also open OutputFile
    // over the empty file. The test needs the first view to survive a read on the other stream.
    checklib_detail::StreamControl::Open(OutputFile, out.c_str(), Output);
    checklib_detail::StreamControl::Open(AnswerFile, ans.c_str(), Answer);
    const std::string_view x = OutputFile.ReadWord(), y = AnswerFile.ReadWord();
    Finish(Ok, Compose(x, " ", y));
  });
  EXPECT_EQ(r.Stderr, "okalpha beta \n");
}

TEST_F(ReadsTest, ReadLineEndConsumesExactlyOne) {
  const auto r = Show("\r\n\n\r\r\n", [](InputStream& s) {
    ShortString seen{};
    // The bytes split into CR LF, LF, CR and CR LF: the third is a CR alone because another CR
    // follows it. Only after the fourth is the stream at its end, which gives "...E".
    for (int i = 0; i < 4; ++i) {
      s.ReadLineEnd();
      seen = Compose(seen, s.AtEnd() ? "E" : ".");
    }
    s.ReadLineEnd();  // nothing at the end
    return seen;
  });
  EXPECT_EQ(r.Stderr, "ok...E \n");
  // A blank before the line end is not skipped but refused as a format error.
  const auto bad = Run(" \n", Output, [](InputStream& s) { s.ReadLineEnd(); });
  EXPECT_EQ(bad.ExitCode, 2);
  EXPECT_EQ(bad.Stderr, "Wrong output formatLine end expected \n");
}

TEST_F(ReadsTest, ReadOneOfByTheRule) {
  const auto r = Show("yes NO Maybe", [](InputStream& s) {
    // The result is the position in the list, so "yes" gives 0 and "NO" gives 1, shown as "01".
    // Without a rule the case must match, which is why "yes" is refused below. "Maybe" stays
    // unread, and the run still ends with Ok.
    const std::size_t a = s.ReadOneOf({"YES", "NO"}, AnyCase);
    const std::size_t b = s.ReadOneOf({"YES", "NO"});
    return Compose(a, b);
  });
  EXPECT_EQ(r.Stderr, "ok01 \n");
  auto bad = Run("yes", Output, [](InputStream& s) { (void)s.ReadOneOf({"YES", "NO"}); });
  EXPECT_EQ(bad.ExitCode, 2);
  EXPECT_EQ(bad.Stderr,
            Render(Cp866("Wrong output formatВместо \"yes\" ожидалось одно из: YES, NO ")) + "\n");
  // A long refused word is quoted only up to its first 64 characters, followed by the mark.
  bad = Run(std::string(1000, 'q'), Output, [](InputStream& s) { (void)s.ReadOneOf({"A"}); });
  EXPECT_EQ(bad.Stderr, Render(Cp866("Wrong output formatВместо \"" + std::string(64, 'q') +
                                     "...\" ожидалось одно из: A ")) +
                            "\n");
}

TEST_F(ReadsTest, ExpectEndsTheRunOnlyWhenTheConditionFails) {
  auto r = Run("5", Output, [](InputStream& s) {
    const std::int32_t v = s.ReadLong();
    // A condition that holds has no effect, so the run goes on to the next line, whose pieces are
    // joined into the message.
    s.Expect(v == 5, WrongAnswer, "never");
    s.Expect(v > 5, WrongAnswer, "value ", v, " is not above ", 5);
  });
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Stderr, "Wrong Answervalue 5 is not above 5 \n");
  // Called on the answer's stream, a failed expectation ends with code 3 and the file's path, even
  // though WrongAnswer was asked for.
  r = Run("5", Answer, [](InputStream& s) { s.Expect(false, WrongAnswer, "bad answer"); });
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Stderr, "OBLOMbad answer (" + dir_.File("f2") + ") \n");
  // The free function is tied to no stream, so the requested result stands: code 2 and no path,
  // although the answer is the file being read.
  r = Run("5", Answer, [](InputStream&) { Expect(1 + 1 == 3, WrongFormat, "two is ", 2); });
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Stderr, "Wrong output formattwo is 2 \n");
}

}  // namespace
