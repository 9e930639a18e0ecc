/*
 * Exercises the platform layer from outside: bytes rendered as code page 866 in UTF-8, reads and
 * writes whose system calls fail, the buffering of console lines, and the program's arguments.
 * Rendering is compared with literals, with iconv and with a hand-written table. The system call
 * tests replace entries of the shared platform::Sys with lambdas, which bring errors and short
 * counts on demand, and their fixture puts the real calls back. Those lambdas capture nothing, so
 * what they record sits in static variables that each test clears first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/screen_glyphs.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

std::string Render(const std::string& bytes) {
  // Three bytes of room for each input byte, the longest UTF-8 form here (the arrow is E2 86 92),
  // so a test may pass at most 256 bytes.
  char out[3 * 256];
  const size_t n = platform::RenderCp866(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         bytes.size(), out);
  return std::string(out, n);
}

TEST(RenderCp866Test, ControlBytesBecomeScreenGlyphs) {
  // The length is given because a string made from the bare literal would end at the NUL and be
  // empty.
  EXPECT_EQ(Render(std::string("\0", 1)), " ");
  EXPECT_EQ(Render("\x01\x07\x0A\x0D\x1A\x1B\x7F"), "☺•◙♪→←⌂");
  EXPECT_EQ(Render("\x09\x0C\x1F"), "○♀▼");
  EXPECT_EQ(Render(" az~"), " az~");
}

TEST(RenderCp866Test, HighHalfIsCodePage866) {
  EXPECT_EQ(Render("\x80\x9F\xA0\xAF\xE0\xEF"), "АЯапря");
  EXPECT_EQ(Render("\xF0\xF1\xFC\xFF"), "Ёё№\u00A0");
  EXPECT_EQ(Render("\xB0\xC5\xDB\xDF"), "░┼█▀");
  EXPECT_EQ(Render("\x8E\xE8\xA8\xA1\xAA\xA0"), "Ошибка");
}

TEST(RenderCp866Test, NoByteRendersAsAControlCharacter) {
  for (int c = 0; c < 256; ++c) {
    const std::string out = Render(std::string(1, static_cast<char>(c)));
    // Unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and fail the
    // first comparison.
    for (unsigned char b : out) {
      EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << c;
    }
  }
}

// iconv's code page 866 for the high half, the hand-written screen glyphs
// for the control bytes and ASCII.
TEST(RenderCp866Test, AgreesWithIconvAndTheScreenGlyphs) {
  std::string high;
  for (int c = 0x80; c < 0x100; ++c) high += static_cast<char>(c);
  testing_support::TempDir dir;
  const std::string file = dir.Write("high", high);
  FILE* pipe = ::popen(("iconv -f CP866 -t UTF-8 '" + file + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string converted;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) converted.append(buffer, n);
  ASSERT_EQ(::pclose(pipe), 0) << "iconv is needed (Debian package libc-bin)";
  EXPECT_EQ(Render(high), converted);
  // The reference table is held to iconv as well, not only the library.
  EXPECT_EQ(testing_support::RenderByTable(high), converted);
  for (int c = 0; c < 0x80; ++c) {
    EXPECT_EQ(Render(std::string(1, static_cast<char>(c))),
              testing_support::ScreenGlyph(static_cast<unsigned char>(c)))
        << "byte " << c;
  }
}

class SysCallsTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a replaced call never reaches the next test.
  void TearDown() override { platform::Sys = platform::RealSysCalls; }
};

TEST_F(SysCallsTest, WriteAllFinishesShortWritesAndRetriesInterrupts) {
  static std::string written;
  static int calls;
  written.clear();
  calls = 0;
  platform::Sys.Write = [](int, const void* data, size_t size) -> ssize_t {
    // Odd calls are interrupted and even ones take at most two bytes: "hello" goes out as "he",
    // "ll" and "o" on calls 2, 4 and 6.
    if (++calls % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    const size_t n = size < 2 ? size : 2;
    written.append(static_cast<const char*>(data), n);
    return static_cast<ssize_t>(n);
  };
  EXPECT_TRUE(platform::WriteAll(99, "hello", 5));
  EXPECT_EQ(written, "hello");
}

TEST_F(SysCallsTest, WriteAllReportsFailureAndNoProgress) {
  platform::Sys.Write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_FALSE(platform::WriteAll(99, "x", 1));
  // A write of 0 bytes sets no errno and moves nothing on; retrying it here would loop for ever.
  platform::Sys.Write = [](int, const void*, size_t) -> ssize_t { return 0; };
  EXPECT_FALSE(platform::WriteAll(99, "x", 1));
}

TEST_F(SysCallsTest, ReadRetriesInterruptsAndReportsFailures) {
  static int calls;
  calls = 0;
  platform::Sys.Read = [](int, void* buffer, size_t) -> ssize_t {
    // Two interrupts, then one byte: the result 1 for a buffer of 4 shows that a short read is
    // handed back as it is.
    if (++calls < 3) {
      errno = EINTR;
      return -1;
    }
    static_cast<unsigned char*>(buffer)[0] = 'z';
    return 1;
  };
  unsigned char b[4];
  EXPECT_EQ(platform::Read(5, b, sizeof b), 1);
  EXPECT_EQ(b[0], 'z');
  platform::Sys.Read = [](int, void*, size_t) -> ssize_t {
    errno = EISDIR;
    return -1;
  };
  EXPECT_EQ(platform::Read(5, b, sizeof b), -1);
}

// A console line goes out in one write at its end, however it was made up,
// and text longer than the line buffer keeps its order.
TEST_F(SysCallsTest, AConsoleLineIsOneWriteInOrder) {
  static std::vector<std::string> writes;
  writes.clear();
  platform::Sys.Write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (fd == 2) writes.emplace_back(static_cast<const char*>(data), size);
    return static_cast<ssize_t>(size);
  };
  const auto text = [](const std::string& t) {
    platform::ConsoleText(reinterpret_cast<const unsigned char*>(t.data()), t.size());
  };
  text("ok");
  platform::ConsoleBytes("\xE2\x86\x92", 3);
  text("Ok ");
  EXPECT_TRUE(writes.empty());
  platform::ConsoleLineEnd();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0], "ok\xE2\x86\x92Ok \n");

  writes.clear();
  // 4,401 bytes with the final "d". How many writes they take is left open; only their joined
  // order is checked.
  const std::string a(700, 'a'), b(700, 'b'), c(3000, 'c');
  text(a);
  text(b);
  platform::ConsoleBytes(c.data(), c.size());
  text("d");
  platform::ConsoleLineEnd();
  std::string all;
  for (const std::string& w : writes) all += w;
  EXPECT_EQ(all, a + b + c + "d\n");
}

TEST(ArgumentsTest, CountsAfterTheProgramName) {
  char a0[] = "prog", a1[] = "one arg", a2[] = "";
  char* argv[] = {a0, a1, a2, nullptr};
  platform::Start(3, argv);
  EXPECT_EQ(platform::ArgumentCount(), 2);
  EXPECT_STREQ(platform::Argument(1), "one arg");
  EXPECT_STREQ(platform::Argument(2), "");
  // Past the end and at index 0 the result is an empty string, the same as for the empty second
  // argument; only the count tells them apart.
  EXPECT_STREQ(platform::Argument(3), "");
  EXPECT_STREQ(platform::Argument(0), "");
}

}  // namespace
