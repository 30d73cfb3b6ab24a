#pragma once
// What became of a file operation, with the reason the user is shown when it failed.

#include <string>

namespace plat {

enum class FileProblem {
  None,         // done
  NotAFile,     // a folder, a pipe or a device stands where a file was meant
  ReadOnly,     // the folder or the file may not be changed
  DiskFull,     // no space left (or the user's quota is used up)
  NoFolder,     // the folder of the file does not exist
  NameTooLong,  // the name is longer than the file system takes
  Failed,       // any other error of the system
  // Of a read:
  Missing,           // there is no file of that name
  NoReadPermission,  // the user may not read the file
};

struct FileResult {
  FileProblem problem = FileProblem::None;
  bool ok() const { return problem == FileProblem::None; }
  explicit operator bool() const { return ok(); }
  // Why it failed, in a few Japanese words without a full stop ("ディスクがいっぱいです");
  // empty when it was done.
  std::string reason() const;
};

// The result of a system call that failed with `errorNumber` (an errno value; 0 is success).
FileResult fileResultOf(int errorNumber);
// The same for a read, where a missing name is the file's and a refusal is one to read.
FileResult readResultOf(int errorNumber);

}  // namespace plat
