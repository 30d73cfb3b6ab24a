/*
 * Works out once, per repeat key, whether the key is read from the last passing draw. Each
 * candidate is then tested against the kept problems and the current slot. On a pass, the slot and
 * the derived last passing draw are updated. Callers call problemKept after keeping a problem so
 * that the next one starts with an empty slot.
 */
#include "drills/framework/core/repeat_before_deriving.h"

#include <algorithm>
#include <stdexcept>

namespace drill {

RepeatBeforeDeriving::RepeatBeforeDeriving(const SheetSpec& sheetSpec)
    : sheetSpec_(sheetSpec), slot_(sheetSpec.repeatKeys.size()) {
  const std::vector<int>& keys = sheetSpec.repeatKeys;
  for (const int key : keys) {
    const auto& carried = sheetSpec.repeatKeysFromLastPassingDraw;
    fromLastPassing_.push_back(std::find(carried.begin(), carried.end(), key) != carried.end());
  }
  // A carried key missing from repeatKeys throws here, at construction, before any draw.
  for (const int carried : sheetSpec.repeatKeysFromLastPassingDraw) {
    if (std::find(keys.begin(), keys.end(), carried) == keys.end()) {
      throw std::logic_error("a repeat key read from the last passing draw must be one of the repeat keys");
    }
  }
}

std::vector<Num> RepeatBeforeDeriving::keyOf(const Values& candidate, const Values& lastPassing) const {
  std::vector<Num> key;
  for (size_t k = 0; k < sheetSpec_.repeatKeys.size(); ++k) {
    const auto slot = static_cast<size_t>(sheetSpec_.repeatKeys[k]);
    key.push_back(fromLastPassing_[k] ? lastPassing[slot] : candidate[slot]);
  }
  return key;
}

bool RepeatBeforeDeriving::passes(const std::vector<Values>& kept, const Values& drawn) {
  const std::vector<Num> key = keyOf(drawn, lastPassing_);
  // A kept problem holds its own values.
  for (const Values& problem : kept) {
    // Keys of kept problems read carried slots from the problem itself, not from the last passing
    // draw.
    if (keyOf(problem, problem) == key) return false;
  }
  // A slot still all zero also refuses a candidate whose key is all zero.
  if (slot_ == key) return false;
  slot_ = key;
  lastPassing_ = drawn;
  // Only the stored copy is derived; the caller's drawn values stay underived.
  if (sheetSpec_.derive) sheetSpec_.derive(lastPassing_);
  return true;
}

void RepeatBeforeDeriving::problemKept() { std::fill(slot_.begin(), slot_.end(), Num{}); }

}  // namespace drill
