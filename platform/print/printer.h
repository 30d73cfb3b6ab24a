#pragma once
// The printer of a program: a surface whose operations form print jobs. A job starts
// at the first operation and ends with endDoc (sent) or killDoc (discarded). State (font,
// colour, width, style, paper) persists on the printer across jobs, as the programs rely on.
//
// Where a job goes: a test's override if one is set; else, when PLOVANA_PDF_DIR names a
// folder, a new numbered PDF file there; else the system's default printer. When
// PLOVANA_PRINT_LOG names a file, every operation is also appended to it as a JSON line.

#include <functional>
#include <memory>
#include <string>

#include "platform/print/surface.h"

namespace plat {

struct JobInfo {
  int jobNumber = 0;
  std::string program;
  PageSetup setup;
};

using BackendFactory = std::function<std::unique_ptr<PageBackend>(const JobInfo&)>;

class Printer : public Surface {
 public:
  void setPaperSize(int code) { setup_.paperCode = code; }
  int paperSize() const { return setup_.paperCode; }
  void setOrientation(Orientation orientation) { setup_.orientation = orientation; }
  Orientation orientation() const { return setup_.orientation; }
  void setCopies(int copies) { setup_.copies = copies < 1 ? 1 : copies; }
  int copies() const { return setup_.copies; }
  const PageSetup& pageSetup() const { return setup_; }

  // The page in the current units.
  double pageWidth() const { return fromMm(pageWidthMm(setup_)); }
  double pageHeight() const { return fromMm(pageHeightMm(setup_)); }
  // The open job's printable width (a system printer's is narrower than its paper); the
  // paper's width while no job is open.
  double printableWidth() const override;

  void newPage();
  // Sends the job; nothing when no job is open. Throws PrintError when sending fails, after
  // discarding the job.
  void endDoc();
  // Discards the job, if one is open.
  void killDoc();
  bool jobOpen() const { return job_ != nullptr; }

  // Discards an open job and gives the printer the state of a new one, jobs counted from 1
  // again (tests start from it; the programs rely on the state they leave).
  void restoreStartingState();

 protected:
  PageBackend& target() override;

 private:
  PageSetup setup_;
  std::unique_ptr<PageBackend> job_;
  int jobsStarted_ = 0;
};

// The process's printer.
Printer& printer();

// Every job goes to this factory instead (tests); an empty function removes it.
void setBackendOverride(BackendFactory factory);
// The system printer's back end, installed by programs that link the print support.
void setSystemPrinterBackend(BackendFactory factory);

// Makes relative paths in PLOVANA_PDF_DIR and PLOVANA_PRINT_LOG absolute against the current
// folder, so that the programs this one starts in their own folders write to the same place.
void anchorOutputEnvironment();

// The back end for a new job, by the rules above. Throws PrintError when there is none.
std::unique_ptr<PageBackend> openJobBackend(const JobInfo& info);

}  // namespace plat
