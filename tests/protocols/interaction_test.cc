// Interactors talking with submissions, wired as each judge wires them: the
// ICPC judges, DMOJ and the native form cross two pipes between the
// interactor's standard streams and the submission's; CMS gives its manager
// two FIFOs, which the submission opens in its own order, and the test's
// input on standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/support.h"

namespace {

using testing_support::ProgramCommand;
using testing_support::ReadFile;
using testing_support::TempDir;

const std::string Solution = CHECKER_DIR "/guess-solution";

struct Talk {
  int InteractorExit = -1;
  int SolutionStatus = -1;
  std::string Stdout, Stderr;  // the interactor's, where they are not the talk
};

// Starts a shell command with the descriptors moved to 0, 1 and 2 (-1 keeps
// the test's own), in a process group of its own.
pid_t Start(const std::string& command, int in, int out, int err, const std::vector<int>& close) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    if (in >= 0) ::dup2(in, 0);
    if (out >= 0) ::dup2(out, 1);
    if (err >= 0) ::dup2(err, 2);
    for (const int fd : close) ::close(fd);
    // exec, so that no shell keeps a copy of the talk's ends open.
    ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Waits for the process; one that a broken talk leaves hanging is killed
// after a minute, so that the suite ends, and reported as such.
int Wait(pid_t pid) {
  for (int i = 0; i < 6000; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(-pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ADD_FAILURE() << "the talk hung";
  return -1;
}

class InteractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::TargetIsRetargeted()) {
      GTEST_SKIP() << "the talk is wired with POSIX pipes around the POSIX build";
    }
    input_ = dir_.Write("input", "1000000 777777\n");
    answer_ = dir_.Write("answer", "777777\n");
  }

