#pragma once
// The second line of a two-line problem: a run of blanks, the mark of the number to find
// ("□" or "χ") and "="; on the answer side the value follows as further items, e.g.
// line(UnknownValueLine{.blanks = 15, .mark = "□"}, 70) gives "               □= 70 ".

#include <string>

#include "drills/problem_file/line_items.h"

namespace drill {

// The marks of the number to find.
inline constexpr const char* kUnknownBox = "□";
inline constexpr const char* kUnknownChi = "χ";

struct UnknownValueLine {
  int blanks = 0;  // before the mark, fixed per kind of sheet
  const char* mark = kUnknownBox;

  // The line in the problem part, and in the answer part with the value's items after it
  // (one number, or several such as n, "/", d).
  std::string problemLine() const {
    return std::string(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ') + mark + "=";
  }
  template <typename... Items>
  std::string answerLine(const Items&... value) const {
    return problemLine() + line(value...);
  }
};

inline std::string itemText(const UnknownValueLine& head) { return head.problemLine(); }

}  // namespace drill
