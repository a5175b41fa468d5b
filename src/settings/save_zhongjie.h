#pragma once

#include <string>
#include <vector>

#include "base/table.h"
#include "form/form.h"
#include "settings/save_data1.h"

namespace settings {

// The settings actions: one operation for each save and read button and for the reads that the
// market change, the resolution change, start-up and the client lookup need. Each takes the
// market text from the market combo, the resolution (`xitong`) or the stock code (`code`) from
// the form, and hands the work to the file layer. Keeps no state; make one for each call.
class save_zhongjie {
 public:
  // The code list of the market shown, in file order; empty when there is none.
  std::vector<std::string> read_code(form::Form& form) const;
  void save_code(form::Form& form) const;

  // The point table and the size table of the market and resolution (empty when there is
  // none); whether they are shown or become point_df and size_df is the caller's decision.
  base::Table read_point_csv(form::Form& form) const;
  base::Table read_jubin_size(form::Form& form) const;
  void save_point_csv(form::Form& form) const;
  void save_jubin_size(form::Form& form) const;

  // Lot rows (lan_tb), trade settings and grid settings of the code.
  void save_lan(form::Form& form) const;
  std::vector<LotRows> read_lan(form::Form& form) const;
  void save_shezhi(form::Form& form) const;
  void read_shezhi(form::Form& form) const;
  void save_wangge(form::Form& form) const;
  void read_wangge(form::Form& form) const;
  // The last line of the code's order record of the real account (see
  // save_data1::read_lastjiage2).
  std::string read_lastjiage(form::Form& form) const;
};

}  // namespace settings
