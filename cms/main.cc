// checker-cms: the checker in the checker protocol of CMS.
//   checker-cms input correct_output contestant_output
// The outcome goes to standard output (1.0 accepted, 0.0 otherwise) and the
// message to standard error; a failure of the check itself exits 1, so that
// the judge reports the evaluation as failed.
#include <cstring>

#include "checker/checker_run.h"
#include "checklib/finish.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

namespace {

constexpr int Evaluated = 0;
constexpr int EvaluationFailed = 1;

void ReportCms(const Report& report) {
  const ReportLine line = RenderReport(report);
  (void)platform::WriteAll(platform::StandardError, line.Text, line.Size);
  if (report.Code == Fail) platform::Exit(EvaluationFailed);
  const char* outcome = report.Code == Ok ? "1.0\n" : "0.0\n";
  // An outcome the judge could not read whole must not pass for one.
  if (!platform::WriteAll(platform::StandardOutput, outcome, std::strlen(outcome))) {
    platform::Exit(EvaluationFailed);
  }
  platform::Exit(Evaluated);
}

}  // namespace

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  if (platform::ArgumentCount() != 3) {
    const char usage[] = "usage: checker-cms input correct_output contestant_output\n";
    (void)platform::WriteAll(platform::StandardError, usage, sizeof usage - 1);
    platform::Exit(EvaluationFailed);
  }
  SetReporter(ReportCms);
  OpenStreams(platform::Argument(1), platform::Argument(3), platform::Argument(2));
  RunChecker();
}
