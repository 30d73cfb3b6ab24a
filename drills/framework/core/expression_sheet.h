#pragma once
// Sheets of expressions and equations in whole numbers: a few numbers drawn in order, one
// number computed from them, the sheet's reasons to draw again and its lines. A table row
// writes each of these as a function that takes the numbers by name, in draw order and then
// the computed one, e.g. [](Num q, Num b, Num c, Num D) on a sheet that draws q, b and c and
// computes the dividend D; a reason to draw again that names only the first numbers is tried
// as soon as those are drawn. A problem may have a second line, the UnknownValueLine, which
// names the number to find ("□" or "χ") and in the answer part gives its value.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drills/framework/core/sheet_definition.h"
#include "drills/problem_file/line_items.h"
#include "drills/problem_file/unknown_value_line.h"

namespace drill {

namespace expression_detail {
template <typename T>
struct CallOperator;
template <typename C, typename R, typename... Args>
struct CallOperator<R (C::*)(Args...) const> {
  static constexpr size_t arity = sizeof...(Args);
};
// The number of parameters of a lambda (not a generic one).
template <typename F>
inline constexpr size_t arityOf = CallOperator<decltype(&F::operator())>::arity;

template <typename F, size_t... Slot, typename... Leading>
decltype(auto) callWithSlots(const F& f, const Values& v, std::index_sequence<Slot...>, const Leading&... leading) {
  return f(leading..., v[Slot]...);
}
}  // namespace expression_detail

// A function of the first `reads()` numbers of a problem, made from a lambda that takes them
// by name as Num parameters.
template <typename R>
class OfNumbers {
 public:
  OfNumbers() = default;
  template <typename F>
  OfNumbers(F f)  // NOLINT: a table row gives the lambda itself
      : reads_(static_cast<int>(expression_detail::arityOf<F>)), call_([f = std::move(f)](const Values& v) -> R {
          return expression_detail::callWithSlots(f, v, std::make_index_sequence<expression_detail::arityOf<F>>{});
        }) {}

  int reads() const { return reads_; }
  R operator()(const Values& v) const { return call_(v); }
  explicit operator bool() const { return static_cast<bool>(call_); }

 private:
  int reads_ = 0;
  std::function<R(const Values&)> call_;
};

// A line of problem i, made from a lambda (int i, Num …) that takes the problem's number and
// then the first numbers of the problem by name.
class NumberedLine {
 public:
  NumberedLine() = default;
  template <typename F>
  NumberedLine(F f)  // NOLINT: a table row gives the lambda itself
      : reads_(static_cast<int>(expression_detail::arityOf<F>) - 1),
        call_([f = std::move(f)](const Values& v, int i) -> std::string {
          return expression_detail::callWithSlots(f, v, std::make_index_sequence<expression_detail::arityOf<F> - 1>{},
                                                  i);
        }) {}

  int reads() const { return reads_; }
  std::string operator()(const Values& v, int i) const { return call_(v, i); }
  explicit operator bool() const { return static_cast<bool>(call_); }

 private:
  int reads_ = 0;
  std::function<std::string(const Values&, int)> call_;
};

struct ExpressionProblem {
  int count = 20;
  std::vector<Operand> draws;   // the drawn numbers, slots 0 … n − 1 in draw order
  OfNumbers<Num> compute;       // the computed number, slot n, from all the drawn ones
  std::vector<int> repeatKeys;  // the slots the repeat test compares
  // The reasons to draw the whole problem again, each reading the first numbers it names.
  std::vector<OfNumbers<bool>> drawAgainIf;
  NumberedLine answer;        // the answer part's line (the first of a two-line problem)
  NumberedLine problem = {};  // the problem part's line; none: the same as the answer's
  std::optional<UnknownValueLine> unknownLine = std::nullopt;  // the second line of a two-line problem
  OfNumbers<Num> unknownValue = {};                            // its value in the answer part
};

// The sheet of such problems. Throws std::logic_error for a row whose functions read other
// numbers than the problem has (a fault of the table).
SheetSpec expressionSheet(const ExpressionProblem& problem);

}  // namespace drill
