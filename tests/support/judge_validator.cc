// A validator for the validators' tests: "n" on a line, then n distinct
// integers of [1, 1000] on one, by the Exact rules. Its own argument "max M"
// lowers the bound on n (10 without it); "classic" reads by the classic
// rules; "one-by-one" reads each value alone, named by its index (distinct
// or not); "built" reads each value alone, named "v" and its index in a
// name built at run time (a reused buffer, a std::string, a std::string_view
// that is no C string, in turn); "give-up" is its own fault. As an answer validator it reads the
// input's n first and the answer must hold that many. "log" reads instead
// lines of a name in hex (or "-" for the empty name) and an integer, and
// logs each integer under its name with bounds [-1000, 1000] by
// LogConstraint, and 7 for the derived name "sum" of [0, 7].
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "checklib/checklib.h"

namespace {

std::int32_t MaxN = 10;
bool Classic = false;
bool OneByOne = false;
bool Built = false;
bool Log = false;

// Names as bytes in hex, so that any byte can be one.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

int Own(int n) {
  const char* word = JudgeArgument(n);
  if (std::strcmp(word, "max") == 0) {
    MaxN = static_cast<std::int32_t>(std::strtol(JudgeArgument(n + 1), nullptr, 10));
    return MaxN > 0 ? 2 : 0;
  }
  if (std::strcmp(word, "classic") == 0) {
    Classic = true;
    return 1;
  }
  if (std::strcmp(word, "one-by-one") == 0) {
    OneByOne = true;
    return 1;
  }
  if (std::strcmp(word, "built") == 0) {
    Built = true;
    return 1;
  }
  if (std::strcmp(word, "log") == 0) {
    Log = true;
    return 1;
  }
  if (std::strcmp(word, "give-up") == 0) Finish(Fail, Compose("given up, as asked"));
  return 0;
}

}  // namespace

void RunValidator() {
  (void)ReadJudgeFlags(Own);
  InputStream& data = InputFile.Role() == Output ? InputFile : AnswerFile;
  if (Classic) data.SetRules(ReadRules::Classic);
  if (Log) {
    data.SetRules(ReadRules::Classic);
    while (!data.SeekEnd()) {
      const std::string name = FromHex(data.ReadWord());
      LogConstraint(std::string_view(name), -1000, 1000, data.ReadInt64());
    }
    LogConstraint("sum", 0, 7, 7);
    return;
  }
  std::int32_t n;
  if (&data == &AnswerFile) {
    n = InputFile.ReadLong(1, MaxN, "n");
  } else {
    n = data.ReadLong(1, MaxN, "n");
    data.ReadLineEnd();
  }
  std::vector<std::int32_t> values(static_cast<std::size_t>(n));
  if (Built) {
    char buffer[16];
    for (std::int32_t i = 0; i < n; ++i) {
      if (i > 0) data.ReadSpace();
      const std::string name = "v" + std::to_string(i) + "!";
      std::int32_t& value = values[static_cast<std::size_t>(i)];
      if (i % 3 == 0) {
        std::snprintf(buffer, sizeof buffer, "v%d", static_cast<int>(i));
        value = data.ReadLong(1, 1000, buffer);
      } else if (i % 3 == 1) {
        value = data.ReadLong(1, 1000, name.substr(0, name.size() - 1));
      } else {
        value = data.ReadLong(1, 1000, std::string_view(name).substr(0, name.size() - 1));
      }
    }
  } else if (OneByOne) {
    for (std::int32_t i = 0; i < n; ++i) {
      if (i > 0) data.ReadSpace();
      values[static_cast<std::size_t>(i)] = data.ReadLong(1, 1000, {"a", i});
    }
  } else {
    data.ReadLongs(values.data(), values.size(), 1, 1000, "a", Sequence::Distinct);
  }
  data.ReadLineEnd();
}
