// Commands of the screen readings for the headless driver, against the clients of the simulated
// desktop (find their windows first, with the position query "click fristquery").
//
//   locate holdings CODE   the rows of the holdings list that show CODE: for "A股" the first
//                          client's holdings list, the point table's row 0 and one row per
//                          code-list entry; for "港股"/"美股" the HK/US client's holdings panel
//   locate orders CODE     the same in the order list: "A股" the point table's row 2, rows 0
//                          to 3; "港股"/"美股" the HK/US client's orders panel
//                          Each prints one line per row found, "row R [x1, y1, x2, y2]" (R
//                          counted from 0), or "none" when the rows were all read and none
//                          shows CODE, or "not read" when one could not be read.
//   read WINDOW X1,Y1,X2,Y2 PICNAME [SETTINGS...]
//                          one reading of a rectangle of WINDOW (a handle, or the name of a
//                          handle on the form such as position_huasheng), printed between
//                          quotes; SETTINGS default to "--psm 6 --oem 3 -c
//                          tessedit_char_whitelist=0123456789".
//
// The locators' log lines go to the log, as in the program ("log" prints them).

#include <ostream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "capture/jietu_zhongjie.h"
#include "capture/point_data.h"
#include "capture/point_data2.h"
#include "capture/point_zhongjie.h"
#include "form/tick.h"
#include "session.h"

namespace {

using script::Session;
using script::UsageError;

const std::string kCodeCellConfig = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";
const std::string kDefaultConfig = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789";

// The list geometry of one row of the point table: the first row's code cell and the row height.
struct ListGeometry {
  capture::Rectangle basepoint;
  int hanggao = 0;
};

ListGeometry point_table_row(Session& s, std::size_t row) {
  const base::Table table = s.form.point_df.get();
  if (table.empty() || table.rows() <= row) {
    throw UsageError("the point table has no row " + std::to_string(row));
  }
  try {
    const auto [basepoint, height] = capture::point_zhongjie::jiewei_point(
        s.form, table.at(row, "基坐标").value_or(""), table.at(row, "行高").value_or(""));
    return {basepoint, height};
  } catch (const std::exception& e) {
    throw UsageError(std::string("the point table's row is unreadable: ") + e.what());
  }
}

void print_rows(Session& s, const capture::RowSearch& search, int first_y, int row_height) {
  if (search.rows.empty()) s.out << (search.every_row_read ? "none\n" : "not read\n");
  for (const auto& rect : search.rows) {
    std::vector<std::string> numbers;
    for (const int v : rect) numbers.push_back(std::to_string(v));
    s.out << "row " << (rect[1] - first_y) / row_height << " [" << base::join(numbers, ", ")
          << "]\n";
  }
}

// The A-share client's list rows, one picture name per row.
void locate_vizezaz(Session& s, platform::Handle list, const std::string& code,
                    std::size_t table_row, const std::vector<int>& rowlist,
                    const std::string& suffix) {
  const ListGeometry geometry = point_table_row(s, table_row);
  std::vector<std::string> picnames;
  for (const int r : rowlist) {
    picnames.push_back(code + "_c" + form::Tick::chuangkou.get() + suffix + std::to_string(r));
  }
  const auto rows = capture::point_data::weituocode_point2(
      s.form, list, code, geometry.basepoint, rowlist, geometry.hanggao, kCodeCellConfig, picnames);
  print_rows(s, rows, geometry.basepoint.size() > 1 ? geometry.basepoint[1] : 0,
             geometry.hanggao != 0 ? geometry.hanggao : 1);
}

void locate_huasheng(Session& s, platform::Handle panel, const std::string& code) {
  const auto rows =
      capture::point_data::chicang_codepoint_huasheng2(s.form, s.form.quanshang.get(), code, panel);
  const auto first = capture::huasheng_row_cell(0);
  print_rows(s, rows, first[1], capture::huasheng_row_cell(1)[1] - first[1]);
}

bool a_shares(Session& s) { return s.form.quanshang.get() == "A股"; }

void locate_holdings(Session& s, const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError("usage: locate holdings CODE");
  if (a_shares(s)) {
    locate_vizezaz(s, s.form.chicang_biaoge, args[0], 0, s.form.codecount.get(), "_point_row");
  } else {
    locate_huasheng(s, s.form.position_huasheng, args[0]);
  }
}

void locate_orders(Session& s, const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError("usage: locate orders CODE");
  if (a_shares(s)) {
    locate_vizezaz(s, s.form.weituo_biaoge, args[0], 2, {0, 1, 2, 3}, "_bid_row");
  } else {
    locate_huasheng(s, s.form.order_huasheng, args[0]);
  }
}

void read(Session& s, const std::vector<std::string>& args) {
  if (args.size() < 3) throw UsageError("usage: read WINDOW X1,Y1,X2,Y2 PICNAME [SETTINGS...]");
  const std::string config =
      args.size() > 3 ? base::join({args.begin() + 3, args.end()}, " ") : kDefaultConfig;
  const platform::Handle window = script::handle_of(s, args[0]);
  const capture::Rectangle rect = script::rectangle_of(args[1]);
  s.out << '"' << capture::jietu_zhongjie::jie_num(s.form, window, rect, args[2], config) << "\"\n";
}

const bool registered = script::register_command("locate holdings", locate_holdings) &&
                        script::register_command("locate orders", locate_orders) &&
                        script::register_command("read", read);

}  // namespace
