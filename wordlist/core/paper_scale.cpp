/*
 * Looks up a paper's scale factor in the B5-based table of the header.
 */
#include "wordlist/core/paper_scale.h"

#include "platform/tables/table_lookup.h"

namespace wordlist {

double paperFactor(PaperChoice paper) {
  return plat::rowWith(kPaperScaleB5Base, &PaperScaleRow::paper, paper).factor;
}

}  // namespace wordlist
