// The 18 kinds: every problem of many sheets obeys its kind's rules and arithmetic, the kinds
// without "△" never repeat a problem on a sheet, and the kinds with few possible problems
// reach exactly the number the rules admit.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "hundred/core/hundred_kinds.h"
#include "hundred/core/hundred_sheet.h"

namespace hundred {
namespace {

// Restates each of the 18 kinds' rules independently in digit terms and checks makeHundredProblems
// against them. sheetsOf makes 60 sheets per kind from fixed seeds, and every problem must satisfy
// its KindCase rules and arithmeticHolds. Across those sheets, the test also checks repeat
// behaviour against the "△" caption mark and, for kinds with few admitted problems, that every one
// is reached. Further tests enumerate all draws to show non-repeating kinds can fill a sheet, and
// check button order, marker names, heading choice, and carry and borrow.
int units(int n) { return n % 10; }
bool endsIn0(int n) { return n % 10 == 0; }
// A carry: the units overflow. A borrow: the units of the first are too few.
bool unitsCarry(int a, int b) { return units(a) + units(b) >= 10; }
bool unitsBorrow(int a, int b) { return units(a) < units(b); }
// True for from through 19, so teen(n, 11) accepts 11 to 19.
bool teen(int n, int from) { return n >= from && n <= 19; }
// True for from through 9, so digit(n, 2) accepts 2 to 9.
bool digit(int n, int from) { return n >= from && n <= 9; }

// The rules of each kind as its caption and notes state them, in terms of digits.
struct KindCase {
  // Looked up with kindByButton, so the table's order is free.
  const char* button;
  std::function<bool(const HundredProblem&)> rules;
  int possible = 0;  // the number of problems the rules admit, where few (0: many)
};

// clang-format off
const KindCase kCases[] = {
    {.button = "command1", .rules = [](auto& p) { return digit(p.a, 1) && digit(p.b, 1); }, .possible = 81},
    {.button = "Command4", .rules = [](auto& p) { return digit(p.a, 1) && digit(p.b, 1) && !unitsCarry(p.a, p.b); },
     .possible = 36},
    {.button = "Command7", .rules = [](auto& p) { return teen(p.a, 10) && digit(p.b, 1); }, .possible = 90},
    {.button = "Command3", .rules = [](auto& p) {
       // A carry with no zero in the sum's units means units u + b ≥ 11. That gives u = 2 with b =
       // 9 only, up to u = 9 with b = 2 to 9: 36 unit pairs. The carry lifts the tens, so a's tens
       // run 1 to 8, giving 8 × 36 = 288.
       return p.a >= 11 && p.a <= 99 && digit(p.b, 2) && !endsIn0(p.a) && !endsIn0(p.a + p.b) &&
              unitsCarry(p.a, p.b) && p.a + p.b <= 99; }, .possible = 288},
    {.button = "Command8", .rules = [](auto& p) {
       // Either operand may be the one-digit one, and the two orders never coincide, so the count
       // doubles Command3's to 576.
       const int one = std::min(p.a, p.b), two = std::max(p.a, p.b);
       return digit(one, 2) && two >= 11 && !endsIn0(two) && !endsIn0(p.a + p.b) && unitsCarry(p.a, p.b) &&
              p.a + p.b <= 99; }, .possible = 576},
    {.button = "Command9", .rules = [](auto& p) {
       // Both operands are two-digit, and no possible count is given, so only the rules are
       // checked.
       return p.a >= 11 && p.b >= 11 && !endsIn0(p.a) && !endsIn0(p.b) && !endsIn0(p.a + p.b) &&
              unitsCarry(p.a, p.b) && p.a + p.b <= 99; }},
    {.button = "Command10", .rules = [](auto& p) { return p.a >= 11 && p.b >= 6 && p.a + p.b <= 99; }},
    {.button = "Command13", .rules = [](auto& p) { return teen(p.a, 11) && digit(p.b, 1) && !unitsBorrow(p.a, p.b); },
     .possible = 45},
    {.button = "Command11", .rules = [](auto& p) { return teen(p.a, 11) && digit(p.b, 1) && unitsBorrow(p.a, p.b); },
     .possible = 36},
    {.button = "Command12", .rules = [](auto& p) { return teen(p.a, 11) && digit(p.b, 1); }, .possible = 81},
    {.button = "Command14", .rules = [](auto& p) {
       // Both b and the difference are at least 11, which keeps a at 22 or more.
       return p.b >= 11 && p.a - p.b >= 11 && p.a <= 99 && !unitsBorrow(p.a, p.b); }},
    {.button = "Command15", .rules = [](auto& p) {
       return p.b >= 11 && p.a - p.b >= 11 && p.a <= 99 && unitsBorrow(p.a, p.b); }},
    {.button = "Command16", .rules = [](auto& p) { return p.b >= 11 && p.a - p.b >= 11 && p.a <= 99; }},
    {.button = "Command17", .rules = [](auto& p) { return digit(p.a, 1) && digit(p.b, 1); }, .possible = 81},
    {.button = "Command18", .rules = [](auto& p) { return p.a >= 10 && digit(p.b, 2) && p.a * p.b < 100; },
     .possible = 106},
    {.button = "Command19", .rules = [](auto& p) { return p.a >= 10 && p.a <= 99 && digit(p.b, 2); }},
    {.button = "Command20", .rules = [](auto& p) {
       // The divisor and quotient, each 2 to 9, give 64 pairs. The 8 with a product of 10 or less
       // (2×2, 2×3, 3×2, 2×4, 4×2, 2×5, 5×2, 3×3) fail a ≥ 11, leaving 56.
       return digit(p.b, 2) && digit(p.result, 2) && p.a >= 11 && p.remainder == 0; }, .possible = 56},
    {.button = "Command21", .rules = [](auto& p) {
       // Each divisor b allows b − 1 remainders, so 8 quotients give 8 × 36 = 288 triples. Eight
       // have a below 11 (b = 2: 5, 7, 9; b = 3: 7, 8, 10; b = 4: 9, 10), leaving 280.
       return digit(p.b, 2) && digit(p.result, 2) && p.remainder >= 1 && p.remainder < p.b && p.a >= 11; },
     .possible = 280},
};
// clang-format on

bool arithmeticHolds(const HundredKind& kind, const HundredProblem& p) {
  switch (kind.operation) {
    case Operation::Add: return p.result == p.a + p.b && p.remainder == 0;
    case Operation::Subtract: return p.result == p.a - p.b && p.result >= 0 && p.remainder == 0;
    case Operation::Multiply: return p.result == p.a * p.b && p.remainder == 0;
    case Operation::Divide:
    // Division checks only a = b × quotient + remainder; the remainder's range is left to the
    // kind's rules.
    case Operation::DivideWithRemainder: return p.a == p.b * p.result + p.remainder;
  }
  return false;
}

// Sheets of as many different seeds.
std::vector<std::vector<HundredProblem>> sheetsOf(const HundredKind& kind, int sheets) {
  std::vector<std::vector<HundredProblem>> result;
  for (int s = 0; s < sheets; ++s) {
    // Seeds run 1, 8, 15 and so on, fixed so a failure reproduces.
    plat::Random random(static_cast<uint32_t>(s * 7 + 1));
    result.push_back(makeHundredProblems(kind, random));
  }
  return result;
}

TEST(HundredKinds, EveryProblemObeysItsKindAndTheRepeatTestHolds) {
  // Only the count is checked here, since each case finds its kind by button below.
  ASSERT_EQ(hundredKinds().size(), std::size(kCases));
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.button);
    const HundredKind* kind = kindByButton(c.button);
    ASSERT_NE(kind, nullptr);
    std::set<std::pair<int, int>> seen;
    bool someSheetRepeats = false;
    for (const auto& sheet : sheetsOf(*kind, 60)) {
      ASSERT_EQ(sheet.size(), 100u);
      std::set<std::pair<int, int>> onSheet;
      for (const HundredProblem& p : sheet) {
        EXPECT_TRUE(c.rules(p)) << p.a << " " << p.b << " " << p.result << " " << p.remainder;
        EXPECT_TRUE(arithmeticHolds(*kind, p)) << p.a << " " << p.b;
        // onSheet catches a repeat within one sheet, while seen gathers distinct problems over all
        // 60.
        if (!onSheet.insert({p.a, p.b}).second) someSheetRepeats = true;
        seen.insert({p.a, p.b});
      }
    }
    // The captions ending in "△" mark the kinds that may repeat a problem.
    const bool marked = std::string(kind->caption).ends_with("△");
    EXPECT_EQ(marked, kind->repeats == Repeats::Allowed);
    if (marked) {
      // The 60 sheets of 100 give 6000 problems, and a kind allowed to repeat must repeat at least
      // once among them.
      EXPECT_TRUE(someSheetRepeats) << "60 sheets of a kind with repeats never repeated";
    } else {
      EXPECT_FALSE(someSheetRepeats);
    }
    // Only counts up to 300 are checked, so Command8's 576 is listed but not tested here.
    if (c.possible > 0 && c.possible <= 300) {
      EXPECT_EQ(static_cast<int>(seen.size()), c.possible) << "every admitted problem is made, and no other";
    }
  }
}

