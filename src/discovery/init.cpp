#include "discovery/init.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/number_parse.h"
#include "discovery/findhwnd.h"
#include "discovery/order_window.h"
#include "form/tick.h"

namespace discovery {

using platform::Handle;

namespace {

// The size in column `col` of row 0 of the size table. An unreadable cell (missing, empty, not
// two whole numbers within the pixels of a screen) gives nothing and one log line, and its search
// then finds nothing.
std::optional<PixelSize> size_cell(form::Form& form, const base::Table& sizes, std::size_t col) {
  const std::optional<std::string> cell =
      sizes.rows() > 0 && col < sizes.cols() ? sizes.at(0, col) : std::nullopt;
  if (cell) {
    if (const auto size = pixel_size(*cell)) return size;
  }
  form.log("init.bugudinsize:尺寸表第" + std::to_string(col) +
           "列不是宽,高:" + cell.value_or("空"));
  return std::nullopt;
}

}  // namespace

void init::chushihua(form::Form& form, base::Table size_df, base::Table point_df) {
  form.size_df = std::move(size_df);
  form.point_df = std::move(point_df);
  bugudinsize(form);
}

void init::bugudinsize(form::Form& form) {
  const base::Table sizes = form.size_df.get();
  if (sizes.empty()) {
    form.log("form.size_df为空");
    return;
  }
  const auto tradesize = size_cell(form, sizes, 1);
  const auto codesize = size_cell(form, sizes, 2);
  const auto keyongsize = size_cell(form, sizes, 3);
  const auto pankousize = size_cell(form, sizes, 4);
  const auto topshuaxin_btn_size = size_cell(form, sizes, 5);
  const auto yuersize = size_cell(form, sizes, 6);

  Findhwnd find;
  const std::vector<Handle> alljubin = find.zhuanyeban_alljubin(form, "专业版下单");
  const auto by_size = [&](const char* classname, const std::optional<PixelSize>& size) {
    return size ? find.class_size(form, alljubin, classname, *size) : std::vector<Handle>{};
  };
  const auto dicang_and_buttons = caption_controls(form, find, alljubin);
  const auto kebuyjiner = by_size("Static", yuersize);
  const auto codeedit = by_size("Edit", codesize);
  const auto edit = by_size("Edit", keyongsize);
  const auto btn = by_size("Button", topshuaxin_btn_size);
  const auto keyonglist = by_size("Static", keyongsize);
  const auto trade = by_size("#32770", tradesize);
  const auto pankou = by_size("#32770", pankousize);

  const std::string chuangkou = form::Tick::chuangkou.get();
  if (kebuyjiner.size() >= 3) {
    form.jiner_jubin = kebuyjiner[1];
    form.shizhi_jubin = kebuyjiner[2];
  }
  set_shared_handles(form, dicang_and_buttons, btn, chuangkou);

  const std::string counts =
      count_line(chuangkou, edit.size(), trade.size(), keyonglist.size(), pankou.size());
  if (edit.empty() || trade.empty() || keyonglist.empty() || pankou.empty()) {
    form.log(counts);
    return;
  }
  const auto k = window_number(chuangkou);
  if (!k) return;
  // All nine handles of the order panel come from one panel, or none is set: an index past
  // the end of a list would mix the controls of two panels.
  const auto n = static_cast<std::size_t>(*k);
  const std::size_t i = n - 1;
  if (trade.size() < n || codeedit.size() < n || edit.size() < 4 * n || keyonglist.size() < 2 * n ||
      pankou.size() < n) {
    form.log(counts + ",codeedit个数:" + std::to_string(codeedit.size()));
    return;
  }
  form.panel_trade = trade[i];
  form.codejubin = codeedit[i];
  form.edit1 = edit[4 * i];
  form.edit2 = edit[4 * i + 1];
  form.edit3 = edit[4 * i + 2];
  form.edit4 = edit[4 * i + 3];
  form.maxbuy = keyonglist[2 * i];
  form.maxsell = keyonglist[2 * i + 1];
  form.pankou_s1b1 = pankou[i];
}

void init::huasheng_jubin(form::Form& form) {
  static constexpr const char* kClass = "21DD0B3A-05C8-4AB0-B18F-A4387A509C20";
  Findhwnd find;
  const std::vector<Handle>& desk = find.desk_list_jubin(form);
  const auto position = find.class_biaoti(form, desk, kClass, "panel_position");
  const auto trade =
      find.classbiaoti_sort(form, kClass, "panel_trade", form.ui.trade_xyzhou.text());
  const auto order = find.class_biaoti(form, desk, kClass, "panel_order");
  const auto account = find.class_biaoti(form, desk, kClass, "panel_account");
  if (!account.empty()) form.panel_account = account[0];
  if (!position.empty()) form.position_huasheng = position[0];
  if (!trade.empty()) {
    // A window number that is not a whole number picks no panel, like one out of range.
    const auto n = base::read_int(form::Tick::chuangkou.get());
    if (n && *n >= 1 && *n <= static_cast<long long>(trade.size())) {
      form.trade_huasheng = trade[static_cast<std::size_t>(*n - 1)];
      form.log("交易窗口所有句柄:" + handle_list_text(trade));
      form.log("目前窗口:" + std::to_string(*n) +
               "句柄:" + std::to_string(form.trade_huasheng.load()));
    }
  }
  if (!order.empty()) form.order_huasheng = order[0];
}

}  // namespace discovery
