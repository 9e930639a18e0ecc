/*
 * Runs the input stream over small files of exact bytes and checks the values read, the character
 * left current and the way a bad file ends the run. Tests that read good data open a stream in the
 * test's own process; those that expect a verdict do it in a child, whose console line and exit
 * code are compared. Some tests put their own functions into platform::Sys to force short,
 * interrupted or failing calls, and the last three force each bulk parser in turn. Both settings
 * are global, so they must be put back before another test runs.
 */
#include "checklib/input_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "checklib/integer_syntax.h"
#include "checklib/read/stream_control.h"
#include "checklib/syntax/plain_decimal.h"
#include "platform/platform.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::Cp866;
using testing_support::RunInChild;
using testing_support::TempDir;

// Copies by length, not up to a NUL, because a token may hold NUL bytes.
std::string Str(const ShortString& s) { return std::string(s.Chars(), s.Length); }

class InputStreamTest : public ::testing::Test {
 protected:
  // Undoes whatever a test put into the system call table in this process, even when an assertion
  // ended the test early.
  void TearDown() override { platform::Sys = platform::RealSysCalls; }

  // A stream over a file holding exactly these bytes.
  std::unique_ptr<InputStream> Open(const std::string& bytes, FileRole role = Output) {
    auto stream = std::make_unique<InputStream>();
    // The counter gives each stream its own file (f1, f2 and so on), so a second Open in a test
    // does not overwrite the data under the first.
    checklib_detail::StreamControl::Open(
        *stream, dir_.Write("f" + std::to_string(++files_), bytes).c_str(), role);
    return stream;
  }

  // The console line and exit code of a body that ends the run.
  testing_support::RunResult Run(const std::function<void()>& body) { return RunInChild({}, body); }

  TempDir dir_;
  int files_ = 0;
};

TEST_F(InputStreamTest, EmptyFileAndLoneEndMarkerAreAtTheirEnd) {
  // No bytes at all, the marker alone, and the marker with data behind it must look the same. The
  // last literal is in two parts because a hex escape takes every hex digit that follows:
  // "\x1A123" would be one oversized character.
  for (const std::string& bytes : {std::string(), std::string("\x1A"),
                                   std::string("\x1A"
                                               "123")}) {
    auto s = Open(bytes);
    EXPECT_TRUE(s->AtEnd());
    EXPECT_TRUE(s->AtLineEnd());
    EXPECT_TRUE(s->SeekEnd());
    EXPECT_TRUE(s->SeekLineEnd());
    // Advancing at the end yields the marker and stays there, so the Current() after it still sees
    // the end.
    EXPECT_EQ(s->Advance(), EndMarker);
    EXPECT_EQ(s->Current(), EndMarker);
  }
}

TEST_F(InputStreamTest, NothingBehindTheEndMarkerIsData) {
  auto s = Open(
      "12 34\x1A"
      "56");
  EXPECT_EQ(s->ReadLong(), 12);
  EXPECT_EQ(s->ReadLong(), 34);
  EXPECT_TRUE(s->SeekEnd());
  // Repeated on purpose: no number of advances may step over the marker to the "56" behind it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s->Advance(), EndMarker);
  auto t = Open("7\x1A");
  EXPECT_EQ(t->ReadLong(), 7);
  EXPECT_TRUE(t->SeekLineEnd());
  EXPECT_TRUE(t->SeekEnd());
}

TEST_F(InputStreamTest, AdvanceReturnsTheCharacterItLeaves) {
  // The length is given because the literal holds a NUL, at which a plain C string would stop
  // after "a".
  auto s = Open(std::string("a\0\xFF", 3));
  EXPECT_EQ(s->Current(), 'a');
  EXPECT_EQ(s->Advance(), 'a');
  EXPECT_EQ(s->Advance(), 0);
  // Byte 0xFF must come back as 255, neither negative nor mistaken for the end of the data.
  EXPECT_EQ(s->Current(), 0xFF);
  EXPECT_EQ(s->Advance(), 0xFF);
  EXPECT_TRUE(s->AtEnd());
}

