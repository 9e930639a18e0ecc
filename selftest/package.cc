// The package as the self-test finds it: its files, problem.yaml, its tests
// and each test's arguments.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runs.h"
#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

// False leaves the text as it was when the file won't open, but a read that fails midway leaves
// the bytes got so far, so a caller must look at the result before the text.
bool ReadFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  text.clear();
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  // A zero from fread means the end or an error alike; only the stream can tell which, and it has
  // to be asked before it is closed.
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // The close comes first in the test so that it happens even after a short write, and because
  // buffered bytes may fail to reach the disk only then.
  return std::fclose(file) == 0 && written;
}

bool Exists(const std::string& path) { return platform::PathExists(path.c_str()); }

bool IsFolder(const std::string& path) { return platform::IsFolder(path.c_str()); }

bool MakeFolders(const std::string& path) {
  // Starting at 1 keeps a leading slash from asking for an empty path: "/a/b" makes "/a", then
  // "/a/b".
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') {
      if (!platform::MakeFolder(path.substr(0, at).c_str())) return false;
    }
  }
  return true;
}

std::vector<std::string> FolderEntries(const std::string& path) {
  std::vector<std::string> names;
  (void)platform::ListFolder(
      path.c_str(),
      [](void* context, const char* name) {
        static_cast<std::vector<std::string>*>(context)->emplace_back(name);
      },
      &names);
  // Sorted, since a folder lists its entries in no promised order and the tests are found, and so
  // run, in this one.
  std::sort(names.begin(), names.end());
  return names;
}

// Goes depth first, as a folder must be empty before it can be removed. The folder itself stays,
// and removals that fail are passed over.
void EmptyFolder(const std::string& path) {
  for (const std::string& name : FolderEntries(path)) {
    const std::string inner = path + "/" + name;
    if (IsFolder(inner)) {
      EmptyFolder(inner);
      (void)platform::RemoveFolder(inner.c_str());
    } else {
      (void)platform::RemoveFile(inner.c_str());
    }
  }
}

bool EndsWith(const std::string& text, const char* tail) {
  const std::size_t n = std::strlen(tail);
  // The size is compared first, or the subtraction would wrap around for a text shorter than the
  // tail.
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// The value of "key:" on a line of a YAML file, written as [a, b] or as
// words: enough for the format's argument lists, which are flat.
bool YamlList(const std::string& path, const char* key, std::vector<std::string>& list) {
  std::string text;
  if (!ReadFile(path, text)) return false;
  const std::string wanted = std::string(key) + ":";
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    // Only a key in the first column counts, and the first such line decides; indented keys are
    // passed over.
    if (line.compare(0, wanted.size(), wanted) != 0) continue;
    const std::string value = line.substr(wanted.size());
    // Cleared only once the key is found, so a false result leaves the caller's list alone.
    list.clear();
    std::string word;
    for (char c : value) {
      // Brackets, commas, quotes and blanks all just end a word: both "[a, b]" and "a b" give a
      // and b.
      if (c == '[' || c == ']' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '"' ||
          c == '\'') {
        if (!word.empty()) list.push_back(word);
        word.clear();
      } else if (c == '#') {
        break;
      } else {
        word += c;
      }
    }
    if (!word.empty()) list.push_back(word);
    // True even for an empty list: a key with no words still counts as found, and ArgumentsFor
    // then looks no further out.
    return true;
  }
  return false;
}

// The judges' limits on a validator's run: problem.yaml's limits
// (validation_time, validation_memory, validation_output), else the usual
// 60 s, 2048 MiB and 8 MiB.
RunLimits Limits;

// A key of problem.yaml's limits map, in its block form; false when absent.
bool YamlLimit(const std::string& path, const char* key, double& value) {
  std::string text;
  if (!ReadFile(path, text)) return false;
  bool inside = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    // A line starting in the first column opens or closes the map; empty lines and comments there
    // leave it as it is.
    if (!line.empty() && line[0] != ' ' && line[0] != '\t' && line[0] != '#') {
      inside = line.compare(0, 7, "limits:") == 0;
      continue;
    }
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string wanted = std::string(key) + ":";
    if (!inside || first == std::string::npos || line.compare(first, wanted.size(), wanted) != 0)
      continue;
    char* stop = nullptr;
    const double v = std::strtod(line.c_str() + first + wanted.size(), &stop);
    // No number, zero, a negative or a NaN is refused, and the value keeps what it held, which for
    // ReadProblem is the default.
    if (stop == line.c_str() + first + wanted.size() || !(v > 0)) return false;
    value = v;
    return true;
  }
  return false;
}

