#pragma once

#include <string>

namespace base {

// The shortest decimal text that reads back as the same double, positional with at least one
// digit after the point when 1e-4 <= |x| < 1e16 ("2.0", "0.57", "-0.0"), otherwise in exponent
// form with at least two exponent digits ("1e-05", "1e+16"). "inf", "-inf" and "nan" for the
// non-finite values.
std::string num_text(double x);

// A whole number in plain decimal ("-12", "0").
std::string int_text(long long x);

}  // namespace base