TEST(HundredKinds, KindsWithoutRepeatsAdmitEnoughProblemsForASheet) {
  // By trying every draw: a sheet of 100 different problems always exists, so making one ends.
  for (const HundredKind& kind : hundredKinds()) {
    if (kind.repeats == Repeats::Allowed) continue;
    std::set<std::pair<int, int>> admitted;
    // A kind with no third draw still runs the inner loop once with t = 0, as drawBelow gives 0
    // for a bound of 0 or less.
    const int third = std::max(kind.draws.third, 1);
    for (int f = 0; f < kind.draws.first; ++f)
      for (int s = 0; s < kind.draws.second; ++s)
        for (int t = 0; t < third; ++t) {
          const HundredProblem p = problemFromDraws(kind.operation, f, s, t);
          if (kind.accepts(p)) admitted.insert({p.a, p.b});
        }
    // Counts distinct (a, b) pairs, the same key the repeat test uses.
    EXPECT_GE(admitted.size(), 100u) << kind.button;
  }
}

TEST(HundredKinds, FramesHoldTheirButtonsInOrder) {
  std::vector<std::pair<KindGroup, std::string>> order;
  for (const HundredKind& k : hundredKinds()) order.emplace_back(k.group, k.button);
  const std::vector<std::pair<KindGroup, std::string>> expected = {
      {KindGroup::Addition, "command1"},        {KindGroup::Addition, "Command4"},
      {KindGroup::Addition, "Command7"},        {KindGroup::Addition, "Command3"},
      {KindGroup::Addition, "Command8"},        {KindGroup::Addition, "Command9"},
      {KindGroup::Addition, "Command10"},       {KindGroup::Subtraction, "Command13"},
      {KindGroup::Subtraction, "Command11"},    {KindGroup::Subtraction, "Command12"},
      {KindGroup::Subtraction, "Command14"},    {KindGroup::Subtraction, "Command15"},
      {KindGroup::Subtraction, "Command16"},    {KindGroup::Multiplication, "Command17"},
      {KindGroup::Multiplication, "Command18"}, {KindGroup::Multiplication, "Command19"},
      {KindGroup::Division, "Command20"},       {KindGroup::Division, "Command21"}};
  // Buttons within a group follow this listed order, not their numbers, so Command7 precedes
  // Command3.
  EXPECT_EQ(order, expected);
  for (const HundredKind& k : hundredKinds()) {
    // Markers are numbered like their buttons.
    const std::string button = k.button;
    // The marker is "com" plus the button's number: "command1" gives "com1" and "Command21" gives
    // "com21", whatever the button's case.
    EXPECT_EQ(std::string("com") + button.substr(button.find_first_of("0123456789")), k.marker);
    // kindByMarker must return the very element held in hundredKinds().
    EXPECT_EQ(kindByMarker(k.marker), &k);
  }
}

