#pragma once
// The hidden temporary files of the whole writes (replaceFile): each is named after the file it
// is to become, and the write that makes it holds a lock on it until it has its final name. A
// temporary file that nobody holds is what a stopped write left behind, and may go.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// "." + the target's name + ".plovana-" + 12 random letters and digits + ".tmp": hidden,
// never a name of the programs, never one of their numbered files ("ppp2.dat"). A target name
// too long for that is cut, so that the temporary name still fits the file system.
std::string temporaryNameFor(std::string_view targetName);

// The target name that a temporary file of the whole writes stands for (as cut by
// temporaryNameFor); empty for any other name.
std::string temporaryTarget(std::string_view fileName);

// A new temporary file of `target` beside it, open for writing and locked; see replaceFile.
class TemporaryFile {
 public:
  // Creates it; failed() and errno tell when it cannot be made.
  explicit TemporaryFile(const std::filesystem::path& target);
  // Removes it when it still has its temporary name, and lets the lock go.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool failed() const { return !created_; }
  int fd() const { return writeFd_; }
  const std::filesystem::path& path() const { return path_; }
  // Closes the file for writing; 0, or the errno value of the close. The lock stays until
  // the object goes, so that the file is never taken for a stale one before its rename.
  int close();
  // After the rename: the temporary name is gone, nothing is to be removed.
  void renamed() { renamed_ = true; }

 private:
  // Locks the file just made; false when a cleaner removed it before the lock was taken.
  bool lock();

  std::filesystem::path path_;
  bool created_ = false;
  int writeFd_ = -1;
  int lockFd_ = -1;
  bool renamed_ = false;
};

// Removes the temporary files of the target `targetName` in `folder` that no write holds
// (none is removed while a running program writes it); the number removed.
int removeStaleTemporaries(const std::filesystem::path& folder, std::string_view targetName);
// The same for every target whose name matches the wildcard pattern ("linolet-*.pdf").
int removeStaleTemporariesMatching(const std::filesystem::path& folder, std::string_view targetPattern);
// The same for every target whose name is chosen.
int removeStaleTemporariesOf(const std::filesystem::path& folder,
                             const std::function<bool(std::string_view targetName)>& chosen);
// What stopped runs left in a folder, in one read of its list: every plain file whose name is
// chosen (as deleteChosen removes them) and every temporary file of a chosen target that no
// write holds (as removeStaleTemporariesOf). The number removed.
int removeLeftFiles(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& chosenFile,
                    const std::function<bool(std::string_view targetName)>& chosenTarget);

}  // namespace plat