  // The interactor's standard streams crossed with the submission's.
  Talk Crossed(const std::string& interactor, const std::string& solution) {
    int toInteractor[2], toSolution[2];
    EXPECT_EQ(::pipe(toInteractor), 0);
    EXPECT_EQ(::pipe(toSolution), 0);
    const int err = ::open(dir_.File("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::vector<int> all = {toInteractor[0], toInteractor[1], toSolution[0], toSolution[1],
                                  err};
    const pid_t s = Start(solution, toSolution[0], toInteractor[1], -1, all);
    const pid_t i = Start(interactor, toInteractor[0], toSolution[1], err, all);
    for (const int fd : all) ::close(fd);
    Talk talk;
    talk.InteractorExit = Wait(i);
    talk.SolutionStatus = Wait(s);
    talk.Stderr = ReadFile(dir_.File("stderr")).value_or("");
    return talk;
  }

  // CMS: the manager gets the FIFOs' names, a pair for each process, and
  // the input on standard input; each process's standard streams are its
  // FIFOs, opened in the order given (its input first, or its output first).
  Talk Fifos(const std::string& manager, const std::string& solution, bool inputFirst,
             int processes = 1, const std::string& input = "", const std::string& between = "") {
    const int in = ::open(input.empty() ? input_.c_str() : input.c_str(), O_RDONLY);
    const int out = ::open(dir_.File("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(dir_.File("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string names;
    std::vector<pid_t> started;
    for (int n = 0; n < processes; ++n) {
      const std::string from = dir_.File("from_user" + std::to_string(n));
      const std::string to = dir_.File("to_user" + std::to_string(n));
      ::unlink(from.c_str());
      ::unlink(to.c_str());
      EXPECT_EQ(::mkfifo(from.c_str(), 0600), 0);
      EXPECT_EQ(::mkfifo(to.c_str(), 0600), 0);
      names += " '" + from + "' '" + to + "'";
      const std::string opens = inputFirst
                                    ? "exec 0<'" + to + "'; " + between + " exec 1>'" + from + "'"
                                    : "exec 1>'" + from + "'; " + between + " exec 0<'" + to + "'";
      started.push_back(
          Start("sh -c \"" + opens + "; exec " + solution + "\"", -1, -1, -1, {in, out, err}));
    }
    const pid_t m = Start(manager + names, in, out, err, {in, out, err});
    for (const int fd : {in, out, err}) ::close(fd);
    Talk talk;
    talk.InteractorExit = Wait(m);
    for (const pid_t s : started) talk.SolutionStatus = Wait(s);
    talk.Stdout = ReadFile(dir_.File("stdout")).value_or("");
    talk.Stderr = ReadFile(dir_.File("stderr")).value_or("");
    return talk;
  }

  std::string Feedback() {
    const std::string feedback = dir_.File("feedback" + std::to_string(++runs_));
    EXPECT_EQ(::mkdir(feedback.c_str(), 0755), 0);
    return feedback;
  }

  TempDir dir_;
  std::string input_, answer_;
  int runs_ = 0;
};

struct GuessCase {
  const char* Mode;
  int Verdict;  // 0 accepted, 1 wrong answer, 2 wrong format
  const char* Message;
  const char* Where = "";  // before the message but in the native form
};

// Every way a submission talks, or fails to: its fault, never a judge error.
const GuessCase GuessCases[] = {
    {"binary", 0, "found 777777 in [1, 1000000] after 17 questions"},
    {"linear", 1, "more than 30 questions"},
    {"wrong", 1, "guessed 1, not 777777, after 0 questions"},
    {"silent", 2, "Unexpected end-of-file", "line 1, column 1: "},
    {"mute", 2, "Unexpected end-of-file", "line 1, column 1: "},
    {"flood", 1, "more than 30 questions"},
};
const char* const Names[] = {"ok", "Wrong Answer", "Wrong output format"};

TEST_F(InteractionTest, GuessTheNumberInEveryForm) {
  for (const GuessCase& c : GuessCases) {
    SCOPED_TRACE(c.Mode);
    const std::string solution = Solution + " " + c.Mode;
    const std::string line = std::string(Names[c.Verdict]) + ": " + c.Where + c.Message + "\n";

    const std::string feedback = Feedback();
    auto talk = Crossed(ProgramCommand("guess-interactor-icpc") + " " + input_ + " " + answer_ +
                            " " + feedback + "/",
                        solution);
    EXPECT_EQ(talk.InteractorExit, c.Verdict == 0 ? 42 : 43);
    EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), line);

    // DMOJ shows the interactor's standard error to the contestant, as CMS
    // shows its first line: the team's message, else the verdict's, never
    // the jury's message beside a team message (the hidden number).
    talk =
        Crossed(ProgramCommand("guess-interactor-dmoj") + " " + input_ + " " + answer_, solution);
    EXPECT_EQ(talk.InteractorExit, c.Verdict == 0 ? 0 : 1);
    EXPECT_EQ(talk.Stderr, c.Verdict == 0 ? "found 777777 after 17 questions\n"
                           : c.Verdict == 1 && c.Mode[0] == 'w'
                               ? "guessed 1 after 0 questions\n"
                               : std::string(c.Where) + c.Message + "\n");

    const std::string result = dir_.File("result");
    talk = Crossed(ProgramCommand("guess-interactor") + " " + input_ + " " + answer_ + " " + result,
                   solution);
    EXPECT_EQ(talk.InteractorExit, 0);
    EXPECT_EQ(ReadFile(result),
              testing_support::ResultFile(c.Verdict, Names[c.Verdict], c.Message));
    talk = Crossed(ProgramCommand("guess-interactor") + " " + input_ + " " + answer_, solution);
    EXPECT_EQ(talk.InteractorExit, c.Verdict);

    for (const bool inputFirst : {true, false}) {
      talk = Fifos(ProgramCommand("guess-interactor-cms"), solution, inputFirst);
      EXPECT_EQ(talk.InteractorExit, 0);
      EXPECT_EQ(talk.Stdout, c.Verdict == 0 ? "1.0\n" : "0.0\n");
      // The team's message, then the jury's for the admins.
      if (c.Verdict == 1 && c.Mode[0] == 'w') {
        EXPECT_EQ(talk.Stderr, "guessed 1 after 0 questions\nADMIN_MESSAGE: " + line);
      } else if (c.Verdict == 0) {
        EXPECT_EQ(talk.Stderr, "found 777777 after 17 questions\nADMIN_MESSAGE: " + line);
      } else {
        EXPECT_EQ(talk.Stderr, line);
      }
    }
  }
}

// A talk written down: every line begins with its side's mark, and the
// submission's lines are what the interactor heard.
void ExpectGuessTalk(const std::string& talk) {
  std::istringstream lines(talk);
  std::string line, last;
  int asked = 0, told = 0;
  while (std::getline(lines, line)) {
    ASSERT_FALSE(line.empty());
    ASSERT_TRUE(line[0] == '<' || line[0] == '>') << line;
    (line[0] == '>' ? asked : told) += 1;
    last = line;
  }
  EXPECT_EQ(talk.substr(0, 9), "<1000000\n");
  EXPECT_EQ(last, ">! 777777");
  EXPECT_EQ(asked, 18);     // 17 questions and the answer
  EXPECT_EQ(told, 1 + 17);  // n, then a reply to each question
}

TEST_F(InteractionTest, ATalkIsWrittenDownWhenAskedInEveryForm) {
  const std::string solution = Solution + " binary";
  // ICPC: among the flags, a bare name in the feedback folder, a path as it is.
  std::string feedback = Feedback();
  auto talk = Crossed(ProgramCommand("guess-interactor-icpc") + " " + input_ + " " + answer_ + " " +
                          feedback + " --interaction_file talk.interaction",
                      solution);
  EXPECT_EQ(talk.InteractorExit, 42);
  const std::string written = ReadFile(feedback + "/talk.interaction").value_or("");
  ExpectGuessTalk(written);
  const std::string path = dir_.File("icpc.interaction");
  talk = Crossed(ProgramCommand("guess-interactor-icpc") + " " + input_ + " " + answer_ + " " +
                     Feedback() + " --interaction_file " + path,
                 solution);
  EXPECT_EQ(talk.InteractorExit, 42);
  EXPECT_EQ(ReadFile(path), written);
  // The others: before their own arguments.
  const std::string other = dir_.File("other.interaction");
  talk = Crossed(ProgramCommand("guess-interactor") + " --interaction_file " + other + " " +
                     input_ + " " + answer_,
                 solution);
  EXPECT_EQ(talk.InteractorExit, 0);
  EXPECT_EQ(ReadFile(other), written);
  talk = Crossed(ProgramCommand("guess-interactor-dmoj") + " --interaction_file " + other + " " +
                     input_ + " " + answer_,
                 solution);
  EXPECT_EQ(talk.InteractorExit, 0);
  EXPECT_EQ(ReadFile(other), written);
  talk = Fifos(ProgramCommand("guess-interactor-cms") + " --interaction_file " + other, solution,
               true);
  EXPECT_EQ(talk.Stdout, "1.0\n");
  EXPECT_EQ(ReadFile(other), written);
  // Never by default: the feedback folder holds the verdict's files alone.
  feedback = Feedback();
  talk = Crossed(
      ProgramCommand("guess-interactor-icpc") + " " + input_ + " " + answer_ + " " + feedback,
      solution);
  EXPECT_EQ(talk.InteractorExit, 42);
  EXPECT_TRUE(ReadFile(feedback + "/judgemessage.txt").has_value());
  EXPECT_EQ(ReadFile(feedback + "/talk.interaction"), std::nullopt);
}

TEST_F(InteractionTest, ATalkInTheFeedbackFolderStopsAtItsBoundWithAMark) {
  // 3000 lines of 1 KB each way: 6 MB of talk, of which the feedback folder
  // keeps 1 MiB and the count of the rest; a path of its own keeps it all.
  const std::string lines = dir_.Write("lines", "lines 3000 1023\n");
  const std::string feedback = Feedback();
  auto talk = Crossed(ProgramCommand("judge-interactor-icpc") + " " + lines + " " + answer_ + " " +
                          feedback + " --interaction_file talk.interaction",
                      "cat");
  EXPECT_EQ(talk.InteractorExit, 42);
  const std::string kept = ReadFile(feedback + "/talk.interaction").value_or("");
  const std::size_t mark = kept.rfind("<... ");
  ASSERT_NE(mark, std::string::npos);
  EXPECT_LE(mark, std::size_t{1} << 20);
  EXPECT_EQ(kept.back(), '\n');
  const unsigned long long more = std::stoull(kept.substr(mark + 5));
  EXPECT_EQ(kept.substr(kept.find(' ', mark + 5)), " bytes more, not written\n");
  const std::string whole = dir_.File("whole.interaction");
  talk = Crossed(ProgramCommand("judge-interactor-icpc") + " " + lines + " " + answer_ + " " +
                     Feedback() + " --interaction_file " + whole,
                 "cat");
  EXPECT_EQ(talk.InteractorExit, 42);
  const std::string all = ReadFile(whole).value_or("");
  // Each way 3000 lines of 1023 bytes and their marks, and a line end and a
  // mark more wherever one side's line came amid the other's.
  EXPECT_GE(all.size(), 2u * 3000 * 1025);
  EXPECT_EQ(all.find("<... "), std::string::npos);
  EXPECT_GE(mark + more, 2u * 3000 * 1025);
  for (const std::string* text : {&kept, &all}) {
    for (std::size_t at = 0; at < text->size(); at = text->find('\n', at) + 1) {
      ASSERT_TRUE((*text)[at] == '<' || (*text)[at] == '>') << at;
    }
  }
}

TEST_F(InteractionTest, LinesReadWholeWaitForNothingMore) {
  // Each "pong" line ends the submission's message: reading it must not wait
  // for a byte that comes only after the interactor's next "ping", whatever
  // the line end. An LF after a CR that came alone is still its line end.
  for (const char* end : {"\\n", "\\r", "\\r\\n"}) {
    SCOPED_TRACE(end);
    const std::string feedback = Feedback();
    const auto talk = Crossed(
        ProgramCommand("judge-checker-icpc") + " " + dir_.Write("talk", "talk 50\n") + " " +
            answer_ + " " + feedback,
        "sh -c 'while read a b; do printf \"pong %s" + std::string(end) + "\" \"$b\"; done'");
    EXPECT_EQ(talk.InteractorExit, 42);
    EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "ok: talked 50 lines\n");
  }
  const std::string feedback = Feedback();
  const auto split = Crossed(
      ProgramCommand("judge-checker-icpc") + " " + dir_.File("talk") + " " + answer_ + " " +
          feedback,
      "sh -c 'while read a b; do printf \"pong %s\\r\" \"$b\"; sleep 0.01; printf \"\\n\"; done'");
  EXPECT_EQ(split.InteractorExit, 42);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "ok: talked 50 lines\n");
}

