#pragma once
// The values of the pctg sheets, in their slots.

#include "drills/framework/core/sheet_definition.h"

namespace drill::pctg {

// pctg1, pctg2: a rate of hundredths and its percentage.
enum RateSlot { kRate = 0, kPercent = 1 };

// pctg3 to pctg5: the quantity P, the percentage R and the unit word's index u are drawn; the
// part A = R % of P (exact, the rules take only whole parts).
enum QuantitySlot { kP = 0, kR = 1, kUnit = 2, kPart = 3 };
struct Quantities {
  Num p, r, unit, part;
};
inline Quantities quantitiesOf(const Values& v) { return {.p = v[kP], .r = v[kR], .unit = v[kUnit], .part = v[kPart]}; }

// pctg6: the price, the discount in tenths and the discounted price.
enum DiscountSlot { kPrice = 0, kTenths = 1, kDiscounted = 2 };

}  // namespace drill::pctg
