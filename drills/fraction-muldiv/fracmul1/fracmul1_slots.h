#pragma once
// The digits of the fracmul1 sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracmul1 {

// bunka1 and bunka3: a/c × b, on bunka3 the mixed number w a/c × b; digits a, b, c, then w.
struct ProperTimesWhole {
  long long a = 0, b = 0, c = 0, w = 0;
  long long product() const { return a * b; }  // the answer's numerator, over c
};
inline ProperTimesWhole properTimesWholeOf(const Values& v) {
  return {.a = v[0].floor(), .b = v[1].floor(), .c = v[2].floor(), .w = v[3].floor()};
}

// bunka2: n/d × b = q r/d with the answer's whole part and numerator drawn (MixedAnswerByDraw);
// digits d, n, b, r, q.
struct ImproperTimesWhole {
  long long d = 0, n = 0, b = 0, r = 0, q = 0;
};
inline ImproperTimesWhole improperTimesWholeOf(const Values& v) {
  return {.d = v[0].floor(), .n = v[1].floor(), .b = v[2].floor(), .r = v[3].floor(), .q = v[4].floor()};
}

// bunka40, bunka50 and bunka60: c/D × W with D = g·p·x and W = g·y, the factor g cancelling
// (FractionTimesWhole); bunka60 draws the whole part w of its mixed number w c/D sixth.
inline long long wholePartOf(const FractionTimesWhole& f) { return f.sixth; }

}  // namespace drill::fracmul1
