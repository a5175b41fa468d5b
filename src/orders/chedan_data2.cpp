#include "orders/chedan_data2.h"

#include <mutex>
#include <vector>

#include "account/chicang_zhongjie.h"
#include "base/text.h"
#include "capture/point_data.h"
#include "drivers/input_run.h"
#include "drivers/pankouexe.h"
#include "drivers/weituoexe.h"
#include "form/market.h"
#include "orders/after_cancel.h"
#include "orders/listed_rows.h"

namespace orders {

namespace {

const std::vector<int> kHuashengCancelOffset{343, 12};

// The code's rows in the order list of the market's client, with the offset from a code cell
// to the point whose click cancels its order. For "A股" the orders tab is clicked first and the
// rows are rows 0 to 3 of the point table's row 2; nothing without a point table or with a row
// that gives no geometry (one log line). The caller holds the client input.
struct ListedRows {
  capture::RowSearch search;
  std::vector<int> offset;
};

std::optional<ListedRows> listed_rows(form::Form& form, platform::Handle jubin,
                                      const std::string& code, const std::string& quanshang) {
  if (form::served_by_huasheng(quanshang)) {
    return ListedRows{
        capture::point_data::chicang_codepoint_huasheng2(form, quanshang, code, jubin),
        kHuashengCancelOffset};
  }
  const base::Table table = form.point_df.get();
  if (table.empty()) return std::nullopt;
  drivers::weituoexe().weituobtn(form);
  const auto geometry = point_row(form, table, 2, 2, "chedan_data2.clickcode_chedan_t");
  if (!geometry) return std::nullopt;
  const std::string w = form::Tick::chuangkou.get();
  const std::vector<int> rowlist{0, 1, 2, 3};
  std::vector<std::string> names;
  for (const int r : rowlist) names.push_back(code + "_c" + w + "_bid_row" + std::to_string(r));
  return ListedRows{
      capture::point_data::weituocode_point2(form, jubin, code, geometry->base, rowlist,
                                             geometry->height, account::kCodeCellConfig, names),
      geometry->offset};
}

// The pause after each row a cancel clicks, by the client.
double row_pause(const std::string& quanshang) {
  return form::served_by_huasheng(quanshang) ? 0.5 : 0.05;
}

// Cancels the code's listed rows, the lowest first (the topmost stays with `keep_first`),
// holding the client input throughout; the search that found them, nothing without geometry.
std::optional<capture::RowSearch> cancel_listed(form::Form& form, platform::Handle jubin,
                                                const std::string& code,
                                                const std::string& quanshang, bool keep_first) {
  std::lock_guard input(drivers::client_input_lock());
  auto rows = listed_rows(form, jubin, code, quanshang);
  if (!rows) return std::nullopt;
  click_rows_upwards(form, quanshang, jubin, rows->search.rows, rows->offset, keep_first,
                     row_pause(quanshang));
  return std::move(rows->search);
}

// How many rows a search found; nothing when it did not read every row (or had no geometry).
std::optional<std::size_t> rows_found(const std::optional<capture::RowSearch>& search) {
  if (!search || !search->every_row_read) return std::nullopt;
  return search->rows.size();
}

// How many rows a cancel that found them clicked: the topmost stays with `keep_first`.
std::optional<std::size_t> rows_clicked(const std::optional<capture::RowSearch>& search,
                                        bool keep_first) {
  auto found = rows_found(search);
  if (found && keep_first && *found > 0) --*found;
  return found;
}

// The HK/US row clicks and their line: the rows clicked, nothing when a row was not read.
std::optional<std::size_t> huasheng_rows(form::Form& form, platform::Handle jubin,
                                         const std::string& code, const std::string& quanshang,
                                         const std::string& info) {
  const bool keep_first = base::text_length(info) == 3;
  const auto clicked =
      rows_clicked(cancel_listed(form, jubin, code, quanshang, keep_first), keep_first);
  form.log("chedan_data2.clickcodechedan2," + info);
  return clicked;
}

}  // namespace

std::optional<std::size_t> chedan_data2::clickcode_chedan_t(
    form::Form& form, platform::Handle jubin, const std::string& code, const std::string& quanshang,
    const std::string& info, std::uint64_t held) {
  // The A-share client's list tells nothing of a code of the HK/US client.
  const bool keep_first = info == "留一手";
  const auto clicked =
      form::served_by_huasheng(quanshang)
          ? std::nullopt
          : rows_clicked(cancel_listed(form, jubin, code, quanshang, keep_first), keep_first);
  settle_held(form, held, clicked, jubin, "chedan_data2");
  return clicked;
}

std::optional<std::size_t> chedan_data2::standing_rows(form::Form& form, platform::Handle jubin,
                                                       const std::string& code,
                                                       const std::string& quanshang) {
  std::lock_guard input(drivers::client_input_lock());
  const auto rows = listed_rows(form, jubin, code, quanshang);
  if (!rows) return std::nullopt;
  return rows_found(rows->search);
}

std::optional<std::size_t> chedan_data2::cancel_rows(form::Form& form, platform::Handle jubin,
                                                     const std::string& code,
                                                     const std::string& quanshang) {
  return rows_found(cancel_listed(form, jubin, code, quanshang, false));
}

void chedan_data2::shougongchedan_huasheng3(form::Form& form, platform::Handle jubin,
                                            const std::string& code, const std::string& quanshang,
                                            const std::string&, const std::string& info,
                                            std::uint64_t held) {
  form::Tick::querychengjiao_kaiguan = false;
  form.ui.querychengjiao_btn.setText("查询成交");
  form::Tick::zidongjiaoyi = false;
  form.ui.autotrade_btn.setText("自动交易");
  settle_held(form, held, huasheng_rows(form, jubin, code, quanshang, info), jubin, "chedan_data2");
}

std::optional<std::size_t> chedan_data2::chaoshichedan_huasheng3(
    form::Form& form, platform::Handle jubin, const std::string& code, const std::string& quanshang,
    const std::string& info, std::uint64_t held) {
  const auto clicked = huasheng_rows(form, jubin, code, quanshang, info);
  settle_held(form, held, clicked, jubin, "chedan_data2");
  return clicked;
}

void chedan_data2::click_pankou_chedan(form::Form& form, const std::string& fangxiang) {
  const base::Table table = form.point_df.get();
  if (table.empty()) return;
  const auto geometry = point_row(form, table, 3, 0, "chedan_data2.click_pankou_chedan");
  if (!geometry) return;
  const platform::Handle book = form.pankou_s1b1;
  if (book <= 0) {
    form.log("chedan_data.click_jiawei2:盘口句柄为空");
    return;
  }
  const std::vector<int>& b = geometry->base;
  // Sell levels stand above sell-1, buy levels below buy-1.
  const bool sell = fangxiang == "S";
  const int x = sell ? b[0] : b[2], y = sell ? b[1] : b[3];
  const int step = sell ? -geometry->height : geometry->height;
  std::lock_guard input(drivers::client_input_lock());
  for (int level = 0; level < 5; ++level) {
    drivers::pankouexe().click_jiawei3(form, book, x, y + level * step);
  }
}

void chedan_data2::pankou_topbtn_chedan2(form::Form& form, const std::string&) {
  const platform::Handle button = form.pankou_topbtn_jubin;
  if (form.point_df.get().empty() || button <= 0) return;
  drivers::pankouexe().click_jiawei3(form, button, 26, 10);
}

void chedan_data2::weituokuang_chedan_btn3(form::Form& form, platform::Handle weituo_btn,
                                           platform::Handle chedan_jubin,
                                           const std::string& fangxiang) {
  drivers::weituoexe().weituokuang_chedan_btn4(form, weituo_btn, chedan_jubin, fangxiang);
}

}  // namespace orders
