// Every example folder run as `make demo` runs it, from the source folder
// with relative names, against the verdict written beside it: the line-of-
// integers checker's folders, and those of each example checker, each in
// its native, ICPC, CMS and DMOJ forms.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using testing_support::FromTargetConsole;
using testing_support::ProgramCommand;
using testing_support::ReadFile;
using testing_support::Render;
using testing_support::RunProgram;
using testing_support::TempDir;

struct Suite {
  const char* Program;  // in the build folder; -icpc and -cms beside it
  const char* Folder;   // under the source folder
  std::size_t MinCases;
};

void PrintTo(const Suite& s, std::ostream* os) { *os << s.Program; }

std::vector<std::string> CaseNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir((SOURCE_DIR "/" + folder).c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name[0] != '.' && ReadFile(SOURCE_DIR "/" + folder + "/" + name + "/expected-exit")) {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the command from the source folder, as the demo does. Where the
// program always says something (the native and CMS forms), a silent exit 1
// under Wine is Wine's and runs again; for an ICPC form, where the feedback
// folder holds no judgeerror.txt.
testing_support::RunResult RunFromSource(const std::string& command,
                                         const std::string& feedback = "") {
  return testing_support::RetryWineExitFault(
      [&] {
        return testing_support::RunProgramOnce("/bin/sh",
                                               {"-c", "cd '" SOURCE_DIR "' && exec " + command});
      },
      [&] { return feedback.empty() || !ReadFile(feedback + "/judgeerror.txt"); });
}

// The verdict's number, name and comment, read back from a result file.
struct Verdict {
  int Number = -1;
  std::string Name, Comment;
};

Verdict FromResultFile(const std::string& bytes) {
  std::vector<std::string> values;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    const std::string line = bytes.substr(start, end - start);
    values.push_back(line.substr(line.find(" = ") + 3));
    start = end == std::string::npos ? bytes.size() : end + 2;
  }
  if (values.size() != 3) return {};
  return {std::stoi(values[0]), values[1], values[2]};
}

// Each line of a file or stream as "name: line", the form of the
// expected-icpc, expected-cms and expected-dmoj files; nothing when missing.
std::string Lines(const std::string& name, const std::optional<std::string>& text) {
  std::string out;
  if (!text) return out;
  for (std::size_t start = 0; start < text->size();) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    out += name + ": " + text->substr(start, end - start) + "\n";
    start = end + 1;
  }
  return out;
}

std::string Summary(const testing_support::RunResult& r) {
  return "exit " + std::to_string(r.ExitCode) + "\n" + Lines("stdout", r.Stdout) +
         Lines("stderr", r.Stderr);
}

// An ICPC run as its feedback folder shows it, pass after pass while the
// case has the team's output for the next (output.2, output.3, ...): the
// judge moves nextpass.in away between passes and gives it to the next pass
// as its input.
std::string IcpcSummary(const std::string& program, const std::string& base,
                        const std::string& feedback) {
  std::string out, input = base + "input";
  for (int pass = 1;; ++pass) {
    const std::string output = pass == 1 ? "output" : "output." + std::to_string(pass);
    if (pass > 1) out += "== pass " + std::to_string(pass) + "\n";
    const auto r = RunFromSource(ProgramCommand(program) + " " + input + " " + base + "answer '" +
                                     feedback + "' < " + base + output,
                                 feedback);
    out += "exit " + std::to_string(r.ExitCode) + "\n";
    for (const char* file : {"judgemessage.txt", "judgeerror.txt", "teammessage.txt", "score.txt",
                             "score_multiplier.txt", "nextpass.in"}) {
      out += Lines(file, ReadFile(feedback + "/" + file));
    }
    const std::string next = feedback + "/nextpass.in";
    if (!ReadFile(next) ||
        !ReadFile(SOURCE_DIR "/" + base + "output." + std::to_string(pass + 1))) {
      return out;
    }
    EXPECT_EQ(RunProgram("/bin/mv", {next, feedback + ".input"}).ExitCode, 0);
    input = "'" + feedback + ".input'";
  }
}

class ExamplesTest : public ::testing::TestWithParam<Suite> {};

