#pragma once
// The one rule of every writer of a text file: the files are in code page 932, so before a
// text is written the user is told which of its characters the file cannot hold, and chooses
// whether to write them as "?" or to write nothing.

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

namespace plat::ui {

// The question that names the characters (at most kNamedCharacters of them, then how many more).
inline constexpr std::size_t kNamedCharacters = 20;
std::string unencodableQuestion(const std::vector<std::string>& characters);

// Asks the question over `parent` (Yes and No); true for Yes.
bool keepUnencodable(const std::vector<std::string>& characters, QWidget* parent);

// True when `utf8` may be written: CP932 holds all of it (nothing is asked), or the user chose
// to write the rest as "?".
bool mayWriteAsCp932(std::string_view utf8, QWidget* parent);

}  // namespace plat::ui
