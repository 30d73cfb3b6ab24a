#include "platform/text/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <stdexcept>

namespace plat {
namespace {

// One conversion with a replacement for what cannot be converted.
// `skipOnError` says how many input bytes to pass over at an unconvertible spot.
// `unconvertible`, when given, is called with each piece of input passed over.
template <typename SkipFn>
std::string convert(const char* to, const char* from, std::string_view input, SkipFn skipOnError,
                    bool* lossless = nullptr, const std::function<void(std::string_view)>& unconvertible = {}) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  if (lossless) *lossless = true;
  std::string out;
  out.reserve(input.size() * 2 + 8);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace one character and go on.
    if (lossless) *lossless = false;
    out.push_back('?');
    const size_t skip = std::min(inLeft, skipOnError(in, inLeft));
    if (unconvertible) unconvertible(std::string_view(in, skip));
    in += skip;
    inLeft -= skip;
  }
  iconv_close(cd);
  return out;
}

size_t utf8SequenceLength(const char* p, size_t left) {
  const auto lead = static_cast<unsigned char>(*p);
  size_t n = 1;
  if (lead >= 0xF0) n = 4;
  else if (lead >= 0xE0) n = 3;
  else if (lead >= 0xC0) n = 2;
  return n <= left ? n : left;
}

// A lead byte with a trail byte after it is one character even where the pair has no
// character of its own: both become one "?". A lead byte without a trail byte is one alone,
// so that a line end after it stays a line end.
size_t cp932Character(const char* p, size_t left) {
  const auto lead = static_cast<unsigned char>(p[0]);
  const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
  if (!isLead || left < 2) return 1;
  const auto trail = static_cast<unsigned char>(p[1]);
  const bool isTrail = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
  return isTrail ? 2 : 1;
}

}  // namespace

std::string encodeCp932(std::string_view utf8) {
  return convert("CP932", "UTF-8", utf8, utf8SequenceLength);
}

std::string decodeCp932(std::string_view bytes) {
  return convert("UTF-8", "CP932", bytes, cp932Character);
}

bool isCp932Encodable(std::string_view utf8) {
  bool lossless = true;
  convert("CP932", "UTF-8", utf8, utf8SequenceLength, &lossless);
  return lossless;
}

std::vector<std::string> unencodableCharacters(std::string_view utf8) {
  std::vector<std::string> found;
  convert("CP932", "UTF-8", utf8, utf8SequenceLength, nullptr, [&](std::string_view character) {
    if (std::find(found.begin(), found.end(), character) == found.end()) found.emplace_back(character);
  });
  return found;
}

bool isCp932Text(std::string_view bytes) {
  bool lossless = true;
  convert("UTF-8", "CP932", bytes, cp932Character, &lossless);
  return lossless;
}

}  // namespace plat