TEST_P(ExamplesTest, EachCaseGivesItsVerdictInEveryProtocol) {
  const Suite& suite = GetParam();
  const auto names = CaseNames(suite.Folder);
  ASSERT_GE(names.size(), suite.MinCases);
  const std::string program = suite.Program;
  TempDir dir;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string base = std::string(suite.Folder) + "/" + name + "/";
    const std::string source = SOURCE_DIR "/" + base;
    const std::string files = " " + base + "input " + base + "output " + base + "answer";
    const auto plain = RunFromSource(ProgramCommand(program) + files);
    EXPECT_EQ(FromTargetConsole(plain.Stderr, program), ReadFile(source + "expected-console"));
    EXPECT_EQ(std::to_string(plain.ExitCode) + "\n", ReadFile(source + "expected-exit"));

    const std::string result = dir.File(name + ".result");
    const auto named = RunFromSource(ProgramCommand(program) + files + " '" + result + "'");
    EXPECT_EQ(FromTargetConsole(named.Stderr, program), "\n");
    const auto expectedResult = ReadFile(source + "expected-result");
    ASSERT_TRUE(expectedResult.has_value());
    EXPECT_EQ(ReadFile(result), expectedResult);
    // With a result file named, only a failure exits other than 0.
    EXPECT_EQ(named.ExitCode, plain.ExitCode == 3 ? 3 : 0);

    // A judge's validator always has the output; the missing one is the
    // case table's business.
    if (!ReadFile(source + "output")) continue;
    const Verdict verdict = FromResultFile(*expectedResult);
    ASSERT_GE(verdict.Number, 0);
    // Where a reading error stands, which the judges' forms say before it.
    const std::string where = ReadFile(source + "expected-where").value_or("");
    // The judges' forms speak English: the comment as they say it, where it
    // is not the result file's (expected-judges, UTF-8, one line).
    std::string comment = Render(verdict.Comment);
    if (const auto english = ReadFile(source + "expected-judges")) {
      comment = english->substr(0, english->size() - (english->empty() ? 0 : 1));
    }
    const std::string verdictName = verdict.Number == 3 ? "judge error" : Render(verdict.Name);
    const std::string line = verdictName + ": " + where + comment + "\n";

    const std::string feedback = dir.File(name + ".feedback");
    ASSERT_TRUE(RunProgram("/bin/mkdir", {feedback}).ExitCode == 0);
    const std::string icpcCommand = ProgramCommand(program + "-icpc") + " " + base + "input " +
                                    base + "answer '" + feedback + "'";
    ASSERT_EQ(RunProgram("/bin/rm", {"-rf", feedback + ".input"}).ExitCode, 0);
    const std::string cmsCommand = ProgramCommand(program + "-cms") + " " + base + "input " + base +
                                   "answer " + base + "output";
    const std::string dmojCommand = ProgramCommand(program + "-dmoj") + files;
    // A checker that says more than a verdict has each form's report
    // written beside the case.
    if (const auto expected = ReadFile(source + "expected-icpc")) {
      EXPECT_EQ(IcpcSummary(program + "-icpc", base, feedback), *expected);
      EXPECT_EQ(Summary(RunFromSource(cmsCommand)), ReadFile(source + "expected-cms"));
      EXPECT_EQ(Summary(RunFromSource(dmojCommand)), ReadFile(source + "expected-dmoj"));
      continue;
    }
    const auto icpc = RunFromSource(icpcCommand + " < " + base + "output", feedback);
    const int icpcExit[] = {42, 43, 43, 1};
    EXPECT_EQ(icpc.ExitCode, icpcExit[verdict.Number]);
    const char* file = verdict.Number == 3 ? "/judgeerror.txt" : "/judgemessage.txt";
    EXPECT_EQ(ReadFile(feedback + file), line);

    const auto cms = RunFromSource(cmsCommand);
    const char* outcome[] = {"1.0\n", "0.0\n", "0.0\n", ""};
    EXPECT_EQ(cms.ExitCode, verdict.Number == 3 ? 1 : 0);
    EXPECT_EQ(cms.Stdout, outcome[verdict.Number]);
    EXPECT_EQ(cms.Stderr, line);

    const auto dmoj = RunFromSource(dmojCommand);
    EXPECT_EQ(dmoj.ExitCode, verdict.Number);
    EXPECT_EQ(dmoj.Stdout, where + comment + "\n");
  }
}

// The palindrome package's generator makes its secret data byte for byte
// from the seeds that generators.yaml names: the same data from this build
// (and, in the Windows suite, from the Windows one) as from any other.
TEST(GeneratorExampleTest, TheSeedsMakeThePackagesData) {
  const std::string package = SOURCE_DIR "/examples/packages/palindrome";
  const std::string yaml = ReadFile(package + "/generators/generators.yaml").value_or("");
  TempDir dir;
  int made = 0;
  for (std::size_t at = yaml.find("      '"); at != std::string::npos;
       at = yaml.find("      '", at + 1)) {
    const std::size_t end = yaml.find('\n', at);
    const std::string line = yaml.substr(at, end - at);
    const std::size_t colon = line.find("': gen ");
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(7, colon - 7), arguments = line.substr(colon + 7);
    // In a folder of its own, where it writes testcase.ans; its input to a
    // file, as the judge takes it.
    const auto r = testing_support::RetryWineExitFault([&] {
      return testing_support::RunProgramOnce(
          "/bin/sh",
          {"-c", "cd '" + dir.Path() + "' && exec " + ProgramCommand("palindrome-generator") + " " +
                     arguments + " >testcase.in"});
    });
    ASSERT_EQ(r.ExitCode, 0) << line << r.Stderr;
    EXPECT_EQ(r.Stderr, "") << line;
    EXPECT_TRUE(ReadFile(dir.File("testcase.in")) ==
                ReadFile(package + "/data/secret/" + name + ".in"))
        << line;
    EXPECT_EQ(ReadFile(dir.File("testcase.ans")),
              ReadFile(package + "/data/secret/" + name + ".ans"))
        << line;
    ++made;
  }
  EXPECT_EQ(made, 6);
}

INSTANTIATE_TEST_SUITE_P(Checkers, ExamplesTest,
                         ::testing::Values(Suite{"checker", "examples", 5},
                                           Suite{"reals-checker", "examples/reals", 4},
                                           Suite{"permutation-checker", "examples/permutation", 4},
                                           Suite{"big-sum-checker", "examples/big-sum", 5},
                                           Suite{"load-checker", "examples/load", 6},
                                           Suite{"cipher-checker", "examples/cipher", 4}),
                         [](const auto& info) {
                           std::string name = info.param.Program;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
