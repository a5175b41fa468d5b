#pragma once

#include <optional>
#include <string>
#include <variant>

namespace drivers {

// A price or quantity as a caller hands it to a driver: a decimal number, a whole number, or
// the text of a window field.
using InputValue = std::variant<double, long long, std::string>;

// The text pasted for the value: a text unchanged, a whole number in plain digits, a decimal
// number as its shortest text that reads back the same, with a digit after the point ("12.0").
std::string input_text(const InputValue& value);
// The value as a price; nothing for a text that is not a decimal number, or a value that is
// not finite.
std::optional<double> input_price(const InputValue& value);
// The value as a whole number of shares, a decimal number cut toward zero; nothing for a text
// that is not a whole number.
std::optional<long long> input_quantity(const InputValue& value);
// What both clients' order entries ask of an order's values: a code, a price above 0 and a
// whole number of shares above 0.
bool order_values_valid(const std::string& code, const InputValue& price, const InputValue& num);

}  // namespace drivers
