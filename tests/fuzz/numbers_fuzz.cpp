// Number reading (blanks around an optional sign and a decimal or exponent form, whole numbers
// as sign and digits; everything else unreadable), the number text and both roundings on
// whatever reads.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/errors.h"
#include "base/number_parse.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/whole_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  base::read_int(text);
  base::read_pixel_number(text);
  try {
    base::to_int(text);
  } catch (const base::ValueError&) {
  }
  const auto value = base::read_float(text);
  if (!value) return 0;
  // The number text is the shortest that reads back as the same number.
  if (base::read_float(base::num_text(*value)) != *value) std::abort();
  for (const int n : {0, 2, 3}) {
    base::num_text(base::round_exact(*value, n));
    base::num_text(base::round_scaled(*value, n));
  }
  return 0;
}
