#pragma once

#include "base/table.h"
#include "form/form.h"

namespace views {

// The entry to the window's tables. Keeps no state; make one for each call.
class show_zhongjie {
 public:
  // Computes the two rows of trigger distances from the grid fields and stores them as
  // `fristrow_juli` and `secondrow_juli` (before anything else, so they are new even when a
  // later step fails), then shows each level's distance and lot, joined by "_", in lan_tb: row 0
  // the sell side, row 1 the buy side. Grid fields that are no numbers throw base::ValueError.
  void getthrow(form::Form& form) const;

  void show_point_totable(form::Form& form, const base::Table& df) const;
  void show_size_totable(form::Form& form, const base::Table& df) const;
};

}  // namespace views
