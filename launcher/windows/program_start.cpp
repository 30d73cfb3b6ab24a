/*
 * Starts a table entry's program, and shows a message when it cannot.
 */
#include "launcher/windows/program_start.h"

#include "launcher/core/suite_paths.h"
#include "platform/files/file_system.h"
#include "platform/ui/process.h"
#include "platform/ui/windows.h"

namespace launcher {

bool startTableProgram(const std::filesystem::path& base, std::string_view tableEntry,
                       const QString& notFoundMessage, QWidget* parent) {
  const std::filesystem::path file = programFileIn(base, tableEntry);
  // The start is tried only once the file exists, and a missing file and a failed start show the
  // same message.
  if (plat::fileExists(file) && plat::ui::startProgram(file, file.parent_path())) return true;
  plat::ui::showMessage(notFoundMessage, plat::ui::MessageButtons::Ok, parent);
  return false;
}

}  // namespace launcher
