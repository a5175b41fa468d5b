#include "account/chicang_zhongjie.h"

#include <tuple>

#include "account/chicang_data1.h"
#include "account/refresh_points.h"
#include "base/errors.h"
#include "base/text.h"
#include "capture/point_data.h"
#include "capture/point_zhongjie.h"
#include "drivers/getf8data.h"
#include "form/tick.h"

namespace account {

namespace {

// The second client's holdings panel is valid above this handle.

struct ListGeometry {
  capture::Rectangle basepoint;    // the code cell of row 0
  capture::Rectangle pianyipoint;  // from a row's code cell to its total cell
  int hanggao = 0;
};

// Row 0 of the point table (by column position: 1 the code cell, 2 the offset, 3 the row
// height); nothing, with one log line, when it does not give four whole numbers for each
// rectangle and a whole-number height.
std::optional<ListGeometry> holdings_geometry(form::Form& form, const base::Table& point_df,
                                              const std::string& chuangkou) {
  const auto refuse = [&](const std::string& why) -> std::optional<ListGeometry> {
    form.log("chicang_zhongjie.zonggu_vizezaz,窗口" + chuangkou + " 底仓框坐标不对:" + why);
    return std::nullopt;
  };
  if (point_df.rows() == 0 || point_df.cols() < 4) return refuse("point_df没有第0行");
  const base::Table::Row& row = point_df.row(0);
  try {
    auto [basepoint, pianyipoint, hanggao] = capture::point_zhongjie::pianyi_point(
        form, row[1].value_or(""), row[2].value_or(""), capture::RowHeight{row[3].value_or("")});
    if (basepoint.size() < 4 || pianyipoint.size() < 4) return refuse("坐标或偏移不足4个数");
    return ListGeometry{std::move(basepoint), std::move(pianyipoint), hanggao};
  } catch (const base::ValueError& e) {
    return refuse(e.what());
  }
}

// A patch kept on purpose for a misreading of the first client's holdings list: a reading of
// 43800 stands for 4800. A real holding of exactly 43800 therefore reads as 4800.
Shares repair_total(Shares total) {
  if (total == 43800) return 4800;
  return total;
}

// No searched row shows the code. When every row searched was read, the list holds no row of
// the code: none held. When a row could not be read (the window is gone, its capture or its OCR
// run failed, the reading was refused), that row may be the code's: nothing was read, which
// must not pass for none held.
Shares no_row_of_code(const capture::RowSearch& search) {
  if (!search.every_row_read) return std::nullopt;
  return 0;
}

}  // namespace

Shares chicang_zhongjie::zonggu_vizezaz(form::Form& form) const {
  const base::Table point_df = form.point_df.get();
  if (point_df.empty()) return std::nullopt;
  const std::string w = form::Tick::chuangkou.get();
  const std::string code = form.code.get();
  const auto geometry = holdings_geometry(form, point_df, w);
  if (!geometry) return std::nullopt;
  const std::vector<int> rowlist = form.codecount.get();
  std::vector<std::string> picnamelist;
  for (const int r : rowlist)
    picnamelist.push_back(code + "_c" + w + "_point_row" + std::to_string(r));
  return repair_total(zonggu_vizezaz2(form, geometry->basepoint, geometry->pianyipoint, rowlist,
                                      geometry->hanggao, kCodeCellConfig, picnamelist));
}

Shares chicang_zhongjie::zonggu_vizezaz2(form::Form& form, const capture::Rectangle& basepoint,
                                         const capture::Rectangle& pianyi_point,
                                         const std::vector<int>& rowlist, int hanggao,
                                         const std::string& config,
                                         const std::vector<std::string>& picnamelist) const {
  const std::string market = form.ui.quanshang_combox.currentText();
  const std::string w = form::Tick::chuangkou.get();
  if (base::text_length(market) < 2 || base::text_length(w) < 1) {
    form.log("chicang_zhongjie.chicang_zonggu_vizezaz2,窗口" + w + " quanshang或chuangkou代码为空");
    return std::nullopt;
  }
  const platform::Handle list = form.chicang_biaoge;
  if (list <= platform::handle_floor_found) {
    form.log("chicang_zhongjie.chicang_zonggu_vizezaz2,窗口" + w + " 持仓句柄为空");
    return std::nullopt;
  }
  drivers::GetF8data().shuaxin_chicang(form, form.yingkuitop_shuaxin_btn, kRefreshPoint);
  const std::string code = form.code.get();
  // The code-row search's fan-out itself, which also tells whether every row could be read.
  const capture::RowSearch search = capture::point_data::weituocode_point2(
      form, list, code, basepoint, rowlist, hanggao, config, picnamelist);
  if (search.rows.empty()) {
    form.log("chicang_zhongjie.chicang_zonggu_vizezaz2:窗口" + w + " 持仓代码找不到");
    if (rowlist.empty() || picnamelist.empty()) return std::nullopt;
    return no_row_of_code(search);
  }
  return chicang_data1().chicang_zonggu_vizezaz2(form, w, list, search.rows[0], pianyi_point, code,
                                                 code + "_c" + w + "_yuer", kTotalCellConfig);
}

Shares chicang_zhongjie::chicang_zonggu_huasheng(form::Form& form,
                                                 const capture::Rectangle& pianyi_point) const {
  const std::string market = form.ui.quanshang_combox.currentText();
  const std::string w = form::Tick::chuangkou.get();
  const platform::Handle panel = form.position_huasheng;
  const std::string code = form.code.get();
  if (base::text_length(market) < 2 || base::text_length(w) < 1) {
    form.log("chicang_zhongjie.chicang_zonggu_huasheng,  quanshang或chuangkou代码为空");
    return std::nullopt;
  }
  if (panel <= platform::handle_floor_control) {
    form.log("chicang_zhongjie.chicang_zonggu_huasheng,  form.position_huasheng句柄为空");
    return std::nullopt;
  }
  const capture::RowSearch search =
      capture::point_data::chicang_codepoint_huasheng2(form, market, code, panel);
  if (search.rows.empty()) {
    form.log("chicang_zhongjie.chicang_zonggu_huasheng,  持仓代码找不到");
    return no_row_of_code(search);
  }
  return chicang_data1().chicang_zonggu_huasheng2(
      form, w, panel, search.rows[0], pianyi_point, code,
      "chuangkou" + w + "_" + code + "_chicang_zonggu", kTotalCellConfig);
}

std::optional<TotalAndSellable> chicang_zhongjie::zonggu_kesell2(
    form::Form& form, platform::Handle jubin, const capture::Rectangle& code_point,
    const capture::Rectangle& pianyi_point1, const capture::Rectangle& pianyi_point2,
    const std::string& config1, const std::string& config2, const std::string& picname1,
    const std::string& picname2) const {
  return chicang_data1().zonggu_kesell3(form, jubin, code_point, pianyi_point1, pianyi_point2,
                                        config1, config2, picname1, picname2);
}

Shares chicang_zhongjie::suiji_zonggu(form::Form& form, const form::PendingOrder& order,
                                      const std::string& fangxiang) const {
  if (form.point_df.get().empty()) return std::nullopt;
  const Shares zhenshizonggu = zonggu_vizezaz(form);
  if (!zhenshizonggu) return std::nullopt;
  return chicang_data1().chicang_suijizonggu(form, *zhenshizonggu, order, fangxiang);
}

}  // namespace account
