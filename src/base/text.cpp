/*
 * Handles UTF-8 text byte by byte without any locale. Trimming measures one character at either
 * end, decodes it and drops it while it is white space; malformed bytes decode to U+FFFD, which
 * stops the trimming there. The other functions compare or copy bytes and need no decoding.
 */
#include "base/text.h"

#include <algorithm>

namespace base {

namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Bytes after the lead of a character have the form 10xxxxxx.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of bytes of the character that the lead byte begins; 1 for a stray byte.
std::size_t encoded_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : byte < 0xF8 ? 4 : 1;
}

// The code point of one well-formed character, or a value that is no white space for bytes
// that are not one.
char32_t decode(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  // A character cut off by the end of the text arrives shorter than its lead byte promises.
  if (bytes.size() != encoded_length(bytes.front())) return 0xFFFD;
  if (bytes.size() == 1) return lead < 0x80 ? lead : 0xFFFD;
  // The shift keeps the lead's payload bits: for the three bytes E3 80 80 the mask is 0x0F, giving
  // 3, and the loop makes it 0x3000, the ideographic space.
  char32_t c = lead & (0x7F >> bytes.size());
  for (const char b : bytes.substr(1)) {
    if (!is_continuation(b)) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(b) & 0x3F);
  }
  return c;
}

std::size_t first_length(std::string_view text) {
  // The text must not be empty; the length is capped so a truncated character never reaches past
  // the end.
  return std::min(encoded_length(text.front()), text.size());
}

std::size_t last_length(std::string_view text) {
  std::size_t n = 1;
  while (n < text.size() && n < 4 && is_continuation(text[text.size() - n])) ++n;
  // Stepping back over continuation bytes must end on a lead that promises exactly n bytes;
  // otherwise the last byte is taken alone and decode rejects it.
  return encoded_length(text[text.size() - n]) == n ? n : 1;
}

}  // namespace

std::size_t text_length(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::vector<std::string> split(std::string_view text, std::string_view sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const auto pos = text.find(sep, start);
    // An empty separator matches at every position and would never advance start, so the whole
    // text becomes the single piece.
    if (pos == std::string_view::npos || sep.empty()) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, pos - start));
    start = pos + sep.size();
  }
}

std::string_view trimmed(std::string_view utf8) {
  while (!utf8.empty()) {
    const std::size_t n = first_length(utf8);
    if (!is_white_space(decode(utf8.substr(0, n)))) break;
    utf8.remove_prefix(n);
  }
  while (!utf8.empty()) {
    const std::size_t n = last_length(utf8);
    if (!is_white_space(decode(utf8.substr(utf8.size() - n)))) break;
    utf8.remove_suffix(n);
  }
  return utf8;
}

std::string trim(std::string_view utf8) { return std::string(trimmed(utf8)); }

std::string join(const std::vector<std::string>& pieces, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i) out += sep;
    out += pieces[i];
  }
  return out;
}

bool starts_with(std::string_view text, std::string_view prefix) {
  // substr clips at the end, so a text shorter than the prefix simply compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace base
