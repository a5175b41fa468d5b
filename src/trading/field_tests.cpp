/*
 * Answers whether a field's text is usable; the number tests need a value above zero, so "0" fails
 * like unreadable text.
 */
#include "trading/field_tests.h"

#include "base/number_parse.h"
#include "form/form.h"

namespace trading {

bool positive_number(const form::LineEdit& field) {
  const auto value = base::read_float(field.text());
  return value && *value > 0;
}

bool positive_whole_number(const form::LineEdit& field) {
  const auto value = base::read_int(field.text());
  return value && *value > 0;
}

// Looks for characters only: "0" or "-" counts as filled.
bool filled(const form::LineEdit& field) { return !field.text().empty(); }

void log_and_pause(form::Form& form, const std::string& line, double seconds) {
  form.log(line);
  form.platform.clock().sleep(seconds);
}

}  // namespace trading