TEST_F(InteractionTest, BothSidesWritingAtOnceNeverWaitForEachOther) {
  // The interactor says a megabyte while the submission says 100 KB before it
  // reads: each fills the other's pipe, and the interactor takes what the
  // submission writes while it waits to write more.
  std::string feedback = Feedback();
  auto talk = Crossed(ProgramCommand("judge-checker-icpc") + " " +
                          dir_.Write("shout", "shout 1000000\n") + " " + answer_ + " " + feedback,
                      "sh -c 'head -c 100000 /dev/zero | tr \"\\\\0\" y; echo; cat >/dev/null'");
  EXPECT_EQ(talk.InteractorExit, 42);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "ok: heard 100000 bytes\n");
  // The room is what the interactor has not read: 100 KB taken while it
  // says 500 KB, then read; the 40 KB that come while it says 500 KB more
  // fit, whatever was read before.
  feedback = Feedback();
  talk =
      Crossed(ProgramCommand("judge-checker-icpc") + " " +
                  dir_.Write("hear", "say 500000\nhear\nsay 500000\nshout 10\n") + " " + answer_ +
                  " " + feedback,
              "sh -c 'head -c 100000 /dev/zero | tr \"\\\\0\" y; echo; head -c 500001 >/dev/null; "
              "head -c 40000 /dev/zero | tr \"\\\\0\" z; echo; sleep 0.3; cat >/dev/null'");
  EXPECT_EQ(talk.InteractorExit, 42);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "ok: heard 40000 bytes\n");
  // A submission that answers each query at once, while the interactor is
  // still asking, is kept waiting for nothing: what it says is kept until
  // the interactor reads it.
  for (const int queries : {100000, 400000}) {
    feedback = Feedback();
    talk = Crossed(ProgramCommand("judge-checker-icpc") + " " +
                       dir_.Write("queries", "queries " + std::to_string(queries) + "\n") + " " +
                       answer_ + " " + feedback,
                   "python3 " + dir_.Write("answers.py",
                                           "import sys\n"
                                           "for line in sys.stdin:\n"
                                           "    print('a', line.split()[1], flush=True)\n"));
    EXPECT_EQ(talk.InteractorExit, 42);
    EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"),
              "ok: answered " + std::to_string(queries) + " queries\n");
  }
  // One that writes without end and never reads passes the bound on what is
  // kept.
  feedback = Feedback();
  talk = Crossed(ProgramCommand("judge-checker-icpc") + " " + dir_.File("shout") + " " + answer_ +
                     " " + feedback,
                 "yes");
  EXPECT_EQ(talk.InteractorExit, 43);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"),
            "Wrong Answer: the submission wrote on without reading its input\n");
}

