#pragma once
// What the browsers show of the file system. This system has no drive letters: the drive
// list holds the file system's root and its mount points; the folder list the way from the
// root to the chosen folder and the chosen folder's sub-folders; the file list the chosen
// folder's files that match the pattern.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wordlist {

// True when `name` matches one of the patterns of a ";"-separated list ("*.dat;*.txt"),
// whatever the case of its letters.
bool matchesPatternList(std::string_view name, std::string_view patterns);

// True for a name the file lists show: not hidden (no "." first) and matching `patterns`.
bool isListedName(std::string_view name, std::string_view patterns);

// The names of the plain, not hidden files of `folder` matching `patterns`, sorted by name
// without regard to case. Empty when the folder cannot be read. The names are the bytes on
// the disk, which need not be UTF-8 (shownFileName).
std::vector<std::string> listMatchingFiles(const std::filesystem::path& folder, std::string_view patterns);

// A file or folder name as a list shows it: UTF-8 as it is, any other bytes as code page 932
// (the names of word lists and their folders unpacked from a Windows archive).
std::string shownFileName(std::string_view bytes);

// A path as a window shows it: each of its names as shownFileName shows it.
std::string shownFolderPath(const std::filesystem::path& path);

struct FolderEntry {
  enum class Kind { Above, Chosen, Below };
  std::filesystem::path path;  // as the disk holds it: opened by its bytes
  std::string name;  // the last part of the path as the disk holds it ("/" for the root)
  int depth = 0;     // 0 for the root
  Kind kind = Kind::Below;
};

// The folder list of `folder`: the root and every folder down to `folder` (Above, then Chosen),
// then its sub-folders that are not hidden (Below), sorted without regard to case.
std::vector<FolderEntry> folderListEntries(const std::filesystem::path& folder);

// True when the folder's entries can be listed.
bool isReadableFolder(const std::filesystem::path& folder);

struct MountPoint {
  std::filesystem::path root;
  std::string fileSystem;
  std::string device;
};

// The root of the file system and the mount points that hold files of a user (disks, memory
// sticks, network shares), without the system's own (processes, devices, memory).
std::vector<MountPoint> userMountPoints();

// Picks the mounts a user keeps files on out of every mount of the system; "/" is always first.
std::vector<MountPoint> userMountPointsOf(const std::vector<MountPoint>& all);

// The mount point of `roots` that holds `folder` (the longest that is a prefix of it).
std::filesystem::path mountPointOf(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& roots);

}  // namespace wordlist
