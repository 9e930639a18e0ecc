// A harness runs many runs in one process: after a run of any form, a reset
// must leave nothing of it behind, so that the next run is a fresh
// process's.
#include "checklib/judge/run_reset.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/judge/constraints.h"
#include "checklib/judge/start_up.h"
#include "checklib/read/place.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/judge_state.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::RunInChild;
using testing_support::TempDir;

// Where the judge's reporter and a refused open return to, once each: a
// reporter left behind by a run must not return into another.
std::jmp_buf Back;
bool Armed = false;
[[noreturn]] void GoBack(int value) {
  if (!Armed) _exit(97);
  Armed = false;
  std::longjmp(Back, value);
}
void Return(const checklib_detail::Report&) { GoBack(1); }

int PassTwo() { return 2; }
int Descriptor = -1;
int OpenKept() { return Descriptor; }
void Dropped() {}
void NoEnd() {}

// Every slot of a form set, as the judges' forms set them.
using checklib_detail::Form;
constexpr Form Judge = Form()
                           .With(&Form::BeforeVerdict, NoEnd)
                           .With(&Form::JudgedEnd, NoEnd)
                           .With(&Form::Reporter, Return)
                           .With(&Form::Utf8Text, checklib_detail::AppendUtf8Text)
                           .With(&Form::PlaceClassic, checklib_detail::PlacedClassic)
                           .With(&Form::LineCount, checklib_detail::CountLineEnds)
                           .With(&Form::ReadPass, PassTwo)
                           .WithOutput(0, {&NextPassInput, OpenKept, Dropped})
                           .WithOutput(1, {&NextPassData, OpenKept, Dropped});

// The run of a judge's form that sets every piece of the run's state it can
// and ends in its reporter.
void JudgeRun(const std::vector<std::string>& files, Verdict verdict) {
  checklib_detail::InstallForm(Judge);
  Descriptor = platform::CreateWrite(files[3].c_str());
  SetResultFile(files[4].c_str());
  OpenStreams(files[0].c_str(), files[1].c_str(), files[2].c_str());
  OutputFile.SetRules(ReadRules::Exact);
  checklib_detail::SetJudgeArguments(1, 2, true);
  checklib_detail::StartConstraints();
  (void)InputFile.ReadLong(0, 9, "n");
  (void)PassData();
  SetTeamMessage(Compose("team"));
  AddJudgeMessage(Compose("jury"));
  SetDiffPosition(1, 2);
  SetPassLimit(5);
  NextPassInput.Write("next\n");
  NextPassData.Write("kept\n");
  Armed = true;
  if (setjmp(Back) == 0) {
    if (verdict == Ok) FinishPass(Compose("again"));
    FinishPoints(1, 2, Compose("half"));
  }
}

// A native run whose every word depends on the run's state: its form (the
// place and text of a fault), the score (a partial one is a wrong answer
// here), the result file, the passes and the judge's arguments.
void NativeRun(const std::vector<std::string>& files) {
  OpenStreams(files[0].c_str(), files[1].c_str(), files[2].c_str());
  Expect(PassNumber() == 1, Fail, "pass ", PassNumber());
  Expect(JudgeArgumentCount() == 0, Fail, JudgeArgumentCount(), " judge arguments");
  Expect(ResultFileName.Empty(), Fail, "result file ", ResultFileName);
  Expect(checklib_detail::ConstraintsPath() == nullptr, Fail, "constraints");
  (void)OutputFile.ReadLong();
  (void)OutputFile.ReadLong();
  Finish(Ok, Compose("read"));
}

std::string Data(const std::string& path) { return testing_support::ReadFile(path).value_or(""); }

struct Case {
  const char* Name;
  const char* Output;
  Verdict JudgeVerdict;
};

TEST(RunResetTest, ANativeRunAfterAJudgesRunAndAResetIsAFreshOne) {
  // A fault the judges' forms place and show as UTF-8, an accept, leftover
  // data; after a judge's run that asked for a pass and after one that
  // gave points.
  const Case cases[] = {
      {"bad token", "1\nжx", Ok}, {"accepted", "1 2", Ok}, {"leftover", "1 2 3", WrongAnswer}};
  for (const Case& c : cases) {
    TempDir dir;
    const std::vector<std::string> files = {dir.Write("in", "5\n"), dir.Write("out", c.Output),
                                            dir.Write("ans", ""), dir.File("next"),
                                            dir.File("result")};
    const testing_support::RunResult fresh = RunInChild({}, [&] { NativeRun(files); });
    const testing_support::RunResult reset = RunInChild({}, [&] {
      JudgeRun(files, c.JudgeVerdict);
      checklib_detail::ResetRunState();
      NativeRun(files);
    });
    EXPECT_EQ(reset.ExitCode, fresh.ExitCode) << c.Name;
    EXPECT_EQ(reset.Stdout, fresh.Stdout) << c.Name;
    EXPECT_EQ(reset.Stderr, fresh.Stderr) << c.Name;
    EXPECT_EQ(Data(files[4]), "") << c.Name;
  }
}

TEST(RunResetTest, TheRunsStateIsAsAtProcessStart) {
  TempDir dir;
  const std::vector<std::string> files = {dir.Write("in", "5\n"), dir.Write("out", "1 2"),
                                          dir.Write("ans", ""), dir.File("next"),
                                          dir.File("result")};
  const testing_support::RunResult run = RunInChild({}, [&] {
    JudgeRun(files, Ok);
    checklib_detail::ResetRunState();
    const bool fresh = std::memcmp(&checklib_detail::RunForm, &checklib_detail::NativeForm,
                                   sizeof(checklib_detail::Form)) == 0 &&
                       !checklib_detail::Score.Pending && !checklib_detail::Score.HasPoints &&
                       !checklib_detail::TeamMessage.Set && checklib_detail::Passes.Number == 0 &&
                       !checklib_detail::Passes.Requested && checklib_detail::Passes.Limit == 0 &&
                       !checklib_detail::DiffPosition.Set &&
                       checklib_detail::Hooks.WriteJudgeLines == nullptr &&
                       checklib_detail::Hooks.Constraints == nullptr &&
                       checklib_detail::FeedbackFolder.Path == nullptr && !NextPassInput.Opened() &&
                       !NextPassData.Opened() && !checklib_detail::ResultFile.Failed &&
                       checklib_detail::DescriptorOf(InputFile) < 0 &&
                       checklib_detail::DescriptorOf(OutputFile) < 0;
    _exit(fresh ? 0 : 1);
  });
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
}

}  // namespace
