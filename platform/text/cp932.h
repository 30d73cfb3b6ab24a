#pragma once
// Code page 932 (the Microsoft Shift JIS mapping) to and from UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// UTF-8 to CP932 bytes. A character that CP932 cannot hold becomes "?".
std::string encodeCp932(std::string_view utf8);

// CP932 bytes to UTF-8. A byte or double-byte pair that is not a CP932 character becomes one "?".
std::string decodeCp932(std::string_view bytes);

// True when every character of the UTF-8 text has a CP932 form.
bool isCp932Encodable(std::string_view utf8);

// The characters of a UTF-8 text that CP932 cannot hold (those encodeCp932 writes as "?"),
// each once, in the order they first stand in the text. A writer asks the user about these
// before it writes (plat::ui::mayWriteAsCp932).
std::vector<std::string> unencodableCharacters(std::string_view utf8);

// True when the bytes are CP932 characters throughout (no byte or pair that decodes to "?").
bool isCp932Text(std::string_view bytes);

}  // namespace plat
