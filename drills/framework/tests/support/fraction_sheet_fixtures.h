#pragma once
// Sheets of the fraction programs that accept few of their draws, on which the generator is
// tested and measured: bunwa15 (mixed number ÷ whole number, cancelling), bunwa23 (mixed
// number ÷ fraction, the answer's digits drawn too) and bunwa27 (mixed ÷ mixed, cancelling),
// written as tables here, and bun31 and bun311 (three fractions with one- and two-digit
// denominators), the three-fraction sheets of the frame. Each declares early rules so that a
// walk can prune its draws.

#include <string>
#include <vector>

#include "drills/framework/core/sheet_definition.h"

namespace drill::fixtures {

struct FixtureSheet {
  std::string name;
  SheetSpec sheet;
};
// The five sheets, made once.
const std::vector<FixtureSheet>& fractionFixtureSheets();
const SheetSpec& fixtureSheet(const std::string& name);

// The same sheet with its rules alone, no early rules.
SheetSpec withoutEarlyRules(SheetSpec sheetSpec);

}  // namespace drill::fixtures
