#pragma once
// The logo text kept in "logo.txt" in the program's own folder: its first line, in code page
// 932; saved as that one line ended by CR LF.

#include <filesystem>
#include <string>

#include "platform/files/file_result.h"

namespace looseleaf {

inline constexpr const char* kLogoFileName = "logo.txt";

// The first line of the file, cut to the logo box's length. A missing, unreadable or empty file
// gives an empty logo.
std::string readLogoText(const std::filesystem::path& folder);

// Writes the text as the file's one line, whole or not at all; why, when it cannot be written.
plat::FileResult saveLogoText(const std::filesystem::path& folder, const std::string& text);

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& utf8, int count);

}  // namespace looseleaf
