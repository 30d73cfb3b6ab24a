#include "drills/framework/sheets/print_handlers.h"

#include <algorithm>

#include "drills/framework/sheets/sheet_printing.h"
#include "platform/files/file_system.h"
#include "platform/print/lines_within.h"
#include "platform/print/sheet_start.h"
#include "platform/text/text_file.h"

namespace drill {
namespace {

void printWorksheet(const PrintSettings& s, plat::Printer& printer, plat::LineReader& file) {
  if (s.title) printTitleBlock(*s.title, printer);
  if (s.header) printNameScoreBox(*s.header, printer);
  if (s.layout) printLayout(*s.layout, printer, file);
}

void printProblemSheet(const PrintSettings& s, plat::Printer& printer, plat::LineReader& file) {
  for (int j = 0; j < s.answerCount; ++j) file.next();
  printWorksheet(s, printer, file);
}

// Every answer line keeps inside the page's printable width.
void printAnswersOnSeparateSheet(const PrintSettings& s, plat::Printer& printer, plat::LineReader& file) {
  printer.setFontSize(s.answerSheetTextSizePt);
  printer.setCurrentY(s.answerSheetYMm);
  for (int j = 0; j < s.answerCount; ++j) {
    printer.setCurrentX(s.answerSheetXMm);
    plat::printWithin(printer, {file.next()}, printer.printableWidth());
  }
  if (!s.answerSheetNote.empty()) {
    printer.printLine();
    plat::printWithin(printer, {s.answerSheetNote}, printer.printableWidth());
  }
  printer.newPage();
  printWorksheet(s, printer, file);
}

// A row of the footer is its answers, each but the row's last followed by the gap; a row that
// would run past the printable width is condensed as a whole. A last row that is not full
// (K not dividing N) keeps the position after its last gap, as the rows have always done.
void printAnswersAtBottom(const PrintSettings& s, plat::Printer& printer, plat::LineReader& file) {
  printer.setFontSize(s.footerTextSizePt);
  printer.setCurrentY(s.footerYMm);
  plat::printWithin(printer, {s.footerRule}, printer.printableWidth());
  printer.printLine();
  if (s.answerTextSizePt) printer.setFontSize(*s.answerTextSizePt);
  const int perRow = s.answersPerRow > 0 ? s.answersPerRow : 1;
  std::vector<std::string> row;
  for (int j = s.counterOffset + 1; j <= s.counterOffset + s.answerCount; ++j) {
    row.push_back(file.next());
    if (j % perRow == 0) {
      plat::printWithin(printer, row, printer.printableWidth(), plat::LineEnd::End);
      row.clear();
    } else {
      row.push_back(s.answerGap);
    }
  }
  plat::printWithin(printer, row, printer.printableWidth(), plat::LineEnd::Keep);
  printWorksheet(s, printer, file);
}

}  // namespace

const char* footerRuleFor(const NameScoreBox& header) {
  switch (header.footerWords) {
    case FooterWords::Kana: return kGrade1FooterRule;
    case FooterWords::Standard: break;
  }
  return kStandardFooterRule;
}

PrintSettings sheetPrintSettings(const SheetBasics& basics) {
  PrintSettings s;
  s.answerCount = basics.answerCount;
  s.guard = basics.guard;
  s.title = &basics.title;
  s.header = &basics.header;
  s.layout = &basics.layout;
  s.footerRule = footerRuleFor(basics.header);
  s.answersPerRow = basics.answersPerRow;
  return s;
}

PrintSettings twoLineSheetPrintSettings(const TwoLineSheetBasics& basics) {
  PrintSettings s = sheetPrintSettings({.answerCount = 40,
                                        .title = basics.title,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = basics.layout,
                                        .answersPerRow = 4,
                                        .guard = basics.guard});
  s.footerYMm = 245;
  s.answerTextSizePt = basics.answerSizePt;
  s.answerGap = std::string(static_cast<size_t>(basics.blanksAfterLine), ' ');
  return s;
}

bool guardClosesWindow(PrintMode mode, const PrintSettings& settings, const std::filesystem::path& problemFile) {
  return settings.guard == Guard::On && mode != PrintMode::AnswersAtBottom && !plat::fileExists(problemFile);
}

plat::PrintResult runPrintAction(PrintMode mode, const PrintSettings& settings, const std::filesystem::path& problemFile,
                                 plat::Printer& printer) {
  // Only the lines the job prints: a huge file costs no more than a small one.
  const int layoutLines = settings.layout ? settings.layout->linesRead() : 0;
  const auto linesPrinted = static_cast<size_t>(std::max(0, settings.answerCount) + layoutLines);
  auto lines = plat::fileExists(problemFile) ? plat::readCp932Lines(problemFile, linesPrinted) : std::nullopt;
  if (!lines) return plat::PrintResult::failed(kNoProblemFileMessage);
  plat::LineReader file(std::move(*lines));
  return plat::printJob(printer, [&](plat::Printer& p) {
    // Each part of the sheet sets the sizes and pens it uses, in the printer's own face: only the
    // unit is stated.
    plat::startSheet(p, {.unit = plat::ScaleMode::Millimetres});
    switch (mode) {
      case PrintMode::ProblemSheet: printProblemSheet(settings, p, file); break;
      case PrintMode::AnswersOnSeparateSheet: printAnswersOnSeparateSheet(settings, p, file); break;
      case PrintMode::AnswersAtBottom: printAnswersAtBottom(settings, p, file); break;
    }
  });
}

PrintSettings scoredSheetPrintSettings(const TitleBlock& title, const Layout& layout, int answerCount, Guard guard,
                                       FooterAnswers footer) {
  PrintSettings p = sheetPrintSettings({.answerCount = answerCount,
                                        .title = title,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = layout,
                                        .answersPerRow = footer.answersPerRow,
                                        .guard = guard});
  p.footerYMm = footer.yMm;
  p.answerTextSizePt = footer.answerSizePt;
  return p;
}

}  // namespace drill
