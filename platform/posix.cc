#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#if defined(__linux__)
#include <linux/kd.h>
#endif

#include "platform/platform.h"

namespace platform {

namespace {

int OpenCall(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int ArgCount = 0;
char** Args = nullptr;

bool ConsoleIsTerminal = false;
bool ToneIsSounding = false;
// The palette colour the terminal shows now; it starts in its default colour.
int CurrentColour = 7;
ExitHandler OnExit = nullptr;

constexpr int DefaultColour = 7;
constexpr int ConsoleFd = StandardError;

// Palette number to the SGR foreground code; 7 is the terminal's own default.
constexpr int SgrCode[16] = {30, 34, 32, 36, 31, 35, 33, 39, 90, 94, 92, 96, 91, 95, 93, 97};

// What a DOS screen shows for each code page 866 byte: the screen glyphs for
// the control bytes, ASCII, then the Cyrillic letters, box drawing and signs.
// clang-format off
constexpr char16_t ScreenGlyph[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};
// clang-format on

// A console line goes out in one write: fewer system calls, and a line that
// stays whole when the console is shared.
char Pending[1024];
size_t PendingSize = 0;

void FlushConsole() {
  // A closed or full console never fails the run.
  if (PendingSize > 0) (void)WriteAll(ConsoleFd, Pending, PendingSize);
  PendingSize = 0;
}

void SendSgr(int colour) {
  const int code = SgrCode[colour & 15];
  const char sequence[5] = {'\x1b', '[', static_cast<char>('0' + code / 10),
                            static_cast<char>('0' + code % 10), 'm'};
  ConsoleBytes(sequence, sizeof sequence);
}

bool IsVirtualConsole() {
#if defined(__linux__)
  char type = 0;
  return ::ioctl(ConsoleFd, KDGKBTYPE, &type) == 0;
#else
  return false;
#endif
}

bool SetVirtualConsoleTone(int hertz) {
#if defined(__linux__)
  // The tone ioctl takes the timer divisor of the PC's 1.19318 MHz clock.
  const unsigned long divisor = hertz > 0 ? 1193180UL / static_cast<unsigned long>(hertz) : 0;
  return ::ioctl(ConsoleFd, KIOCSOUND, divisor) == 0;
#else
  (void)hertz;
  return false;
#endif
}

}  // namespace

void ConsoleBytes(const char* data, size_t size) {
  if (size > sizeof Pending - PendingSize) {
    FlushConsole();
    if (size > sizeof Pending) {
      (void)WriteAll(ConsoleFd, data, size);
      return;
    }
  }
  std::memcpy(Pending + PendingSize, data, size);
  PendingSize += size;
}

const SysCalls RealSysCalls = {OpenCall, ::read, ::write, ::close, ::isatty, ::nanosleep};
SysCalls Sys = RealSysCalls;

void Start(int argc, char** argv) {
  // A file opened later must never land on 0, 1 or 2 and become the console.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      (void)::open("/dev/null", O_RDWR);
    }
  }
  // A console pipe whose reader has gone must not kill the run.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  (void)::sigaction(SIGPIPE, &ignore, nullptr);

  PendingSize = 0;
  ArgCount = argc > 0 ? argc - 1 : 0;
  Args = argv;
  ConsoleIsTerminal = Sys.IsTerminal(ConsoleFd) == 1;
  ToneIsSounding = false;
  CurrentColour = DefaultColour;
}

int ArgumentCount() { return ArgCount; }

const char* Argument(int n) { return n >= 1 && n <= ArgCount ? Args[n] : ""; }

void SetColour(int colour) {
  colour &= 15;
  if (!ConsoleIsTerminal || colour == CurrentColour) return;
  SendSgr(colour);
  CurrentColour = colour;
}

size_t RenderCp866(const unsigned char* text, size_t size, char* out) {
  size_t n = 0;
  for (size_t i = 0; i < size; ++i) {
    const unsigned point = ScreenGlyph[text[i]];
    if (point < 0x80) {
      out[n++] = static_cast<char>(point);
    } else if (point < 0x800) {
      out[n++] = static_cast<char>(0xC0 | (point >> 6));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out[n++] = static_cast<char>(0xE0 | (point >> 12));
      out[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return n;
}

void ConsoleText(const unsigned char* text, size_t size) {
  char rendered[3 * 256];
  while (size > 0) {
    const size_t chunk = size < 256 ? size : 256;
    ConsoleBytes(rendered, RenderCp866(text, chunk, rendered));
    text += chunk;
    size -= chunk;
  }
}

void ConsoleLineEnd() {
  ConsoleBytes("\n", 1);
  FlushConsole();
}

void ToneOn(int hertz) {
  FlushConsole();
  if (!ConsoleIsTerminal) return;
  if (IsVirtualConsole() && SetVirtualConsoleTone(hertz)) {
    ToneIsSounding = true;
  } else {
    ConsoleBytes("\a", 1);
    FlushConsole();
  }
}

void ToneOff() {
  if (ToneIsSounding) (void)SetVirtualConsoleTone(0);
  ToneIsSounding = false;
}

void Delay(int milliseconds) {
  timespec left = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (Sys.Sleep(&left, &left) == -1 && errno == EINTR) {
  }
}

int OpenRead(const char* path) {
  int fd;
  do {
    fd = Sys.Open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC, 0);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

int CreateWrite(const char* path) {
  int fd;
  do {
    fd = Sys.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

ssize_t Read(int fd, unsigned char* buffer, size_t size) {
  for (;;) {
    const ssize_t got = Sys.Read(fd, buffer, size);
    if (got >= 0 || errno != EINTR) return got < 0 ? -1 : got;
  }
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = Sys.Write(fd, p, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing would loop for ever; treat it as a failure.
    if (done == 0) return false;
    p += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

bool Close(int fd) {
  // On Linux the descriptor is gone even when close reports EINTR.
  return Sys.Close(fd) == 0 || errno == EINTR;
}

void SetExitHandler(ExitHandler handler) { OnExit = handler; }

void Exit(int code) {
  SetColour(DefaultColour);
  FlushConsole();
  if (OnExit != nullptr) OnExit(code);
  ::_exit(code);
}

}  // namespace platform
