#pragma once
// The repeat test of a sheet that compares a candidate as soon as its operands are drawn,
// before its derived values are formed, so that some of the values it compares are still
// those of the draw before it (SheetSpec::repeatKeysFromLastPassingDraw).
//
// The candidate's key takes each listed repeat key from the last draw that passed this test
// (kept, or refused by a later rule; all 0 before the sheet's first draw) and the other keys
// from the candidate. It is compared with the keys of the problems kept so far and with the
// slot of the problem being drawn, which holds the key of that problem's last candidate that
// passed (empty, all 0, before it has one). A candidate that passes puts its key into that
// slot and, derived, becomes the last passing draw.
//
// A problem whose key is (last dividend, new divisor) is thus refused right after a kept
// problem with the same divisor, until some draw has passed the test, but may recur later on
// the sheet: a sheet with fewer possible problems than places still completes.

#include <vector>

#include "drills/framework/core/sheet_definition.h"

namespace drill {

class RepeatBeforeDeriving {
 public:
  explicit RepeatBeforeDeriving(const SheetSpec& sheetSpec);

  // The test of a candidate of problem kept.size() + 1 whose operands are drawn and nothing
  // derived yet; when it passes, the slot and the last passing draw take it.
  bool passes(const std::vector<Values>& kept, const Values& drawn);
  // The problem being drawn was kept: the next one starts with an empty slot.
  void problemKept();

 private:
  std::vector<Num> keyOf(const Values& candidate, const Values& lastPassing) const;

  const SheetSpec& sheetSpec_;
  std::vector<bool> fromLastPassing_;  // per repeat key
  Values lastPassing_{};
  std::vector<Num> slot_;
};

}  // namespace drill
