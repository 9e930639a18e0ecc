// Where a classic read's error stands, in the forms that say it: the line
// and column of the token it is about, however the file came in pieces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/read/place.h"
#include "checklib/read/stream_control.h"
#include "checklib/text/form.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::Cp866;
using testing_support::Render;
using testing_support::RunInChild;
using testing_support::TempDir;

using Body = std::function<void(InputStream&)>;

const Body ReadLongs = [](InputStream& s) {
  for (;;) (void)s.ReadLong();
};

// The native form but for its places, as the judges' forms say them.
constexpr checklib_detail::Form Placing =
    checklib_detail::Form()
        .With(&checklib_detail::Form::PlaceClassic, checklib_detail::PlacedClassic)
        .With(&checklib_detail::Form::LineCount, checklib_detail::CountLineEnds);

class PlacesTest : public ::testing::Test {
 protected:
  // The console line of a run that reads the bytes as the output, in a
  // program that says where.
  std::string Said(const std::string& bytes, const Body& body) {
    const std::string path = dir_.Write("out" + std::to_string(++files_), bytes);
    return RunInChild({},
                      [&] {
                        checklib_detail::InstallForm(Placing);
                        checklib_detail::StreamControl::Open(OutputFile, path.c_str(), Output);
                        body(OutputFile);
                        Finish(Ok, text::OkMessage);
                      })
        .Stderr;
  }
  // The same over a pipe that gets the first part, and the second a while
  // later, so that the stream reads them one after the other.
  std::string SaidInTwoParts(const std::string& first, const std::string& second,
                             const Body& body) {
    return RunInChild({},
                      [&] {
                        int ends[2];
                        if (::pipe(ends) != 0) _exit(99);
                        if (::fork() == 0) {
                          ::close(ends[0]);
                          (void)!::write(ends[1], first.data(), first.size());
                          ::usleep(100000);
                          (void)!::write(ends[1], second.data(), second.size());
                          _exit(0);
                        }
                        ::close(ends[1]);
                        checklib_detail::InstallForm(Placing);
                        checklib_detail::StreamControl::Attach(OutputFile, ends[0], "pipe", Output);
                        body(OutputFile);
                        Finish(Ok, text::OkMessage);
                      })
        .Stderr;
  }
  static std::string Line(const std::string& verdict, const std::string& message) {
    return Render(Cp866(verdict + message)) + " \n";
  }
  TempDir dir_;
  int files_ = 0;
};

const std::string Format = "Wrong output format";
const std::string NotLong = "\" ожидалось дл. целое";

