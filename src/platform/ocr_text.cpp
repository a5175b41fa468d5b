/*
 * Drops form feeds and the "\r" of a "\r\n" pair; a lone "\r" stays. "a\r\nb\f" becomes "a\nb".
 */
#include "platform/ocr_text.h"

namespace platform {

std::string plain_lines(const std::string& printed) {
  std::string text;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const bool crlf = printed[i] == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n';
    if (!crlf && printed[i] != '\f') text += printed[i];
  }
  return text;
}

}  // namespace platform
