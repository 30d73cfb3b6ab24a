/*
 * Looks fractions up in fixed reducible lists and builds the three text rows of a fraction block,
 * each number placed after a fixed run of blanks. fractionBlock frames those rows with the
 * problem's number line and an empty line.
 */
#include "drills/framework/core/fraction_rules.h"

#include <algorithm>

namespace drill {

// A linear scan for an exact match, so order counts: 4/2 is not found although 2/4 is listed.
bool isReducible(ReduciblePairs table, Num numerator, Num denominator) {
  return std::any_of(table.begin(), table.end(), [&](const FractionPair& p) {
    return Num(p.numerator) == numerator && Num(p.denominator) == denominator;
  });
}

bool areSixAndNine(Num d1, Num d2) { return (d1 == 6 && d2 == 9) || (d1 == 9 && d2 == 6); }

std::string itemText(const Fraction& f) { return line(f.numerator, "/", f.denominator); }

std::string itemText(const MixedNumber& m) { return line(m.whole, m.numerator, "/", m.denominator); }

std::string blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

Lines fractionBlock(int i, const BlockRows& rows) {
  return Lines{line(ProblemNumber{i}), rows.numerators, rows.middle, rows.denominators, ""};
}

BlockRows blockRowsProperPair(Num a, Num b, const std::string& op, Num c, Num d) {
  return {.numerators = line(blanks(6), a, blanks(4), c),
          .middle = blanks(10) + op,
          .denominators = line(blanks(6), b, blanks(4), d)};
}

BlockRows blockRowsMixedPair(Num u, Num a, Num b, const std::string& op, Num w, Num c, Num d) {
  // The numerators stand seven blanks apart instead of four. This leaves room for the whole parts,
  // which the middle row writes with the operator between them.
  return {.numerators = line(blanks(6), a, blanks(7), c),
          .middle = line(blanks(3), u, blanks(4) + op, w),
          .denominators = line(blanks(6), b, blanks(7), d)};
}

BlockRows blockRowsOneMinusProper(Num a, Num c, Num d) {
  // The 1 stands alone in the middle row, and d is written under both bars because the two
  // fractions share it.
  return {.numerators = line(blanks(6), a, blanks(5), c),
          .middle = blanks(4) + "1" + blanks(5) + fractions::kRowMinus,
          .denominators = line(blanks(6), d, blanks(5), d)};
}

BlockRows blockRowsWholeMinusMixed(Num W, Num w, Num a, Num d) {
  // Only the mixed number has a bar, so just its numerator and denominator follow 14 blanks; W,
  // the minus sign and w share the middle row.
  return {.numerators = line(blanks(14), a),
          .middle = line(blanks(4), W, fractions::kRowMinus, w),
          .denominators = line(blanks(14), d)};
}

BlockRows blockRowsProperTriple(Num n1, Num d1, const std::string& op1, Num n2, Num d2, const std::string& op2, Num n3,
                                Num d3) {
  return {.numerators = line(blanks(6), n1, blanks(4), n2, blanks(4), n3),
          .middle = blanks(10) + op1 + blanks(5) + op2,
          .denominators = line(blanks(6), d1, blanks(4), d2, blanks(4), d3)};
}

BlockRows blockRowsProperTripleWide(Num n1, Num d1, const std::string& op1, Num n2, Num d2, const std::string& op2,
                                    Num n3, Num d3) {
  // Only the denominator row differs from the plain triple; the numerators and operators are
  // reused.
  BlockRows rows = blockRowsProperTriple(n1, d1, op1, n2, d2, op2, n3, d3);
  // A two-digit denominator takes a character more than the row's one-digit numbers: one
  // blank fewer before the first and after each two-digit one. After a one-digit second
  // denominator the third keeps its blank, or a two-digit third would start left of its bar.
  const int afterSecond = d2 >= 10 ? 3 : 4;
  // With d2 = 12 the row is 5 blanks, d1, 3 blanks, 12, 3 blanks, d3. With d2 = 7 the last run is
  // 4 blanks.
  rows.denominators = line(blanks(5), d1, blanks(3), d2, blanks(afterSecond), d3);
  return rows;
}

BlockRows blockRowsMixedTriple(Num w1, Num n1, Num d1, const std::string& op, Num w2, Num n2, Num d2, Num w3, Num n3,
                               Num d3) {
  return {.numerators = line(blanks(6), n1, blanks(7), n2, blanks(7), n3),
          .middle = line(blanks(3), w1, blanks(4) + op, w2, blanks(4) + op, w3),
          .denominators = line(blanks(6), d1, blanks(7), d2, blanks(7), d3)};
}

BlockRows blockRowsOneFraction(int numeratorBlanks, Num numerator, std::string middle, int denominatorBlanks,
                               Num denominator) {
  return {.numerators = line(blanks(numeratorBlanks), numerator),
          .middle = std::move(middle),
          .denominators = line(blanks(denominatorBlanks), denominator)};
}

BlockRows blockRowsSingleFraction(Num numerator, Num denominator) {
  // For 6 over 14, 9 blanks go before the 6 and 8 before the 14, so the 6 stands over the 4.
  const auto blanksBefore = [](Num n) { return n < 10 ? 9 : 8; };
  return blockRowsOneFraction(blanksBefore(numerator), numerator, "", blanksBefore(denominator), denominator);
}

BlockRows blockRowsComparePair(Num n1, Num d1, Num n2, Num d2) {
  return {.numerators = line(blanks(9), n1, blanks(7), n2),
          .middle = "",
          .denominators = line(blanks(9), d1, blanks(7), d2)};
}

BlockRows blockRowsCompareMixedImproper(Num w, Num n1, Num d1, Num n2, Num d2) {
  BlockRows rows = blockRowsComparePair(n1, d1, n2, d2);
  // The whole part goes in the middle row after 5 blanks, left of the first fraction, whose
  // numbers follow 9 blanks.
  rows.middle = line(blanks(5), w);
  return rows;
}

BlockRows blockRowsCommonDenominatorPair(Num n1, Num d1, Num n2, Num d2) {
  // The middle row holds an empty pair of parentheses, 13 blanks wide, for the pupil's answer.
  return {.numerators = line(blanks(9), n1, " 　", n2),
          .middle = blanks(7) + "(" + blanks(13) + ")",
          .denominators = line(blanks(9), d1, " ，", d2)};
}

const char* comparisonSign(std::partial_ordering leftAgainstRight) {
  if (leftAgainstRight == std::partial_ordering::greater) return "＞";
  if (leftAgainstRight == std::partial_ordering::less) return "＜";
  // Equivalent, and any other result that is neither greater nor less, gives the equals sign.
  return "＝";
}

}  // namespace drill
