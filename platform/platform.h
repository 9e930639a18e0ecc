// The only code that makes system calls: console, tone, files, arguments, exit.
// Calls return a status and never print or end the process on their own.
#ifndef PLATFORM_PLATFORM_H_
#define PLATFORM_PLATFORM_H_

#include <cstddef>
#include <ctime>

namespace checklib {

namespace platform {

// A count of bytes or -1, as the system's calls return it; the library's own
// name, since the system's headers stay out of a setter's source.
using ssize_t = std::ptrdiff_t;

// The system calls behind files, the console and the tone's wait, swappable so
// tests can inject EINTR, short writes and failures, and fuzzers can run
// whole checks in memory.
struct SysCalls {
  int (*Open)(const char* path, int flags, unsigned mode);
  ssize_t (*Read)(int fd, void* buffer, size_t size);
  ssize_t (*Write)(int fd, const void* buffer, size_t size);
  int (*Close)(int fd);
  int (*IsTerminal)(int fd);
  int (*Sleep)(const timespec* duration, timespec* left);
};
extern SysCalls Sys;
// The real calls, for restoring Sys after a test.
extern const SysCalls RealSysCalls;

#if defined(_WIN32)
// The console API behind a console on standard error, swappable so that a
// test can watch what no pipe shows: the attribute changes and the tone.
struct ConsoleCalls {
  // The screen buffer's attribute; false when standard error is no console.
  bool (*GetAttribute)(unsigned short* attribute);
  bool (*SetAttribute)(unsigned short attribute);
  bool (*WriteText)(const wchar_t* text, size_t size);
  bool (*Beep)(unsigned hertz, unsigned milliseconds);
};
extern ConsoleCalls Console;
extern const ConsoleCalls RealConsoleCalls;
#endif

// Prepares the process: descriptors 0 to 2 occupied, SIGPIPE ignored, the
// console's terminal state detected, the arguments recorded. On Windows the
// arguments come from the wide command line, split by the Windows rules, as
// UTF-8; argc and argv are not used there.
void Start(int argc, char** argv);

// Arguments after the program's name: Argument(1) to Argument(ArgumentCount()).
int ArgumentCount();
const char* Argument(int n);
// When Argument(1) is flag and a value follows it: the value, and both are
// taken out, the others moving up by two. Null, and nothing taken, else.
const char* TakeLeadingFlag(const char* flag);
// The program's name as it was called, without its folder; empty when the
// system gave none.
const char* ProgramName();

// Console on standard error. Text is code page 866, rendered as UTF-8 with the
// screen glyphs for control bytes. A line goes out whole at its end, before a
// tone and at the exit. Write errors are ignored.
void SetColour(int colour);
void ConsoleText(const unsigned char* text, size_t size);
// Bytes that are already UTF-8, in line with the text around them.
void ConsoleBytes(const char* data, size_t size);
void ConsoleLineEnd();
// True when standard error is a terminal (a console on Windows), where a
// person reads what is written.
bool ConsoleOnTerminal();
// Renders code page 866 bytes as UTF-8 into out (room for 3 bytes per input
// byte); returns the bytes written.
size_t RenderCp866(const unsigned char* text, size_t size, char* out);
// The code page 866 byte from 0x80 up whose glyph is the code point, or 0
// when there is none.
unsigned char Cp866ByteOf(unsigned point);

// A path of size bytes as the system's texts show it, into out: at most
// room bytes, and returns how many. On POSIX, where a name is bytes, its
// bytes; on Windows, where a name is Unicode, code page 866 when every
// character has a form there, else its UTF-8 bytes, whole.
size_t PathText(const char* path, size_t size, unsigned char* out, size_t room);

// Speaker: a tone on a virtual console, a BEL on another terminal, else nothing.
void ToneOn(int hertz);
void ToneOff();
void Delay(int milliseconds);

// The separator that joins a folder and a file name; either '/' or '\\' ends
// a folder on Windows.
#if defined(_WIN32)
inline constexpr char PathSeparator = '\\';
constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }
#else
inline constexpr char PathSeparator = '/';
constexpr bool IsPathSeparator(char c) { return c == '/'; }
#endif

inline constexpr int StandardInput = 0;
inline constexpr int StandardOutput = 1;
inline constexpr int StandardError = 2;

// Files. OpenRead returns a descriptor, NoSuchFile when the file is not
// there (nor the folder it would be in, or its name is one that no file can
// have, too long for instance), or CannotOpen when it is there but
// will not open (no access, held by another program): a file that exists is
// never taken for a missing one. CreateWrite returns a descriptor or -1.
inline constexpr int NoSuchFile = -1;
inline constexpr int CannotOpen = -2;
int OpenRead(const char* path);
int CreateWrite(const char* path);
// Opens a file for writing at its end, creating it when missing; a
// descriptor or -1.
int OpenAppend(const char* path);
// Opens the two FIFOs of a talk with another process, from it for reading
// and to it for writing, in whichever order that process opens its ends;
// false when either cannot be opened. Until AwaitWriter, the reading end
// may not have its writer yet, and would read as ended.
bool OpenTalk(const char* fromPath, const char* toPath, int& readFd, int& writeFd);
// Waits until the FIFO read by readFd has data, or its writer has come and
// gone: meant once, before the first read.
void AwaitWriter(int readFd);
// For a talk with another process: waits until writeFd takes a write of
// TalkChunk bytes without blocking, or readFd (when not -1) has data or its
// end. Returns TalkWritable, TalkReadable or both.
inline constexpr size_t TalkChunk = 4096;
inline constexpr int TalkWritable = 1;
inline constexpr int TalkReadable = 2;
int AwaitTalk(int writeFd, int readFd);
// One write of up to size bytes: how many were taken, or -1 on failure.
// On Windows the write may still be on its way (TalkWriting) when it
// returns; a failure of it is that of the next WriteSome.
ssize_t WriteSome(int fd, const void* data, size_t size);
// True while bytes that WriteSome took wait for room in the pipe, until an
// AwaitTalk says the end is writable: only on Windows, where a full pipe
// cannot be waited on beside another, so a thread of its own writes them.
bool TalkWriting(int fd);
// A new empty file in the system's folder for temporary files (TMPDIR, else
// /tmp; on Windows, GetTempPath's), already gone from it, so that nothing is
// left behind however the process ends: a descriptor for reading and writing
// with ReadAt and WriteAt, or -1.
int CreateScratch();
// Up to size bytes read at offset (0 past the end), or -1 on failure.
ssize_t ReadAt(int fd, unsigned long long offset, unsigned char* buffer, size_t size);
// Writes all bytes at offset; false on failure (no room on the disk).
bool WriteAt(int fd, unsigned long long offset, const unsigned char* data, size_t size);
// Removes the file; true when it is gone, also when it was never there.
bool RemoveFile(const char* path);
// Bytes read (0 at the end of the file), or -1 on failure; retries EINTR.
ssize_t Read(int fd, unsigned char* buffer, size_t size);
// Writes all bytes, continuing short writes; false on failure.
bool WriteAll(int fd, const void* data, size_t size);
// False when the close reported a failure.
bool Close(int fd);

// Ends the process with the code, leaving a terminal in its default colour.
// A harness may install a handler that is called first and does not return
// (a fuzzer jumps back to its loop).
using ExitHandler = void (*)(int code);
void SetExitHandler(ExitHandler handler);
[[noreturn]] void Exit(int code);

}  // namespace platform

}  // namespace checklib

#endif  // PLATFORM_PLATFORM_H_
