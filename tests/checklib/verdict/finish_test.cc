// Finish driven directly, for the paths the checker itself never takes:
// ExtraData, undefined codes, long and empty messages, result file failures.
#include "checklib/finish.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "checklib/input_stream.h"
#include "checklib/judge/start_up.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::BuildResultText;
using checklib_detail::ResultText;

namespace {

using testing_support::ReadFile;
using testing_support::ResultFile;
using testing_support::RunInChild;
using testing_support::TempDir;

// Shared ground for the tests of Finish: one temporary directory per test, and Report for a full
// run from StartUp to the verdict. Tests that replace a platform call or need another overload of
// Finish call RunInChild themselves.
class FinishTest : public ::testing::Test {
 protected:
  // Starts up on the three files (and the result file, when given) and
  // calls Finish with the verdict code and message.
  testing_support::RunResult Report(int code, const std::string& message,
                                    const std::string& output = "",
                                    const std::string& result = "") {
    std::vector<std::string> args = {dir_.Write("in", ""), dir_.Write("out", output),
                                     dir_.Write("ans", "")};
    // The fourth argument is what selects a result file; left out, the verdict goes to the
    // console.
    if (!result.empty()) args.push_back(result);
    return RunInChild(args, [&] {
      StartUp();
      // The cast lets a test pass codes that have no named verdict, such as 5 or 255.
      Finish(static_cast<Verdict>(code), ShortString::FromC(message.c_str()));
    });
  }

