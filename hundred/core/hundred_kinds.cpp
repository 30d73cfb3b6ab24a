/*
 * Holds the table of hundred-problem kinds and the table of their groups, and answers lookups in
 * them. Each kind row gives its generator button, marker, caption, group, operation, draw bounds,
 * an acceptance test and whether repeats are allowed. A drawing loop elsewhere passes the drawn
 * values to problemFromDraws and then applies the kind's accepts test to the problem it gets back.
 * headingGroup scans the set markers to choose one group's printed heading. The carries and
 * borrows tests compare the tens digit of the result with the tens digits of the operands, and
 * several acceptance tests rely on them.
 */
#include "hundred/core/hundred_kinds.h"

#include <algorithm>

#include "platform/tables/table_lookup.h"

namespace hundred {
namespace {

// Several kinds use this to refuse operands and sums that end in 0.
bool multipleOf10(int n) { return n % 10 == 0; }

// clang-format off
const HundredKind kKinds[] = {
    // たし算
    {.button = "command1", .marker = "com1", .caption = "１桁＋１桁　繰り上がりあり・なし△",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 10, .second = 10},
     .accepts = [](const HundredProblem& p) { return p.a >= 1 && p.b >= 1; },
     .repeats = Repeats::Allowed},
    {.button = "Command4", .marker = "com4", .caption = "１桁＋１桁　繰り上がりなし△",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 10, .second = 10},
     .accepts = [](const HundredProblem& p) { return p.a >= 1 && p.b >= 1 && p.a + p.b <= 9; },
     .repeats = Repeats::Allowed},
    {.button = "Command7", .marker = "com7", .caption = "２桁(10～19)＋１桁　繰り上がりあり・なし△",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) { return p.a >= 10 && p.a <= 19 && p.b >= 1 && p.b <= 9; },
     .repeats = Repeats::Allowed},
    {.button = "Command3", .marker = "com3", .caption = "２桁＋１桁　繰り上がりあり",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       // Example: 27 + 5 gives 32, which is at most 99 and not a multiple of 10, and its tens
       // digit 3 differs from 2 + 0, so it is accepted. 25 + 5 is refused because its sum is 30.
       return p.a >= 11 && p.b >= 2 && p.b <= 9 && p.a + p.b <= 99 && !multipleOf10(p.a) &&
              !multipleOf10(p.a + p.b) && carries(p.a, p.b);
     },
     .repeats = Repeats::Refused},
    {.button = "Command8", .marker = "com8", .caption = "２桁＋１桁，１桁＋２桁　繰り上がりあり",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       // The two negated tests leave exactly one operand above 10. Both operands of two digits are
       // refused, and so are both of at most 10. Example: 7 + 36 = 43 carries (4 against 0 + 3),
       // so it is accepted.
       return p.a >= 2 && p.b >= 2 && !(p.a >= 10 && p.b >= 10) && !(p.a <= 10 && p.b <= 10) &&
              p.a + p.b <= 99 && !multipleOf10(p.a) && !multipleOf10(p.b) && !multipleOf10(p.a + p.b) &&
              carries(p.a, p.b);
     },
     .repeats = Repeats::Refused},
    {.button = "Command9", .marker = "com9", .caption = "２桁＋２桁　繰り上がりあり",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       // Both operands are two-digit, not multiples of 10, and must carry with a sum below 100,
       // e.g. 27 + 35 = 62.
       return p.a >= 11 && p.b >= 11 && p.a + p.b <= 99 && !multipleOf10(p.a) && !multipleOf10(p.b) &&
              !multipleOf10(p.a + p.b) && carries(p.a, p.b);
     },
     .repeats = Repeats::Refused},
    {.button = "Command10", .marker = "com10", .caption = "２桁＋１，２桁　繰り上がりあり・なし",
     .group = KindGroup::Addition, .operation = Operation::Add, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) { return p.a >= 11 && p.b >= 6 && p.a + p.b <= 99; },
     .repeats = Repeats::Refused},
    // ひき算
    {.button = "Command13", .marker = "com13", .caption = "２桁(10～19)－１桁　繰り下がりなし△",
     .group = KindGroup::Subtraction, .operation = Operation::Subtract, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       // With a from 11 to 19 and b one digit, a difference of 10 or more means the ones digit did
       // not borrow (15 − 3 = 12). Command11 takes the differences of 9 or less instead (12 − 5 =
       // 7), and Command12 takes both.
       return p.a >= 11 && p.a <= 19 && p.b >= 1 && p.b <= 9 && p.a - p.b >= 10;
     },
     .repeats = Repeats::Allowed},
    {.button = "Command11", .marker = "com11", .caption = "２桁(10～19)－１桁　繰り下がりあり△",
     .group = KindGroup::Subtraction, .operation = Operation::Subtract, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       return p.a >= 11 && p.a <= 19 && p.b >= 1 && p.b <= 9 && p.a - p.b <= 9;
     },
     .repeats = Repeats::Allowed},
    {.button = "Command12", .marker = "com12", .caption = "２桁(10～19)－１桁　繰り下がりあり・なし△",
     .group = KindGroup::Subtraction, .operation = Operation::Subtract, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) { return p.a >= 11 && p.a <= 19 && p.b >= 1 && p.b <= 9; },
     .repeats = Repeats::Allowed},
    {.button = "Command14", .marker = "com14", .caption = "２桁－２桁　繰り下がりなし",
     .group = KindGroup::Subtraction, .operation = Operation::Subtract, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       // A difference of at least 11 is never negative, so the negative branch of borrows is never
       // reached from these two kinds.
       return p.a >= 11 && p.b >= 11 && p.a - p.b >= 11 && !borrows(p.a, p.b);
     },
     .repeats = Repeats::Refused},
    {.button = "Command15", .marker = "com15", .caption = "２桁－２桁　繰り下がりあり",
     .group = KindGroup::Subtraction, .operation = Operation::Subtract, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) {
       return p.a >= 11 && p.b >= 11 && p.a - p.b >= 11 && borrows(p.a, p.b);
     },
     .repeats = Repeats::Refused},
    {.button = "Command16", .marker = "com16", .caption = "２桁－２桁　繰り下がりあり・なし",
     .group = KindGroup::Subtraction, .operation = Operation::Subtract, .draws = {.first = 100, .second = 100},
     .accepts = [](const HundredProblem& p) { return p.a >= 11 && p.b >= 11 && p.a - p.b >= 11; },
     .repeats = Repeats::Refused},
    // かけ算
    {.button = "Command17", .marker = "com17", .caption = "九九（１桁×１桁）△",
     .group = KindGroup::Multiplication, .operation = Operation::Multiply, .draws = {.first = 10, .second = 10},
     .accepts = [](const HundredProblem& p) { return p.a >= 1 && p.b >= 1; },
     .repeats = Repeats::Allowed},
    {.button = "Command18", .marker = "com18", .caption = "２桁×１桁（積が100未満）△",
     .group = KindGroup::Multiplication, .operation = Operation::Multiply, .draws = {.first = 100, .second = 10},
     .accepts = [](const HundredProblem& p) { return p.a >= 10 && p.b >= 2 && p.a * p.b <= 99; },
     .repeats = Repeats::Allowed},
    {.button = "Command19", .marker = "com19", .caption = "２桁×１桁",
     .group = KindGroup::Multiplication, .operation = Operation::Multiply, .draws = {.first = 100, .second = 10},
     .accepts = [](const HundredProblem& p) { return p.a >= 10 && p.b >= 2; },
     .repeats = Repeats::Refused},
    // わり算: divisor, quotient (and remainder) drawn; the dividend printed first
    {.button = "Command20", .marker = "com20", .caption = "２桁÷１桁　あまりなし△",
     .group = KindGroup::Division, .operation = Operation::Divide, .draws = {.first = 10, .second = 10},
     .accepts = [](const HundredProblem& p) { return p.b >= 1 && p.result >= 2 && p.a >= 11; },
     .repeats = Repeats::Allowed},
    {.button = "Command21", .marker = "com21", .caption = "２桁÷１桁　あまりあり",
     .group = KindGroup::Division, .operation = Operation::DivideWithRemainder,
     .draws = {.first = 10, .second = 10, .third = 10},
     .accepts = [](const HundredProblem& p) {
       // The dividend is built from the draws as divisor × quotient + remainder, so requiring
       // remainder < divisor makes the printed quotient and remainder the true ones. Example:
       // draws 4, 7, 3 give 31 ÷ 4 = 7 remainder 3, which is accepted. Draws 4, 7, 5 give a
       // remainder of 5, which is not below 4, so the problem is refused.
       return p.b >= 2 && p.result >= 2 && p.remainder >= 1 && p.remainder < p.b && p.a >= 11;
     },
     .repeats = Repeats::Refused},
};

