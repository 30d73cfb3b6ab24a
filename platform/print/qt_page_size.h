#pragma once
// The Qt page size of a paper code (JIS B5 and B4, not the ISO sizes).

#include <QPageSize>

#include "platform/print/print_types.h"

namespace plat {

inline QPageSize qPageSizeFor(int paperCode) {
  switch (paperCode) {
    case kPaperB4: return QPageSize(QPageSize::JisB4);
    case kPaperB5: return QPageSize(QPageSize::JisB5);
    default: return QPageSize(QPageSize::A4);
  }
}

}  // namespace plat