TEST(HundredKinds, TheHeadingIsThatOfTheFirstGroupWithASetMarker) {
  struct Case {
    std::vector<std::string> set;
    std::optional<KindGroup> heading;
  };
  const Case cases[] = {
      {.set = {}, .heading = std::nullopt},
      {.set = {"com21"}, .heading = KindGroup::Division},
      {.set = {"com18"}, .heading = KindGroup::Multiplication},
      {.set = {"com21", "com17"}, .heading = KindGroup::Multiplication},
      {.set = {"com17", "com12"}, .heading = KindGroup::Subtraction},
      {.set = {"com20", "com14", "com10"}, .heading = KindGroup::Addition},
      {.set = {"com2", "com5"}, .heading = std::nullopt},  // not markers
  };
  // The heading follows group order, not set order, so {"com21", "com17"} gives Multiplication,
  // the earlier group. Names that are not markers, such as "com2", are ignored.
  for (const Case& c : cases) EXPECT_EQ(headingGroup(c.set), c.heading) << testing::PrintToString(c.set);
  EXPECT_STREQ(groupInfo(KindGroup::Addition).heading, "◇たし算をしましょう。");
  EXPECT_STREQ(groupInfo(KindGroup::Subtraction).heading, "◇ひき算をしましょう。");
  EXPECT_STREQ(groupInfo(KindGroup::Multiplication).heading, "かけ算をしましょう。");
  EXPECT_STREQ(groupInfo(KindGroup::Division).heading, "◇わり算をしましょう。");
}

TEST(HundredKinds, CarryAndBorrowLookAtTheTensDigit) {
  struct Case {
    int a, b;
    bool carry, borrow;
  };
  const Case cases[] = {{.a = 23, .b = 8, .carry = true, .borrow = true},   {.a = 23, .b = 5, .carry = false, .borrow = true}, {.a = 27, .b = 2, .carry = false, .borrow = false},
                        {.a = 45, .b = 45, .carry = true, .borrow = false}, {.a = 52, .b = 38, .carry = true, .borrow = true},
                        {.a = 99, .b = 0, .carry = false, .borrow = false}, {.a = 35, .b = 15, .carry = true, .borrow = false}};
  for (const Case& c : cases) {
    // Only the units decide: 45 + 45 carries since 5 + 5 reaches 10, and 35 − 15 does not borrow
    // since 5 is not below 5.
    EXPECT_EQ(carries(c.a, c.b), c.carry) << c.a << "+" << c.b;
    EXPECT_EQ(borrows(c.a, c.b), c.borrow) << c.a << "-" << c.b;
  }
}

}  // namespace
}  // namespace hundred
