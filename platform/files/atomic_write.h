#pragma once
// The one way the suite writes a file: whole or not at all.

#include <filesystem>
#include <string_view>

#include "platform/files/file_result.h"

namespace plat {

// How long a whole write waits for the disk. Either way the target is whole, the old content
// or the new; they differ in what a power cut in the seconds after the write may cost.
enum class Durability {
  // The new content is on the disk before it replaces the target (one sync, of the file):
  // a power cut leaves the old file or the new one. For what the user saved and cannot make
  // again with a click (word lists, records, the logo).
  Synced,
  // The rename alone, without waiting for the disk: for what a click makes again (a problem
  // sheet, a printed PDF), so that the click never waits on the disk. A power cut right after
  // may leave the old file or, on some file systems, an empty one.
  RenameOnly,
};

// Makes `bytes` the whole content of `target`. They go into a new hidden file beside it
// (a name no program uses and no wildcard of the programs matches; temporary_files.h), every
// write, the flush to the disk (Synced) and the close are checked, and only then is that file
// renamed over the target. A hidden file of the target that an earlier write left when it was
// stopped is removed first.
// On any failure the new file is removed and the target stays byte for byte as it was
// (missing, if it was missing). A target that is not a plain file (a folder, a pipe) is not
// touched, nor a file the user may not write.
FileResult replaceFile(const std::filesystem::path& target, std::string_view bytes,
                       Durability durability = Durability::Synced);

}  // namespace plat
