// The system's calls and values that the POSIX platform uses, under names of
// the platform's own. A setter's source includes the library whole, so the
// system's headers would bring read, link, sleep and a thousand more into
// it; under glibc on Linux they are declared here instead, bound by assembly
// name to glibc's own aliases where it exports one (__read for read), so
// that a setter's global named read neither clashes nor takes the call.
// Elsewhere the system's headers stand in.
#ifndef PLATFORM_POSIX_CALLS_H_
#define PLATFORM_POSIX_CALLS_H_

#if !defined(_WIN32)

#include <cstddef>
#include <ctime>

#if defined(__linux__) && defined(__GLIBC__) &&                                              \
    (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__) || \
     defined(__riscv))
#define PLATFORM_OWN_SYSTEM_NAMES_ 1
#else
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#endif
#endif

namespace checklib {

namespace platform {

namespace system {

using SignedSize = std::ptrdiff_t;
using SignalHandler = void (*)(int);
// The descriptor set of a wait: the same layout on every Linux.
struct PollFd {
  int Fd;
  short Events;
  short Returned;
};

#if defined(PLATFORM_OWN_SYSTEM_NAMES_)

// glibc's layouts, the same on the processors above.
struct FolderEntry {
  unsigned long long Inode;
  long long Offset;
  unsigned short Length;
  unsigned char Type;
  char Name[256];
};
struct SignalSet {
  unsigned long Bits[1024 / (8 * sizeof(unsigned long))];
};
// What a child used, as wait4 says it: two timevals, then longs.
struct ResourceUse {
  long UserSeconds, UserMicroseconds, SystemSeconds, SystemMicroseconds;
  long PeakKibibytes;
  long Rest[13];
};
struct SignalAction {
  SignalHandler Handler;
  SignalSet Mask;
  int Flags;
  void (*Restorer)();
};

// Linux's values, the same on the processors above but where noted.
inline constexpr int ReadOnly = 0, WriteOnly = 01, ReadWrite = 02, Create = 0100, Exclusive = 0200,
                     NoTerminal = 0400, Truncate = 01000, Append = 02000, NonBlocking = 04000,
                     CloseOnRun = 02000000;
#if defined(__aarch64__) || defined(__arm__)
inline constexpr int Directory = 040000;
#else
inline constexpr int Directory = 0200000;
#endif
inline constexpr int Unnamed = 020000000 | Directory, PathOnly = 010000000;
inline constexpr int GetDescriptorFlags = 1, GetStatusFlags = 3, SetStatusFlags = 4;
inline constexpr short CanRead = 1, CanWrite = 4;
inline constexpr int BrokenPipe = 13, ChildEnded = 17, KillSignal = 9;
// SIG_IGN and SIG_DFL, made where they are used: a cast is no constant.
inline SignalHandler Ignore() { return reinterpret_cast<SignalHandler>(1); }
inline SignalHandler Default() { return nullptr; }
inline constexpr unsigned long KeyboardType = 0x4B33, SetTone = 0x4B2F;
inline constexpr int NoHang = 1, Block = 0, Unblock = 1;
inline constexpr bool HasUnnamed = true;

int Open(const char* path, int flags, ...) __asm__("__open64");
SignedSize Read(int fd, void* buffer, std::size_t size) __asm__("__read");
SignedSize Write(int fd, const void* data, std::size_t size) __asm__("__write");
int Close(int fd) __asm__("__close");
int Control(int fd, int command, ...) __asm__("__fcntl");
int Poll(PollFd* fds, unsigned long count, int milliseconds) __asm__("__poll");
int Sleep(const timespec* duration, timespec* left) __asm__("__nanosleep");
SignedSize ReadAt(int fd, void* buffer, std::size_t size, long long offset) __asm__("__pread64");
SignedSize WriteAt(int fd, const void* data, std::size_t size,
                   long long offset) __asm__("__pwrite64");
int SetSignalAction(int signal, const SignalAction* action,
                    SignalAction* old) __asm__("__sigaction");
int Pipe(int fds[2]) __asm__("__pipe");
int Duplicate(int fd, int to) __asm__("__dup2");
int Fork() __asm__("__fork");
int AwaitAnyChild(int* status) __asm__("__wait");
int AwaitSignal(const SignalSet* set, void* information,
                const timespec* timeout) __asm__("__sigtimedwait");
int ProcessId() __asm__("__getpid");
int SetGroup(int process, int group) __asm__("__setpgid");
// A terminal's attributes: 0 when the descriptor is a terminal. glibc's
// isatty is this call; asked of it here, since a setter's global named
// isatty, a name of <unistd.h>, would take a call to isatty.
int TerminalAttributes(int fd, void* attributes) __asm__("tcgetattr");
// No alias of these is exported: a setter's global of the same name would
// take their calls. None is called by a check's usual run but tcgetattr.
int DeviceControl(int fd, unsigned long request, ...) __asm__("ioctl");
int Unlink(const char* path) __asm__("unlink");
int MaskSignals(int how, const SignalSet* set, SignalSet* old) __asm__("sigprocmask");
int Kill(int process, int signal) __asm__("kill");
int AwaitChildUse(int child, int* status, int options, ResourceUse* use) __asm__("wait4");
int MakeFolder(const char* path, unsigned mode) __asm__("mkdir");
int RemoveFolder(const char* path) __asm__("rmdir");
void* OpenFolder(const char* path) __asm__("opendir");
FolderEntry* NextEntry(void* folder) __asm__("readdir64");
int CloseFolder(void* folder) __asm__("closedir");
char* MakeTemporaryFolder(char* pattern) __asm__("mkdtemp");
int RunProgram(const char* path, char* const* arguments) __asm__("execv");
int ProcessControl(int option, unsigned long value, unsigned long, unsigned long,
                   unsigned long) __asm__("prctl");
int ParentId() __asm__("getppid");
inline constexpr int SetParentEndSignal = 1;  // PR_SET_PDEATHSIG
[[noreturn]] void ExitNow(int code) __asm__("_exit");

inline int IsTerminal(int fd) {
  // Room for any libc's struct termios (60 bytes under glibc).
  alignas(16) unsigned char attributes[256];
  return TerminalAttributes(fd, attributes) == 0 ? 1 : 0;
}
// The signal's handler, nothing masked, no flags.
inline SignalHandler Signal(int signal, SignalHandler handler) {
  SignalAction action{};
  action.Handler = handler;
  return SetSignalAction(signal, &action, nullptr) == 0 ? handler : nullptr;
}
inline const char* EntryName(void* folder) {
  const FolderEntry* entry = NextEntry(folder);
  return entry != nullptr ? entry->Name : nullptr;
}
// A set of signals with one in it.
inline SignalSet SignalSetOf(int signal) {
  SignalSet set{};
  const unsigned bit = static_cast<unsigned>(signal - 1), width = 8 * sizeof(unsigned long);
  set.Bits[bit / width] |= 1UL << (bit % width);
  return set;
}
// How a waited-for child ended, from its status word.
constexpr bool EndedBySignal(int status) { return (status & 0x7f) != 0 && (status & 0x7f) != 0x7f; }
constexpr int EndSignal(int status) { return status & 0x7f; }
constexpr int ExitCode(int status) { return (status >> 8) & 0xff; }
#else

inline constexpr int ReadOnly = O_RDONLY, WriteOnly = O_WRONLY, ReadWrite = O_RDWR,
                     Create = O_CREAT, Exclusive = O_EXCL, NoTerminal = O_NOCTTY,
                     Truncate = O_TRUNC, Append = O_APPEND, NonBlocking = O_NONBLOCK,
                     CloseOnRun = O_CLOEXEC, Directory = O_DIRECTORY;
#if defined(O_TMPFILE)
inline constexpr int Unnamed = O_TMPFILE;
inline constexpr bool HasUnnamed = true;
#else
inline constexpr int Unnamed = 0;
inline constexpr bool HasUnnamed = false;
#endif
inline constexpr int GetDescriptorFlags = F_GETFD, GetStatusFlags = F_GETFL,
                     SetStatusFlags = F_SETFL;
inline constexpr short CanRead = POLLIN, CanWrite = POLLOUT;
inline constexpr int BrokenPipe = SIGPIPE, ChildEnded = SIGCHLD, KillSignal = SIGKILL;
inline SignalHandler Ignore() { return SIG_IGN; }
inline SignalHandler Default() { return SIG_DFL; }
inline constexpr int NoHang = WNOHANG, Block = SIG_BLOCK, Unblock = SIG_UNBLOCK;
#if defined(O_PATH)
inline constexpr int PathOnly = O_PATH;
#else
inline constexpr int PathOnly = 0;
#endif
#if defined(__linux__)
inline constexpr unsigned long KeyboardType = KDGKBTYPE, SetTone = KIOCSOUND;
#else
inline constexpr unsigned long KeyboardType = 0, SetTone = 0;
#endif
struct SignalSet {
  sigset_t Set;
};

inline int Open(const char* path, int flags, unsigned mode = 0) {
  return ::open(path, flags, static_cast<mode_t>(mode));
}
inline SignedSize Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
inline SignedSize Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
inline int Close(int fd) { return ::close(fd); }
inline int Control(int fd, int command, int value = 0) { return ::fcntl(fd, command, value); }
inline int Poll(PollFd* fds, unsigned long count, int milliseconds) {
  static_assert(sizeof(PollFd) == sizeof(pollfd), "a wait's descriptor set");
  return ::poll(reinterpret_cast<pollfd*>(fds), static_cast<nfds_t>(count), milliseconds);
}
inline int Sleep(const timespec* duration, timespec* left) { return ::nanosleep(duration, left); }
inline SignedSize ReadAt(int fd, void* buffer, std::size_t size, long long offset) {
  return ::pread(fd, buffer, size, static_cast<off_t>(offset));
}
inline SignedSize WriteAt(int fd, const void* data, std::size_t size, long long offset) {
  return ::pwrite(fd, data, size, static_cast<off_t>(offset));
}
inline SignalHandler Signal(int signal, SignalHandler handler) { return ::signal(signal, handler); }
inline int Pipe(int fds[2]) { return ::pipe(fds); }
inline int Duplicate(int fd, int to) { return ::dup2(fd, to); }
inline int Fork() { return static_cast<int>(::fork()); }
inline int AwaitAnyChild(int* status) { return static_cast<int>(::wait(status)); }
struct ResourceUse {
  long UserSeconds, UserMicroseconds, SystemSeconds, SystemMicroseconds;
  long PeakKibibytes;
};
inline int AwaitChildUse(int child, int* status, int options, ResourceUse* use) {
  rusage got{};
  const int ended = static_cast<int>(::wait4(child, status, options, &got));
  use->UserSeconds = static_cast<long>(got.ru_utime.tv_sec);
  use->UserMicroseconds = static_cast<long>(got.ru_utime.tv_usec);
  use->SystemSeconds = static_cast<long>(got.ru_stime.tv_sec);
  use->SystemMicroseconds = static_cast<long>(got.ru_stime.tv_usec);
  use->PeakKibibytes = got.ru_maxrss;
  return ended;
}
inline int AwaitSignal(const SignalSet* set, void*, const timespec* timeout) {
  return ::sigtimedwait(&set->Set, nullptr, timeout);
}
inline int MaskSignals(int how, const SignalSet* set, SignalSet* old) {
  return ::sigprocmask(how, &set->Set, old != nullptr ? &old->Set : nullptr);
}
inline int ProcessId() { return static_cast<int>(::getpid()); }
inline int SetGroup(int process, int group) { return ::setpgid(process, group); }
inline int IsTerminal(int fd) { return ::isatty(fd); }
#if defined(__linux__)
template <typename Value>
inline int DeviceControl(int fd, unsigned long request, Value value) {
  return ::ioctl(fd, request, value);
}
#else
template <typename Value>
inline int DeviceControl(int, unsigned long, Value) {
  return -1;
}
#endif
inline int Unlink(const char* path) { return ::unlink(path); }
inline int Kill(int process, int signal) { return ::kill(process, signal); }
inline int MakeFolder(const char* path, unsigned mode) {
  return ::mkdir(path, static_cast<mode_t>(mode));
}
inline int RemoveFolder(const char* path) { return ::rmdir(path); }
inline void* OpenFolder(const char* path) { return ::opendir(path); }
// Only the name is read of an entry here.
inline const char* EntryName(void* folder) {
  const dirent* entry = ::readdir(static_cast<DIR*>(folder));
  return entry != nullptr ? entry->d_name : nullptr;
}
inline int CloseFolder(void* folder) { return ::closedir(static_cast<DIR*>(folder)); }
inline char* MakeTemporaryFolder(char* pattern) { return ::mkdtemp(pattern); }
inline int RunProgram(const char* path, char* const* arguments) { return ::execv(path, arguments); }
#if defined(__linux__)
inline int ProcessControl(int option, unsigned long value, unsigned long, unsigned long,
                          unsigned long) {
  return ::prctl(option, value, 0UL, 0UL, 0UL);
}
inline constexpr int SetParentEndSignal = PR_SET_PDEATHSIG;
#else
// Elsewhere a run outlives a self-test that is killed.
inline int ProcessControl(int, unsigned long, unsigned long, unsigned long, unsigned long) {
  return -1;
}
inline constexpr int SetParentEndSignal = 0;
#endif
inline int ParentId() { return static_cast<int>(::getppid()); }
[[noreturn]] inline void ExitNow(int code) { ::_exit(code); }
inline SignalSet SignalSetOf(int signal) {
  SignalSet set;
  ::sigemptyset(&set.Set);
  ::sigaddset(&set.Set, signal);
  return set;
}
constexpr bool EndedBySignal(int status) { return WIFSIGNALED(status); }
constexpr int EndSignal(int status) { return WTERMSIG(status); }
constexpr int ExitCode(int status) { return WEXITSTATUS(status); }

#endif

}  // namespace system

}  // namespace platform

}  // namespace checklib

#endif

#undef PLATFORM_OWN_SYSTEM_NAMES_

#endif  // PLATFORM_POSIX_CALLS_H_