// The rows follow the order of KindGroup, which is also the order of the window's frames.
const KindGroupInfo kGroups[] = {
    {.group = KindGroup::Addition, .caption = "たし算", .heading = "◇たし算をしましょう。"},
    {.group = KindGroup::Subtraction, .caption = "ひき算", .heading = "◇ひき算をしましょう。"},
    // The multiplication heading has no "◇".
    {.group = KindGroup::Multiplication, .caption = "かけ算", .heading = "かけ算をしましょう。"},
    {.group = KindGroup::Division, .caption = "わり算", .heading = "◇わり算をしましょう。"},
};
// clang-format on

}  // namespace

std::span<const HundredKind> hundredKinds() { return kKinds; }

// Both lookups search the table by the named field; the header says the result is null for a name
// that matches no kind.
const HundredKind* kindByButton(std::string_view button) { return plat::findRow(kKinds, &HundredKind::button, button); }

const HundredKind* kindByMarker(std::string_view marker) { return plat::findRow(kKinds, &HundredKind::marker, marker); }

std::span<const KindGroupInfo> kindGroups() { return kGroups; }

const KindGroupInfo& groupInfo(KindGroup group) { return plat::rowWith(kGroups, &KindGroupInfo::group, group); }

// The group chosen is the smallest in enum order, not the first marker in the list. Markers that
// name no kind are skipped. Example: set markers com17 and com3 give Addition.
std::optional<KindGroup> headingGroup(const std::vector<std::string>& setMarkers) {
  std::optional<KindGroup> first;
  for (const std::string& marker : setMarkers) {
    const HundredKind* kind = kindByMarker(marker);
    // Enum class values of the same type compare by their declared order.
    if (kind && (!first || kind->group < *first)) first = kind->group;
  }
  return first;
}

