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
  while (sys::AwaitAnyChild(nullptr) > 0 || errno == EINTR) {
  }
}

void EndNow(int code) { sys::ExitNow(code); }

bool PrepareRuns() {
  ChildEnded = sys::SignalSetOf(sys::ChildEnded);
  return sys::MaskSignals(sys::Block, &ChildEnded, nullptr) == 0;
}

int OpenForRun(const char* path, bool write) {
  return write ? sys::Open(path, sys::WriteOnly | sys::Create | sys::Truncate | sys::CloseOnRun,
                           0666u)
               : sys::Open(path, sys::ReadOnly | sys::CloseOnRun);
}

int StartRun(int in, int out, int err) {
  const int run = sys::Fork();
  if (run != 0) {
    for (const int fd : {in, out, err}) sys::Close(fd);
    // Also here, so that the group exists before the parent may kill it.
    if (run > 0) (void)sys::SetGroup(run, run);
    return run < 0 ? -1 : run;
  }
  (void)sys::SetGroup(0, 0);
  sys::MaskSignals(sys::Unblock, &ChildEnded, nullptr);
  sys::Signal(sys::BrokenPipe, sys::Default());
  if (sys::Duplicate(in, 0) < 0 || sys::Duplicate(out, 1) < 0 || sys::Duplicate(err, 2) < 0)
    sys::ExitNow(125);
  for (const int fd : {in, out, err}) {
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
        got = sys::AwaitChildUse(run, &status, 0, &use);
      } while (got < 0 && errno == EINTR);
      break;
    }
    timespec wait{};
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
  end.CpuSeconds = static_cast<double>(use.UserSeconds + use.SystemSeconds) +
                   static_cast<double>(use.UserMicroseconds + use.SystemMicroseconds) * 1e-6;
  end.PeakKibibytes = use.PeakKibibytes;
  return end;
}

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