  TempDir dir_;
};

// One verdict code and what it must give in both modes. Number, Name and Comment can differ from
// what was passed in, since Finish replaces some codes and messages.
struct Row {
  int Code;
  std::string Console;  // without a result file
  int ExitCode;
  int Number;  // in the result file
  std::string Name;
  std::string Comment;
  int ExitCodeWithResult;
};

TEST_F(FinishTest, EveryVerdictCodeWithAndWithoutAResultFile) {
  // Code 4 is reported as 2 with a fixed text in place of "msg", and the undefined 5 and 255
  // become 3 with theirs. With a result file the exit code tells only failure from the rest: 3
  // stays 3, while 1, 2 and 4 exit with 0.
  const Row rows[] = {
      {0, "okmsg \n", 0, 0, "ok", "msg", 0},
      {1, "Wrong Answermsg \n", 1, 1, "Wrong Answer", "msg", 0},
      {2, "Wrong output formatmsg \n", 2, 2, "Wrong output format", "msg", 0},
      {3, "OBLOMmsg \n", 3, 3, "OBLOM", "msg", 3},
      {4, "Wrong output formatExtra information in output file \n", 2, 2, "Wrong output format",
       "Extra information in output file", 0},
      {5, "OBLOMWhat is the code ??? \n", 3, 3, "OBLOM", "What is the code ???", 3},
      {255, "OBLOMWhat is the code ??? \n", 3, 3, "OBLOM", "What is the code ???", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Code);
    const auto plain = Report(row.Code, "msg");
    EXPECT_EQ(plain.Stderr, row.Console);
    EXPECT_EQ(plain.ExitCode, row.ExitCode);

    // The same path serves every row, so each run must also replace the result the row before it
    // left.
    const std::string path = dir_.File("result");
    const auto named = Report(row.Code, "msg", "", path);
    // With a result file the console gets only a line end; the verdict is in the file.
    EXPECT_EQ(named.Stderr, "\n");
    EXPECT_EQ(named.ExitCode, row.ExitCodeWithResult);
    EXPECT_EQ(ReadFile(path), ResultFile(row.Number, row.Name, row.Comment));
  }
}

TEST_F(FinishTest, OkIsGrantedOnlyWhenNothingButBlanksIsLeft) {
  EXPECT_EQ(Report(0, "Ok", " \t\r\n \r").Stderr, "okOk \n");
  // Byte 0x1A ends the check for leftovers, so the junk behind it does not spoil Ok. In the next
  // case an x after blanks, with no such byte before it, turns Ok into a format error.
  EXPECT_EQ(Report(0, "Ok",
                   "  \x1A"
                   "junk")
                .Stderr,
            "okOk \n");
  const auto extra = Report(0, "Ok", "  \n x");
  EXPECT_EQ(extra.Stderr, "Wrong output formatExtra information in output file \n");
  EXPECT_EQ(extra.ExitCode, 2);
}

TEST_F(FinishTest, EmptyAnd255ByteMessages) {
  // An empty message still gets the blank and the line end after the verdict's name.
  EXPECT_EQ(Report(1, "").Stderr, "Wrong Answer \n");
  const std::string path = dir_.File("result");
  Report(1, "", "", path);
  EXPECT_EQ(ReadFile(path), ResultFile(1, "Wrong Answer", ""));

  // The console text of 255 bytes has no room for the blank.
  const std::string longest(255, 'm');
  EXPECT_EQ(Report(2, longest).Stderr, "Wrong output format" + longest + "\n");
  Report(2, longest, "", path);
  EXPECT_EQ(ReadFile(path), ResultFile(2, "Wrong output format", longest));
  // A longer message is cut to 255 bytes on its way in.
  Report(2, longest + "zz", "", path);
  EXPECT_EQ(ReadFile(path), ResultFile(2, "Wrong output format", longest));
}

TEST_F(FinishTest, AMessageWrittenAsTextMeansWhatItSays) {
  // The x in the output is left unread by all four runs: it does not change a verdict other than
  // Ok.
  const std::vector<std::string> args = {dir_.Write("in", ""), dir_.Write("out", "x"),
                                         dir_.Write("ans", "")};
  EXPECT_EQ(RunInChild(args,
                       [] {
                         StartUp();
                         Finish(WrongAnswer, "a literal");
                       })
                .Stderr,
            "Wrong Answera literal \n");
  const std::string longest(300, 'm');
  EXPECT_EQ(RunInChild(args,
                       [&] {
                         StartUp();
                         Finish(WrongAnswer, longest);
                       })
                .Stderr,
            "Wrong Answer" + longest.substr(0, 255) + "\n");
  EXPECT_EQ(RunInChild(args,
                       [] {
                         StartUp();
                         OutputFile.Finish(WrongFormat, std::string_view("a view"));
                       })
                .Stderr,
            "Wrong output formata view \n");
  EXPECT_EQ(RunInChild(args,
                       [] {
                         StartUp();
                         // A verdict given through the answer's stream becomes the judge's
                         // failure, whatever code was passed, and the file's path is added. The
                         // output's stream above keeps its verdict and adds no path.
                         AnswerFile.Finish(WrongAnswer, std::string("the answer's"));
                       })
                .Stderr,
            "OBLOMthe answer's (" + dir_.File("ans") + ") \n");
}

TEST_F(FinishTest, AnExistingLongerResultFileIsTruncated) {
  // The new result is far shorter than 1000 bytes, so without truncation a tail of # would follow
  // it.
  const std::string path = dir_.Write("result", std::string(1000, '#'));
  Report(0, "Ok", "", path);
  EXPECT_EQ(ReadFile(path), ResultFile(0, "ok", "Ok"));
}

TEST_F(FinishTest, ResultFileFailuresBecomeFail) {
  ASSERT_EQ(::mkdir(dir_.File("folder").c_str(), 0755), 0);
  // Three ways to fail: a missing parent directory, a path that is itself a directory, and a
  // device that opens but refuses every write for lack of space.
  for (const std::string& path :
       {dir_.File("no/such/dir/result"), dir_.File("folder"), std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    // Codes 0, 1 and 4 would exit with 0 had the result been written, so their 3 comes from the
    // failed file; 3 and 7 end in 3 either way.
    for (int code : {0, 1, 3, 4, 7}) {
      const auto r = Report(code, "msg", "", path);
      EXPECT_EQ(r.Stderr, "\n");
      EXPECT_EQ(r.ExitCode, 3);
    }
  }
  EXPECT_FALSE(ReadFile(dir_.File("no/such/dir/result")));
}

TEST_F(FinishTest, AFailedCloseIsAFailedResultFile) {
  const std::string path = dir_.File("result");
  const auto r =
      RunInChild({dir_.Write("in", ""), dir_.Write("out", ""), dir_.Write("ans", ""), path}, [] {
        StartUp();
        // Replaced after StartUp, so that only what Finish closes is affected. The descriptor is
        // really closed first and the error reported afterwards, which leaves the file complete
        // and the return value as the only sign of failure.
        platform::Sys.Close = [](int fd) {
          ::close(fd);
          errno = EIO;
          return -1;
        };
        Finish(Ok, ShortString::FromC("Ok"));
      });
  EXPECT_EQ(r.Stderr, "\n");
  EXPECT_EQ(r.ExitCode, 3);
  // What was written before the failure stays.
  EXPECT_EQ(ReadFile(path), ResultFile(0, "ok", "Ok"));
}

TEST_F(FinishTest, ShortAndInterruptedWritesAreCompleted) {
  const std::string path = dir_.File("result");
  const auto r =
      RunInChild({dir_.Write("in", ""), dir_.Write("out", ""), dir_.Write("ans", ""), path}, [] {
        StartUp();
        // Takes at most 7 bytes a call and fails every third call with EINTR. Two calls pass 14
        // bytes and the third is interrupted, so the writer must go on from the 15th byte; a piece
        // skipped or sent twice would change the file.
        platform::Sys.Write = [](int fd, const void* data, size_t size) -> ssize_t {
          // Static, so that the count lasts from one call to the next.
          static int calls = 0;
          if (++calls % 3 == 0) {
            errno = EINTR;
            return -1;
          }
          return ::write(fd, data, size < 7 ? size : 7);
        };
        Finish(WrongAnswer, ShortString::FromC("Wrong count: 1 <> 2"));
      });
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(ReadFile(path), ResultFile(1, "Wrong Answer", "Wrong count: 1 <> 2"));
}

TEST_F(FinishTest, AReadFailureInTheLeftoverCheckIsAFailure) {
  const std::string output = dir_.Write("out", " ");
  const auto r = RunInChild({dir_.Write("in", ""), output, dir_.Write("ans", "")}, [] {
    StartUp();
    // Nothing has asked for the output's data before this point, so the failing read is met by the
    // check that Finish makes before granting Ok. The verdict becomes a failure that names the
    // file, with exit code 3.
    platform::Sys.Read = [](int, void*, size_t) -> ssize_t {
      errno = EIO;
      return -1;
    };
    Finish(Ok, ShortString::FromC("Ok"));
  });
  EXPECT_EQ(r.Stderr, "OBLOMОшибка чтения " + output + " \n");
  EXPECT_EQ(r.ExitCode, 3);
}

TEST_F(FinishTest, BuildResultTextHasNothingAfterTheLastLineEnd) {
  const ResultText text = BuildResultText(WrongAnswer, ShortString::FromC("Wrong Answer"),
                                          ShortString::FromC("Too many numbers in file"));
  const std::string bytes(reinterpret_cast<const char*>(text.Bytes), text.Size);
  // 12 bytes of name and 24 of message leave 75 for the fixed text around them, the one-digit code
  // included.
  EXPECT_EQ(bytes.size(), 111u);
  EXPECT_EQ(bytes, ResultFile(1, "Wrong Answer", "Too many numbers in file"));
}

TEST_F(FinishTest, BuildResultTextHoldsTheLongestNameAndMessage) {
  const std::string name(255, 'n'), message(255, 'm');
  const ResultText text = BuildResultText(WrongFormat, ShortString::FromC(name.c_str()),
                                          ShortString::FromC(message.c_str()));
  const std::string bytes(reinterpret_cast<const char*>(text.Bytes), text.Size);
  // The same 75 bytes around two texts of 255: 75 + 510 = 585. The buffer in ResultText must hold
  // at least this much.
  EXPECT_EQ(bytes.size(), 585u);
  EXPECT_EQ(bytes, ResultFile(2, name, message));
}

}  // namespace
