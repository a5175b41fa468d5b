#pragma once

#include <string>
#include <vector>

#include "base/table.h"
#include "capture/point_data.h"
#include "form/form.h"
#include "platform/handle.h"

namespace manual {

// The workers behind the manual order buttons: the order entries of both clients, and the
// order-book check and the row cancels that clear the code's listed orders first. Keeps no
// state; make one for each call.
class shou_data1 {
 public:
  // The A-share client's order panel, boxes of the direction; nothing confirms the order.
  void buysell_vizezaz(form::Form& form, const std::string& chuangkou, platform::Handle jiage_jubin,
                       platform::Handle num_jubin, const std::string& daima, double jiage,
                       long long shuliang, const std::string& fangxiang) const;
  // The HK/US client's trade panel `jubin`; nothing confirms the order.
  void buysell_huasheng(form::Form& form, platform::Handle jubin, const std::string& daima,
                        double jiage, long long shuliang, const std::string& fangxiang) const;

  // The point table's order-book row (3) must read as numbers: false, with one log line, when
  // it does not. An order book that was not found is said in one line; that stops nothing.
  // The direction is not used.
  bool click_jiawei_shougong_sellshi(form::Form& form, const base::Table& point_df,
                                     const std::string& fangxiang) const;
  // Double-clicks the located rows of the order list, the lowest first, 0.05 s apart (also
  // after the last); "留一手" leaves the topmost standing, any other mode cancels them all. The
  // direction is not used.
  void chaoshi_chedan_shougong_sellshi(form::Form& form, const capture::Rows& point,
                                       const std::vector<int>& pianyipoint,
                                       const std::string& fangxiang,
                                       const std::string& chedan_info) const;
};

}  // namespace manual