TEST_F(InteractionTest, ASubmissionThatReadsIsNeverBlamedForTheFlood) {
  // 300 MB said before any reply is read, each line echoed as it is read:
  // past what memory keeps, the replies wait in a temporary file.
  const std::string lines = dir_.Write("lines", "lines 300000 1023\n");
  std::string feedback = Feedback();
  auto talk = Crossed(
      ProgramCommand("judge-interactor-icpc") + " " + lines + " " + answer_ + " " + feedback,
      "cat");
  EXPECT_EQ(talk.InteractorExit, 42);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "ok: heard 300000 lines\n");
  EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt"), std::nullopt);
  // With no room for them, that is the interactor's own failure, never the
  // team's wrong answer.
  feedback = Feedback();
  talk = Crossed("env TMPDIR=" + dir_.File("none") + " " + ProgramCommand("judge-interactor-icpc") +
                     " " + lines + " " + answer_ + " " + feedback,
                 "cat");
  EXPECT_EQ(talk.InteractorExit, 1);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), std::nullopt);
  const std::string error = ReadFile(feedback + "/judgeerror.txt").value_or("");
  EXPECT_EQ(error.rfind("judge error: ", 0), 0u) << error;
  EXPECT_NE(error.find("the interactor left 268435456 bytes of the submission's output unread"),
            std::string::npos)
      << error;
}

