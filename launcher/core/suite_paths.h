#pragma once
// Program files named as the tables name them ("numbrelkit\numbrel.exe", "timtab.exe").

#include <filesystem>
#include <string_view>

namespace launcher {

// The program file of a table entry below `base`: the "\" separated folders of the entry,
// then its file name mapped to this system's program file ("numbrel.exe" is "numbrel").
std::filesystem::path programFileIn(const std::filesystem::path& base, std::string_view tableEntry);

}  // namespace launcher
