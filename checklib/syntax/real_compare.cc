#include "checklib/real_compare.h"

#include <cmath>
#include <limits>

#include "checklib/messages.h"
#include "numfmt/numfmt.h"

namespace checklib {

bool RealsWithin(double output, double answer, double epsilon) {
  if (output == answer) return true;
  if (!std::isfinite(output) || !std::isfinite(answer)) return false;
  // No error allowed is no error at all, however small the difference.
  if (!(epsilon > 0)) return false;
  // Near the largest doubles the difference and the bound would overflow to
  // infinity, so both sides are taken at a sixteenth there; below, the
  // scale is 1 and changes nothing.
  constexpr double Large = 0x1p1000;
  const double scale = std::fmax(std::fabs(output), std::fabs(answer)) > Large ? 0x1p-4 : 1.0;
  output *= scale;
  answer *= scale;
  const double difference = std::fabs(output - answer);
  // Each value is its decimal text rounded to half a unit in the last place,
  // and the subtraction and the product round once more: a margin of a few
  // units of the larger value covers all of them and nothing a judge would
  // call an error.
  constexpr double Unit = std::numeric_limits<double>::epsilon();
  const double margin = 2 * Unit * std::fmax(std::fabs(output), std::fabs(answer));
  const double allowed = std::fmax(epsilon * scale, epsilon * std::fabs(answer)) * (1 + 4 * Unit);
  return difference <= allowed + margin;
}

ShortString RealMismatch(std::int32_t position, double output, double answer) {
  return text::WrongNumber + FormatInt(position, 0) + text::WrongNumberTail +
         FormatReal(output, ShortestReal) + text::Versus + FormatReal(answer, ShortestReal);
}

}  // namespace checklib
