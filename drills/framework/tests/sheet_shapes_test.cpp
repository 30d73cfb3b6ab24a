#include "drills/framework/core/sheet_shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drills/framework/core/division_sheet.h"

namespace drill {
namespace {

// Values 10, 11, 12, … in slots 0, 1, 2, …, so that a field read from the wrong slot shows.
Values numberedSlots() {
  Values v{};
  for (size_t slot = 0; slot < v.size(); ++slot) v[slot] = Num(10 + static_cast<int>(slot));
  return v;
}

TEST(SheetViews, EachFieldReadsItsOwnSlot) {
  const Values v = numberedSlots();
  const Binary binary = binaryOf(v);
  EXPECT_EQ(binary.a, v[kA]);
  EXPECT_EQ(binary.b, v[kB]);
  EXPECT_EQ(binary.result, v[kResult]);
  const Division division = divisionOf(v);
  EXPECT_EQ(division.d, v[kDivisor]);
  EXPECT_EQ(division.q, v[kQuotient]);
  EXPECT_EQ(division.r, v[kRemainder]);
  EXPECT_EQ(division.D, v[kDividend]);
  // Distinct slots: no two fields of a view share one.
  EXPECT_EQ(std::set<int>({kA, kB, kResult}).size(), 3u);
  EXPECT_EQ(std::set<int>({kDivisor, kQuotient, kRemainder, kDividend}).size(), 4u);
}

// The rules of a two-operand sheet see the drawn operands and the derived result by name:
// 7 − 2 = 5 is taken, 2 − 7 (the operands the other way round) is not.
TEST(SheetViews, BinaryRulesSeeTheOperandsAndTheResult) {
  const SheetSpec sheetSpec =
      binarySheet({.result = [](Num a, Num b) { return a - b; },
                   .rules = [](const Binary& p) { return p.a == 7 && p.b == 2 && p.result == 5; },
                   .answerOperator = "－"});
  const auto valuesOf = [&](Num a, Num b) {
    Values v{};
    v[kA] = a;
    v[kB] = b;
    sheetSpec.derive(v);
    return v;
  };
  EXPECT_TRUE(sheetSpec.rules(valuesOf(7, 2)));
  EXPECT_FALSE(sheetSpec.rules(valuesOf(2, 7)));
  EXPECT_EQ(sheetSpec.answer(valuesOf(7, 2), 1), Lines{" 7 － 2 = 5 "});
  EXPECT_FALSE(binarySheet({}).rules) << "a sheet without rules admits every pair";
}

// A written sum or difference regroups at exactly the columns a sheet names, and at no other
// pattern of the ones and tens columns.
TEST(RegroupingColumns, WorkedSumsAndDifferences) {
  const struct {
    int a, b;
    Columns carries, borrows;  // of a + b and of a − b
  } cases[] = {
      {.a = 531, .b = 214, .carries = Columns::None, .borrows = Columns::Ones},
      {.a = 538, .b = 247, .carries = Columns::Ones, .borrows = Columns::Tens},
      {.a = 563, .b = 271, .carries = Columns::Tens, .borrows = Columns::Tens},
      {.a = 248, .b = 186, .carries = Columns::OnesAndTens, .borrows = Columns::Tens},
      {.a = 425, .b = 286, .carries = Columns::OnesAndTens, .borrows = Columns::OnesAndTens},
      {.a = 692, .b = 458, .carries = Columns::OnesAndTens, .borrows = Columns::Ones},
      {.a = 38, .b = 12, .carries = Columns::Ones, .borrows = Columns::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    for (const Columns columns : {Columns::None, Columns::Ones, Columns::Tens, Columns::OnesAndTens}) {
      EXPECT_EQ(carriesExactlyAt({.a = c.a, .b = c.b, .result = c.a + c.b}, columns), columns == c.carries);
      EXPECT_EQ(borrowsExactlyAt({.a = c.a, .b = c.b, .result = c.a - c.b}, columns), columns == c.borrows);
    }
  }
}

}  // namespace
}  // namespace drill
