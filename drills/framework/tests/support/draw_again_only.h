#pragma once
// For tests that follow the random numbers of a sheet drawn again problem by problem: while
// one of these lives no sheet is walked, so every sheet is drawn again.

#include "drills/framework/core/problem_draw.h"

namespace drill::checks {

class DrawAgainOnly {
 public:
  DrawAgainOnly() : saved_(walkBudget()) {
    setWalkBudget({});
    clearWalks();
  }
  ~DrawAgainOnly() {
    setWalkBudget(saved_);
    clearWalks();
  }
  DrawAgainOnly(const DrawAgainOnly&) = delete;
  DrawAgainOnly& operator=(const DrawAgainOnly&) = delete;

 private:
  const WalkBudget saved_;
};

}  // namespace drill::checks
