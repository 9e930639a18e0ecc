/*
 * Lets a fuzz target run the library in-process against a World in memory, and works out the
 * expected outcome a second time with plain code. Begin routes the platform's calls to the fakes,
 * which read and change the World that Current points to; a run that ends through the exit handler
 * lands at the target's setjmp with ExitCode set. The target then calls End and compares what the
 * World captured with the reference functions, which never touch Current. A mismatch goes to
 * Expect, which aborts.
 */
#include "fuzz/harness.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checklib/finish.h"
#include "checklib/judge/run_reset.h"
#include "checklib/messages.h"
#include "platform/platform.h"
#include "tests/support/screen_glyphs.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::ResetRunState;

namespace harness {

std::jmp_buf ExitJump;
int ExitCode = -1;

const char* const VerdictNames[4] = {"ok", "Wrong Answer", "Wrong output format", "OBLOM"};

namespace {

std::string Text(const ShortString& s) { return std::string(s.Chars(), s.Length); }

// Set by Install and not cleared by End, so the World must outlive every faked call.
World* Current = nullptr;
constexpr int FirstFileFd = 10;
constexpr int ResultFd = 50;
// One read position for each file, not for each open: opening a file again rewinds it. With 16
// slots the file descriptors run from 10 to 25, clear of ResultFd.
std::size_t Offsets[16];

MemoryFile* FileOf(int fd) {
  const int index = fd - FirstFileFd;
  if (Current == nullptr || index < 0 || index >= static_cast<int>(Current->Files.size())) {
    return nullptr;
  }
  return &Current->Files[static_cast<std::size_t>(index)];
}

int FakeOpen(const char* path, int flags, mode_t) {
  // Any open that is not read-only is taken as the result file's, and only under ResultName.
  if ((flags & O_ACCMODE) != O_RDONLY) {
    if (Current->ResultOpenFails || Current->ResultName != path) {
      errno = EACCES;
      return -1;
    }
    // An engaged but empty Result tells a file opened and never written from one never opened; a
    // second open drops the earlier text.
    Current->Result = std::string();
    ++Current->OpenDescriptors;
    return ResultFd;
  }
  for (std::size_t i = 0; i < Current->Files.size() && i < 16; ++i) {
    if (Current->Files[i].Name == path && Current->Files[i].Exists) {
      Offsets[i] = 0;
      ++Current->OpenDescriptors;
      return FirstFileFd + static_cast<int>(i);
    }
  }
  errno = ENOENT;
  return -1;
}

ssize_t FakeRead(int fd, void* buffer, size_t size) {
  MemoryFile* file = FileOf(fd);
  if (file == nullptr) {
    errno = EBADF;
    return -1;
  }
  std::size_t& offset = Offsets[fd - FirstFileFd];
  // Tested first, so that FailAt - offset below cannot wrap. With FailAt 5 and ReadChunk 3, reads
  // give 3 bytes, then 2, then EIO.
  if (offset >= file->FailAt) {
    errno = EIO;
    return -1;
  }
  std::size_t n = std::min(size, Current->ReadChunk);
  // At the end of the bytes this leaves n at 0, which is end of file.
  n = std::min(n, file->Bytes.size() - offset);
  n = std::min(n, file->FailAt - offset);
  std::memcpy(buffer, file->Bytes.data() + offset, n);
  offset += n;
  return static_cast<ssize_t>(n);
}

ssize_t FakeWrite(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  if (fd == 2) {
    Current->Console.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  if (fd == ResultFd && Current->Result) {
    if (Current->ResultWriteFails) {
      // Nothing is appended on failure, so Result stays empty but engaged.
      errno = ENOSPC;
      return -1;
    }
    // Short writes, so that finishing them is exercised too.
    const std::size_t n = size > 7 ? size / 2 : size;
    // A caller writing 20 bytes has to come back twice: 10, 5 and 5 are taken.
    Current->Result->append(bytes, n);
    return static_cast<ssize_t>(n);
  }
  errno = EBADF;
  return -1;
}

int FakeClose(int fd) {
  // Counted as closed even when the close reports an error.
  --Current->OpenDescriptors;
  if (fd == ResultFd && Current->ResultCloseFails) {
    errno = EIO;
    return -1;
  }
  return 0;
}

int FakeIsTerminal(int fd) { return fd == 2 && Current->Terminal ? 1 : 0; }

int NoSleep(const timespec*, timespec*) { return 0; }

[[noreturn]] void JumpBack(int code) {
  // The code travels in ExitCode because longjmp cannot deliver 0 to setjmp. The function that
  // called setjmp must still be running.
  ExitCode = code;
  std::longjmp(ExitJump, 1);
}

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct ReadFailure {};

// A file as the rules see it: one character of look-ahead; looking at the
// position where reads fail is a read failure.
struct ReferenceStream {
  const MemoryFile& File;
  std::size_t Index = 0;
  int Char = 0;

  explicit ReferenceStream(const MemoryFile& file) : File(file) { Look(); }
  bool Ended() const { return Char == 0x1A; }
  void Look() {
    // Comes before the end test, so a FailAt equal to the file's size is a failure and not an end.
    if (Index == File.FailAt) throw ReadFailure();
    // A 0x1A byte inside the file ends it just as running out of bytes does.
    Char = Index >= File.Bytes.size() ? 0x1A : static_cast<unsigned char>(File.Bytes[Index]);
  }
  void Advance() {
    if (Ended()) return;
    ++Index;
    Look();
  }
};

}  // namespace

const std::string InsteadOf = Text(text::InsteadOf);
const std::string LongExpected = Text(text::LongExpected);
const std::string RealExpected = Text(text::RealExpected);
const std::string MissingFile = Text(text::MissingFile);
const std::string ReadError = Text(text::ReadError);
const std::string UsageMessage = Text(text::UsageMessage);

void Install(World& world) {
  Current = &world;
  platform::Sys = {FakeOpen, FakeRead, FakeWrite, FakeClose, FakeIsTerminal, NoSleep};
  platform::SetExitHandler(JumpBack);
}

void Begin(World& world) {
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  Install(world);
  ResetRunState();
  platform::Start(1, argv);
}

// Only the system calls go back; the exit handler stays JumpBack.
void End() { platform::Sys = platform::RealSysCalls; }

void Expect(bool condition, const char* what, const std::string& detail) {
  if (condition) return;
  std::fprintf(stderr, "\nbroken: %s\n", what);
  if (!detail.empty()) {
    std::fprintf(stderr, "detail (%zu bytes): ", detail.size());
    for (unsigned char c : detail) {
      if (c >= 0x20 && c < 0x7F) {
        std::fputc(c, stderr);
      } else {
        std::fprintf(stderr, "\\x%02X", c);
      }
    }
    std::fputc('\n', stderr);
  }
  std::abort();
}

std::string Render(const std::string& cp866) { return testing_support::RenderByTable(cp866); }

std::optional<std::int32_t> ReferenceInteger(const std::string& token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const bool hex = i < token.size() && token[i] == '$';
  if (hex) ++i;
  if (i == token.size()) return std::nullopt;
  // Wide enough that no token of 255 characters can wrap it: it stops
  // growing long before.
  unsigned __int128 value = 0;
  // Past 2^100 the value stands still, but the remaining characters are still checked as digits.
  const unsigned __int128 far = static_cast<unsigned __int128>(1) << 100;
  for (; i < token.size(); ++i) {
    const char c = token[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (value < far) value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
  }
  if (hex) {
    // Hexadecimal gives a 32-bit pattern: $FFFFFFFF is -1, and -$FFFFFFFF is 1. The remainder
    // below keeps -$0 at 0 instead of 2^32.
    if (value >= (static_cast<unsigned __int128>(1) << 32)) return std::nullopt;
    long long bits = static_cast<long long>(value);
    if (negative) bits = (4294967296LL - bits) % 4294967296LL;
    return static_cast<std::int32_t>(bits >= 2147483648LL ? bits - 4294967296LL : bits);
  }
  // Decimal is held to the signed range, so -2147483648 passes and 2147483648 does not.
  if (value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const long long signedValue =
      negative ? -static_cast<long long>(value) : static_cast<long long>(value);
  return static_cast<std::int32_t>(signedValue);
}

std::string Cut(const std::string& text) { return text.substr(0, 255); }

std::string ConsoleLine(const Outcome& outcome) {
  // The space is added before the cut, so a message of 255 bytes loses it; the verdict's name does
  // not count towards the 255.
  return Render(VerdictNames[outcome.Verdict]) + Render(Cut(outcome.Message + " ")) + "\n";
}

NumberFile ReadReferenceNumbers(const MemoryFile& file, int role) {
  NumberFile result;
  const auto problem = [&](int verdict, const std::string& message) {
    if (role == 2) {
      // Whatever the verdict asked for, a problem in the answer becomes 3. The name is cut on its
      // own first, then the whole message.
      result.Problem = Outcome{3, Cut(message + " (" + Cut(file.Name) + ")")};
    } else {
      result.Problem = Outcome{verdict, Cut(message)};
    }
    return result;
  };
  if (!file.Exists) {
    if (role == 1) return problem(2, MissingFile + file.Name);
    // A missing answer is no problem: it yields no numbers.
    return result;
  }
  try {
    ReferenceStream s(file);
    std::size_t count = 0;
    for (;;) {
      while (!s.Ended() && IsBlank(s.Char)) s.Advance();
      if (s.Ended()) break;
      std::string token;
      while (!s.Ended() && !IsBlank(s.Char)) {
        // Tested before adding, so 255 characters pass and the 256th is refused.
        if (token.size() == 255) return problem(2, "Line too long");
        token += static_cast<char>(s.Char);
        s.Advance();
      }
      const auto value = ReferenceInteger(token);
      if (!value) return problem(2, InsteadOf + token + LongExpected);
      while (s.Char == ' ' || s.Char == '\t') s.Advance();
      if (s.Ended() || s.Char == '\n' || s.Char == '\r') {
        while (!s.Ended() && IsBlank(s.Char)) s.Advance();
        // Blank lines may precede the first number or follow the last: "1 2\n\n" passes, "1\n2"
        // does not.
        if (!s.Ended()) return problem(2, "More than one line the file");
      }
      // Numbers past 5000 are counted but not kept, and reading goes on, so a bad token or a
      // second line later in the file is reported in preference to the count.
      if (++count <= 5000) result.Numbers.push_back(*value);
    }
    if (count > 5000) return problem(1, "Too many numbers in file");
  } catch (const ReadFailure&) {
    // Verdict 3 in either role, also when the very first look, in the stream's constructor, fails.
    return problem(3, ReadError + file.Name);
  }
  return result;
}

}  // namespace harness
