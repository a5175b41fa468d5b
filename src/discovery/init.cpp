#include "discovery/init.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/number_parse.h"
#include "base/text.h"
#include "base/whole_numbers.h"
#include "discovery/findhwnd.h"
#include "form/tick.h"

namespace discovery {

using platform::Handle;

namespace {

// The size in column `col` of row 0 of the size table: "width,height", blanks allowed around
// each number. An unreadable cell (missing, empty, not two whole numbers within the pixels of a
// screen) gives nothing and one log line, and its search then finds nothing.
std::optional<PixelSize> size_cell(form::Form& form, const base::Table& sizes, std::size_t col) {
  const std::optional<std::string> cell =
      sizes.rows() > 0 && col < sizes.cols() ? sizes.at(0, col) : std::nullopt;
  if (cell) {
    const auto pieces = base::split(*cell, ",");
    if (pieces.size() == 2) {
      const auto width = base::read_pixel_number(pieces[0]);
      const auto height = base::read_pixel_number(pieces[1]);
      if (width && height) return PixelSize{*width, *height};
    }
  }
  form.log("init.bugudinsize:尺寸表第" + std::to_string(col) +
           "列不是宽,高:" + cell.value_or("空"));
  return std::nullopt;
}

// The window number as one of the texts "1" to "10"; nothing for any other text.
std::optional<int> window_number(const std::string& chuangkou) {
  for (int k = 1; k <= 10; ++k) {
    if (chuangkou == std::to_string(k)) return k;
  }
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
  const auto by_caption = [&](const char* classname, const char* caption) {
    return find.class_biaoti(form, alljubin, classname, caption);
  };
  const auto dicang = by_caption("CVirtualGridCtrl", "Custom2");
  const auto kebuyjiner = by_size("Static", yuersize);
  const auto codeedit = by_size("Edit", codesize);
  const auto edit = by_size("Edit", keyongsize);
  const auto btn = by_size("Button", topshuaxin_btn_size);
  const auto keyonglist = by_size("Static", keyongsize);
  const auto trade = by_size("#32770", tradesize);
  const auto pankou = by_size("#32770", pankousize);
  const auto weituo_btn = by_caption("Button", "委托");
  const auto chengjiao_btn = by_caption("Button", "成交");
  const auto quanche = by_caption("Button", "全撤[Z /]");
  const auto chebuy = by_caption("Button", "撤买[X]");
  const auto chesell = by_caption("Button", "撤卖[C]");
  const auto pankou_topbtn_jubin = by_caption("Button", "撤单");

  const std::string chuangkou = form::Tick::chuangkou.get();
  if (kebuyjiner.size() >= 3) {
    form.jiner_jubin = kebuyjiner[1];
    form.shizhi_jubin = kebuyjiner[2];
  }
  if (pankou_topbtn_jubin.size() >= 2) form.pankou_topbtn_jubin = pankou_topbtn_jubin[1];
  if (!btn.empty()) form.yingkuitop_shuaxin_btn = btn[0];
  if (!weituo_btn.empty()) form.weituo_btn = weituo_btn[0];
  if (!chengjiao_btn.empty()) form.chengjiao_btn = chengjiao_btn[0];
  if (dicang.size() >= 3) {
    form.chicang_biaoge = dicang[1];
    form.weituo_biaoge = dicang[2];
  } else {
    form.log("init.init_jubin,窗口" + chuangkou + " 持仓句柄与委托句柄,没有找到");
  }
  if (!chebuy.empty() && !chesell.empty() && !quanche.empty()) {
    form.chebuy = chebuy[0];
    form.chesell = chesell[0];
    form.quanche = quanche[0];
  } else {
    form.log("init.init_jubin,撤单句柄,没有找到");
  }

  std::string count_line = "init.bugudinsize:窗口:" + chuangkou +
                           ",edit个数:" + std::to_string(edit.size()) +
                           ",trade个数:" + std::to_string(trade.size()) +
                           ",keyonglist个数:" + std::to_string(keyonglist.size()) +
                           ",pankou个数:" + std::to_string(pankou.size());
  if (edit.empty() || trade.empty() || keyonglist.empty() || pankou.empty()) {
    form.log(count_line);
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
    form.log(count_line + ",codeedit个数:" + std::to_string(codeedit.size()));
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