TEST_F(InputStreamTest, CrLfLoneLfAndLoneCrAreLineEnds) {
  // One line end of each kind: CR LF after 1, LF after 2, CR alone after 3.
  auto s = Open("1\r\n2\n3\r4");
  for (int expected = 1; expected <= 3; ++expected) {
    EXPECT_EQ(s->ReadLong(), expected);
    EXPECT_TRUE(s->AtLineEnd());
    EXPECT_TRUE(s->SeekLineEnd());
    // Must follow the line end checks: SeekEnd passes over line ends as well as blanks, so it
    // moves on to the next number.
    EXPECT_FALSE(s->SeekEnd());
  }
  EXPECT_EQ(s->ReadLong(), 4);
  EXPECT_TRUE(s->SeekEnd());
}

TEST_F(InputStreamTest, SeekLineEndStopsAtTheLineEndOrTheNextCharacter) {
  // Blanks and tabs are skipped but the line end is not consumed: the CR stays current, and the 5
  // behind it is not reached.
  auto s = Open(" \t \r5");
  EXPECT_TRUE(s->SeekLineEnd());
  EXPECT_EQ(s->Current(), '\r');
  auto t = Open("  \t5");
  EXPECT_FALSE(t->SeekLineEnd());
  EXPECT_EQ(t->Current(), '5');
}

TEST_F(InputStreamTest, ReadLongSkipsBlanksAndLeavesTheStopCurrent) {
  auto s = Open(" \t\r\n -17\r\n");
  EXPECT_EQ(s->ReadLong(), -17);
  EXPECT_EQ(s->Current(), '\r');
}

// The end marker stays current however often the stream advances, so a skip that tested only
// membership in the set would never finish here.
TEST_F(InputStreamTest, SkipWithEndMarkerInTheSetStopsAtTheEnd) {
  auto s = Open("  \x1A  x");
  s->Skip(CharSet::Of({' ', EndMarker}));
  EXPECT_TRUE(s->AtEnd());
  auto t = Open("aab");
  t->Skip(CharSet::Of({'a'}));
  EXPECT_EQ(t->Current(), 'b');
}

TEST_F(InputStreamTest, ReadTokenReturnsUpTo255CharactersWhole) {
  // 255 characters is the longest token accepted; the TooLongOutput case below shows that one more
  // ends the run.
  const std::string token(255, '7');
  auto s = Open("  " + token + "  x");
  EXPECT_EQ(Str(s->ReadToken(Blanks, TokenStops)), token);
  EXPECT_EQ(s->Current(), ' ');
  // A NUL, form feed or vertical tab is part of a token.
  auto t =
      Open(std::string("1\0"
                       "2\f3\v ",
                       7));
  EXPECT_EQ(Str(t->ReadToken(Blanks, TokenStops)), std::string("1\0"
                                                               "2\f3\v",
                                                               6));
  // The end of the data cuts a token short without complaint.
  auto u = Open(
      "ab\x1A"
      "cd");
  // The stop set lacks the end marker, yet the token ends there. This holds because the token
  // already has characters; with none read, the same stop set ends the run, as a later test shows.
  EXPECT_EQ(Str(u->ReadToken(Blanks, CharSet::Of({' '}))), "ab");
}

TEST_F(InputStreamTest, ReadTokenAcrossBufferRefills) {
  // The tokens straddle the buffer's edge; the reads hand over small pieces.
  std::string bytes(checklib_detail::StreamBufferSize - 100, ' ');
  // Two tokens of exactly 255 characters: 254 zeros and a 9, then a minus and 254 zeros. The first
  // starts 100 bytes before the buffer's edge, so 155 of its characters come from the next fill.
  // The zeros add nothing to the values, which are 9 and 0.
  bytes += std::string(254, '0') + "9 -" + std::string(254, '0') + " 42";
  auto s = Open(bytes);
  EXPECT_EQ(s->ReadLong(), 9);
  EXPECT_EQ(s->ReadLong(), 0);
  EXPECT_EQ(s->ReadLong(), 42);
  EXPECT_TRUE(s->SeekEnd());

  static int calls;
  calls = 0;
  // Replaced before Open, so that the very first fill goes through it too. An interrupted read
  // must be tried again, not reported as a failure or taken for the end.
  platform::Sys.Read = [](int fd, void* buffer, size_t size) -> ssize_t {
    // Every other read is interrupted; the rest return at most 3 bytes.
    if (++calls % 2 == 0) {
      errno = EINTR;
      return -1;
    }
    return ::read(fd, buffer, size < 3 ? size : 3);
  };
  // With three bytes a read at most, 12345 and the run of 200 zeros are each put together from
  // several fills. "$fF" is hexadecimal in either case of letter, hence 255.
  auto t = Open("\r\n 12345 \t-678\r\n" + std::string(200, '0') + "1 $fF");
  EXPECT_EQ(t->ReadLong(), 12345);
  EXPECT_EQ(t->ReadLong(), -678);
  EXPECT_EQ(t->ReadLong(), 1);
  EXPECT_EQ(t->ReadLong(), 255);
  EXPECT_TRUE(t->SeekEnd());
}

