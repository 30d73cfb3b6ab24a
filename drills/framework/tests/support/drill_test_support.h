#pragma once
// Test helpers for the drill programs: a program folder of their own, recorded messages,
// the real windows driven offscreen, printing to PDF, and oracles for the generators.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/core/generator.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/framework/windows/grade_menu_form.h"
#include "drills/framework/windows/worksheet_form.h"
#include "platform/testing/case_blind_folder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"

namespace drill::checks {

namespace fs = std::filesystem;

// Puts the frame's own hook (the grade menu's worksheet-opened hook) into every clean slate of
// the process. The fixture below and visitWindow call it.
void addFrameResetsToCleanSlate();

// Each test gets an empty program folder, a fixed clock and recorded message boxes; the
// frame's hook goes with the clean slate.
class DrillProgramTest : public plat::testkit::PlatformTest {
 protected:
  DrillProgramTest() { addFrameResetsToCleanSlate(); }
  void SetUp() override;
  fs::path folder() const { return folder_.path(); }
  fs::path problemFile() const { return folder_.path() / "kwo.dat"; }
  std::vector<QString> messages;

 private:
  plat::testkit::TempFolder folder_;
};

// The same with the program folder on a folder that ignores case, as on a memory stick (a FAT
// image through FUSE); the test is skipped, saying why, where none can be mounted.
class DrillProgramOnAStickTest : public DrillProgramTest {
 protected:
  void SetUp() override;
  fs::path stick() const { return stick_.path(); }

 private:
  plat::testkit::CaseBlindFolder stick_;
};

// The window of a program by its name.
const WorksheetWindow& windowNamed(const DrillProgram& program, const std::string& name);

// Opens the worksheet window behind a menu button (clicking it), runs `visit` while it is
// open and closes it. Fails the test when no window opens.
void visitWindow(GradeMenuForm& menu, const std::string& buttonName, const std::function<void(WorksheetForm&)>& visit);

// Every control of the window stands inside its client area, with the platform's control
// margin to spare on the right and at the bottom.
void expectControlsInsideWindow(const QWidget& window);

// Prints in one mode with PLOVANA_PDF_DIR set to `pdfFolder`; returns the new PDF files.
std::vector<fs::path> printToPdf(WorksheetForm& form, PrintMode mode, const fs::path& pdfFolder);
// The text of a PDF, its layout kept.
std::string pdfText(const fs::path& pdf);
int pdfPageCount(const fs::path& pdf);
// The text without ASCII blanks: text extraction does not keep the narrow blanks of a line.
std::string withoutBlanks(std::string text);

// Sheets of a window with seeds first, first + 1, …
std::vector<GeneratedSheet> sampleSheets(const SheetSpec& sheetSpec, int sheets, uint32_t firstSeed = 1);

// The distinct tuples of compared values (repeat keys, or all operands when there are none)
// that the rules admit, by trying every draw; for sheets whose draws are cheap to enumerate.
std::set<std::vector<Num>> admissibleProblems(const SheetSpec& sheetSpec);

// Checks every window of a program: the sheet has N problems, the answer and problem parts
// have the lines the print settings and the layout read, K divides the answers, the repeat
// test holds over `sheets` sheets (no problem twice, unless the test runs before deriving),
// and the rules hold for every problem.
void expectConsistentWindows(const DrillProgram& program, int sheets = 20);

// Every menu button opens a window of the program, and every window is opened by exactly one.
void expectMenuCoversWindows(const DrillProgram& program);

}  // namespace drill::checks
