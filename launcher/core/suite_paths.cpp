/*
 * Turns a table entry into a path below base by adding each separator-delimited folder in turn,
 * then the platform's program file name for the last part.
 */
#include "launcher/core/suite_paths.h"

#include <string>

#include "platform/files/file_system.h"

namespace launcher {

std::filesystem::path programFileIn(const std::filesystem::path& base, std::string_view tableEntry) {
  std::filesystem::path path = base;
  for (;;) {
    const size_t cut = tableEntry.find_first_of("\\/");
    if (cut == std::string_view::npos) break;
    // Empty pieces, from a leading or doubled separator, add no folder.
    if (cut > 0) path /= std::string(tableEntry.substr(0, cut));
    tableEntry.remove_prefix(cut + 1);
  }
  return path / plat::programFileName(tableEntry);
}

}  // namespace launcher
