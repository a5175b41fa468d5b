#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// A number in a text: blanks (any white space) around an optional sign and a decimal or
// exponent form ("2", "2.", ".5", "1e-3"). Empty text, trailing garbage, hex, thousands
// separators, underscores and non-finite values do not read. Never depends on the locale.
std::optional<double> read_float(std::string_view text);

// A whole number in a text: blanks around an optional sign and decimal digits.
std::optional<long long> read_int(std::string_view text);

// Money as a client's account panel shows it: the whole units grouped in threes, a mark between
// the groups, two decimals after a last mark ("4,444,444.44", "0.00"). A reading may take a
// comma for a point or a point for a comma: where a mark stands is what tells it, so either
// counts; but a mark lost, added or moved ("444444444", "44,444..00") reads as nothing, as do a
// first group of more than three figures and a whole part with a leading 0.
std::optional<double> read_grouped_money(std::string_view text);

// The same, for a text that the caller uses as a number without testing it first: an
// unreadable text throws ValueError naming the text.
double to_float(std::string_view text);
long long to_int(std::string_view text);

}  // namespace base
