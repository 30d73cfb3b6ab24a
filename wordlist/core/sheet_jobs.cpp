/*
 * Runs the sheet's print job from a freshly opened working copy: words, frame, then the answers in
 * the strip, the extra pages or the answer page. For SecondJob answers it reopens the copy and
 * prints the sheet again with the answers beside its rows. Both jobs go through
 * printWorkingCopyJob, so a copy that runs out fails the job.
 */
#include "wordlist/core/sheet_jobs.h"

#include <stdexcept>

#include "wordlist/core/answer_placements.h"

namespace wordlist {
namespace {

// Only printWords advances the reader; the frame reads no lines.
void printSheet(const SheetJobs& jobs, const JobPage& page, SheetLines& lines) {
  printWords(*jobs.words, page, lines);
  jobs.frame(page);
}

plat::PrintResult noWorkingCopy() { return plat::PrintResult::failed(kNoDataOrCancelledMessage); }

}  // namespace

plat::PrintResult printSheetJobs(plat::Printer& printer, const SheetJobs& jobs) {
  // Checked before any job, so no page is sent for a row that could not finish.
  if (jobs.answers == AnswerPlace::AnswerPage && !jobs.answerPageHeading) {
    throw std::invalid_argument("printSheetJobs: answers on a page of their own need the page's heading");
  }
  const auto answersGo = [&](AnswerPlace place) { return jobs.answersPrint && jobs.answers == place; };

  auto lines = openWorkingCopy(jobs.workingCopy);
  if (!lines) return noWorkingCopy();
  const plat::PrintResult sheet = printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const JobPage page(p, jobs.k, jobs.font, jobs.ownFace);
    page.start();
    printSheet(jobs, page, *lines);
    if (answersGo(AnswerPlace::BottomStrip)) printBottomAnswerStrip(page, *lines, jobs.answerColour);
    if (jobs.pagesAfterSheet) jobs.pagesAfterSheet(page, *lines);
    if (answersGo(AnswerPlace::AnswerPage)) {
      page.next();
      printAnswerPage(page, *lines, *jobs.answerPageHeading);
    }
  });
  // The second job runs only when the first was printed; a failed or cancelled sheet's result is
  // returned as it is.
  if (!sheet.printed() || !answersGo(AnswerPlace::SecondJob)) return sheet;

  // A new reader is needed because the first one has already been read past the answers.
  auto again = openWorkingCopy(jobs.workingCopy);
  if (!again) return noWorkingCopy();
  return printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const JobPage page(p, jobs.k, jobs.font, jobs.ownFace);
    if (jobs.secondJobStart == SecondJobStart::AsTheSheet) {
      page.start();
    } else {
      page.setTextColour(startingTextColour(jobs.font));
    }
    printSheet(jobs, page, *again);
    printAnswersBesideRows(page, *again, jobs.answerColour);
  });
}

}  // namespace wordlist
