/*
 * Finds the row in kEasySheets whose sheet field equals the requested sheet.
 */
#include "wordlist/easyprint/core/easy_sheets.h"

#include "platform/tables/table_lookup.h"

namespace easyprint {

const EasySheetRow& easySheetRow(EasySheet sheet) { return plat::rowWith(kEasySheets, &EasySheetRow::sheet, sheet); }

}  // namespace easyprint
