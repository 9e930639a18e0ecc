// The self-test's runs of a validator, each a child process of its own: a
// clock outside the run ends it, and nothing it started outlives it.
// POSIX only, as the self-test is.
#ifndef PLATFORM_RUNS_H_
#define PLATFORM_RUNS_H_

namespace checklib {

namespace platform {

// In the process that starts the runs, once: holds back the signal that
// says a child has ended, so that AwaitRun can wait for it with a clock.
bool PrepareRuns();
// Starts a run: a child process that leads a process group of its own, on
// the given standard input, output and error (the parent's copies are
// closed). Returns the child's id in the parent, 0 in the child, -1 when it
// cannot start.
int StartRun(int in, int out, int err);
// Waits for the run up to seconds; past them it is killed. Either way its
// whole group is killed before it is reaped, so that what it started ends
// with it. The wait status, or -1; timedOut says whether the clock ended it.
int AwaitRun(int run, double seconds, bool& timedOut);

}  // namespace platform

}  // namespace checklib

#endif  // PLATFORM_RUNS_H_
