#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/runs.h"

namespace checklib {

namespace platform {

namespace {

sigset_t ChildEnded;

double Now() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// True once the child has ended, still unreaped, so that its group's id
// cannot yet be another's.
bool Ended(int run) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(run), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == run;
}

}  // namespace

int StartHelper(int& toHelper, int& fromHelper) {
  int requests[2], replies[2];
  if (::pipe(requests) != 0) return -1;
  if (::pipe(replies) != 0) {
    ::close(requests[0]);
    ::close(requests[1]);
    return -1;
  }
  const pid_t helper = ::fork();
  if (helper < 0) {
    for (const int fd : {requests[0], requests[1], replies[0], replies[1]}) ::close(fd);
    return -1;
  }
  if (helper == 0) {
    ::close(requests[1]);
    ::close(replies[0]);
    toHelper = requests[0];
    fromHelper = replies[1];
    return 0;
  }
  ::close(requests[0]);
  ::close(replies[1]);
  toHelper = requests[1];
  fromHelper = replies[0];
  ::signal(SIGPIPE, SIG_IGN);
  return 1;
}

void AwaitHelpers() {
  while (::wait(nullptr) > 0 || errno == EINTR) {
  }
}

void EndNow(int code) { ::_exit(code); }

bool PrepareRuns() {
  ::sigemptyset(&ChildEnded);
  ::sigaddset(&ChildEnded, SIGCHLD);
  return ::sigprocmask(SIG_BLOCK, &ChildEnded, nullptr) == 0;
}

int OpenForRun(const char* path, bool write) {
  return write ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)
               : ::open(path, O_RDONLY | O_CLOEXEC);
}

int StartRun(int in, int out, int err) {
  const pid_t run = ::fork();
  if (run != 0) {
    for (const int fd : {in, out, err}) ::close(fd);
    // Also here, so that the group exists before the parent may kill it.
    if (run > 0) (void)::setpgid(run, run);
    return run < 0 ? -1 : static_cast<int>(run);
  }
  (void)::setpgid(0, 0);
  ::sigprocmask(SIG_UNBLOCK, &ChildEnded, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(125);
  for (const int fd : {in, out, err}) {
    if (fd > 2) ::close(fd);
  }
  return 0;
}

RunEnd AwaitRun(int run, double seconds) {
  RunEnd end{false, false, false, 0};
  const double deadline = Now() + seconds;
  while (!Ended(run)) {
    const double left = deadline - Now();
    if (left <= 0) {
      end.TimedOut = true;
      ::kill(-run, SIGKILL);
      ::kill(run, SIGKILL);
      break;
    }
    timespec wait{};
    wait.tv_sec = static_cast<time_t>(left);
    wait.tv_nsec = static_cast<long>((left - static_cast<double>(wait.tv_sec)) * 1e9);
    (void)::sigtimedwait(&ChildEnded, nullptr, &wait);
  }
  // Whatever the run left in its group goes with it.
  if (!end.TimedOut) ::kill(-run, SIGKILL);
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(run, &status, 0);
  } while (got < 0 && errno == EINTR);
  if (got != run) return end;
  end.Ended = true;
  end.Signalled = WIFSIGNALED(status);
  end.Code = end.Signalled ? WTERMSIG(status) : WEXITSTATUS(status);
  return end;
}

const char* SignalName(int signal) { return ::strsignal(signal); }

bool PathExists(const char* path) {
  struct stat s;
  return ::stat(path, &s) == 0;
}

bool IsFolder(const char* path) {
  struct stat s;
  return ::stat(path, &s) == 0 && S_ISDIR(s.st_mode);
}

bool MakeFolder(const char* path) { return ::mkdir(path, 0777) == 0 || IsFolder(path); }

bool RemoveFolder(const char* path) { return ::rmdir(path) == 0; }

bool ListFolder(const char* path, void (*each)(void* context, const char* name), void* context) {
  DIR* const dir = ::opendir(path);
  if (dir == nullptr) return false;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      each(context, entry->d_name);
    }
  }
  ::closedir(dir);
  return true;
}

bool MakeTemporaryFolder(char* pattern) { return ::mkdtemp(pattern) != nullptr; }

}  // namespace platform

}  // namespace checklib
