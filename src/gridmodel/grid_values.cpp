/*
 * Turns a distance entry, held as either a double or a text, into a number or a display text.
 */
#include "gridmodel/grid_values.h"

#include "base/number_parse.h"
#include "base/number_text.h"

namespace gridmodel {

double juli_number(const form::DistanceEntry& entry) {
  if (const auto* number = std::get_if<double>(&entry)) return *number;
  // Parsed anew on each call.
  return base::to_float(std::get<std::string>(entry));
}

std::string juli_text(const form::DistanceEntry& entry) {
  if (const auto* number = std::get_if<double>(&entry)) return base::num_text(*number);
  return std::get<std::string>(entry);
}

}  // namespace gridmodel
