#include "hundred/core/hundred_print.h"

#include "hundred/core/hundred_pages.h"
#include "hundred/core/hundred_sheet.h"
#include "platform/files/file_system.h"
#include "platform/print/print_job.h"
#include "platform/print/sheet_page.h"
#include "platform/text/text_file.h"

namespace hundred {

namespace {
constexpr double kJobSizePt = 13;
}

plat::PrintResult printHundred(const HundredPrintSettings& settings, const std::filesystem::path& sheetFile,
                               plat::Printer& printer) {
  // The answer and problem lines and no further, however large the file.
  constexpr std::size_t kLinesPrinted = 2 * kProblemsPerSheet;
  auto lines = plat::fileExists(sheetFile) ? plat::readCp932Lines(sheetFile, kLinesPrinted) : std::nullopt;
  if (!lines) return plat::PrintResult::failed(kNoProblemFileMessage);
  plat::LineReader file(std::move(*lines));
  return plat::printJob(printer, [&](plat::Printer& p) {
    const plat::SheetPage page(p, settings.scale);
    page.startSheet({.unit = plat::ScaleMode::Millimetres, .fontSizePt = kJobSizePt});
    if (settings.mode == HundredPrintMode::WithAnswers) {
      drawHundredAnswerPage(page, file);
      p.newPage();
    } else {
      // Skips the hundred answer lines without drawing them, so the problem page reads the problem
      // lines.
      for (int i = 0; i < kProblemsPerSheet; ++i) file.next();
    }
    drawHundredProblemPage(page, settings.heading, file);
  });
}

}  // namespace hundred
