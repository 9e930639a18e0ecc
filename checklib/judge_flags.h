// The standard flags of an ICPC validator (those the judges' default output
// validator takes), parsed for any checker by that validator's rules.
#ifndef CHECKLIB_JUDGE_FLAGS_H_
#define CHECKLIB_JUDGE_FLAGS_H_

#include <string_view>

namespace checklib {

struct JudgeFlags {
  bool CaseSensitive = false;         // case_sensitive
  bool SpaceChangeSensitive = false;  // space_change_sensitive
  // float_absolute_tolerance ε, float_relative_tolerance ε, or both at once
  // by float_tolerance ε.
  bool HasAbsoluteTolerance = false, HasRelativeTolerance = false;
  double AbsoluteTolerance = 0, RelativeTolerance = 0;
};

// A checker's own arguments: how many of the judge's arguments, from the nth
// on, it takes (a word and its values); 0 when the nth is not its own.
using ArgumentReader = int (*)(int n);

// Reads the judge's arguments (JudgeArgument) in the ICPC form, where they
// are the validator's flags: the standard flags, the checker's own through
// own, and nothing else (the other forms' judges pass no flags). Anything else, a tolerance
// given twice, float_tolerance beside another tolerance, and a missing or
// malformed ε (a plain non-negative finite number) end the run as Fail
// naming it, for a validator must never judge with flags it cannot honour.
// builtIn, blank-separated words read before the judge's, fixes flags for
// the forms whose judges pass none.
JudgeFlags ReadJudgeFlags(ArgumentReader own = nullptr, std::string_view builtIn = {});

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::ArgumentReader;
using checklib::JudgeFlags;
using checklib::ReadJudgeFlags;

#endif  // CHECKLIB_JUDGE_FLAGS_H_
