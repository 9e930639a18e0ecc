// The self-test of a package's own validator or interactor: its source
// built with CHECKLIB_SELFTEST is this program instead.
//   selftest DATA [--found DIR] [--seconds N] [--adaptive] [--submission CMD]
//            [--nextpass-validator CMD]
// It runs the program as the judge would, one process a run, on every test
// under DATA (the package's data folder): a validator on the package's data,
// judged by what the format's groups mean, then on outputs (or inputs, or
// answers) of its own made from the package's; an interactor in talks with
// a submission that it plays, the samples' .interaction files and changes of
// them. What is wrong for any problem is a finding, one line on standard
// output and a file under DIR that shows it; exit 1 when there is one, 0
// when there is none, 2 when the self-test itself cannot run.
#include "selftest/selftest.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/runs.h"

namespace checklib {

namespace checklib_detail::selftest {

#if defined(_WIN32)

int Main(int argc, char** argv) {
  platform::Start(argc, argv);
  // Through the platform's own write, so that the line ends in LF as the
  // validator's do, not in the C runtime's CR LF.
  static constexpr char Refusal[] =
      "selftest: the self-test runs on POSIX systems only (it forks a run)\n";
  (void)platform::WriteAll(platform::StandardError, Refusal, sizeof Refusal - 1);
  return 2;
}

#else

int Usage(const char* name) {
  std::fprintf(stderr,
               "usage: %s DATA [--found DIR] [--seconds N] [--adaptive] [--submission CMD]\n"
               "       [--nextpass-validator CMD]\n",
               name);
  return 2;
}

int Main(int argc, char** argv) {
  Package package;
  double budget = 30;
  bool adaptive = false;
  std::string submission;
  const char* name = argc > 0 ? argv[0] : "selftest";
  ProgramName = name;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--found" && i + 1 < argc) {
      Found = argv[++i];
    } else if (a == "--seconds" && i + 1 < argc) {
      char* end = nullptr;
      budget = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(budget > 0)) return Usage(name);
    } else if (a == "--submission" && i + 1 < argc && argv[i + 1][0] != '\0') {
      submission = argv[++i];
    } else if (a == "--nextpass-validator" && i + 1 < argc && argv[i + 1][0] != '\0') {
      NextPassValidator = argv[++i];
    } else if (a == "--adaptive") {
      adaptive = true;
    } else if (package.Data.empty() && a.compare(0, 2, "--") != 0) {
      package.Data = a;
    } else {
      return Usage(name);
    }
  }
  if (package.Data.empty()) return Usage(name);
  while (package.Data.size() > 1 && package.Data.back() == '/') package.Data.pop_back();
  if (!IsFolder(package.Data)) {
    std::fprintf(stderr, "selftest: %s is not a folder\n", package.Data.c_str());
    return 2;
  }
  if (!StartZygote()) {
    std::fputs("selftest: cannot start a process\n", stderr);
    return 2;
  }
  ReadProblem(package);
  FindTests(package, "");
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
      "/checklib-selftest-XXXXXX";
  if (!platform::MakeTemporaryFolder(&pattern[0])) {
    std::fprintf(stderr, "selftest: cannot make a folder in %s\n", pattern.c_str());
    return 2;
  }
  Work = pattern;
  Feedback = Work + "/feedback";
  (void)platform::MakeFolder(Feedback.c_str());
  int result = 0;
  // An interactive problem's output validator is its interactor, and so is
  // a program built as one.
#if defined(CHECKLIB_INTERACTOR)
  const bool interactor = true;
#else
  const bool interactor = package.Interactive;
#endif
  if (Mode == Kind::Output && interactor) {
    result = TestInteractor(package, budget, adaptive, submission);
  } else {
    result = TestValidator(package, budget);
  }
  StopZygote();
  EmptyFolder(Work);
  (void)platform::RemoveFolder(Work.c_str());
  return result;
}

#endif

}  // namespace checklib_detail::selftest

int SelfTestMain(int argc, char** argv) { return checklib_detail::selftest::Main(argc, argv); }

}  // namespace checklib
