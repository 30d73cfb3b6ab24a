#include "wordlist/easyprint/core/easy_sheets.h"

#include <stdexcept>

namespace easyprint {

const EasySheetRow& easySheetRow(EasySheet sheet) {
  for (const EasySheetRow& row : kEasySheets)
    if (row.sheet == sheet) return row;
  throw std::out_of_range("no such easy-print sheet");
}

}  // namespace easyprint
