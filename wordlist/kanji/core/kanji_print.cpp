#include "wordlist/kanji/core/kanji_print.h"

#include "platform/print/print_job.h"
#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/kanji/core/kanji_sheet_pairs.h"

namespace kanji {
namespace {

plat::Rgb red() { return plat::paletteColour(12); }

bool needsExtraPage(const KanjiPrintRequest& r) {
  // Practice squares, the reading test and the read-and-write page are yet to come.
  return r.practiceSquares || r.answers == KanjiAnswerMode::ReadingTest || r.answers == KanjiAnswerMode::ReadWrite;
}

// The page unit and the face by the sheet font rule.
void applySheetFont(plat::Printer& p, const wordlist::ChosenFont& font) {
  p.setScaleMode(plat::ScaleMode::Millimetres);
  p.setFontName(wordlist::sheetFontName(font, p.fontName(), kKanjiSheetFace));
}

void beginExtraPage(plat::Printer& p, const wordlist::ChosenFont& font) {
  p.newPage();
  applySheetFont(p, font);
}

void printSheet(const KanjiSheetPair& pair, plat::Printer& p, wordlist::SheetLines& lines, double k) {
  wordlist::printWords(*pair.words, p, lines, k);
  pair.frame(p, k);
}

plat::PrintResult noWorkingCopy() { return plat::PrintResult::failed(wordlist::kPrintFailedMessage); }

}  // namespace

bool canPrint(const KanjiPrintRequest& r) {
  if (r.sheetType < 0 || r.sheetType >= static_cast<int>(kKanjiSheetTypes.size())) return false;
  return kanjiSheetPair(r.sheetType).frame != nullptr && !needsExtraPage(r);
}

plat::PrintResult printKanjiSheets(const KanjiPrintRequest& r, plat::Printer& printer) {
  if (!canPrint(r)) return plat::PrintResult::notAvailable(kNotBuiltMessage);
  const KanjiSheetPair& pair = kanjiSheetPair(r.sheetType);
  const double k = wordlist::paperFactor(r.paper);
  const bool answers = r.answers == KanjiAnswerMode::Answers;

  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return noWorkingCopy();
  const plat::PrintResult sheet = wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    applySheetFont(p, r.font);
    p.setForeColour(wordlist::startingTextColour(r.font));
    printSheet(pair, p, *lines, k);
    if (answers && r.sheetType == 1) wordlist::printBottomAnswerStrip(p, *lines, k, red());
    if (answers && r.sheetType >= 2) {
      beginExtraPage(p, r.font);
      wordlist::printAnswerPage(p, *lines, k, {.text = kAnswerCheckHeading, .sizePt = 20});
    }
  });
  const bool redAnswerCopy = answers && r.sheetType == 0;
  if (!sheet.printed() || !redAnswerCopy) return sheet;

  // The red answer copy: the same sheet again as a job of its own, with the answers on its rows.
  auto again = wordlist::openWorkingCopy(r.workingCopy);
  if (!again) return noWorkingCopy();
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    p.setForeColour(wordlist::startingTextColour(r.font));
    printSheet(pair, p, *again, k);
    wordlist::printAnswersBesideRows(p, *again, k, red());
  });
}

}  // namespace kanji
