/*
 * Starts child processes over POSIX calls, limits their time and exchanges bytes with them through
 * pipes. PrepareRuns has to come before the first AwaitRun, since it fills and blocks the signal
 * set that AwaitRun waits on and that StartRun unblocks again in the child. StartRun forks a run
 * into its own process group, StartShell builds on it to execute a command, and AwaitRun collects
 * the result and kills what remains of the group. For a dialogue, OpenRunPipes makes the
 * descriptors, AwaitTalk or AwaitTalks tells which are ready, and TalkRead and TalkWrite move the
 * bytes. The folder functions at the end stand apart from this.
 */
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/posix_calls.h"
#include "platform/runs.h"

namespace checklib {

namespace platform {

namespace {

namespace sys = system;

sys::SignalSet ChildEnded;

// Seconds on the steady clock, so that setting the system's time cannot move a deadline.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int StartHelper(int& toHelper, int& fromHelper) {
  int requests[2], replies[2];
  if (sys::Pipe(requests) != 0) return -1;
  if (sys::Pipe(replies) != 0) {
    sys::Close(requests[0]);
    sys::Close(requests[1]);
    return -1;
  }
  const int helper = sys::Fork();
  if (helper < 0) {
    for (const int fd : {requests[0], requests[1], replies[0], replies[1]}) sys::Close(fd);
    return -1;
  }
  if (helper == 0) {
    // Each side closes the ends it does not use. A helper that kept the writing end of its own
    // requests would never read their end.
    sys::Close(requests[1]);
    sys::Close(replies[0]);
    toHelper = requests[0];
    fromHelper = replies[1];
    return 0;
  }
  sys::Close(requests[0]);
  sys::Close(replies[1]);
  toHelper = requests[1];
  fromHelper = replies[0];
  sys::Signal(sys::BrokenPipe, sys::Ignore());
  return 1;
}

void AwaitHelpers() {
  // The wait blocks and takes any child, not helpers alone. It ends on the error that no child is
  // left, while an interrupted wait is tried again.
  while (sys::AwaitAnyChild(nullptr) > 0 || errno == EINTR) {
  }
}

void EndNow(int code) { sys::ExitNow(code); }

bool PrepareRuns() {
  ChildEnded = sys::SignalSetOf(sys::ChildEnded);
  // A blocked signal stays pending, so a child that ends between AwaitRun's check and its wait
  // still wakes that wait.
  return sys::MaskSignals(sys::Block, &ChildEnded, nullptr) == 0;
}

int OpenForRun(const char* path, bool write) {
  return write ? sys::Open(path, sys::WriteOnly | sys::Create | sys::Truncate | sys::CloseOnRun,
                           0666u)
               : sys::Open(path, sys::ReadOnly | sys::CloseOnRun);
}

int StartRun(int in, int out, int err) {
  // Taken before the fork, so that the child can tell by a changed parent id that its starter
  // ended before the end signal was set up.
  const int starter = sys::ProcessId();
  const int run = sys::Fork();
  if (run != 0) {
    // Closed even when the fork failed, so the caller must not use or close them after this call.
    for (const int fd : {in, out, err}) sys::Close(fd);
    // Also here, so that the group exists before the parent may kill it.
    if (run > 0) (void)sys::SetGroup(run, run);
    return run < 0 ? -1 : run;
  }
  (void)sys::SetGroup(0, 0);
  // A run in a group of its own outlives a self-test stopped by a signal
  // (^C reaches the terminal's group alone): it goes when its starter goes,
  // and at once when that has gone already.
  (void)sys::ProcessControl(sys::SetParentEndSignal, sys::KillSignal, 0, 0, 0);
  if (sys::ParentId() != starter) sys::ExitNow(125);
  // The signal mask and ignored signals pass through fork and exec, so both are put back here
  // before a command can inherit them.
  sys::MaskSignals(sys::Unblock, &ChildEnded, nullptr);
  sys::Signal(sys::BrokenPipe, sys::Default());
  if (sys::Duplicate(in, 0) < 0 || sys::Duplicate(out, 1) < 0 || sys::Duplicate(err, 2) < 0)
    sys::ExitNow(125);
  for (const int fd : {in, out, err}) {
    // A descriptor numbered 0 to 2 is now a standard one and has to stay open.
    if (fd > 2) sys::Close(fd);
  }
  return 0;
}

RunEnd AwaitRun(int run, double seconds) {
  RunEnd end{false, false, false, 0, 0, 0};
  const double deadline = Now() + seconds;
  int status = 0, got = 0;
  sys::ResourceUse use{};
  while ((got = sys::AwaitChildUse(run, &status, sys::NoHang, &use)) == 0 ||
         (got < 0 && errno == EINTR)) {
    const double left = deadline - Now();
    if (left <= 0) {
      end.TimedOut = true;
      sys::Kill(-run, sys::KillSignal);
      sys::Kill(run, sys::KillSignal);
      do {
        // Without NoHang this blocks until the killed run is reaped, so a timed-out run normally
        // also has Ended set, with its status and use filled in.
        got = sys::AwaitChildUse(run, &status, 0, &use);
      } while (got < 0 && errno == EINTR);
      break;
    }
    timespec wait{};
    // Splits the time left into whole seconds and nanoseconds: 2.25 gives 2 and 250000000. The
    // wait may end early for another child's signal; the loop then checks this run again and
    // computes the rest anew.
    wait.tv_sec = static_cast<std::time_t>(left);
    wait.tv_nsec = static_cast<long>((left - static_cast<double>(wait.tv_sec)) * 1e9);
    (void)sys::AwaitSignal(&ChildEnded, nullptr, &wait);
  }
  // Whatever the run left in its group goes with it: the group keeps its id
  // while any of it lives, so no other process can hold that id yet.
  sys::Kill(-run, sys::KillSignal);
  if (got != run) return end;
  end.Ended = true;
  end.Signalled = sys::EndedBySignal(status);
  end.Code = end.Signalled ? sys::EndSignal(status) : sys::ExitCode(status);
  // Whole seconds and microseconds are summed apart: 1 s 250000 us of user time and 0 s 500000 us
  // of system time give 1.75.
  end.CpuSeconds = static_cast<double>(use.UserSeconds + use.SystemSeconds) +
                   static_cast<double>(use.UserMicroseconds + use.SystemMicroseconds) * 1e-6;
  end.PeakKibibytes = use.PeakKibibytes;
  return end;
}

bool OpenRunPipes(int& runIn, int& runOut, int& toRun, int& fromRun) {
  int in[2], out[2];
  if (sys::Pipe(in) != 0) return false;
  if (sys::Pipe(out) != 0) {
    sys::Close(in[0]);
    sys::Close(in[1]);
    return false;
  }
  runIn = in[0];
  toRun = in[1];
  fromRun = out[0];
  runOut = out[1];
  // Only the caller's ends stop blocking; the run keeps ordinary blocking input and output.
  for (const int fd : {toRun, fromRun}) {
    const int flags = sys::Control(fd, sys::GetStatusFlags);
    (void)sys::Control(fd, sys::SetStatusFlags, flags | sys::NonBlocking);
  }
  return true;
}

namespace {

// Reads errno, so it must directly follow the call whose result it is given.
long long TalkMoved(long long n) {
  if (n >= 0) return n;
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? TalkWaits : TalkGone;
}

}  // namespace

long long TalkRead(int fromRun, void* to, unsigned long size) {
  return TalkMoved(sys::Read(fromRun, to, size));
}

long long TalkWrite(int toRun, const void* from, unsigned long size) {
  const long long n = TalkMoved(sys::Write(toRun, from, size));
  return n == 0 ? TalkWaits : n;
}

int AwaitTalk(int fromRun, int toRun, double seconds) {
  sys::PollFd fds[2] = {{fromRun, sys::CanRead, 0}, {toRun, sys::CanWrite, 0}};
  // Rounded up by adding one, so that a short positive wait does not become a poll that returns at
  // once: 0.0004 gives 1, 0.25 gives 251.
  const int milliseconds = seconds <= 0 ? 0 : static_cast<int>(seconds * 1000) + 1;
  // A failed or interrupted poll also gives 0, so the caller may see 0 before the time has passed.
  if (sys::Poll(fds, 2, milliseconds) <= 0) return 0;
  return (fds[0].Returned != 0 ? 1 : 0) + (fds[1].Returned != 0 ? 2 : 0);
}

unsigned AwaitTalks(const int* fds, unsigned writes, int count, double seconds) {
  sys::PollFd polled[8];
  if (count > 8) count = 8;
  for (int n = 0; n < count; ++n) {
    // With writes 2 (binary 10), descriptor 1 is polled for writing and descriptor 0 for reading;
    // if both are ready the result is 3.
    polled[n] = {fds[n], ((writes >> n) & 1u) != 0 ? sys::CanWrite : sys::CanRead, 0};
  }
  const int milliseconds = seconds <= 0 ? 0 : static_cast<int>(seconds * 1000) + 1;
  if (sys::Poll(polled, static_cast<unsigned long>(count), milliseconds) <= 0) return 0;
  unsigned ready = 0;
  for (int n = 0; n < count; ++n) {
    if (polled[n].Returned != 0) ready |= 1u << n;
  }
  return ready;
}

int StartShell(const char* command, int in, int out, int err) {
  const int run = StartRun(in, out, err);
  // The parent returns here, with the id or -1. Only the child goes on, and it never returns to
  // the caller.
  if (run != 0) return run;
  // What the self-test holds is not the command's: a pipe's end held here
  // would keep the other side from its end.
  for (int fd = 3; fd < 1024; ++fd) sys::Close(fd);
  char shell[] = "/bin/sh", flag[] = "-c";
  char* arguments[] = {shell, flag, const_cast<char*>(command), nullptr};
  (void)sys::RunProgram(shell, arguments);
  // Reached only when the shell could not be executed.
  sys::ExitNow(127);
}

void IgnoreBrokenPipes() { sys::Signal(sys::BrokenPipe, sys::Ignore()); }

// The text may lie in a buffer that the next call overwrites, so use or copy it first.
const char* SignalName(int signal) { return ::strsignal(signal); }

namespace {

// Whether the path opens as what flags ask; the open touches nothing.
bool Opens(const char* path, int flags) {
  const int fd = sys::Open(path, flags | sys::PathOnly | sys::CloseOnRun);
  if (fd < 0) return false;
  sys::Close(fd);
  return true;
}

}  // namespace

bool PathExists(const char* path) { return Opens(path, sys::ReadOnly); }

bool IsFolder(const char* path) { return Opens(path, sys::ReadOnly | sys::Directory); }

// Making fails when the path is taken; IsFolder then accepts a folder already there but not a
// plain file.
bool MakeFolder(const char* path) { return sys::MakeFolder(path, 0777u) == 0 || IsFolder(path); }

bool RemoveFolder(const char* path) { return sys::RemoveFolder(path) == 0; }

bool ListFolder(const char* path, void (*each)(void* context, const char* name), void* context) {
  void* const folder = sys::OpenFolder(path);
  if (folder == nullptr) return false;
  while (const char* name = sys::EntryName(folder)) {
    if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) each(context, name);
  }
  sys::CloseFolder(folder);
  return true;
}

bool MakeTemporaryFolder(char* pattern) { return sys::MakeTemporaryFolder(pattern) != nullptr; }

}  // namespace platform

}  // namespace checklib
