#pragma once
// File helpers the programs expect of the platform.

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/files/file_result.h"

namespace plat {

// True when the path names an existing plain file that is not hidden (on Linux a name
// starting with "."). Folders, missing paths and paths in missing folders are false.
bool fileExists(const std::filesystem::path& path);

// Renames a file, replacing the target when it exists. False when it fails.
bool renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// The same, with the reason when it fails.
FileResult renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes one file (not a folder); removing a missing file fails with NoFolder.
FileResult removeFile(const std::filesystem::path& path);

// The folder that holds `path`'s file: "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& path);

// What stands at a path: nothing, a plain file (a link to one counts), or something else
// (a folder, a pipe, a device) that no file operation of the programs may touch.
enum class PathKind { Missing, File, NotAFile };
PathKind pathKind(const std::filesystem::path& path);

// How a folder spells the files that the program's names reach in it, for the names of one
// step (a click's scratch and side files): on a folder that ignores case (a FAT memory stick, a
// Windows share) "ppp2.txt" reaches a user's "PPP2.TXT". Such a file is the user's, never one of
// the program's own named files: no step may empty, remove or take it.
// The folder is read at most once, and only when a name reaches a file that the name with its
// case turned reaches too (on a folder that tells case apart, "PPP2.TXT" reaches nothing
// beside "ppp2.txt", and that answers for every name), so that a step after an interrupted
// run, with its side files left, costs what a clean one costs. A folder that cannot be listed
// is taken as one that tells case apart.
class FolderSpellings {
 public:
  explicit FolderSpellings(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }
  // How the folder spells what `name` reaches, when it spells it otherwise. None when nothing
  // stands under the name, or when the folder holds it spelt exactly so, as a folder that tells
  // case apart always does.
  std::optional<std::string> otherSpellingOf(std::string_view name);

 private:
  bool listed();

  std::filesystem::path folder_;
  bool tellsCaseApart_ = false;
  bool listingTried_ = false;
  std::unordered_set<std::string> entries_;
  std::unordered_map<std::string, std::string> entriesByFoldedName_;  // the first of each
};

// The same for one name: FolderSpellings(folder).otherSpellingOf(name).
std::optional<std::string> otherSpellingIn(const std::filesystem::path& folder, std::string_view name);

// An empty file `name` of the folder created (or emptied) and held open until the object goes.
// Whatever is not a plain file under that name is left alone and nothing is held; so is a name
// that cannot be created, and a user's file that the name reaches under another spelling.
// It never waits (a pipe without a reader is not opened).
class HeldEmptyFile {
 public:
  HeldEmptyFile(FolderSpellings& folder, const std::string& name);
  ~HeldEmptyFile();
  HeldEmptyFile(const HeldEmptyFile&) = delete;
  HeldEmptyFile& operator=(const HeldEmptyFile&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// True when the file name matches a wildcard pattern of "*" and "?" (case-insensitive,
// as the file names of the programs are).
bool matchesWildcard(std::string_view name, std::string_view pattern);

// Deletes every plain file of the folder whose name (exactly as the folder holds it) is chosen;
// returns the count. Folders and other entries of a chosen name are left alone. A clean-up
// chooses its own files by their exact names (NumberedFileNames), never by a wildcard that
// can reach a user's file of a like name.
int deleteChosen(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& chosen);

// The names a program gives a family of its own files: `head`, a number from `first` to `last`
// in decimal digits, `tail`, in this case exactly ("ppp2.dat").
struct NumberedFileNames {
  std::string_view head;
  std::string_view tail;
  int first = 1;
  int last = std::numeric_limits<int>::max();

  // The name of number i.
  std::string operator()(int i) const;
  // True for the name of a number from `first` to `last`, written as operator() writes it:
  // "PPP2.DAT", "ppp02.dat" or "ppp_mine.dat" are none of "ppp", ".dat".
  bool holds(std::string_view name) const;
};

// The folder that holds the running program file (overridable, for tests and tools).
std::filesystem::path programFolder();
void setProgramFolder(const std::filesystem::path& folder);

// The running program's file name without its folder.
std::string programName();

// Maps a program file name of the tables ("x.exe") to the program file on this system ("x").
std::string programFileName(std::string_view tableName);

}  // namespace plat