TEST_F(InteractionTest, AByte0x1AIsAByteToTheTalk) {
  // The submission says a word, then answers each of 300,000 queries as it
  // reads it, while the interactor asks them all before it reads a reply:
  // its replies pile up unread. A 0x1A among them is data to the talk; only
  // the interactor's own classic read takes it for the end.
  const int queries = 300000;
  const std::string commands = dir_.Write("ask", "hear\nqueries " + std::to_string(queries) + "\n");
  const std::string submission =
      "python3 " +
      dir_.Write("answer1a.py",
                 "import signal, sys\n"
                 "signal.signal(signal.SIGPIPE, signal.SIG_DFL)\n"
                 "where, n = sys.argv[1], int(sys.argv[2])\n"
                 "out = sys.stdout.buffer\n"
                 "out.write({'first': b'\\x1a7', 'amid': b'7\\x1a'}.get(where, b'7 '))\n"
                 "out.flush()\n"
                 "for i, line in enumerate(sys.stdin.buffer, 1):\n"
                 "    out.write(b'a ' + line.split()[1] + b'\\n')\n"
                 "    if i == n:\n"
                 "        if where == 'last': out.write(b'\\x1a')\n"
                 "        out.flush()\n");
  const std::string ended = "Unexpected end-of-file";
  struct Case {
    const char* Where;
    bool Accepted;
  };
  for (const Case c : {Case{"first", false}, Case{"amid", false}, Case{"last", true}}) {
    SCOPED_TRACE(c.Where);
    const std::string solution = submission + " " + c.Where + " " + std::to_string(queries);
    const std::string feedback = Feedback();
    auto talk = Crossed(
        ProgramCommand("judge-interactor-icpc") + " " + commands + " " + answer_ + " " + feedback,
        solution);
    EXPECT_EQ(talk.InteractorExit, c.Accepted ? 42 : 43);
    const auto message = ReadFile(feedback + "/judgemessage.txt").value_or("");
    if (c.Accepted) {
      EXPECT_EQ(message, "ok: answered 300000 queries\n");
    } else {
      EXPECT_NE(message.find(ended), std::string::npos) << message;
    }
    talk =
        Crossed(ProgramCommand("judge-interactor-dmoj") + " " + commands + " " + answer_, solution);
    EXPECT_EQ(talk.InteractorExit, c.Accepted ? 0 : 1) << talk.Stderr;
    talk = Crossed(ProgramCommand("judge-interactor") + " " + commands + " " + answer_, solution);
    EXPECT_EQ(talk.InteractorExit, c.Accepted ? 0 : 2);
    for (const bool inputFirst : {true, false}) {
      talk = Fifos(ProgramCommand("judge-interactor-cms"), solution, inputFirst, 1, commands);
      EXPECT_EQ(talk.InteractorExit, 0);
      EXPECT_EQ(talk.Stdout, c.Accepted ? "1.0\n" : "0.0\n") << talk.Stderr;
    }
  }
}

