// Every folder of examples/ run as `make demo` runs it, from the source
// folder with relative names, against the verdict written beside it.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  DIR* dir = ::opendir(SOURCE_DIR "/examples");
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name[0] != '.' &&
        ReadFile(std::string(SOURCE_DIR "/examples/") + name + "/expected-exit")) {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

testing_support::RunResult RunExample(const std::string& name, const std::string& result) {
  const std::string base = "examples/" + name + "/";
  std::string command = std::string("cd '" SOURCE_DIR "' && exec '" CHECKER_BINARY "' ") + base +
                        "input " + base + "output " + base + "answer";
  if (!result.empty()) command += " '" + result + "'";
  return RunProgram("/bin/sh", {"-c", command});
}

TEST(ExamplesTest, EachExampleGivesItsVerdict) {
  const auto names = ExampleNames();
  ASSERT_GE(names.size(), 5u);
  TempDir dir;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string base = std::string(SOURCE_DIR "/examples/") + name + "/";
    const auto plain = RunExample(name, "");
    EXPECT_EQ(plain.Stderr, ReadFile(base + "expected-console"));
    EXPECT_EQ(std::to_string(plain.ExitCode) + "\n", ReadFile(base + "expected-exit"));

    const std::string result = dir.File(name + ".result");
    const auto named = RunExample(name, result);
    EXPECT_EQ(named.Stderr, "\n");
    EXPECT_EQ(ReadFile(result), ReadFile(base + "expected-result"));
  }
}

}  // namespace
