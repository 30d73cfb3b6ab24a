#pragma once
// The one way the suite writes a file: whole or not at all.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/file_result.h"

namespace plat {

// How long a whole write waits for the disk. Either way the new content is written to the disk
// before it takes the file's name, so that a power cut at any moment leaves the old file or the
// new one, never an empty or a half-written one (a file system that commits a name before the
// data behind it would otherwise do that).
enum class Durability {
  // The new file is synced (its content and itself committed to the disk) before it replaces
  // the target, and its folder after, so that a write that has returned survives a power cut.
  // For what the user saved and cannot make again with a click (word lists, records, the
  // logo, the window position).
  Synced,
  // Only the new content's own write is waited for, not the file system's commit: for what a
  // click makes again (a problem sheet, a printed PDF), so that the click waits for its own
  // bytes and not for everything the file system has to commit. A power cut before that
  // commit (a few seconds) may bring the old file back.
  Unsynced,
};

// Makes `bytes` the whole content of `target`. They go into a new hidden file beside it
// (a name no program uses and no wildcard of the programs matches; temporary_files.h), every
// write, the flush to the disk and the close are checked, and only then is that file renamed
// over the target. A hidden file of the target that an earlier write left when it was
// stopped is removed first.
// On any failure the new file is removed and the target stays byte for byte as it was
// (missing, if it was missing). A target that is not a plain file (a folder, a pipe) is not
// touched, nor a file the user may not write.
FileResult replaceFile(const std::filesystem::path& target, std::string_view bytes,
                       Durability durability = Durability::Synced);

// The names of a numbered series of files: `stem` + the number in four digits at least +
// `extension` ("addbasic-" and ".pdf": "addbasic-0012.pdf").
struct NumberedName {
  std::string stem;
  std::string extension;
  std::string operator()(std::uint64_t number) const;
  // The wildcard pattern that every name of the series matches ("addbasic-*.pdf").
  std::string pattern() const { return stem + "*" + extension; }
};

struct AddedFile {
  FileResult result;
  std::filesystem::path path;  // the name the file took, when it was added
  explicit operator bool() const { return result.ok(); }
};

// Adds `bytes` as a new file of the series to `folder`, under the first name from number
// `first` on that no file has. Written as replaceFile writes, the new file is moved to its
// name only once it is whole and never over a file that stands there, so that two programs
// adding to one folder never share a name and a write that is stopped leaves no file of the
// series: only its hidden file, which the next write of the series removes.
AddedFile addNumberedFile(const std::filesystem::path& folder, const NumberedName& name, std::uint64_t first,
                          std::string_view bytes, Durability durability = Durability::Synced);

}  // namespace plat