TEST_F(InteractionTest, APartialScoreReachesDmojFromAnInteractor) {
  const auto talk = Crossed(ProgramCommand("judge-interactor-dmoj") + " " +
                                dir_.Write("score", "score 0.5\n") + " " + answer_,
                            "cat");
  EXPECT_EQ(talk.InteractorExit, 7);
  EXPECT_EQ(talk.Stderr, "partial 1/2\nthe jury's note\n");
  const auto team = Crossed(ProgramCommand("judge-interactor-dmoj") + " " +
                                dir_.Write("team", "team nearly\nscore 0.25\n") + " " + answer_,
                            "cat");
  EXPECT_EQ(team.InteractorExit, 7);
  EXPECT_EQ(team.Stderr, "partial 1/4\nnearly\n");
}

TEST_F(InteractionTest, WrongCallsAreTheJudgesErrors) {
  auto talk = Crossed(ProgramCommand("guess-interactor-dmoj") + " " + input_, Solution + " silent");
  EXPECT_EQ(talk.InteractorExit, 3);
  EXPECT_EQ(
      talk.Stderr,
      "usage: guess-interactor-dmoj input_file answer_file < submission's output > its input\n");
  // No submission is started: a manager that never opens the FIFOs leaves
  // none waiting.
  const auto odd = testing_support::RunProgram(CHECKER_DIR "/guess-interactor-cms", {"a"});
  EXPECT_EQ(odd.ExitCode, 1);
  EXPECT_EQ(odd.Stderr,
            "usage: guess-interactor-cms from_user to_user [from_user to_user ...] < input\n");
  const auto many = testing_support::RunProgram(CHECKER_DIR "/guess-interactor-cms",
                                                std::vector<std::string>(34, "f"));
  EXPECT_EQ(many.ExitCode, 1);
  EXPECT_EQ(many.Stderr, "guess-interactor-cms: more processes than an interactor talks with\n");
}

TEST_F(InteractionTest, ACmsTaskOfSeveralProcesses) {
  const std::string commands = dir_.Write("processes", "processes\n");
  // Each process reads "you are n" and says 10 n.
  const std::string solution =
      "sh " + dir_.Write("relay.sh", "read a b n; echo $((n * 10)); cat >/dev/null\n");
  for (const int processes : {1, 3}) {
    for (const bool inputFirst : {true, false}) {
      const auto talk =
          Fifos(ProgramCommand("judge-interactor-cms"), solution, inputFirst, processes, commands);
      EXPECT_EQ(talk.InteractorExit, 0);
      EXPECT_EQ(talk.Stdout, "1.0\n");
      EXPECT_EQ(talk.Stderr, "ok: heard " + std::to_string(processes) + " processes\n");
    }
  }
  // Each process's word holds while the next one's is read.
  const auto words = Fifos(ProgramCommand("judge-interactor-cms"),
                           "sh " + dir_.Write("word.sh", "echo w$$; cat >/dev/null\n"), true, 2,
                           dir_.Write("words", "words\n"));
  EXPECT_EQ(words.InteractorExit, 0);
  EXPECT_EQ(words.Stdout, "1.0\n");
  EXPECT_NE(words.Stderr.find("ok: heard w"), std::string::npos) << words.Stderr;
  std::istringstream heard(words.Stderr);
  std::string ok, said, first, second;
  heard >> ok >> said >> first >> second;
  EXPECT_NE(first, second) << words.Stderr;
  // A manager that has its verdict before a process has opened its output
  // waits for it: gone, it would leave the process in that open for ever.
  for (const bool inputFirst : {true, false}) {
    const auto early = Fifos(ProgramCommand("judge-interactor-cms"), "cat", inputFirst, 2,
                             dir_.Write("early", "verdict 1\n"), "sleep 0.3;");
    EXPECT_EQ(early.InteractorExit, 0);
    EXPECT_EQ(early.Stdout, "0.0\n");
  }
  // A process the judge did not start is the interactor's own error.
  const std::string feedback = Feedback();
  const auto talk = Crossed(ProgramCommand("judge-interactor-icpc") + " " +
                                dir_.Write("other", "process 1\n") + " " + answer_ + " " + feedback,
                            solution);
  EXPECT_EQ(talk.InteractorExit, 1);
  EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt"),
            "judge error: Contestant(1): the submission runs 1 process\n");
}

}  // namespace
