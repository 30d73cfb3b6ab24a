#pragma once
// File helpers the programs expect of the platform.

#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// True when the path names an existing plain file that is not hidden (on Linux a name
// starting with "."). Folders, missing paths and paths in missing folders are false.
bool fileExists(const std::filesystem::path& path);

// Renames a file, replacing the target when it exists. False when it fails.
bool renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// True when the file name matches a wildcard pattern of "*" and "?" (case-insensitive,
// as the file names of the programs are).
bool matchesWildcard(std::string_view name, std::string_view pattern);

// Deletes every plain file of the folder whose name matches the pattern; returns the count.
int deleteMatching(const std::filesystem::path& folder, std::string_view pattern);

// The folder that holds the running program file (overridable, for tests and tools).
std::filesystem::path programFolder();
void setProgramFolder(const std::filesystem::path& folder);

// The running program's file name without its folder.
std::string programName();

// Maps a program file name of the tables ("x.exe") to the program file on this system ("x").
std::string programFileName(std::string_view tableName);

}  // namespace plat
