// The self-test's processes and folders: a helper process that starts the
// runs, each run a child of its own that a clock outside it ends, and the
// folders the self-test works in. POSIX only, as the self-test is: on
// Windows the self-test says that it does not run and exits 2, and none of
// this is built.
#ifndef PLATFORM_RUNS_H_
#define PLATFORM_RUNS_H_

namespace checklib {

namespace platform {

// Starts a helper process that shares nothing with the caller but two
// pipes: the caller writes requests to toHelper and reads replies from
// fromHelper, the helper the other way round (its ends in the same two
// variables). 1 in the caller, 0 in the helper, -1 when it cannot start.
// The caller then ignores SIGPIPE, so that a helper gone is a failed write.
int StartHelper(int& toHelper, int& fromHelper);
// Waits for the helpers that have ended, once the caller has closed their
// pipes.
void AwaitHelpers();
// Ends this process at once with the code, running nothing of the
// library's or the C runtime's exit: a helper's or a run's end.
[[noreturn]] void EndNow(int code);

// In the process that starts the runs, once: holds back the signal that
// says a child has ended, so that AwaitRun can wait for it with a clock.
bool PrepareRuns();
// Opens a run's file: standard input's for reading, or a file to write,
// made empty. A descriptor the run's own children do not inherit, or -1.
int OpenForRun(const char* path, bool write);
// Starts a run: a child process that leads a process group of its own, on
// the given standard input, output and error (the parent's copies are
// closed), and that is killed when the caller ends (on Linux). Returns the child's id in the
// parent, 0 in the child, -1 when it cannot start.
int StartRun(int in, int out, int err);
// How a run ended.
struct RunEnd {
  bool Ended;      // false: it could not be waited for
  bool TimedOut;   // the clock ended it
  bool Signalled;  // a signal ended it: Code is the signal, else the exit code
  int Code;
  double CpuSeconds;        // its own time on the processor, user and system
  long long PeakKibibytes;  // its largest resident set
};
// Waits for the run up to seconds; past them it is killed. Either way its
// whole group is killed before it is reaped, so that what it started ends
// with it.
RunEnd AwaitRun(int run, double seconds);
// A talk with a run: two pipes, the run's standard input and output
// (runIn, runOut, for StartRun) and the caller's ends of them (toRun,
// fromRun), which never block. False when they cannot be made.
bool OpenRunPipes(int& runIn, int& runOut, int& toRun, int& fromRun);
// One move on a talk's end: the bytes moved (at least one); 0 when a read
// finds the run's end closed; TalkWaits when nothing can move now; TalkGone
// when the run's end has gone, or on any other failure.
constexpr long long TalkWaits = -1, TalkGone = -2;
long long TalkRead(int fromRun, void* to, unsigned long size);
long long TalkWrite(int toRun, const void* from, unsigned long size);
// Waits up to seconds until fromRun can be read (its end included) or toRun
// written, a descriptor below 0 being left out: 1 for the first, 2 for the
// second, both added, 0 when the time passed.
int AwaitTalk(int fromRun, int toRun, double seconds);
// Waits as AwaitTalk does on count descriptors, each read or, where its bit
// of writes is set, written; bit n of the result for descriptor n.
unsigned AwaitTalks(const int* fds, unsigned writes, int count, double seconds);
// Starts a command through the shell (/bin/sh -c) as a run of its own group,
// on the given standard input, output and error (closed here), holding no
// other descriptor: its id, or -1.
int StartShell(const char* command, int in, int out, int err);
// A write to a pipe whose reader has gone fails, and kills no one.
void IgnoreBrokenPipes();

// A signal's name, for a finding's line.
const char* SignalName(int signal);

// Folders and files, by path.
bool PathExists(const char* path);
bool IsFolder(const char* path);
// Makes the folder; true when it is there, made now or before.
bool MakeFolder(const char* path);
// Removes an empty folder.
bool RemoveFolder(const char* path);
// Calls each with every name in the folder but "." and ".."; false when the
// folder cannot be read.
bool ListFolder(const char* path, void (*each)(void* context, const char* name), void* context);
// Makes a new folder from pattern, whose last six characters are XXXXXX,
// which it replaces: false when it cannot.
bool MakeTemporaryFolder(char* pattern);

}  // namespace platform

}  // namespace checklib

#endif  // PLATFORM_RUNS_H_
