#include "base/number_parse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/text.h"

namespace base {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point and at least one digit, then an optional exponent.
bool is_decimal_form(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::optional<double> read_float(std::string_view text) {
  std::string_view s = base::trimmed(text);
  if (!is_decimal_form(s)) return std::nullopt;
  // from_chars takes no leading '+'.
  if (s.front() == '+') s.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (end != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Overflow is not a finite number; underflow reads as a signed zero, as strtod gives.
    const bool negative = s.front() == '-';
    const auto e = s.find_first_of("eE");
    const bool small = e != std::string_view::npos && s.find('-', e) != std::string_view::npos;
    if (!small) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> read_int(std::string_view text) {
  std::string_view s = base::trimmed(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> read_grouped_money(std::string_view text) {
  // More figures than cents count in a whole number are no amount of money.
  if (text.size() < 4 || text.size() > 24) return std::nullopt;
  const std::size_t point = text.size() - 3;
  // A mark at the very start would stand where a group of four figures should have one.
  if (point % 4 == 0 || (text[0] == '0' && point != 1)) return std::nullopt;
  long long cents = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool mark_here = at == point || (at < point && (point - at) % 4 == 0);
    if (mark_here != (c == '.' || c == ',')) return std::nullopt;
    if (mark_here) continue;
    if (c < '0' || c > '9') return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  return static_cast<double>(cents) / 100.0;
}

double to_float(std::string_view text) {
  if (auto v = read_float(text)) return *v;
  throw ValueError("could not convert string to float: '" + std::string(text) + "'");
}

long long to_int(std::string_view text) {
  if (auto v = read_int(text)) return *v;
  throw ValueError("invalid literal for int(): '" + std::string(text) + "'");
}

}  // namespace base
