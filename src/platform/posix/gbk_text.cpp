#include "platform/gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

namespace {

bool is_ascii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// One conversion direction per thread: opening a converter costs more than converting a name.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("no text conversion from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // A source sequence that does not convert is replaced as a whole: one byte, and with a
  // UTF-8 source the continuation bytes after it.
  std::string convert(std::string_view in, std::string_view replacement, bool utf8_source) {
    if (is_ascii(in)) return std::string(in);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 2 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    std::size_t done = 0;
    while (src_left > 0) {
      char* dst = out.data() + done;
      std::size_t dst_left = out.size() - done;
      const std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      done = out.size() - dst_left;
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
      } else {
        // An invalid or cut-off sequence: one byte is replaced, the rest goes on.
        out.replace(done, std::string::npos, replacement);
        done += replacement.size();
        out.resize(done + src_left * 2 + 8);
        do {
          ++src;
          --src_left;
        } while (utf8_source && src_left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80);
      }
    }
    out.resize(done);
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) {
  thread_local Converter converter("UTF-8", "GBK");
  // The price loop asks for one stock again and again: its name converts once.
  thread_local std::string last_gbk;
  thread_local std::string last_utf8;
  if (gbk != last_gbk) {
    last_utf8 = converter.convert(gbk, "\xEF\xBF\xBD", false);
    last_gbk = gbk;
  }
  return last_utf8;
}

std::string utf8_to_gbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  return converter.convert(utf8, "?", true);
}

}  // namespace platform
