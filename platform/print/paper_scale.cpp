#include "platform/print/paper_scale.h"

#include "platform/tables/table_lookup.h"

namespace plat {

// Looks up the paper's row; for example, A4 gives 1.17.
double paperFactor(ScaledPaper paper) { return rowWith(kB5BasedPapers, &ScaledPaperRow::paper, paper).factor; }

}  // namespace plat
