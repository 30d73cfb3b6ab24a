#include "drills/problem_file/line_items.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace drill {
namespace {

std::string withSign(const std::string& magnitude, bool negative) {
  return (negative ? "-" : " ") + magnitude + " ";
}

// Rounds to `significant` digits and writes the value positionally without trailing zeros,
// or in the exponent form "1E+07" when it has more digits before the point than that.
std::string floatingDigits(double magnitude, int significant) {
  if (magnitude == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  if (exponent >= significant || exponent < -significant) {
    // Mantissa without trailing zeros, "E", sign and two digits.
    std::string mantissa(buffer, std::strchr(buffer, 'e'));
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + exp;
  }
  const int decimals = std::max(0, significant - 1 - exponent);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
  std::string text(buffer);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);  // no 0 before the point
  return text;
}

}  // namespace

std::string numberPrintForm(Num value) {
  const bool negative = value < Num(0);
  return withSign((negative ? -value : value).digits(), negative);
}

std::string numberPrintForm(Single value) {
  const double v = value.value;
  return withSign(floatingDigits(std::fabs(v), 7), v < 0);
}

std::string numberPrintForm(Double value) {
  return withSign(floatingDigits(std::fabs(value.value), 15), value.value < 0);
}

std::string itemText(ProblemNumber number) {
  return (number.i < 10 ? " (" : "(") + numberPrintForm(number.i) + ")";
}

std::string itemText(SquareBracketProblemNumber number) {
  return (number.i < 10 ? " [" : "[") + numberPrintForm(number.i) + "]";
}

}  // namespace drill
