#include "wordlist/core/paper_scale.h"

namespace wordlist {

double paperFactor(PaperChoice paper) {
  for (const PaperScaleRow& row : kPaperScaleB5Base)
    if (row.paper == paper) return row.factor;
  return 1.0;
}

}  // namespace wordlist