// For both divisions the first draw is the divisor and the second is the quotient. The dividend is
// their product, so Divide always divides exactly. Example: draws 6 and 8 give 48 ÷ 6 = 8.
HundredProblem problemFromDraws(Operation operation, int first, int second, int third) {
  switch (operation) {
    case Operation::Add: return {.a = first, .b = second, .result = first + second};
    case Operation::Subtract: return {.a = first, .b = second, .result = first - second};
    case Operation::Multiply: return {.a = first, .b = second, .result = first * second};
    case Operation::Divide: return {.a = second * first, .b = first, .result = second};
    case Operation::DivideWithRemainder:
      return {.a = second * first + third, .b = first, .result = second, .remainder = third};
  }
  // This is reached only for a value outside the enumerators, and it gives an all-zero problem.
  return {};
}

// The operands are never negative here, so integer division is the integer part.
bool carries(int a, int b) { return (a + b) / 10 != a / 10 + b / 10; }

bool borrows(int a, int b) {
  const int difference = a - b;
  // Int() of a negative difference rounds down; the sheets that test it never accept one.
  const int tens = difference >= 0 ? difference / 10 : -((-difference + 9) / 10);
  // Example: 52 − 17 = 35 has tens 3, but 5 − 1 = 4, so it borrows. 57 − 12 = 45 has tens 4, the
  // same as 5 − 1, so it does not borrow.
  return tens != a / 10 - b / 10;
}

}  // namespace hundred