TEST_F(InputStreamTest, MissingInputOrAnswerFileReadsAsEmpty) {
  // The output role is left out because a missing output file ends the run, which has its own test
  // below.
  for (FileRole role : {Input, Answer}) {
    InputStream s;
    checklib_detail::StreamControl::Open(s, dir_.File("missing").c_str(), role);
    EXPECT_TRUE(s.AtEnd());
    EXPECT_TRUE(s.SeekEnd());
  }
}

// Problems end the run: the console line and the exit code tell the verdict.
struct Problem {
  const char* Name;
  std::string Bytes;
  FileRole Role;
  // The loop in the test makes one call more than this, and that last call must end the run: with
  // "5 1,2" and a count of 1, the first call reads 5 and the second refuses "1,2".
  int Steps;            // ReadLong calls before the problem
  std::string Console;  // with "(name)" standing for " (" + file name + ")"
  int ExitCode;
};

// GoogleTest finds this by its name and signature and prints the case by it, instead of dumping
// the struct's bytes.
void PrintTo(const Problem& p, std::ostream* os) { *os << p.Name; }

class StreamProblemTest : public InputStreamTest, public ::testing::WithParamInterface<Problem> {};

TEST_P(StreamProblemTest, EndsTheRunWithTheRoleVerdict) {
  const Problem& p = GetParam();
  const std::string path = dir_.Write("data", p.Bytes);
  const auto result = Run([&] {
    static InputStream s;
    checklib_detail::StreamControl::Open(s, path.c_str(), p.Role);
    for (int i = 0; i <= p.Steps; ++i) s.ReadLong();
  });
  std::string console = p.Console;
  // The path exists only once the test runs, so the table holds a mark instead. Cases in the
  // output role have no mark and stay as they are.
  const auto at = console.find("(name)");
  if (at != std::string::npos) console.replace(at, 6, "(" + path + ")");
  EXPECT_EQ(result.Stderr, console);
  EXPECT_EQ(result.ExitCode, p.ExitCode);
}

const std::string Expected = " ожидалось дл. целое";

