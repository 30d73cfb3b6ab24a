/*
 * Draws one operand as k times a whole number below m, and tests a candidate against earlier
 * problems on chosen keys.
 */
#include "drills/framework/core/sheet_definition.h"

#include <cmath>

namespace drill {

Num drawOperand(plat::Random& random, int m, Num k) {
  const float r = random.next();
  const float product = static_cast<float>(m) * r;  // one rounding, as in single precision
  long long whole = static_cast<long long>(std::floor(product));
  // When r is just below 1, m × r in float can round up to m itself, and clamping keeps whole
  // within 0 to m − 1.
  if (whole > m - 1) whole = m - 1;
  return k * Num(whole);
}

bool isRepeatedProblem(const std::vector<Values>& earlier, const Values& candidate, const std::vector<int>& keys) {
  for (const Values& problem : earlier) {
    bool same = true;
    for (const int key : keys) {
      if (!(problem[static_cast<size_t>(key)] == candidate[static_cast<size_t>(key)])) {
        same = false;
        break;
      }
    }
    if (same) return true;
  }
  return false;
}

}  // namespace drill
