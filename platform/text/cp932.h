#pragma once
// Code page 932 (the Microsoft Shift JIS mapping) to and from UTF-8.

#include <string>
#include <string_view>

namespace plat {

// UTF-8 to CP932 bytes. A character that CP932 cannot hold becomes "?".
std::string encodeCp932(std::string_view utf8);

// CP932 bytes to UTF-8. A byte or double-byte pair that is not a CP932 character becomes one "?".
std::string decodeCp932(std::string_view bytes);

// True when every character of the UTF-8 text has a CP932 form.
bool isCp932Encodable(std::string_view utf8);

}  // namespace plat