// The bytes of the files in the folder.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  // The listing's callback captures nothing, so the folder's path and the map reach it through
  // this one context pointer.
  struct Read {
    const std::string* Folder;
    std::map<std::string, std::string> Files;
  } read{&folder, {}};
  (void)platform::ListFolder(
      folder.c_str(),
      [](void* context, const char* name) {
        Read& r = *static_cast<Read*>(context);
        std::string text;
        if (ReadFile(*r.Folder + "/" + name, text)) r.Files.emplace(name, std::move(text));
      },
      &read);
  return read.Files;
}

// The validator's arguments for a test: its nearest test_group.yaml's, up to
// DATA, else the legacy problem.yaml's.
std::vector<std::string> ArgumentsFor(const Package& package, const std::string& folder) {
  const char* key = Mode == Kind::Output  ? "output_validator_args"
                    : Mode == Kind::Input ? "input_validator_args"
                                          : "answer_validator_args";
  std::vector<std::string> list;
  // For "secret/a/b" this tries secret/a/b, secret/a and secret; the data folder's own file comes
  // after the loop.
  for (std::string at = folder;; at = at.substr(0, at.rfind('/'))) {
    if (YamlList(package.Data + "/" + at + "/test_group.yaml", key, list)) return list;
    // Must stop here: with no slash left, rfind gives npos and substr would return the same folder
    // for ever.
    if (at.find('/') == std::string::npos) break;
  }
  if (YamlList(package.Data + "/test_group.yaml", key, list)) return list;
  if (Mode == Kind::Output &&
      YamlList(package.Data + "/../problem.yaml", "validator_flags", list)) {
    return list;
  }
  return {};
}

// The folder is relative to the package's data and empty at the top; the recursion adds a name at
// each level.
void FindTests(Package& package, const std::string& folder) {
  const std::string path = folder.empty() ? package.Data : package.Data + "/" + folder;
  for (const std::string& name : FolderEntries(path)) {
    const std::string inner = folder.empty() ? name : folder + "/" + name;
    if (IsFolder(package.Data + "/" + inner)) {
      FindTests(package, inner);
      continue;
    }
    // An input lying directly in the data folder is no test, having no group to belong to.
    if (folder.empty() || !EndsWith(name, ".in")) continue;
    TestCase test;
    // For "secret/a/1.in" the name is "secret/a/1" and the group "secret", the topmost folder
    // only.
    test.Name = inner.substr(0, inner.size() - 3);
    test.Group = inner.substr(0, inner.find('/'));
    test.In = package.Data + "/" + inner;
    const std::string stem = package.Data + "/" + test.Name;
    // A companion file that is absent leaves its path empty, which is how the interactor's test
    // knows to hand over an empty answer or skip the sample's talk.
    if (Exists(stem + ".ans")) test.Ans = stem + ".ans";
    if (Exists(stem + ".out")) test.Out = stem + ".out";
    if (Exists(stem + ".interaction")) test.Interaction = stem + ".interaction";
    test.Arguments = ArgumentsFor(package, folder);
    package.Tests.push_back(test);
  }
}

// Limits absent from the file keep their defaults.
void ReadProblem(Package& package) {
  const std::string yaml = package.Data + "/../problem.yaml";
  (void)YamlLimit(yaml, "validation_time", Limits.Seconds);
  (void)YamlLimit(yaml, "validation_memory", Limits.Mebibytes);
  (void)YamlLimit(yaml, "validation_output", Limits.OutputMebibytes);
  std::vector<std::string> type;
  // Either key may set the two flags, and neither clears one already set: "type: [interactive,
  // multi-pass]" sets both, whatever "validation" says.
  if (YamlList(package.Data + "/../problem.yaml", "type", type)) {
    for (const std::string& word : type) {
      package.Interactive = package.Interactive || word == "interactive";
      package.MultiPass = package.MultiPass || word == "multi-pass";
    }
  }
  std::vector<std::string> validation;
  if (YamlList(package.Data + "/../problem.yaml", "validation", validation)) {
    for (const std::string& word : validation) {
      package.Interactive = package.Interactive || word == "interactive";
      package.MultiPass = package.MultiPass || word == "multi-pass";
    }
  }
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
