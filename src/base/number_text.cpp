#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace base {

std::string num_text(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";

  // Shortest round-trip digits and the decimal exponent, from the scientific form.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const bool negative = sci.front() == '-';
  if (negative) sci.erase(0, 1);
  const auto e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits = sci.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // drop the point
  const std::string sign = negative ? "-" : "";

  if (x == 0.0 || (exponent >= -4 && exponent < 16)) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    if (x == 0.0) {
      out = "0.0";
    } else if (exponent < 0) {
      out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= n) {
      out = digits + std::string(static_cast<std::size_t>(exponent + 1 - n), '0') + ".0";
    } else {
      out = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return sign + out;
  }
  std::string mantissa = digits.substr(0, 1);
  if (digits.size() > 1) mantissa += "." + digits.substr(1);
  const int mag = std::abs(exponent);
  std::string exp_text = (mag < 10 ? "0" : "") + std::to_string(mag);
  return sign + mantissa + "e" + (exponent < 0 ? "-" : "+") + exp_text;
}

std::string int_text(long long x) { return std::to_string(x); }

}  // namespace base