// The role picks the verdict: a fault in the output is a format error with exit code 2, while the
// same fault in the input or answer is a failure with code 3 that also names the file. In
// TooLongAnswer the 300 zeros would have the value 0, but the length alone refuses them.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamProblemTest,
    ::testing::Values(Problem{"TooLongOutput", "1 " + std::string(256, '1'), Output, 1,
                              "Wrong output formatLine too long \n", 2},
                      Problem{"TooLongAnswer", std::string(300, '0'), Answer, 0,
                              "OBLOMLine too long (name) \n", 3},
                      Problem{"NotAnInteger", "5 1,2", Output, 1,
                              "Wrong output formatВместо \"1,2\"" + Expected + " \n", 2},
                      Problem{"EmptyTokenAtEnd", "5 \r\n", Output, 1,
                              "Wrong output formatВместо \"\"" + Expected + " \n", 2},
                      Problem{"EmptyTokenInAnswer", "", Answer, 0,
                              "OBLOMВместо \"\"" + Expected + " (name) \n", 3},
                      Problem{"InputRoleIsAFailureToo", "x", Input, 0,
                              "OBLOMВместо \"x\"" + Expected + " (name) \n", 3},
                      // Control bytes reach the console as screen glyphs, never raw.
                      Problem{"ControlBytesInToken", std::string("\x1b[31m\x07\0", 7), Output, 0,
                              "Wrong output formatВместо \"←[31m• \"" + Expected + " \n", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InputStreamTest, A255CharacterBadTokenGivesA255ByteMessage) {
  // Short enough to be read whole as a token, so the fault is that it is no integer, not that it
  // is too long.
  const std::string token(255, 'x');
  const std::string path = dir_.Write("data", token);
  const auto result = Run([&] {
    static InputStream s;
    checklib_detail::StreamControl::Open(s, path.c_str(), Output);
    s.ReadLong();
  });
  // "Вместо \"" is 8 bytes in code page 866; 247 of the token fit, no blank.
  EXPECT_EQ(result.Stderr, "Wrong output formatВместо \"" + std::string(247, 'x') + "\n");
}

TEST_F(InputStreamTest, ReadTokenWithoutEndMarkerInItsStopSet) {
  const std::string path = dir_.Write("data", " \t\r\n");
  // The file holds blanks only, so the end comes before any token starts. The outcome must be the
  // same whether or not the skip set contains the end marker.
  for (CharSet skip : {Blanks, Blanks | CharSet::Of({EndMarker})}) {
    const auto result = Run([&] {
      static InputStream s;
      checklib_detail::StreamControl::Open(s, path.c_str(), Output);
      s.ReadToken(skip, Blanks);
    });
    EXPECT_EQ(result.Stderr, "Wrong output formatUnexpected end-of-file \n");
    EXPECT_EQ(result.ExitCode, 2);
  }
}

TEST_F(InputStreamTest, MissingOutputFileEndsTheRunWithoutTheNameInParentheses) {
  const std::string path = dir_.File("none");
  // The body makes no read: opening alone ends the run.
  const auto result = Run([&] {
    static InputStream s;
    checklib_detail::StreamControl::Open(s, path.c_str(), Output);
  });
  EXPECT_EQ(result.Stderr, "Wrong output formatОтсутствует файл " + path + " \n");
  EXPECT_EQ(result.ExitCode, 2);
}

// A file that is there but will not open (no access, held by another
// program) is a read failure in every role, never a missing file: read as
// an empty answer it would pass an empty output.
TEST_F(InputStreamTest, AFileThatWillNotOpenIsAReadFailure) {
  const std::string path = dir_.Write("locked", "1 2 3");
  for (const FileRole role : {Input, Output, Answer}) {
    SCOPED_TRACE(role);
    const auto r = Run([&] {
      platform::Sys.Open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
      };
      static InputStream s;
      checklib_detail::StreamControl::Open(s, path.c_str(), role);
    });
    EXPECT_EQ(r.ExitCode, 3);
    // The message itself names the path in every role; the input and answer roles add it once more
    // in parentheses.
    EXPECT_EQ(r.Stderr,
              "OBLOMОшибка чтения " + path + (role == Output ? "" : " (" + path + ")") + " \n");
  }
  // Only a file that is not there, or whose folder is not, is missing.
  for (const int error : {ENOENT, ENOTDIR}) {
    const auto r = Run([&] {
      // A static carries the error into the replacement, which captures nothing.
      static int given;
      given = error;
      platform::Sys.Open = [](const char*, int, mode_t) {
        errno = given;
        return -1;
      };
      static InputStream s;
      checklib_detail::StreamControl::Open(s, path.c_str(), Output);
    });
    EXPECT_EQ(r.Stderr, "Wrong output formatОтсутствует файл " + path + " \n");
  }
}

