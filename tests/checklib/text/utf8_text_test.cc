// Text where the judge reads UTF-8: the characters that code page 866 lacks
// kept as themselves, in runs the judge's line does not show, and nothing
// that could make one token read as another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "checklib/checklib.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/protocol.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::RenderShown;

namespace {

std::string Str(const ShortString& s) { return std::string(s.Chars(), s.Length); }

// As the ICPC, CMS and DMOJ reports write it.
std::string Shown(const ShortString& s) {
  char out[3 * ShortString::Capacity];
  return std::string(out, RenderShown(s.Data, s.Length, out));
}

// The native form but for its texts, as the judges' forms keep them.
constexpr checklib_detail::Form Utf8Form =
    checklib_detail::Form().With(&checklib_detail::Form::Utf8Text, checklib_detail::AppendUtf8Text);

class Utf8TextTest : public ::testing::Test {
 protected:
  void SetUp() override { checklib_detail::InstallForm(Utf8Form); }
  void TearDown() override { checklib_detail::InstallForm(checklib_detail::NativeForm); }
};

TEST_F(Utf8TextTest, ASettersTextShowsAsWritten) {
  const ShortString message = Compose("日本 ошибка: ", 3, " ©");
  EXPECT_EQ(Shown(message), "日本 ошибка: 3 ©");
  // The code page's characters stay a byte each; the rest is marked.
  EXPECT_EQ(Str(message), "\x0E日本\x0F \xAE\xE8\xA8\xA1\xAA\xA0: 3 \x0E©\x0F");
  EXPECT_EQ(Shown(Compose(std::string_view("a\0b", 3))), "a␀b");
  // A mark's own byte in a text keeps its glyph.
  EXPECT_EQ(Shown(Compose("\x0E\x0F")), "♫☼");
}

TEST_F(Utf8TextTest, BytesThatAreNoCharacterKeepTheirGlyphs) {
  // A broken sequence, an overlong form, a surrogate, an invisible character
  // (a zero-width space, a right-to-left override), a C1 control.
  EXPECT_EQ(
      Shown(Compose("\xE6\x97", "|\xC0\xAF|\xED\xA0\x80|\xE2\x80\x8B|\xE2\x80\xAE|\xC2\x85")),
      testing_support::Render("\xE6\x97|\xC0\xAF|\xED\xA0\x80|\xE2\x80\x8B|\xE2\x80\xAE|\xC2\x85"));
}

TEST_F(Utf8TextTest, ACutKeepsEachCharacterWholeAndEachRunClosed) {
  for (std::size_t x = 245; x <= 255; ++x) {
    const ShortString message = Compose(std::string(x, 'x'), "日本語", "!");
    const std::string shown = Shown(message);
    const std::size_t room = 255 - x;
    const std::size_t kept = room < 5 ? 0 : std::min<std::size_t>(3, (room - 2) / 3);
    SCOPED_TRACE(x);
    EXPECT_EQ(shown.substr(0, x), std::string(x, 'x'));
    EXPECT_EQ(shown.substr(x, 3 * kept), std::string("日本語").substr(0, 3 * kept));
    EXPECT_LE(message.Length, ShortString::Capacity);
    if (kept != 0) {
      EXPECT_EQ(message.Data[x + 1 + 3 * kept], checklib_detail::Utf8Close);
    }
  }
  // What follows a cut text comes after its run's close.
  const ShortString after = Compose(std::string(249, 'x'), "日本", "е");
  EXPECT_EQ(Shown(after), std::string(249, 'x') + "日е");
  EXPECT_EQ(Str(after).substr(249), "\x0E日\x0F\xA5");
}

TEST_F(Utf8TextTest, QuotedTextKeepsWhatIsVisible) {
  const auto quoted = [](std::string_view text, std::size_t limit = 40) {
    return Shown(QuoteText(text, limit));
  };
  EXPECT_EQ(quoted("日本 é ╬ №"), "\"日本 é ╬ №\"");
  EXPECT_EQ(quoted("1\xE2\x80\x8B"
                   "2"),
            "\"1\\xE2\\x80\\x8B2\"");
  EXPECT_EQ(quoted("\xC2\x85\xE6\x97"), "\"\\xC2\\x85\\xE6\\x97\"");
  EXPECT_EQ(quoted("日本語", 7), "\"日本...\"");
  // Past the message's 255 bytes: whole characters, the run closed, the
  // quote standing.
  std::string many;
  for (int i = 0; i < 100; ++i) many += "日";
  const ShortString cut = QuoteText(many, 300);
  std::string kept;
  for (int i = 0; i < 82; ++i) kept += "日";
  EXPECT_EQ(Shown(cut), "\"" + kept + "...\"");
  EXPECT_LE(cut.Length, ShortString::Capacity);
  std::string fits;
  for (int i = 0; i < 83; ++i) fits += "日";
  EXPECT_EQ(Shown(QuoteText(fits, 300)), "\"" + fits + "\"");
}

TEST_F(Utf8TextTest, APathAndAFilesBytesShowAsThemselves) {
  EXPECT_EQ(Shown(checklib_detail::PathName("/tmp/тест/日.txt")), "/tmp/тест/日.txt");
  ShortString token{};
  token.Append(reinterpret_cast<const unsigned char*>("日\xFF"), 4);
  EXPECT_EQ(Shown(checklib_detail::FileText(token)), "日\u00A0");
}

TEST_F(Utf8TextTest, EnglishTurnsTheSystemsTextsAndKeepsTheToken) {
  ShortString token{};
  token.Append(reinterpret_cast<const unsigned char*>("日本раб"), 12);
  ShortString name = text::WrongFormatName;
  ShortString message = text::InsteadOf + checklib_detail::FileText(token) + text::LongExpected;
  checklib_detail::UseEnglishMessages();
  checklib_detail::Hooks.Translate(name, message);
  checklib_detail::Hooks.Translate = nullptr;
  EXPECT_EQ(Shown(message), "expected an integer, found \"日本раб\"");
}

TEST(ShownTextTest, ARunHoldsOnlyWholeCharacters) {
  // However the bytes came (a ShortString made by hand), what goes out is
  // UTF-8: a run's other bytes are the code page's.
  ShortString s{};
  s.Append(reinterpret_cast<const unsigned char*>("\x0E\xFF\xE6\x97\xA5\xE6\x0F\xE6"), 8);
  EXPECT_EQ(Shown(s), "\u00A0日цц");
}

TEST(ShownTextTest, TheNativeFormKeepsItsBytes) {
  EXPECT_EQ(Str(Compose("日")), "日");
  EXPECT_EQ(Str(QuoteText("日")), "\"\\xE6\\x97\\xA5\"");
  EXPECT_EQ(Str(checklib_detail::PathName("日")), "日");
}

}  // namespace
