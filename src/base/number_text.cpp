/*
 * Formats doubles by taking the shortest digits and exponent from to_chars and placing the point
 * itself, so the layout does not depend on the library's choice between fixed and scientific form.
 */
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace base {

std::string num_text(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";

  // Shortest round-trip digits and the decimal exponent, from the scientific form.
  char sci[32];
  const char* end = std::to_chars(sci, sci + sizeof sci, x, std::chars_format::scientific).ptr;
  const char* p = sci;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[24];
  int n = 0;
  // 12.5 arrives as 1.25e+01 and leaves digits 125, n 3 and, below, exponent 1.
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[n++] = *p;
  }
  ++p;
  if (*p == '+') ++p;
  int exponent = 0;
  std::from_chars(p, end, exponent);

  char out[48];
  int o = 0;
  auto put = [&](char c) { out[o++] = c; };
  auto put_digits = [&](int from, int to) {
    for (int i = from; i < to; ++i) put(digits[i]);
  };
  if (negative) put('-');
  if (x == 0.0) {
    put('0'), put('.'), put('0');
  } else if (exponent >= -4 && exponent < 16) {
    // 0.00057 is 5.7e-04: three zeros follow the point, then 57.
    if (exponent < 0) {
      put('0'), put('.');
      for (int i = 0; i < -exponent - 1; ++i) put('0');
      put_digits(0, n);
    } else if (exponent + 1 >= n) {
      put_digits(0, n);
      for (int i = 0; i < exponent + 1 - n; ++i) put('0');
      put('.'), put('0');
    } else {
      // 12.5 puts two digits before the point and one after it.
      put_digits(0, exponent + 1);
      put('.');
      put_digits(exponent + 1, n);
    }
  } else {
    put(digits[0]);
    if (n > 1) put('.'), put_digits(1, n);
    put('e'), put(exponent < 0 ? '-' : '+');
    const int mag = exponent < 0 ? -exponent : exponent;
    // A third exponent digit appears only when needed, as in 1e+100.
    if (mag >= 100) put(static_cast<char>('0' + mag / 100));
    put(static_cast<char>('0' + mag / 10 % 10)), put(static_cast<char>('0' + mag % 10));
  }
  return std::string(out, static_cast<std::size_t>(o));
}

std::string int_text(long long x) { return std::to_string(x); }

}  // namespace base