// Covers a failure at the first read, for two roles, and one in the middle of a token.
TEST_F(InputStreamTest, ReadFailureIsNeverTakenForTheEnd) {
  // A directory opens and then fails at its first read.
  const auto output = Run([&] {
    static InputStream s;
    // No read call follows, so the failure shows that opening already fetches the first bytes.
    checklib_detail::StreamControl::Open(s, dir_.Path().c_str(), Output);
  });
  EXPECT_EQ(output.Stderr, "OBLOMОшибка чтения " + dir_.Path() + " \n");
  EXPECT_EQ(output.ExitCode, 3);
  const auto answer = Run([&] {
    static InputStream s;
    checklib_detail::StreamControl::Open(s, dir_.Path().c_str(), Answer);
  });
  EXPECT_EQ(answer.Stderr, "OBLOMОшибка чтения " + dir_.Path() + " (" + dir_.Path() + ") \n");

  // A failure after the first buffer, in the middle of a token.
  const std::string path = dir_.Write("data", "12345");
  const auto later = Run([&] {
    static InputStream s;
    // Hands over "12" and then fails. Taking the failure for the end of the data would make
    // ReadLong return 12, a plausible but wrong number.
    platform::Sys.Read = [](int fd, void* buffer, size_t) -> ssize_t {
      static bool first = true;
      if (!first) {
        errno = EIO;
        return -1;
      }
      first = false;
      return ::read(fd, buffer, 2);
    };
    checklib_detail::StreamControl::Open(s, path.c_str(), Output);
    s.ReadLong();
  });
  EXPECT_EQ(later.Stderr, "OBLOMОшибка чтения " + path + " \n");
  EXPECT_EQ(later.ExitCode, 3);
}

}  // namespace

