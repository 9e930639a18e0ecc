#include "checklib/real_compare.h"

#include <cmath>
#include <limits>

#include "checklib/messages.h"
#include "numfmt/numfmt.h"

bool RealsWithin(double output, double answer, double epsilon) {
  if (output == answer) return true;
  if (!std::isfinite(output) || !std::isfinite(answer)) return false;
  // No error allowed is no error at all, however small the difference.
  if (!(epsilon > 0)) return false;
  const double bound = epsilon;
  const double difference = std::fabs(output - answer);
  // Each value is its decimal text rounded to half a unit in the last place,
  // and the subtraction and the product round once more: a margin of a few
  // units of the larger value covers all of them and nothing a judge would
  // call an error.
  constexpr double Unit = std::numeric_limits<double>::epsilon();
  const double margin = 2 * Unit * std::fmax(std::fabs(output), std::fabs(answer));
  const double allowed = std::fmax(bound, bound * std::fabs(answer)) * (1 + 4 * Unit);
  return difference <= allowed + margin;
}

ShortString RealMismatch(std::int32_t position, double output, double answer) {
  return text::WrongNumber + FormatInt(position, 0) + text::WrongNumberTail +
         FormatReal(output, ShortestReal) + text::Versus + FormatReal(answer, ShortestReal);
}
