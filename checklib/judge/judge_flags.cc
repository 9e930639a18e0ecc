/*
 * Turns a checker's built-in flag words, then the judge's arguments, into one JudgeFlags.
 * ReadJudgeFlags draws from Words, which keeps the position in both sources; a tolerance flag
 * draws its value from the same sequence, so a built-in flag standing last takes the judge's first
 * argument. A judge's word not known here is offered to the caller's reader. What cannot be read
 * ends the run as Fail through BadFlag.
 */
#include "checklib/judge_flags.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "checklib/compose.h"
#include "checklib/finish.h"
#include "checklib/judge_arguments.h"
#include "checklib/verdict/judge_state.h"

namespace checklib {

namespace {

[[noreturn]] void BadFlag(const char* what, std::string_view flag) {
  Finish(Fail, Compose("judge argument: ", what, ": ", flag));
}

// A tolerance's value: a plain non-negative decimal number, as the
// format's grammar writes it (1e-6 too), nothing else: no hexadecimal, which
// strtod would also take.
double Tolerance(std::string_view flag, std::string_view text) {
  char copy[64];
  if (text.empty() || text.size() >= sizeof copy ||
      text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
    BadFlag("a missing or malformed tolerance for", flag);
  }
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  char* end = nullptr;
  const double value = std::strtod(copy, &end);
  // Leftover text such as the last e of 1e-6e is refused by the end check, NaN by the negated
  // comparison, and 1e999, which overflows to infinity, by isfinite. The first character rules out
  // +1 and -0, whose values would pass.
  if (end != copy + text.size() || !(value >= 0) || !std::isfinite(value) ||
      (copy[0] != '.' && (copy[0] < '0' || copy[0] > '9'))) {
    BadFlag("a missing or malformed tolerance for", flag);
  }
  return value;
}

// The built-in words first, split at blanks, then the judge's arguments.
struct Words {
  std::string_view BuiltIn;
  int At = 1;  // the next judge argument
  bool Next(std::string_view& word, bool& judges) {
    while (!BuiltIn.empty() && BuiltIn.front() == ' ') BuiltIn.remove_prefix(1);
    judges = BuiltIn.empty();
    if (!judges) {
      const std::size_t end = BuiltIn.find(' ');
      word = BuiltIn.substr(0, end);
      BuiltIn.remove_prefix(end == std::string_view::npos ? BuiltIn.size() : end);
      return true;
    }
    // Only an ICPC validator's arguments are flags.
    if (!checklib_detail::JudgeArgumentsAreFlags() || At > JudgeArgumentCount()) return false;
    word = JudgeArgument(At++);
    return true;
  }
};

}  // namespace

JudgeFlags ReadJudgeFlags(ArgumentReader own, std::string_view builtIn) {
  JudgeFlags flags;
  Words words{builtIn};
  std::string_view flag;
  bool judges = false;
  while (words.Next(flag, judges)) {
    if (flag == "score_txt") {
      // The ICPC form's own, which its report reads.
    } else if (flag == "case_sensitive") {
      flags.CaseSensitive = true;
    } else if (flag == "space_change_sensitive") {
      flags.SpaceChangeSensitive = true;
    } else if (flag == "float_relative_tolerance" || flag == "float_absolute_tolerance" ||
               flag == "float_tolerance") {
      std::string_view value;
      bool valueJudges = false;
      if (!words.Next(value, valueJudges)) BadFlag("a missing tolerance for", flag);
      const double tolerance = Tolerance(flag, value);
      const bool both = flag == "float_tolerance";
      const bool relative = flag == "float_relative_tolerance" || both;
      const bool absolute = flag == "float_absolute_tolerance" || both;
      // float_tolerance sets both kinds, so float_absolute_tolerance after it is a repeat, while
      // one relative and one absolute go together.
      if ((relative && flags.HasRelativeTolerance) || (absolute && flags.HasAbsoluteTolerance)) {
        BadFlag("a tolerance given twice", flag);
      }
      if (relative) flags.HasRelativeTolerance = true, flags.RelativeTolerance = tolerance;
      if (absolute) flags.HasAbsoluteTolerance = true, flags.AbsoluteTolerance = tolerance;
    } else {
      // At has already moved past the flag, hence the - 1. The reader's count includes the flag
      // itself: for a flag at 3, At is 4, and a count of 2 makes it 5. A built-in word is never
      // offered.
      const int taken = judges && own != nullptr ? own(words.At - 1) : 0;
      if (taken <= 0) BadFlag("an unknown argument", flag);
      words.At += taken - 1;
    }
  }
  return flags;
}

}  // namespace checklib