namespace {

// Tokens of every valid form, many of them, on one line across several
// buffers: the bulk and in-buffer paths must give exactly what the general
// integer syntax gives.
TEST_F(InputStreamTest, FastPathsAgreeWithTheIntegerSyntax) {
  // A xorshift generator with a fixed seed, so each run builds the same line and a mismatch can be
  // repeated. The seed must not be zero, since shifts and exclusive ors of zero stay zero.
  std::uint64_t state = 88172645463325252u;
  const auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const char* const signs[] = {"", "", "-", "+"};
  std::string line;
  std::vector<std::int32_t> expected;
  while (line.size() < 3 * checklib_detail::StreamBufferSize + 1000) {
    std::string token = signs[next() % 4];
    switch (next() % 6) {
      case 0:  // any length of digits, values near and past the limits included
        // Reaches 9999999999, well past the 32-bit limit of 2147483647.
        token += std::to_string(next() % 10000000000u);
        break;
      case 1:
        token += std::string(next() % 4, '0') + std::to_string(next() % 3000000000u);
        break;
      case 2:
        token += std::to_string(next() % 1000);
        break;
      case 3:
        // The largest value and the one after it. The latter fits only behind a minus sign, as
        // -2147483648.
        token += next() % 2 ? "2147483647" : "2147483648";
        break;
      case 4: {
        static const char hex[] = "0123456789abcdefABCDEF";
        token += "$";
        // One to eight digits out of the 22 characters; the modulus keeps the closing NUL out.
        for (int i = 0, n = 1 + static_cast<int>(next() % 8); i < n; ++i) token += hex[next() % 22];
        break;
      }
      default:
        // Up to 21 characters with the value 1, so a parser may not judge overflow by the length
        // of the token.
        token += std::string(1 + next() % 20, '0') + "1";
    }
    // The general syntax decides what is expected. Tokens it refuses are left out of the line,
    // because in a stream they would end the run.
    const auto value =
        ParseInteger(reinterpret_cast<const unsigned char*>(token.data()), token.size());
    if (!value) continue;
    expected.push_back(*value);
    line += token;
    for (int i = 0, n = 1 + static_cast<int>(next() % 3); i < n; ++i)
      line += next() % 4 ? ' ' : '\t';
  }
  line += "\r\n";

  // Each parser from 0 to the best one takes two variants in a row, chosen by variant / 2: with a
  // best parser of 2, the variants run from 0 to 5 and the last two use parser 2.
  for (int variant = 0; variant < 2 * (plain_decimal::BestBulkParser() + 1); ++variant) {
    const bool smallReads = variant % 2 == 1;
    SCOPED_TRACE(variant);
    plain_decimal::BulkParser = variant / 2;
    if (smallReads) {
      platform::Sys.Read = [](int fd, void* buffer, size_t size) -> ssize_t {
        static unsigned turn = 0;
        // Between 1 and 300 bytes, different from call to call: the first three reads allow 1, 120
        // and 239. Fills therefore end at all sorts of points inside tokens and between them.
        const size_t take = 1 + (turn++ * 7919) % 300;
        return ::read(fd, buffer, size < take ? size : take);
      };
    }
    auto s = Open(line);
    // One slot more than needed, so that a number too many shows up in the count instead of being
    // dropped for lack of room.
    std::vector<std::int32_t> got(expected.size() + 1);
    LongRun run = {got.data(), 0, got.size(), 0};
    while (!s->SeekEnd()) {
      // The single read takes whatever token comes next, and the bulk read then takes what it can.
      // A token the bulk read leaves goes to the next single read, so each turn gets at least one
      // number further.
      run.Add(s->ReadLong());
      s->ReadLongRun(run);
      // The line's only end is at its very end, so a stop at a line end with data still to come
      // would mean a number was lost or split.
      ASSERT_FALSE(s->SeekLineEnd() && !s->SeekEnd());
    }
    ASSERT_EQ(run.Count, expected.size());
    got.resize(run.Count);
    EXPECT_EQ(got, expected);
  }
  // TearDown does not touch this global, so the test itself must put it back, or later tests would
  // keep the parser forced last.
  plain_decimal::BulkParser = -1;
}

// A bad token after a run of plain ones stops the run exactly before it.
TEST_F(InputStreamTest, BulkRunHandsBadTokensToTheGeneralPath) {
  std::string line;
  for (int i = 0; i < 2000; ++i) line += std::to_string(i * 7919) + " ";
  // A letter after digits, too many digits, one below the smallest value, a high byte, a control
  // byte, and a hexadecimal prefix other than the "$" the syntax takes.
  const std::string bads[] = {"12x", "99999999999", "-2147483649", "\x80", "\x1b", "0x10"};
  for (int parser = 0; parser <= plain_decimal::BestBulkParser(); ++parser) {
    for (const std::string& bad : bads) {
      SCOPED_TRACE(parser);
      plain_decimal::BulkParser = parser;
      const std::string path = dir_.Write("data", line + bad + " 5\n");
      const auto r = Run([&] {
        static InputStream s;
        checklib_detail::StreamControl::Open(s, path.c_str(), Output);
        // Capacity 0: the numbers are counted, not kept.
        LongRun run = {nullptr, 0, 0, 0};
        // The only good way out is the verdict from ReadLong at the bad token. Were that token
        // skipped, the loop would finish and the console line would be missing.
        while (!s.SeekEnd()) {
          run.Add(s.ReadLong());
          s.ReadLongRun(run);
          s.SeekLineEnd();
        }
      });
      // The message must quote the token whole: had the bulk read taken the 12 of "12x", only "x"
      // would be left to name here.
      EXPECT_EQ(r.Stderr, "Wrong output formatВместо \"" + testing_support::Render(bad) +
                              "\" ожидалось дл. целое \n");
    }
  }
  plain_decimal::BulkParser = -1;
}

// A run handed over already past its capacity stores nothing and counts
// the rest, whichever bulk loop runs.
TEST_F(InputStreamTest, BulkRunPastItsCapacityWritesNothing) {
  std::string line;
  for (int i = 0; i < 3000; ++i) line += std::to_string(i) + " ";
  line += "\n";
  for (int parser = 0; parser <= plain_decimal::BestBulkParser(); ++parser) {
    SCOPED_TRACE(parser);
    plain_decimal::BulkParser = parser;
    auto s = Open(line);
    // Two slots within the capacity and two beyond it; the -1 marks in the latter pair show any
    // write past the capacity.
    std::int32_t items[4] = {-1, -1, -1, -1};
    // Count above Capacity: the items array holds two, the run claims five.
    LongRun run = {items, 5, 2, 0};
    run.Add(s->ReadLong());
    s->ReadLongRun(run);
    while (!s->SeekLineEnd()) {
      run.Add(s->ReadLong());
      s->ReadLongRun(run);
    }
    EXPECT_EQ(run.Count, 5u);
    // All 3000 numbers of the line are counted as dropped, by the single and bulk reads together,
    // while the count stays at the five it started with.
    EXPECT_EQ(run.Dropped, 3000u);
    EXPECT_EQ(items[2], -1);
    EXPECT_EQ(items[3], -1);
  }
  plain_decimal::BulkParser = -1;
}

}  // namespace