TEST_F(PlacesTest, AReadingErrorNamesItsTokensLineAndColumn) {
  EXPECT_EQ(Said("1 2\n3  x", ReadLongs), Line(Format, "line 2, column 4: Вместо \"x" + NotLong));
  EXPECT_EQ(Said("1\r\n\r\n", ReadLongs), Line(Format, "line 3, column 1: Вместо \"" + NotLong));
  EXPECT_EQ(Said("a\nb c\n",
                 [](InputStream& s) {
                   for (;;) (void)s.ReadWord();
                 }),
            Line(Format, "line 3, column 1: Unexpected end-of-file"));
  EXPECT_EQ(Said("7 " + std::string(300, '9'), ReadLongs),
            Line(Format, "line 1, column 3: Line too long"));
  EXPECT_EQ(Said("1 2 300",
                 [](InputStream& s) {
                   for (;;) (void)s.ReadLong(1, 100, "a");
                 }),
            Line("Wrong Answer", "line 1, column 5: a = 300 is out of [1, 100]"));
  EXPECT_EQ(Said("1 2.5x",
                 [](InputStream& s) {
                   for (;;) (void)s.ReadReal();
                 }),
            Line(Format, "line 1, column 3: Вместо \"2.5x\" ожидалось вещ. число"));
  EXPECT_EQ(Said(" yes\tmaybe",
                 [](InputStream& s) {
                   for (;;) (void)s.ReadOneOf({"yes", "no"});
                 }),
            Line(Format, "line 1, column 6: Вместо \"maybe\" ожидалось одно из: yes, no"));
  EXPECT_EQ(Said("ab\nabc",
                 [](InputStream& s) {
                   for (;;) (void)s.ReadLine(0, 10, CharSet::Of({'a', 'b'}), "s");
                 }),
            Line("Wrong Answer", "line 2, column 3: s[2] = \"c\" is not an allowed character"));
  EXPECT_EQ(Said("1 2 3",
                 [](InputStream& s) {
                   (void)s.ReadLong();
                   s.ReadLineEnd();
                 }),
            Line(Format, "line 1, column 2: Line end expected"));
  EXPECT_EQ(Said("1\n  2", [](InputStream& s) { (void)s.ReadLong(); }),
            Line(Format, "line 2, column 3: Extra information in output file"));
  // Once the checker reads bytes itself, the stream no longer knows the
  // line: no place rather than a wrong one.
  EXPECT_EQ(Said("1\nab x",
                 [](InputStream& s) {
                   s.SkipBytes(3);
                   (void)s.ReadLong();
                 }),
            Line(Format, "Вместо \"b" + NotLong));
  // A checker's own message about the stream says no place.
  EXPECT_EQ(Said("1\n2",
                 [](InputStream& s) {
                   (void)s.ReadLong();
                   s.Finish(WrongAnswer, "no");
                 }),
            Line("Wrong Answer", "no"));
}

TEST_F(PlacesTest, LinesAreCountedAcrossTheWholeFile) {
  std::string many;
  for (int i = 0; i < 200000; ++i) many += "12\n";
  EXPECT_EQ(Said(many + "  x", ReadLongs),
            Line(Format, "line 200001, column 3: Вместо \"x" + NotLong));
  EXPECT_EQ(Said(std::string(100000, ' ') + "\n" + std::string(100000, ' ') + "5 x", ReadLongs),
            Line(Format, "line 2, column 100003: Вместо \"x" + NotLong));
}

TEST_F(PlacesTest, ATokenInTwoReadsIsPlacedAtItsStart) {
  // A token split between the reads, and one that starts the second.
  EXPECT_EQ(SaidInTwoParts("1\n2 12345", "67x 4", ReadLongs),
            Line(Format, "line 2, column 3: Вместо \"1234567x" + NotLong));
  const Body bounded = [](InputStream& s) {
    for (;;) (void)s.ReadLong(1, 100, "a");
  };
  EXPECT_EQ(SaidInTwoParts("1 2 5", "00 3", bounded),
            Line("Wrong Answer", "line 1, column 5: a = 500 is out of [1, 100]"));
  EXPECT_EQ(SaidInTwoParts("1 2 ", "500 3", bounded),
            Line("Wrong Answer", "line 1, column 5: a = 500 is out of [1, 100]"));
  EXPECT_EQ(SaidInTwoParts("1\n2\n", "x", ReadLongs),
            Line(Format, "line 3, column 1: Вместо \"x" + NotLong));
}

