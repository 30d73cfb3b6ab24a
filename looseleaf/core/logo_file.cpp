/*
 * Reads and saves the logo text file in a given folder. Reading keeps the first line, cut to the
 * logo's character count. Saving replaces the file's text with that one line, ended by CR LF.
 */
#include "looseleaf/core/logo_file.h"

#include "looseleaf/core/leaf_settings.h"
#include "platform/text/text_file.h"

namespace looseleaf {

std::string firstCharacters(const std::string& utf8, int count) {
  size_t end = 0;
  // Each pass steps over one lead byte and any continuation bytes after it (top bits 10), so a cut
  // never splits a multibyte character; a shorter text comes back whole.
  for (int n = 0; n < count && end < utf8.size(); ++n) {
    ++end;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;  // continuation bytes
  }
  return utf8.substr(0, end);
}

std::string readLogoText(const std::filesystem::path& folder) {
  // The box takes 18 characters (36 bytes at most): the file is read no further than that.
  constexpr std::size_t kLogoReadBytes = 4 * static_cast<std::size_t>(kLogoMaxLength);
  const auto lines = plat::readCp932Lines(folder / kLogoFileName, plat::ReadLimit{.lines = 1, .bytes = kLogoReadBytes});
  if (!lines || lines->empty()) return {};
  return firstCharacters(lines->front(), kLogoMaxLength);
}

plat::FileResult saveLogoText(const std::filesystem::path& folder, const std::string& text) {
  return plat::replaceCp932Text(folder / kLogoFileName, text + "\r\n");
}

}  // namespace looseleaf
