#pragma once
// Failures that tests inject into the file steps of the platform layer, so that a full disk,
// a read-only folder or a failing close is shown without a real one.

#include <filesystem>
#include <functional>

namespace plat {

enum class FileStep {
  Create,      // a new file is created (the temporary file of a whole write, a side file)
  Write,       // bytes are written
  Sync,        // written bytes are flushed to the disk, and the file with them
  Flush,       // written bytes are flushed to the disk, not the file system's commit
  Close,       // the file is closed
  Rename,      // a file is renamed (`path` is the new name)
  // A new numbered file takes its name (`path`) without replacing one that stands there, by
  // the ways a folder may allow it: a rename that refuses to replace, or a hard link.
  RenameWithoutReplacing,
  Link,
  SyncFolder,  // after a synced write's rename, its folder is synced (`path`: the target)
  Remove,      // a file is removed
  List,        // a folder's names are read to learn how it spells them (`path`: the folder)
};

// Called before each step with the file it concerns (for the steps of a whole write: the
// target, not its temporary file). Returns the errno value to fail the step with, or 0.
using FileFaultHook = std::function<int(FileStep step, const std::filesystem::path& path)>;

// Installs the hook; an empty one (the default) injects nothing.
void setFileFaultHook(FileFaultHook hook);

// The errno value the hook injects for this step, 0 when none.
int injectedFileFault(FileStep step, const std::filesystem::path& path);

}  // namespace plat