// The places "line L, column C" that stand in the bytes: every byte's, and
// the end's.
std::set<std::pair<std::uint64_t, std::uint64_t>> PlacesIn(const std::string& bytes) {
  std::set<std::pair<std::uint64_t, std::uint64_t>> places;
  std::uint64_t line = 1, column = 1;
  // Lines end as the readers end them: an LF, a CR LF, a CR alone.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    places.insert({line, column});
    const char c = bytes[i];
    if (c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  places.insert({line, column});
  return places;
}

// Whatever a reading refuses, under any rules, the place it names is in the
// file: mutations of a validator's valid input, read as a validator reads.
TEST_F(PlacesTest, EveryPlaceNamedStandsInTheFile) {
  const CharSet lower = CharSet::Range('a', 'z');
  const Body validator = [&](InputStream& s) {
    const std::int32_t n = s.ReadLong(1, 5, "n");
    s.ReadLineEnd();
    std::int64_t items[5];
    s.ReadInt64s(items, static_cast<std::size_t>(n), 1, 9, "a", Sequence::Distinct);
    s.ReadLineEnd();
    (void)s.ReadLine(1, 4, lower, "s");
    (void)s.ReadWord(2, 3, lower, "w");
    s.ReadSpace();
    (void)s.ReadFixed(0, 9, 1, 2, "r");
    s.ReadLineEnd();
    s.Expect(n != 4, WrongAnswer, "n is not 4");
    s.ReadEnd();
  };
  std::mt19937 random(5);
  const std::string valid = "3\n1 2 3\nab\ncd 1.5\n";
  const std::string alphabet = "0123456789 \n\r\tabX.-+";
  for (int i = 0; i < 600; ++i) {
    std::string bytes = valid;
    for (unsigned k = random() % 4; k > 0; --k) {
      const std::size_t at = random() % (bytes.size() + 1);
      const char c = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0:
          bytes.insert(at, 1, c);
          break;
        case 1:
          if (at < bytes.size()) bytes.erase(at, 1);
          break;
        default:
          if (at < bytes.size()) bytes[at] = c;
      }
    }
    if (random() % 5 == 0) bytes.resize(random() % (bytes.size() + 1));
    const auto places = PlacesIn(bytes);
    for (const ReadRules rules : {ReadRules::Exact, ReadRules::Format, ReadRules::Classic}) {
      const std::string said = Said(bytes, [&](InputStream& s) {
        s.SetRules(rules);
        validator(s);
      });
      SCOPED_TRACE(testing::PrintToString(bytes) + " " + said);
      const std::size_t at = said.find("line ");
      if (at == std::string::npos) continue;
      unsigned long long line = 0, column = 0;
      ASSERT_EQ(std::sscanf(said.c_str() + at, "line %llu, column %llu:", &line, &column), 2);
      EXPECT_TRUE(places.count({line, column}) == 1);
    }
  }
}

// Lines ended by a CR alone are lines, far past the buffer: the place is
// counted as the reads end lines, a CR LF split by the buffer's edge once.
TEST_F(PlacesTest, ACrAloneEndsALineForThePlaceToo) {
  for (const std::string end : {"\r", "\r\n"}) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += "1" + end;
    bytes += "x";
    const std::string said = Said(bytes, [](InputStream& s) {
      s.SetRules(ReadRules::Classic);
      for (int i = 0; i < 300000; ++i) {
        (void)s.ReadLong();
        s.ReadLineEnd();
      }
      (void)s.ReadLong();
    });
    EXPECT_NE(said.find("line 300001, column 1: "), std::string::npos) << said;
  }
}

// Many bytes at a time, as a plain count of them says: any length, any
// density, a buffer of nothing but line ends.
TEST(CountLineEndsTest, AgreesWithAPlainCount) {
  std::mt19937 random(7);
  std::vector<std::string> texts = {"", "\n", std::string(100000, '\n'), std::string(1000, 'a')};
  for (int i = 0; i < 500; ++i) {
    std::string text(random() % 700, 'x');
    const unsigned density = random() % 10;
    const bool crs = random() % 3 == 0;
    for (char& c : text) c = random() % 10 < density ? (crs && random() % 2 ? '\r' : '\n') : 'x';
    texts.push_back(text);
  }
  texts.push_back(std::string(1000, '\r'));
  texts.push_back("a\r\nb\r");
  for (const std::string& text : texts) {
    std::uint64_t count = 0;
    std::size_t after = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
        ++count;
        after = i + 1;
      }
    }
    const auto ends = checklib_detail::CountLineEnds(
        reinterpret_cast<const unsigned char*>(text.data()), text.size());
    EXPECT_EQ(ends.Count, count) << text.size();
    if (count != 0) {
      EXPECT_EQ(ends.AfterLast, after) << text.size();
    }
  }
}

}  // namespace
