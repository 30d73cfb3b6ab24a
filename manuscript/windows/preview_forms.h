#pragma once
// The preview windows of the manuscript sheets (prea4, preb4, preb5) as rows of the suite's
// preview window.

#include "manuscript/core/sheet_dispatch.h"
#include "platform/ui/preview_dialog.h"

namespace manuscript {

const plat::ui::PreviewForm& previewFormFor(PreviewWindowKind kind);

}  // namespace manuscript
