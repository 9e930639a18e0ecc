// Faults a judge's machine can throw at the checker: a closed or broken
// console, endless devices, a slow pipe, files past 2 GiB.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/support.h"

namespace {

using testing_support::ErrorSink;
using testing_support::ReadFile;
using testing_support::ResultFile;
using testing_support::RetryWineExitFault;
using testing_support::RunChecker;
using testing_support::RunProgramOnce;
using testing_support::TempDir;

class FaultTest : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(FaultTest, AClosedConsoleStillGivesTheVerdict) {
  // With descriptor 2 closed, the result file would be the first file the
  // checker opens; it must come out whole and the exit code right.
  const std::string result = dir_.File("result");
  const auto r =
      RunChecker({dir_.File("no-input"), dir_.File("no-output"), dir_.File("no-answer"), result},
                 ErrorSink::Closed);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(ReadFile(result),
            ResultFile(2, "Wrong output format",
                       testing_support::Cp866("Отсутствует файл ") + dir_.File("no-output")));
  const auto plain =
      RunChecker({dir_.Write("in", ""), dir_.Write("out", "1 2"), dir_.Write("ans", "1 3")},
                 ErrorSink::Closed);
  EXPECT_EQ(plain.ExitCode, 1);
}

TEST_F(FaultTest, AConsoleWhoseReaderHasGoneDoesNotKillTheRun) {
  const std::string in = dir_.Write("in", ""), out = dir_.Write("out", "1 2"),
                    ans = dir_.Write("ans", "1 3");
  const auto plain = RunChecker({in, out, ans}, ErrorSink::BrokenPipe);
  EXPECT_EQ(plain.Signal, 0);
  EXPECT_EQ(plain.ExitCode, 1);
  const std::string result = dir_.File("result");
  const auto named = RunChecker({in, out, ans, result}, ErrorSink::BrokenPipe);
  EXPECT_EQ(named.Signal, 0);
  EXPECT_EQ(named.ExitCode, 0);
  EXPECT_EQ(ReadFile(result), ResultFile(1, "Wrong Answer", "Wrong number [2]: 2 <> 3"));
  const auto fail = RunChecker({in, out, dir_.Path()}, ErrorSink::BrokenPipe);
  EXPECT_EQ(fail.Signal, 0);
  EXPECT_EQ(fail.ExitCode, 3);
}

TEST_F(FaultTest, ANameNoFileCanHaveIsAMissingFile) {
  // Longer than any system's file name: no such output can be there.
  const std::string in = dir_.Write("in", ""), ans = dir_.Write("ans", "1");
  const std::string name = dir_.File(std::string(300, 'o'));
  const auto output = RunChecker({in, name, ans});
  EXPECT_EQ(output.ExitCode, 2);
  EXPECT_EQ(output.Stderr.rfind("Wrong output formatОтсутствует файл ", 0), 0) << output.Stderr;
  // A missing answer file reads as empty, as it does for any missing one.
  EXPECT_EQ(RunChecker({in, dir_.Write("out", ""), name}).Stderr, "okOk \n");
}

TEST_F(FaultTest, EndlessZeroBytesAreOneTooLongToken) {
  const std::string in = dir_.Write("in", ""), ans = dir_.Write("ans", "1");
  const auto output = RunChecker({in, "/dev/zero", ans});
  EXPECT_EQ(output.Stderr, "Wrong output formatLine too long \n");
  EXPECT_EQ(output.ExitCode, 2);
  const auto answer = RunChecker({in, ans, "/dev/zero"});
  EXPECT_EQ(answer.Stderr, "OBLOMLine too long (/dev/zero) \n");
  EXPECT_EQ(answer.ExitCode, 3);
}

TEST_F(FaultTest, RandomBytesEndInAVerdict) {
  const std::string in = dir_.Write("in", ""), ans = dir_.Write("ans", "1");
  for (int i = 0; i < 20; ++i) {
    for (const auto& args : {std::vector<std::string>{in, "/dev/urandom", ans},
                             std::vector<std::string>{in, ans, "/dev/urandom"}}) {
      const auto r = RunChecker(args);
      EXPECT_EQ(r.Signal, 0);
      EXPECT_GE(r.ExitCode, 0);
      EXPECT_LE(r.ExitCode, 3);
      EXPECT_EQ(r.Stdout, "");
      ASSERT_FALSE(r.Stderr.empty());
      EXPECT_EQ(r.Stderr.back(), '\n');
    }
  }
}

// Feeds a FIFO from a thread of its own, whose open waits for the reader (as
// Wine, which reads at once what is there, needs). When the run is over the
// thread may still wait in that open, or not have reached it yet (Wine
// failing to start the program at all): readers come and go until it has
// ended, so no timing leaves it waiting for ever. A reader that goes makes
// its writes fail.
class FifoWriter {
 public:
  FifoWriter(const std::string& fifo, std::function<void(int fd)> write)
      : fifo_(fifo), thread_([this, write = std::move(write)] {
          int fd;
          do {
            fd = ::open(fifo_.c_str(), O_WRONLY);
          } while (fd < 0 && errno == EINTR);
          if (fd >= 0) {
            write(fd);
            ::close(fd);
          }
          done_ = true;
        }) {}
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;
  ~FifoWriter() {
    while (!done_) {
      const int fd = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread_.join();
  }

 private:
  const std::string fifo_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST_F(FaultTest, ASlowPipeIsReadInOrderWhateverTheReadSizes) {
  const std::string fifo = dir_.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string numbers;
  for (int i = 0; i < 3000; ++i) numbers += std::to_string(i * 7 - 5000) + (i % 3 ? " " : "\t ");
  numbers += "\r\n\n";
  const std::string ans = dir_.Write("ans", numbers);
  // The FIFO is read once: a run that Wine fails is repeated with its writer.
  // A writer whose reader has gone gets an error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  const auto r = RetryWineExitFault(
      [&] {
        FifoWriter writer(fifo, [&](int fd) {
          for (size_t at = 0, piece = 1; at < numbers.size();
               at += piece, piece = piece * 7 % 997 + 1) {
            const size_t n = std::min(piece, numbers.size() - at);
            if (::write(fd, numbers.data() + at, n) != static_cast<ssize_t>(n)) break;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
          }
        });
        auto run = RunProgramOnce(CHECKER_BINARY, {dir_.Write("in", ""), fifo, ans});
        return run;
      },
      [] { return true; });
  EXPECT_EQ(r.Stderr, "okOk \n");
  EXPECT_EQ(r.ExitCode, 0);
}

TEST_F(FaultTest, AnOutputPast2GiBStreamsToTheEnd) {
  // Through a FIFO from a writer, so that no disk (or tmpfs RAM) holds it.
  constexpr unsigned long long Size = (1ull << 31) + (64ull << 20);
  const std::string fifo = dir_.File("huge");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A checker that stops reading early must fail the test, not kill it.
  std::signal(SIGPIPE, SIG_IGN);
  const auto r = RetryWineExitFault(
      [&] {
        std::string block;
        while (block.size() < (1u << 20)) block += "1234567 -765432 ";
        block.resize(1u << 20);
        FifoWriter writer(fifo, [&](int fd) {
          bool ok = true;
          for (unsigned long long done = 0; ok && done < Size; done += block.size()) {
            ok = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
          }
          if (ok) (void)::write(fd, "1\n", 2);
        });
        auto run =
            RunProgramOnce(CHECKER_BINARY, {dir_.Write("in", ""), fifo, dir_.Write("ans", "1")});
        return run;
      },
      [] { return true; });
  EXPECT_EQ(r.Stderr, "Wrong AnswerToo many numbers in file \n");
  EXPECT_EQ(r.ExitCode, 1);
}

}  // namespace
