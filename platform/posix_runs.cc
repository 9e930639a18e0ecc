#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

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

bool PrepareRuns() {
  ::sigemptyset(&ChildEnded);
  ::sigaddset(&ChildEnded, SIGCHLD);
  return ::sigprocmask(SIG_BLOCK, &ChildEnded, nullptr) == 0;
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

int AwaitRun(int run, double seconds, bool& timedOut) {
  timedOut = false;
  const double deadline = Now() + seconds;
  while (!Ended(run)) {
    const double left = deadline - Now();
    if (left <= 0) {
      timedOut = true;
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
  if (!timedOut) ::kill(-run, SIGKILL);
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(run, &status, 0);
  } while (got < 0 && errno == EINTR);
  return got == run ? status : -1;
}

}  // namespace platform

}  // namespace checklib
