// The platform layer on Windows: the same contract as on POSIX, over the
// Win32 API. Descriptors are small integers into a table of handles, 0 to 2
// being the standard handles, so that the rest of the system is unchanged.
#include <cerrno>
#include <cstring>
#include <cwchar>

#include "platform/console_buffer.h"
#include "platform/platform.h"
#include "platform/windows_calls.h"

namespace checklib {

namespace platform {

namespace {

using win::BOOL;
using win::CONSOLE_SCREEN_BUFFER_INFO;
using win::DWORD;
using win::HANDLE;
using win::LARGE_INTEGER;
using win::LPTHREAD_START_ROUTINE;
using win::OVERLAPPED;
using win::UINT;

constexpr int DefaultColour = 7;
constexpr int ConsoleFd = StandardError;
constexpr int MaxDescriptors = 16;

HANDLE Handles[MaxDescriptors];
// Whether each descriptor is a pipe, asked of the system at its first read:
// -1 not yet known.
signed char IsPipe[MaxDescriptors];

HANDLE HandleOf(int fd) {
  if (fd < 0 || fd >= MaxDescriptors) return nullptr;
  return Handles[fd];
}

// --- Text conversion. Paths and arguments travel as UTF-8 inside the
// system; a lone surrogate in a wide name is kept as its three-byte form
// (WTF-8), so that any name Windows hands over opens again unchanged.

// The longest command line, and the longest path, in UTF-16 units.
constexpr size_t MaxWide = 32768;

size_t WideToUtf8(const wchar_t* text, size_t size, char* out, size_t room) {
  size_t n = 0;
  for (size_t i = 0; i < size; ++i) {
    unsigned point = static_cast<unsigned>(text[i]);
    if (point >= 0xD800 && point < 0xDC00 && i + 1 < size) {
      const unsigned low = static_cast<unsigned>(text[i + 1]);
      if (low >= 0xDC00 && low < 0xE000) {
        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (n + 4 > room) break;
    if (point < 0x80) {
      out[n++] = static_cast<char>(point);
    } else if (point < 0x800) {
      out[n++] = static_cast<char>(0xC0 | (point >> 6));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out[n++] = static_cast<char>(0xE0 | (point >> 12));
      out[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out[n++] = static_cast<char>(0xF0 | (point >> 18));
      out[n++] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      out[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return n;
}

// UTF-8 (and WTF-8) back to UTF-16; a byte that starts no whole sequence
// becomes the code point of its value. Returns the units written, without a
// terminator; at most room units.
size_t Utf8ToWide(const unsigned char* text, size_t size, wchar_t* out, size_t room) {
  size_t n = 0;
  for (size_t i = 0; i < size && n + 2 <= room;) {
    const unsigned lead = text[i];
    unsigned point = lead;
    size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0) {
      length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
    } else if (lead >= 0xF0 && lead < 0xF8) {
      length = 4;
    }
    if (length > 1) {
      bool whole = i + length <= size;
      for (size_t k = 1; whole && k < length; ++k) whole = (text[i + k] & 0xC0) == 0x80;
      if (whole) {
        point = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) point = (point << 6) | (text[i + k] & 0x3F);
      } else {
        length = 1;
      }
    }
    i += length;
    if (point >= 0x10000) {
      point -= 0x10000;
      out[n++] = static_cast<wchar_t>(0xD800 + (point >> 10));
      out[n++] = static_cast<wchar_t>(0xDC00 + (point & 0x3FF));
    } else {
      out[n++] = static_cast<wchar_t>(point);
    }
  }
  return n;
}

// Past this length a plain path fails on a default Windows (MAX_PATH, less
// the room a folder keeps for a file name); such a path is made whole and
// given the \\?\ prefix, which lifts the limit.
constexpr size_t ShortPathLimit = 248;

bool StartsWith(const wchar_t* text, const wchar_t* start) {
  for (; *start != L'\0'; ++text, ++start) {
    if (*text != *start) return false;
  }
  return true;
}

// The path as a terminated wide string in a static buffer; false when it
// does not fit.
wchar_t WidePath[MaxWide + 1];
bool ToWidePath(const char* path) {
  const size_t size = std::strlen(path);
  if (size > MaxWide) return false;
  const size_t n =
      Utf8ToWide(reinterpret_cast<const unsigned char*>(path), size, WidePath, MaxWide);
  WidePath[n] = L'\0';
  if (n < ShortPathLimit || StartsWith(WidePath, L"\\\\?\\") || StartsWith(WidePath, L"\\\\.\\")) {
    return true;
  }
  // The whole path (which also turns / into \ and resolves . and ..), then
  // \\?\C:\... or, for a share, \\?\UNC\server\share\....
  static wchar_t full[MaxWide + 1];
  const DWORD length = win::GetFullPathNameW(WidePath, MaxWide + 1, full, nullptr);
  if (length == 0 || length > MaxWide - 8) return false;
  const bool share = StartsWith(full, L"\\\\");
  const wchar_t* prefix = share ? L"\\\\?\\UNC" : L"\\\\?\\";
  const size_t prefixLength = share ? 7 : 4;
  std::memcpy(WidePath, prefix, prefixLength * sizeof(wchar_t));
  const wchar_t* rest = share ? full + 1 : full;
  std::memcpy(WidePath + prefixLength, rest, (std::wcslen(rest) + 1) * sizeof(wchar_t));
  return true;
}

// --- The system calls behind the seam.

int FreeDescriptor() {
  for (int fd = 3; fd < MaxDescriptors; ++fd) {
    if (Handles[fd] == nullptr) return fd;
  }
  return -1;
}

// Sharing that lets the judge read, write or remove the files while the
// checker runs.
constexpr DWORD ShareAll = win::ShareRead | win::ShareWrite | win::ShareDelete;

bool NameCannotExist(DWORD error) {
  return error == win::ErrorFileNotFound || error == win::ErrorPathNotFound ||
         error == win::ErrorInvalidName || error == win::ErrorBadPathname ||
         error == win::ErrorFilenameExcedRange;
}

int OpenCall(const char* path, int flags, unsigned) {
  const int fd = FreeDescriptor();
  if (fd < 0 || !ToWidePath(path)) {
    errno = fd < 0 ? EMFILE : ENAMETOOLONG;
    return -1;
  }
  HANDLE handle;
  DWORD error = win::ErrorSuccess;
  if ((flags & win::WriteOnlyFlag) != 0) {
    // CREATE_ALWAYS creates the file or truncates the one that is there; over
    // a hidden or system file it refuses unless those attributes are given
    // again, so the file keeps them.
    const DWORD existing = win::GetFileAttributesW(WidePath);
    const DWORD kept = existing == win::InvalidAttributes
                           ? 0
                           : existing & (win::AttributeHidden | win::AttributeSystem);
    // Appending opens the file that is there, or creates one, and writes
    // only at its end.
    const bool append = (flags & win::AppendFlag) != 0;
    handle = win::CreateFileW(WidePath, append ? win::AppendData : win::GenericWrite, ShareAll,
                              nullptr, append ? win::OpenAlways : win::CreateAlways,
                              kept != 0 ? kept : win::AttributeNormal, nullptr);
  } else {
    handle = win::CreateFileW(WidePath, win::GenericRead, ShareAll, nullptr, win::OpenExisting,
                              win::AttributeNormal | win::FlagSequentialScan, nullptr);
    // The first open's reason, before the calls below can change it.
    if (handle == win::InvalidHandle) error = win::GetLastError();
    // A folder opens only with backup semantics; opened so, its first read
    // fails, which makes it the same read failure as on POSIX rather than a
    // missing file.
    if (handle == win::InvalidHandle) {
      const DWORD attributes = win::GetFileAttributesW(WidePath);
      if (attributes != win::InvalidAttributes && (attributes & win::AttributeDirectory) != 0) {
        handle = win::CreateFileW(WidePath, win::GenericRead, ShareAll, nullptr, win::OpenExisting,
                                  win::FlagBackupSemantics, nullptr);
      }
    }
  }
  if (handle == win::InvalidHandle) {
    // Only a file or folder that is not there is a missing file; a file held
    // by another program or out of reach is there and cannot be read.
    // So is a name that no file can have ("a|b", a path past the system's
    // limits).
    if (error == win::ErrorSuccess) error = win::GetLastError();
    errno = NameCannotExist(error) ? ENOENT : EACCES;
    return -1;
  }
  Handles[fd] = handle;
  IsPipe[fd] = -1;
  return fd;
}

ssize_t ReadCall(int fd, void* buffer, size_t size) {
  const HANDLE handle = HandleOf(fd);
  DWORD got = 0;
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (handle == nullptr || handle == win::InvalidHandle) {
    errno = EBADF;
    return -1;
  }
  // On a pipe a read of no bytes that succeeds is a writer's empty write,
  // however many come, not the end, while the pipe is still connected: the
  // end comes as an error, and each such read waited for its write. A POSIX
  // FIFO under Wine says its end only by such reads, and answers no peek.
  if (IsPipe[fd] < 0) IsPipe[fd] = win::GetFileType(handle) == win::TypePipe ? 1 : 0;
  const bool pipe = IsPipe[fd] == 1;
  for (;;) {
    if (!win::ReadFile(handle, buffer, want, &got, nullptr)) break;
    if (got > 0 || !pipe || want == 0) return static_cast<ssize_t>(got);
    DWORD waiting = 0;
    if (!win::PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr)) return 0;
  }
  // The writer of a pipe has gone, or a named pipe's server has disconnected
  // after flushing: that is the pipe's end, not a failure.
  const DWORD error = win::GetLastError();
  if (error == win::ErrorBrokenPipe || error == win::ErrorHandleEof ||
      error == win::ErrorPipeNotConnected) {
    return 0;
  }
  errno = EIO;
  return -1;
}

ssize_t WriteCall(int fd, const void* buffer, size_t size) {
  const HANDLE handle = HandleOf(fd);
  DWORD done = 0;
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (handle == nullptr || handle == win::InvalidHandle ||
      !win::WriteFile(handle, buffer, want, &done, nullptr)) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(done);
}

int CloseCall(int fd) {
  const HANDLE handle = HandleOf(fd);
  // A standard handle closes as any other: an interactor's standard output
  // must end, so that a submission reading to its input's end sees it. The
  // console is never closed, so that the verdict line can still be written.
  if (fd == ConsoleFd || handle == nullptr) {
    errno = EBADF;
    return -1;
  }
  Handles[fd] = nullptr;
  // A judge may give two standard handles one handle (output and error to
  // one pipe): then it stays open for the other.
  for (int other = 0; other <= 2; ++other) {
    if (Handles[other] == handle) return 0;
  }
  return win::CloseHandle(handle) ? 0 : (errno = EIO, -1);
}

int IsConsoleCall(int fd) {
  DWORD mode = 0;
  const HANDLE handle = HandleOf(fd);
  return handle != nullptr && win::GetConsoleMode(handle, &mode) ? 1 : 0;
}

int SleepCall(const timespec* duration, timespec* left) {
  win::Sleep(static_cast<DWORD>(duration->tv_sec * 1000 + duration->tv_nsec / 1000000));
  if (left != nullptr) *left = timespec{};
  return 0;
}

bool GetAttributeCall(unsigned short* attribute) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  const HANDLE handle = HandleOf(ConsoleFd);
  if (handle == nullptr || !win::GetConsoleScreenBufferInfo(handle, &info)) return false;
  *attribute = info.wAttributes;
  return true;
}

bool SetAttributeCall(unsigned short attribute) {
  return win::SetConsoleTextAttribute(HandleOf(ConsoleFd), attribute) != 0;
}

bool WriteTextCall(const wchar_t* text, size_t size) {
  DWORD done = 0;
  return win::WriteConsoleW(HandleOf(ConsoleFd), text, static_cast<DWORD>(size), &done, nullptr) !=
         0;
}

bool BeepCall(unsigned hertz, unsigned milliseconds) { return win::Beep(hertz, milliseconds) != 0; }

// --- The command line.

int ArgCount = 0;
// The arguments after the program's name as UTF-8, each terminated.
char ArgText[4 * MaxWide + MaxWide];
const char* ArgPointers[MaxWide / 2 + 2];
// The program's name as called, as UTF-8.
char ProgramText[4 * 260 + 1];

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Splits the command line by the C runtime's rules, which are what a C
// program on the judge sees, since Windows judges quote paths that hold
// blanks: 2n backslashes and a quote give n backslashes and toggle quoting,
// 2n+1 give n and a literal quote, backslashes before anything else are
// literal, and "" inside quotes is a literal quote that keeps the quoting.
void SplitCommandLine(const wchar_t* line) {
  static wchar_t arg[MaxWide + 1];
  size_t at = 0;
  ArgCount = 0;
  const wchar_t* p = line;
  // The program's name as the C runtime takes it: quotes toggle and are
  // dropped, and a blank outside them ends it, so "prog"in is one word.
  static wchar_t name[261];
  size_t nameLength = 0;
  for (bool quoted = false; *p != L'\0' && (quoted || !IsBlank(*p)); ++p) {
    if (*p == L'"') {
      quoted = !quoted;
    } else if (nameLength < 260) {
      name[nameLength++] = *p;
    }
  }
  const size_t nameBytes = WideToUtf8(name, nameLength, ProgramText, sizeof ProgramText - 1);
  ProgramText[nameBytes] = '\0';
  for (;;) {
    while (IsBlank(*p)) ++p;
    if (*p == L'\0') break;
    size_t length = 0;
    bool quoted = false;
    while (*p != L'\0' && (quoted || !IsBlank(*p))) {
      if (*p == L'\\') {
        size_t slashes = 0;
        while (*p == L'\\') {
          ++slashes;
          ++p;
        }
        if (*p == L'"') {
          for (size_t k = 0; k < slashes / 2 && length < MaxWide; ++k) arg[length++] = L'\\';
          if (slashes % 2 == 1) {
            if (length < MaxWide) arg[length++] = L'"';
            ++p;
          }
        } else {
          for (size_t k = 0; k < slashes && length < MaxWide; ++k) arg[length++] = L'\\';
        }
      } else if (*p == L'"') {
        if (quoted && p[1] == L'"') {
          if (length < MaxWide) arg[length++] = L'"';
          p += 2;
        } else {
          quoted = !quoted;
          ++p;
        }
      } else {
        if (length < MaxWide) arg[length++] = *p;
        ++p;
      }
    }
    const size_t room = sizeof ArgText - at;
    if (room < 1 || static_cast<size_t>(ArgCount) + 1 >= sizeof ArgPointers / sizeof *ArgPointers) {
      break;
    }
    const size_t n = WideToUtf8(arg, length, ArgText + at, room - 1);
    ArgText[at + n] = '\0';
    ArgPointers[++ArgCount] = ArgText + at;
    at += n + 1;
  }
}

// --- The console.

bool ConsoleIsTerminal = false;
unsigned short StartAttribute = 0x07;
int CurrentColour = DefaultColour;
bool ToneIsSounding = false;
int ToneHertz = 0;
ExitHandler OnExit = nullptr;

}  // namespace

void WriteConsoleOut(const char* data, size_t size) {
  if (!ConsoleIsTerminal) {
    (void)WriteAll(ConsoleFd, data, size);
    return;
  }
  // A console takes text in UTF-16 through the console API; the bytes
  // would go through its code page otherwise.
  static wchar_t wide[ConsoleBufferSize + 2];
  while (size > 0) {
    size_t chunk = size < ConsoleBufferSize ? size : ConsoleBufferSize;
    // A chunk ends before a continuation byte, never inside a character.
    while (chunk < size && chunk > 1 && (static_cast<unsigned char>(data[chunk]) & 0xC0) == 0x80) {
      --chunk;
    }
    const size_t n = Utf8ToWide(reinterpret_cast<const unsigned char*>(data), chunk, wide,
                                sizeof wide / sizeof *wide);
    (void)Console.WriteText(wide, n);
    data += chunk;
    size -= chunk;
  }
}

namespace {

// Colour 7 is the attribute found at start, the user's own normal text;
// any other keeps its background and sets the foreground.
unsigned short AttributeOf(int colour) {
  if (colour == DefaultColour) return StartAttribute;
  return static_cast<unsigned short>((StartAttribute & ~0x0F) | colour);
}

}  // namespace

const SysCalls RealSysCalls = {OpenCall, ReadCall, WriteCall, CloseCall, IsConsoleCall, SleepCall};
SysCalls Sys = RealSysCalls;
const ConsoleCalls RealConsoleCalls = {GetAttributeCall, SetAttributeCall, WriteTextCall, BeepCall};
ConsoleCalls Console = RealConsoleCalls;

void Start(int argc, char** argv) {
  (void)argc;
  (void)argv;
  const DWORD standard[3] = {win::StandardInputHandle, win::StandardOutputHandle,
                             win::StandardErrorHandle};
  for (int fd = 0; fd < MaxDescriptors; ++fd) {
    Handles[fd] = nullptr;
    IsPipe[fd] = -1;
  }
  for (int fd = 0; fd <= 2; ++fd) {
    const HANDLE handle = win::GetStdHandle(standard[fd]);
    Handles[fd] = handle == win::InvalidHandle ? nullptr : handle;
  }
  // A missing standard handle is the NUL device, as a missing descriptor is
  // /dev/null on POSIX: input reads as empty, output goes nowhere and is
  // written all the same.
  for (int fd = 0; fd <= 2; ++fd) {
    if (Handles[fd] != nullptr) continue;
    const DWORD access = fd == StandardInput ? win::GenericRead : win::GenericWrite;
    Handles[fd] = win::CreateFileW(L"NUL", access, ShareAll, nullptr, win::OpenExisting,
                                   win::AttributeNormal, nullptr);
    if (Handles[fd] == win::InvalidHandle) Handles[fd] = nullptr;
  }
  // Windows hands the command line over whole; argv would have passed it
  // through the ANSI code page.
  SplitCommandLine(win::GetCommandLineW());

  ClearConsole();
  unsigned short attribute = 0;
  ConsoleIsTerminal = Sys.IsTerminal(ConsoleFd) == 1 && Console.GetAttribute(&attribute);
  StartAttribute = ConsoleIsTerminal ? attribute : 0x07;
  CurrentColour = DefaultColour;
  ToneIsSounding = false;
}

int ArgumentCount() { return ArgCount; }

bool ConsoleOnTerminal() { return ConsoleIsTerminal; }

const char* Argument(int n) { return n >= 1 && n <= ArgCount ? ArgPointers[n] : ""; }

const char* TakeLeadingFlag(const char* flag) {
  if (ArgCount < 2 || std::strcmp(ArgPointers[1], flag) != 0) return nullptr;
  const char* const value = ArgPointers[2];
  for (int n = 1; n + 2 <= ArgCount; ++n) ArgPointers[n] = ArgPointers[n + 2];
  ArgCount -= 2;
  return value;
}

const char* ProgramName() {
  const char* name = ProgramText;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
  }
  // The program as a judge names it: "sp-icpc" for sp-icpc.exe.
  static char bare[sizeof ProgramText];
  size_t length = std::strlen(name);
  std::memcpy(bare, name, length + 1);
  if (length > 4 && bare[length - 4] == '.' && (bare[length - 3] | 0x20) == 'e' &&
      (bare[length - 2] | 0x20) == 'x' && (bare[length - 1] | 0x20) == 'e') {
    bare[length - 4] = '\0';
  }
  return bare;
}

void SetColour(int colour) {
  colour &= 15;
  if (!ConsoleIsTerminal || colour == CurrentColour) return;
  // The attribute applies to what is written after it.
  FlushConsole();
  (void)Console.SetAttribute(AttributeOf(colour));
  CurrentColour = colour;
}

void ConsoleLineEnd() {
  // Windows text ends its lines in CR LF, on the console and in a file.
  ConsoleBytes("\r\n", 2);
  FlushConsole();
}

void ToneOn(int hertz) {
  FlushConsole();
  ToneHertz = hertz;
  ToneIsSounding = ConsoleIsTerminal;
}

void ToneOff() { ToneIsSounding = false; }

void Delay(int milliseconds) {
  LARGE_INTEGER frequency, start, now;
  win::QueryPerformanceFrequency(&frequency);
  win::QueryPerformanceCounter(&start);
  // Beep sounds for the wait's length and returns after it, where a tone
  // can sound; where none can it may return at once, so the rest is slept.
  if (ToneIsSounding) {
    (void)Console.Beep(static_cast<unsigned>(ToneHertz), static_cast<unsigned>(milliseconds));
  }
  win::QueryPerformanceCounter(&now);
  const long long elapsed = (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
  if (elapsed < milliseconds) {
    const long long rest = milliseconds - elapsed;
    timespec wait = {static_cast<time_t>(rest / 1000), static_cast<long>(rest % 1000) * 1000000L};
    (void)Sys.Sleep(&wait, &wait);
  }
}

int OpenRead(const char* path) {
  const int fd = Sys.Open(path, win::ReadOnlyFlag, 0);
  if (fd >= 0) return fd;
  return errno == ENOENT || errno == ENAMETOOLONG ? NoSuchFile : CannotOpen;
}

int CreateWrite(const char* path) {
  return Sys.Open(path, win::WriteOnlyFlag | win::CreateFlag | win::TruncateFlag, 0666);
}

int OpenAppend(const char* path) {
  return Sys.Open(path, win::WriteOnlyFlag | win::CreateFlag | win::AppendFlag, 0666);
}

bool OpenTalk(const char* fromPath, const char* toPath, int& readFd, int& writeFd) {
  // No FIFOs here: two files or named pipes, the writing end first.
  writeFd = OpenAppend(toPath);
  readFd = writeFd >= 0 ? OpenRead(fromPath) : -1;
  return writeFd >= 0 && readFd >= 0;
}

void AwaitWriter(int) {}

namespace {

// A talk's helpers. A write to a full pipe waits until the other side reads,
// and no wait takes an anonymous pipe beside another; so in a talk each
// write is made by a thread of the descriptor's own, and while it waits
// another thread reads ahead what the other side writes, and the interactor
// waits for whichever is done first. Each does one task at a time, handed
// over and taken back by the main thread alone.
struct Helper {
  HANDLE Thread;
  HANDLE Go;    // a task is handed over
  HANDLE Done;  // it is done
  int Fd;
  bool Busy;    // handed over, and Done not yet taken
  bool Held;    // a reader's result, not yet all given to Read
  bool Failed;  // the last task failed
  DWORD Size;   // the bytes to write, or those read
  DWORD Taken;  // of those read, given to Read
  unsigned char Buffer[TalkChunk];
};
Helper Writers[MaxDescriptors];
Helper Readers[MaxDescriptors];

DWORD WriteLoop(void* helper) {
  Helper& h = *static_cast<Helper*>(helper);
  for (;;) {
    win::WaitForSingleObject(h.Go, win::Infinite);
    const unsigned char* p = h.Buffer;
    DWORD left = h.Size;
    bool ok = true;
    while (ok && left > 0) {
      const ssize_t done = Sys.Write(h.Fd, p, left);
      ok = done > 0;
      if (ok) {
        p += done;
        left -= static_cast<DWORD>(done);
      }
    }
    h.Failed = !ok;
    win::SetEvent(h.Done);
  }
}

DWORD ReadLoop(void* helper) {
  Helper& h = *static_cast<Helper*>(helper);
  for (;;) {
    win::WaitForSingleObject(h.Go, win::Infinite);
    const ssize_t got = Sys.Read(h.Fd, h.Buffer, sizeof h.Buffer);
    h.Failed = got < 0;
    h.Size = got > 0 ? static_cast<DWORD>(got) : 0;
    win::SetEvent(h.Done);
  }
}

// The descriptor's helper, its thread started at the first need; null when
// the descriptor has none or the thread cannot start, where the task is done
// in place as it always was.
Helper* HelperOf(Helper (&helpers)[MaxDescriptors], int fd, LPTHREAD_START_ROUTINE loop) {
  if (HandleOf(fd) == nullptr) return nullptr;
  Helper& h = helpers[fd];
  if (h.Thread != nullptr) return &h;
  h.Fd = fd;
  h.Go = win::CreateEventW(nullptr, 0, 0, nullptr);
  h.Done = win::CreateEventW(nullptr, 0, 0, nullptr);
  if (h.Go == nullptr || h.Done == nullptr) return nullptr;
  h.Thread = win::CreateThread(nullptr, 64 * 1024, loop, &h, win::StackSizeIsReservation, nullptr);
  return h.Thread != nullptr ? &h : nullptr;
}

// Takes back a writer's task, waiting for it.
void AwaitWritten(Helper& w) {
  if (!w.Busy) return;
  win::WaitForSingleObject(w.Done, win::Infinite);
  w.Busy = false;
}

void TakeRead(Helper& r) {
  r.Busy = false;
  r.Held = true;
  r.Taken = 0;
}

}  // namespace

int AwaitTalk(int writeFd, int readFd) {
  if (writeFd < 0 || writeFd >= MaxDescriptors || !Writers[writeFd].Busy) return TalkWritable;
  Helper& w = Writers[writeFd];
  Helper* r = readFd >= 0 ? HelperOf(Readers, readFd, ReadLoop) : nullptr;
  if (r != nullptr && r->Held) return TalkReadable;
  if (r != nullptr && !r->Busy) {
    r->Busy = true;
    win::SetEvent(r->Go);
  }
  const HANDLE events[2] = {w.Done, r != nullptr ? r->Done : nullptr};
  const DWORD which = win::WaitForMultipleObjects(r != nullptr ? 2 : 1, events, 0, win::Infinite);
  if (which == win::WaitObject0 + 1) {
    TakeRead(*r);
    return TalkReadable;
  }
  // The write is done, or the wait failed: then the write is waited for.
  if (which == win::WaitObject0) {
    w.Busy = false;
  } else {
    AwaitWritten(w);
  }
  return TalkWritable;
}

ssize_t WriteSome(int fd, const void* data, size_t size) {
  Helper* w = HelperOf(Writers, fd, WriteLoop);
  if (w == nullptr) return WriteAll(fd, data, size) ? static_cast<ssize_t>(size) : -1;
  AwaitWritten(*w);
  if (w->Failed) return -1;
  const size_t n = size < sizeof w->Buffer ? size : sizeof w->Buffer;
  std::memcpy(w->Buffer, data, n);
  w->Size = static_cast<DWORD>(n);
  w->Busy = true;
  win::SetEvent(w->Go);
  return static_cast<ssize_t>(n);
}

bool TalkWriting(int fd) { return fd >= 0 && fd < MaxDescriptors && Writers[fd].Busy; }

size_t PathText(const char* path, size_t size, unsigned char* out, size_t room) {
  // Through UTF-16, so that a character outside the BMP is one, and one
  // that the code page lacks keeps the whole name in UTF-8.
  static wchar_t wide[MaxWide];
  if (size > MaxWide / 2) size = MaxWide / 2;
  const size_t units =
      Utf8ToWide(reinterpret_cast<const unsigned char*>(path), size, wide, MaxWide);
  size_t n = 0;
  for (size_t i = 0; i < units; ++i) {
    const unsigned point = static_cast<unsigned>(wide[i]);
    const unsigned char b = point < 0x80 ? static_cast<unsigned char>(point) : Cp866ByteOf(point);
    if (b == 0) {
      n = size < room ? size : room;
      std::memcpy(out, path, n);
      return n;
    }
    if (n < room) out[n++] = b;
  }
  return n;
}

bool RemoveFile(const char* path) {
  if (!ToWidePath(path)) return false;
  if (win::DeleteFileW(WidePath)) return true;
  return NameCannotExist(win::GetLastError());
}

int CreateScratch() {
  const int fd = FreeDescriptor();
  wchar_t folder[win::MaxPath + 1];
  wchar_t name[win::MaxPath + 1];
  const DWORD length = win::GetTempPathW(win::MaxPath + 1, folder);
  if (fd < 0 || length == 0 || length > win::MaxPath ||
      win::GetTempFileNameW(folder, L"chk", 0, name) == 0) {
    return -1;
  }
  // Opened again over the empty file that naming it made, to be removed
  // when its last handle closes, the process's end included.
  const HANDLE handle = win::CreateFileW(name, win::GenericRead | win::GenericWrite,
                                         win::ShareDelete, nullptr, win::CreateAlways,
                                         win::AttributeTemporary | win::FlagDeleteOnClose, nullptr);
  if (handle == win::InvalidHandle) {
    win::DeleteFileW(name);
    return -1;
  }
  Handles[fd] = handle;
  IsPipe[fd] = 0;
  return fd;
}

namespace {

OVERLAPPED At(unsigned long long offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

}  // namespace

ssize_t ReadAt(int fd, unsigned long long offset, unsigned char* buffer, size_t size) {
  const HANDLE handle = HandleOf(fd);
  OVERLAPPED at = At(offset);
  DWORD got = 0;
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (handle == nullptr) return -1;
  if (!win::ReadFile(handle, buffer, want, &got, &at)) {
    return win::GetLastError() == win::ErrorHandleEof ? 0 : -1;
  }
  return static_cast<ssize_t>(got);
}

bool WriteAt(int fd, unsigned long long offset, const unsigned char* data, size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (handle == nullptr) return false;
  while (size > 0) {
    OVERLAPPED at = At(offset);
    DWORD done = 0;
    const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!win::WriteFile(handle, data, want, &done, &at) || done == 0) return false;
    data += done;
    offset += done;
    size -= done;
  }
  return true;
}

ssize_t Read(int fd, unsigned char* buffer, size_t size) {
  // What a talk's reader took ahead comes first, in its order.
  if (fd >= 0 && fd < MaxDescriptors && (Readers[fd].Busy || Readers[fd].Held)) {
    Helper& r = Readers[fd];
    if (r.Busy) {
      win::WaitForSingleObject(r.Done, win::Infinite);
      TakeRead(r);
    }
    if (r.Failed) {
      r.Held = false;
      return -1;
    }
    const size_t left = r.Size - r.Taken;
    const size_t n = size < left ? size : left;
    std::memcpy(buffer, r.Buffer + r.Taken, n);
    r.Taken += static_cast<DWORD>(n);
    if (r.Taken == r.Size) r.Held = false;
    return static_cast<ssize_t>(n);
  }
  const ssize_t got = Sys.Read(fd, buffer, size);
  return got < 0 ? -1 : got;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = Sys.Write(fd, p, size);
    // A write that takes nothing would loop for ever; treat it as a failure.
    if (done <= 0) return false;
    p += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

bool Close(int fd) {
  // A helper still at its task holds the handle, and closing it under a
  // waiting read or write may wait as long: it is left to the exit, which
  // comes with the verdict.
  if (fd >= 0 && fd < MaxDescriptors && (Writers[fd].Busy || Readers[fd].Busy)) return true;
  return Sys.Close(fd) == 0;
}

void SetExitHandler(ExitHandler handler) { OnExit = handler; }

void Exit(int code) {
  // The console is left with the attribute it had at start.
  SetColour(DefaultColour);
  FlushConsole();
  if (OnExit != nullptr) OnExit(code);
  win::ExitProcess(static_cast<UINT>(code));
  // ExitProcess does not return, which a pointer to it cannot say.
  __builtin_unreachable();
}

}  // namespace platform

}  // namespace checklib
