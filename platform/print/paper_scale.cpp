#include "platform/print/paper_scale.h"

namespace plat {

double paperFactor(ScaledPaper paper) {
  for (const ScaledPaperRow& row : kB5BasedPapers)
    if (row.paper == paper) return row.factor;
  return 1.0;
}

}  // namespace plat
