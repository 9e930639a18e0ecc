#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/console_buffer.h"
#include "platform/platform.h"
#include "platform/posix_calls.h"

namespace checklib {

namespace platform {

namespace {

namespace sys = system;

int OpenCall(const char* path, int flags, unsigned mode) { return sys::Open(path, flags, mode); }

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

void SendSgr(int colour) {
  const int code = SgrCode[colour & 15];
  const char sequence[5] = {'\x1b', '[', static_cast<char>('0' + code / 10),
                            static_cast<char>('0' + code % 10), 'm'};
  ConsoleBytes(sequence, sizeof sequence);
}

bool IsVirtualConsole() {
#if defined(__linux__)
  char type = 0;
  return sys::DeviceControl(ConsoleFd, sys::KeyboardType, &type) == 0;
#else
  return false;
#endif
}

bool SetVirtualConsoleTone(int hertz) {
#if defined(__linux__)
  // The tone ioctl takes the timer divisor of the PC's 1.19318 MHz clock.
  const unsigned long divisor = hertz > 0 ? 1193180UL / static_cast<unsigned long>(hertz) : 0;
  return sys::DeviceControl(ConsoleFd, sys::SetTone, divisor) == 0;
#else
  (void)hertz;
  return false;
#endif
}

}  // namespace

void WriteConsoleOut(const char* data, size_t size) { (void)WriteAll(ConsoleFd, data, size); }

const SysCalls RealSysCalls = {OpenCall,   sys::Read,       sys::Write,
                               sys::Close, sys::IsTerminal, sys::Sleep};
SysCalls Sys = RealSysCalls;

void Start(int argc, char** argv) {
  // A file opened later must never land on 0, 1 or 2 and become the console.
  for (int fd = 0; fd <= 2; ++fd) {
    if (sys::Control(fd, sys::GetDescriptorFlags) == -1 && errno == EBADF) {
      (void)sys::Open("/dev/null", sys::ReadWrite);
    }
  }
  // A console pipe whose reader has gone must not kill the run.
  (void)sys::Signal(sys::BrokenPipe, sys::Ignore());

  ClearConsole();
  ArgCount = argc > 0 ? argc - 1 : 0;
  Args = argv;
  ConsoleIsTerminal = Sys.IsTerminal(ConsoleFd) == 1;
  ToneIsSounding = false;
  CurrentColour = DefaultColour;
}

int ArgumentCount() { return ArgCount; }

bool ConsoleOnTerminal() { return ConsoleIsTerminal; }

const char* Argument(int n) { return n >= 1 && n <= ArgCount ? Args[n] : ""; }

const char* TakeLeadingFlag(const char* flag) {
  if (ArgCount < 2 || std::strcmp(Args[1], flag) != 0) return nullptr;
  const char* const value = Args[2];
  // The program's name moves along, two places on.
  Args[2] = Args[0];
  Args += 2;
  ArgCount -= 2;
  return value;
}

const char* ProgramName() {
  const char* name = Args != nullptr && Args[0] != nullptr ? Args[0] : "";
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '/') name = p + 1;
  }
  return name;
}

void SetColour(int colour) {
  colour &= 15;
  if (!ConsoleIsTerminal || colour == CurrentColour) return;
  SendSgr(colour);
  CurrentColour = colour;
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
    fd = Sys.Open(path, sys::ReadOnly | sys::NoTerminal | sys::CloseOnRun, 0);
  } while (fd == -1 && errno == EINTR);
  if (fd >= 0) return fd;
  // A name too long for the system names no file that can be there.
  return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? NoSuchFile : CannotOpen;
}

int CreateWrite(const char* path) {
  int fd;
  do {
    fd = Sys.Open(path,
                  sys::WriteOnly | sys::Create | sys::Truncate | sys::NoTerminal | sys::CloseOnRun,
                  0666);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

int OpenAppend(const char* path) {
  int fd;
  do {
    fd = Sys.Open(
        path, sys::WriteOnly | sys::Create | sys::Append | sys::NoTerminal | sys::CloseOnRun, 0666);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

bool OpenTalk(const char* fromPath, const char* toPath, int& readFd, int& writeFd) {
  // The reading end opens at once, so that the other process may open its
  // writing end first; the writing end waits for the other's reader, in
  // either order. The reading end then blocks as usual.
  do {
    readFd = Sys.Open(fromPath, sys::ReadOnly | sys::NonBlocking | sys::CloseOnRun, 0);
  } while (readFd == -1 && errno == EINTR);
  if (readFd < 0) return false;
  do {
    writeFd = Sys.Open(toPath, sys::WriteOnly | sys::CloseOnRun, 0);
  } while (writeFd == -1 && errno == EINTR);
  const int flags = sys::Control(readFd, sys::GetStatusFlags);
  return writeFd >= 0 && flags != -1 &&
         sys::Control(readFd, sys::SetStatusFlags, flags & ~sys::NonBlocking) == 0;
}

void AwaitWriter(int readFd) {
  // A FIFO that never had a writer reads as ended at once; poll reports it
  // only once a writer has come, with data or gone.
  sys::PollFd wait = {readFd, sys::CanRead, 0};
  while (sys::Poll(&wait, 1, -1) == -1 && errno == EINTR) {
  }
}

int AwaitTalk(int writeFd, int readFd) {
  sys::PollFd wait[2] = {{writeFd, sys::CanWrite, 0}, {readFd, sys::CanRead, 0}};
  for (;;) {
    const int ready = sys::Poll(wait, readFd >= 0 ? 2 : 1, -1);
    if (ready == -1 && errno == EINTR) continue;
    // A failed wait, an error or a hang-up on the writing end: the write
    // that follows tells which.
    if (ready == -1 || wait[0].Returned != 0)
      return TalkWritable | (wait[1].Returned != 0 ? TalkReadable : 0);
    if (wait[1].Returned != 0) return TalkReadable;
  }
}

ssize_t WriteSome(int fd, const void* data, size_t size) {
  for (;;) {
    const ssize_t done = Sys.Write(fd, data, size);
    if (done >= 0 || errno != EINTR) return done < 0 ? -1 : done;
  }
}

bool TalkWriting(int) { return false; }

size_t PathText(const char* path, size_t size, unsigned char* out, size_t room) {
  const size_t n = size < room ? size : room;
  std::memcpy(out, path, n);
  return n;
}

bool RemoveFile(const char* path) { return sys::Unlink(path) == 0 || errno == ENOENT; }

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
  sys::ExitNow(code);
}

}  // namespace platform

}  // namespace checklib
