#pragma once

#include <string>
#include <vector>

#include "form/form.h"

namespace gridmodel {

// The two rows of trigger distances, 2n entries each or none: the sell row of numbers and the
// buy row of "-" texts (its gap-open entry a number).
struct JuliRows {
  std::vector<double> fristrow_juli;
  form::DistanceRow secondrow_juli;
};

// The sell and the buy lot row, 2n lots each: the lot list reversed, then the lot list.
struct ChoumaRows {
  std::vector<long long> fristrow_chouma;
  std::vector<long long> secondrow_chouma;
};

// Distances of the best ask and the best bid from the base price, in percent.
struct NowJuli {
  double now_upjuli = 0.0;
  double now_diejuli = 0.0;
};

// Trigger distances of the current sell and buy level.
struct GeJuli {
  double sellge_juli = 0.0;
  double buyge_juli = 0.0;
};

// Trigger distances and lots of the current sell and buy level.
struct GeJuliChouma {
  double sellge_juli = 0.0;
  double buyge_juli = 0.0;
  long long sellge_chouma = 0;
  long long buyge_chouma = 0;
};

// The lot of the next order (0: none) and its movement label.
struct DangeChouma {
  long long shuliang = 0;
  std::string fantanhuitiao;
};

// A grid row: the inner list reversed, then the outer list, so that entries n-1 and n hold the
// two innermost levels and the ends the outermost.
template <typename T>
std::vector<T> mirrored(const std::vector<T>& inner, const std::vector<T>& outer) {
  std::vector<T> row(inner.rbegin(), inner.rend());
  row.insert(row.end(), outer.begin(), outer.end());
  return row;
}

// The gap-open entries replace index n-1 of the sell rows and index n of the buy rows; a row
// too short to hold both is left as it is.
inline bool has_gap_entries(std::size_t row_length, std::size_t n) {
  return n >= 1 && row_length >= n + 1;
}

// A distance entry as a number, whichever form it is held in; a text that is no number throws
// base::ValueError.
double juli_number(const form::DistanceEntry& entry);

// A distance entry as shown: a text unchanged, a number as its number text.
std::string juli_text(const form::DistanceEntry& entry);

}  // namespace gridmodel
