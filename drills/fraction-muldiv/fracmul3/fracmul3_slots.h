#pragma once
// The digits of the fracmul3 sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracmul3 {

// bunka31 and bunka32: (D·C)/(B·A) × E/(F·C) × (H·A)/G = (D·E·H)/(B·F·G), A and C the
// factors that cancel (CancellingFactorDraw, three fractions; either may be 1). Digits A to H.
struct ThreeFractions {
  long long A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0;
  long long N1() const { return D * C; }
  long long D1() const { return B * A; }
  long long N2() const { return E; }
  long long D2() const { return F * C; }
  long long N3() const { return H * A; }
  long long D3() const { return G; }
  long long numerator() const { return D * E * H; }  // of the answer
  long long denominator() const { return B * F * G; }
};
inline ThreeFractions threeFractionsOf(const Values& v) {
  return {.A = v[0].floor(),
          .B = v[1].floor(),
          .C = v[2].floor(),
          .D = v[3].floor(),
          .E = v[4].floor(),
          .F = v[5].floor(),
          .G = v[6].floor(),
          .H = v[7].floor()};
}

// bunka33: c/D × W × z (FractionTimesWhole, z its sixth digit) = c·y·z / (p·x) as a mixed
// number. bunka34 is FractionTimesWhole with W read in tenths: c/D × W/10 = c·y / (10·p·x).
inline long long secondWholeOf(const FractionTimesWhole& f) { return f.sixth; }
inline MixedAnswer twoWholesAnswerOf(const FractionTimesWhole& f) {
  return mixedAnswerByDivision(f.c * f.y * secondWholeOf(f), f.reducedDenominator());
}

// taigyaku: the reciprocal of w n/d is d/(w·d + n). Digits w, d, n.
struct MixedNumberDigits {
  long long w = 0, d = 0, n = 0;
  long long improperNumerator() const { return w * d + n; }
};
inline MixedNumberDigits mixedNumberDigitsOf(const Values& v) {
  return {.w = v[0].floor(), .d = v[1].floor(), .n = v[2].floor()};
}

// syogyaku: k = Int(100 × r) makes the decimal x = k/m, m = 10 for an odd k and 5 for an even
// one; its reciprocal is written m/k as it stands (0.5 gives 10/5).
struct DecimalDraw {
  long long k = 0;
  long long m() const { return k % 2 == 1 ? 10 : 5; }
  long long tenths() const { return k * 10 / m(); }  // of x
  Num x() const { return Num::decimal(tenths(), 1); }
};
inline DecimalDraw decimalDrawOf(const Values& v) { return {.k = v[0].floor()}; }

}  // namespace drill::fracmul3
