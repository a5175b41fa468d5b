#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/gbk_text.h"

#include <windows.h>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// Simplified Chinese: code page 936 has the characters of iconv's GBK (0x80 the euro sign
// included) and maps GBK's user-defined areas and 0xFF to private-use characters, which iconv
// refuses: those are refused here too.
constexpr UINT kGbk = 936;
constexpr unsigned char kEuro = 0x80;

bool is_lead(unsigned char c) { return c > kEuro && c < 0xFF; }
bool is_private_use(wchar_t c) { return c >= 0xE000 && c <= 0xF8FF; }

// The UTF-8 of one character in the code page, or nothing when the bytes are no character.
std::optional<std::string> from_code_page(UINT page, std::string_view bytes) {
  wchar_t wide[2];
  const int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(),
                                    static_cast<int>(bytes.size()), wide, 2);
  if (n <= 0 || is_private_use(wide[0])) return std::nullopt;
  char utf8[8];
  const int m = WideCharToMultiByte(CP_UTF8, 0, wide, n, utf8, sizeof utf8, nullptr, nullptr);
  if (m <= 0) return std::nullopt;
  return std::string(utf8, static_cast<std::size_t>(m));
}

// The length of the UTF-8 sequence its first byte announces; 1 for a byte that starts none.
std::size_t utf8_length(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The same replacement rules as the iconv conversion: a sequence that does not convert loses
// one byte to the replacement and the conversion goes on after it; with a UTF-8 source the
// continuation bytes after that byte go with it.
std::string gbk_to_utf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 2);
  for (std::size_t i = 0; i < gbk.size();) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    if (c < kEuro) {
      out += gbk[i++];
      continue;
    }
    const std::size_t length = c == kEuro ? 1 : 2;
    const auto character = (c == kEuro || is_lead(c)) && i + length <= gbk.size()
                               ? from_code_page(kGbk, gbk.substr(i, length))
                               : std::nullopt;
    if (character) {
      out += *character;
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::string utf8_to_gbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += utf8[i++];
      continue;
    }
    const std::size_t length = std::min(utf8_length(c), utf8.size() - i);
    wchar_t wide[2];
    const int n = length > 1 ? MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, &utf8[i],
                                                   static_cast<int>(length), wide, 2)
                             : 0;
    char bytes[4];
    BOOL replaced = FALSE;
    const int m = n > 0 && !is_private_use(wide[0])
                      ? WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide, n, bytes,
                                            sizeof bytes, nullptr, &replaced)
                      : 0;
    if (m > 0 && !replaced) {
      out.append(bytes, static_cast<std::size_t>(m));
      i += length;
      continue;
    }
    out += '?';
    do {
      ++i;
    } while (i < utf8.size() && is_continuation(utf8[i]));
  }
  return out;
}

}  // namespace platform
