#pragma once

#include "form/line_edit.h"

namespace form {

// A field's text read as a decimal number or a whole number for a handler or a worker pass
// that goes no further without it. A text that does not read throws base::ValueError whose
// message names the field in the window's own words and the text as it stands
// ("卖p:'abc' 不是数字"), so the one log line of the handler's boundary tells the user which
// field to mend.
double field_float(const LineEdit& field);
long long field_int(const LineEdit& field);
// A text read from the field earlier (a pass's snapshot), named the same way.
double text_float(const LineEdit& field, const std::string& text);
// One piece of a field's text (a lot of a lot list) read as a whole number, named the same way.
long long piece_int(const LineEdit& field, const std::string& piece);

}  // namespace form
