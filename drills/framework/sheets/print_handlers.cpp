#include "drills/framework/sheets/print_handlers.h"

#include <algorithm>

#include "drills/framework/sheets/sheet_printing.h"
#include "platform/files/file_system.h"
#include "platform/print/print_job.h"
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

void printAnswersOnSeparateSheet(const PrintSettings& s, plat::Printer& printer, plat::LineReader& file) {
  printer.setFontSize(s.answerSheetTextSizePt);
  printer.setCurrentY(s.answerSheetYMm);
  for (int j = 0; j < s.answerCount; ++j) {
    printer.setCurrentX(s.answerSheetXMm);
    printer.printLine(file.next());
  }
  if (!s.answerSheetNote.empty()) {
    printer.printLine();
    printer.printLine(s.answerSheetNote);
  }
  printer.newPage();
  printWorksheet(s, printer, file);
}

void printAnswersAtBottom(const PrintSettings& s, plat::Printer& printer, plat::LineReader& file) {
  printer.setFontSize(s.footerTextSizePt);
  printer.setCurrentY(s.footerYMm);
  printer.printLine(s.footerRule);
  printer.printLine();
  if (s.answerTextSizePt) printer.setFontSize(*s.answerTextSizePt);
  const int perRow = s.answersPerRow > 0 ? s.answersPerRow : 1;
  for (int j = s.counterOffset + 1; j <= s.counterOffset + s.answerCount; ++j) {
    const std::string answer = file.next();
    if (j % perRow == 0) {
      printer.printLine(answer);
    } else {
      printer.printKeep(answer);
      printer.printKeep(s.answerGap);
    }
  }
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

PrintOutcome runPrintAction(PrintMode mode, const PrintSettings& settings, const std::filesystem::path& problemFile,
                            plat::Printer& printer) {
  if (settings.guard == Guard::On && mode != PrintMode::AnswersAtBottom && !plat::fileExists(problemFile)) {
    return {PrintOutcome::Kind::CloseWindow, {}};
  }
  // Only the lines the job prints: a huge file costs no more than a small one.
  const int layoutLines = settings.layout ? settings.layout->linesRead() : 0;
  const auto linesPrinted = static_cast<size_t>(std::max(0, settings.answerCount) + layoutLines);
  auto lines = plat::fileExists(problemFile) ? plat::readCp932Lines(problemFile, linesPrinted) : std::nullopt;
  if (!lines) return {PrintOutcome::Kind::Failed, kNoProblemFileMessage};
  plat::LineReader file(std::move(*lines));
  const plat::PrintJobResult job = plat::printJob(printer, [&](plat::Printer& p) {
    p.setScaleMode(plat::ScaleMode::Millimetres);
    switch (mode) {
      case PrintMode::ProblemSheet: printProblemSheet(settings, p, file); break;
      case PrintMode::AnswersOnSeparateSheet: printAnswersOnSeparateSheet(settings, p, file); break;
      case PrintMode::AnswersAtBottom: printAnswersAtBottom(settings, p, file); break;
    }
  });
  if (!job.printed()) return {PrintOutcome::Kind::Failed, std::string("印刷できませんでした。") + job.message};
  return {PrintOutcome::Kind::Printed, {}};
}

}  // namespace drill
