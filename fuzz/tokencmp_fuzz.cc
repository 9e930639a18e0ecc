// tokencmp on arbitrary answer and output bytes and flags, in memory with
// any read sizes, against the rules written plainly: whole tokens, strtod.
#include <cctype>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/judge/run_reset.h"
#include "checklib/judge/start_up.h"
#include "checklib/verdict/judge_state.h"
#include "fuzz/harness.h"
#include "platform/platform.h"

// The library's own names, which a test reaches.
using namespace checklib;

using checklib_detail::ResetRunState;

namespace {

// Spelled out rather than left to std::isspace, so the locale has no say and a negative char is no
// problem.
bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v';
}

// Digits are counted on both sides of the point together, so "5." and ".5" pass while "." and ""
// do not. An exponent needs a digit of its own: "1e+" fails.
bool IsFloat(const std::string& t) {
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t e = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++e;
    if (e == 0) return false;
  }
  return i == t.size();
}

// Puts one more run into spaces than there are tokens, since the blanks before, between and after
// them are kept even when empty: " a b" gives the runs " ", " " and "".
std::vector<std::string> Split(const std::string& s, std::vector<std::string>& spaces) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  for (;;) {
    std::string run;
    while (i < s.size() && IsSpace(s[i])) run += s[i++];
    spaces.push_back(run);
    if (i == s.size()) break;
    std::string t;
    while (i < s.size() && !IsSpace(s[i])) t += s[i++];
    tokens.push_back(t);
  }
  return tokens;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// A negative tolerance is switched off; 0 is a real tolerance that still compares by value.
bool Accepted(const std::string& answer, const std::string& output, bool caseSensitive, bool space,
              double absolute, double relative) {
  std::vector<std::string> as, os;
  const auto a = Split(answer, as), o = Split(output, os);
  // Comparing the runs covers leading and trailing blanks as well as those between tokens.
  if (a.size() != o.size() || (space && as != os)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A number is one within the double range: beyond it a token is text.
    const auto isNumber = [](const std::string& t) {
      return t.size() <= MaxRealLength && IsFloat(t) &&
             std::isfinite(std::strtod(t.c_str(), nullptr));
    };
    // The answer's token decides how a pair is compared. If it is text, the output's token must
    // match as text, even where that one is a number.
    if ((absolute >= 0 || relative >= 0) && isNumber(a[i])) {
      if (!isNumber(o[i])) return false;
      const double x = std::strtod(a[i].c_str(), nullptr), y = std::strtod(o[i].c_str(), nullptr);
      const double error = std::fabs(x - y);
      // Either tolerance is enough, and the relative one scales with the answer: at 0.5, answer 4
      // accepts output 2, but answer 2 rejects output 4.
      if (!(x == y || (absolute >= 0 && error <= absolute) ||
            (relative >= 0 && error <= relative * std::fabs(x)))) {
        return false;
      }
      // Numbers skip the text comparison, so "1.0" matches "1" here but not when both tolerances
      // are off.
      continue;
    }
    if (a[i].size() != o[i].size()) return false;
    for (std::size_t k = 0; k < a[i].size(); ++k) {
      if (a[i][k] != o[i][k] && (caseSensitive || Lower(a[i][k]) != Lower(o[i][k]))) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const bool caseSensitive = (data[0] & 1) != 0, space = (data[0] & 2) != 0;
  // For example, data[0] = 0x2D sets case_sensitive and picks float_tolerance with the value 0.5.
  const int tolerance = (data[0] >> 2) & 3;
  static const char* const Tolerances[] = {"1e-6", "0", "0.5", "1e-300"};
  const char* value = Tolerances[(data[0] >> 4) & 3];
  static harness::World world;
  world = harness::World{};
  world.ReadChunk = data[1] == 0 ? SIZE_MAX : data[1];
  const std::size_t split = std::min<std::size_t>(data[2] | (data[3] << 8), size - 4);
  const std::string answer(reinterpret_cast<const char*>(data) + 4, split);
  const std::string output(reinterpret_cast<const char*>(data) + 4 + split, size - 4 - split);
  world.Files = {{"in", "", true}, {"out", output, true}, {"ans", answer, true}};

  // The words own the bytes that argv points into, so both are static and outlast the jump.
  static std::vector<std::string> words;
  words = {"tokencmp", "in", "out", "ans"};
  if (caseSensitive) words.push_back("case_sensitive");
  if (space) words.push_back("space_change_sensitive");
  static const char* const Kinds[] = {"", "float_absolute_tolerance", "float_relative_tolerance",
                                      "float_tolerance"};
  if (tolerance != 0) words.insert(words.end(), {Kinds[tolerance], value});
  static std::vector<char*> argv;
  // Filled after the last word is added, because growing the vector could move the strings and
  // leave these pointers dangling.
  argv.clear();
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  harness::Install(world);
  ResetRunState();
  if (setjmp(harness::ExitJump) == 0) {
    platform::Start(static_cast<int>(argv.size() - 1), argv.data());
    // The flags start at index 4, after the program and the three file names. With every flag
    // given there are 8 words, so the second argument is 4.
    checklib_detail::SetJudgeArguments(4, static_cast<int>(words.size()) - 4, true);
    OpenStreams("in", "out", "ans");
    RunChecker();
  }
  // Undone on both ways out, so that the next input does not start with this one's flags.
  checklib_detail::SetJudgeArguments(0, 0, false);
  ResetRunState();
  harness::End();

  // Parsed from the same text the checker was given, so both sides work with the same double.
  const double e = std::strtod(value, nullptr);
  const bool expected =
      Accepted(answer, output, caseSensitive, space, tolerance == 1 || tolerance == 3 ? e : -1,
               tolerance == 2 || tolerance == 3 ? e : -1);
  // Both files exist and no read fault is set, so any exit code other than 0 or 1 is a failure
  // too.
  harness::Expect(harness::ExitCode == (expected ? 0 : 1), "the verdict of the plain rules",
                  world.Console);
  return 0;
}
