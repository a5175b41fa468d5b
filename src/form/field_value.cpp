/*
 * Parses field text through base::read_float and base::read_int and turns an empty result into a
 * ValueError; the functions without a text argument pass on the field's current text.
 */
#include "form/field_value.h"

#include "base/errors.h"
#include "base/number_parse.h"

namespace form {

namespace {

// Never returns, which is why its callers need no return after it.
[[noreturn]] void unreadable(const LineEdit& field, const std::string& text, const char* what) {
  throw base::ValueError(field.caption() + ":'" + text + "' " + what);
}

}  // namespace

double field_float(const LineEdit& field) { return text_float(field, field.text()); }

double text_float(const LineEdit& field, const std::string& text) {
  if (const auto value = base::read_float(text)) return *value;
  unreadable(field, text, "不是数字");
}

long long field_int(const LineEdit& field) { return piece_int(field, field.text()); }

long long piece_int(const LineEdit& field, const std::string& piece) {
  if (const auto value = base::read_int(piece)) return *value;
  unreadable(field, piece, "不是整数");
}

}  // namespace form
