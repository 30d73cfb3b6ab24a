#pragma once
// The items of a problem-file line and how they are written: items back to back, a text
// unchanged, a number in its print form (a blank or "-", the digits, one blank).

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drills/problem_file/num.h"

namespace drill {

// A single-precision value of a sheet whose precision decides what is written.
struct Single {
  float value;
};
// A double-precision value, likewise.
struct Double {
  double value;
};
// The number at the head of a numbered line: " ( 1 )" below 10, "( 10 )" from 10 on.
struct ProblemNumber {
  int i;
};
// The same with square brackets: " [ 1 ]", "[ 10 ]".
struct SquareBracketProblemNumber {
  int i;
};

// The print form of a number: "-" or a blank, the digits without a 0 before the point
// below 1, one blank. Single precision keeps 7 significant digits, double precision 15.
std::string numberPrintForm(Num value);
std::string numberPrintForm(Single value);
std::string numberPrintForm(Double value);
inline std::string numberPrintForm(int value) { return numberPrintForm(Num(value)); }
inline std::string numberPrintForm(long long value) { return numberPrintForm(Num(value)); }

inline std::string itemText(std::string_view text) { return std::string(text); }
inline std::string itemText(const char* text) { return std::string(text); }
inline std::string itemText(const std::string& text) { return text; }
inline std::string itemText(Num value) { return numberPrintForm(value); }
inline std::string itemText(int value) { return numberPrintForm(value); }
inline std::string itemText(long long value) { return numberPrintForm(value); }
inline std::string itemText(Single value) { return numberPrintForm(value); }
inline std::string itemText(Double value) { return numberPrintForm(value); }
std::string itemText(ProblemNumber number);
std::string itemText(SquareBracketProblemNumber number);

// One line from its items, e.g. line(a, "＋", b, "=", s) gives " 3 ＋ 4 = 7 ".
template <typename... Items>
std::string line(const Items&... items) {
  std::string text;
  (text += ... += itemText(items));
  return text;
}

using Lines = std::vector<std::string>;

}  // namespace drill
