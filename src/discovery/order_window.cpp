/*
 * Reads sizes and window numbers out of texts, searches for the captioned controls and copies the
 * handles found onto the form. A lookup passes its handle list to caption_controls, then hands the
 * result with its own refresh buttons to set_shared_handles. Nothing is remembered here between
 * calls, and a form handle whose search comes up short is left as it was.
 */
#include "discovery/order_window.h"

#include "base/text.h"
#include "base/whole_numbers.h"

namespace discovery {

using platform::Handle;

std::optional<PixelSize> pixel_size(const std::string& text) {
  const auto pieces = base::split(text, ",");
  // "80,20" splits into two pieces; "80" or "80,20,5" is refused whole.
  if (pieces.size() != 2) return std::nullopt;
  const auto width = base::read_pixel_number(pieces[0]);
  const auto height = base::read_pixel_number(pieces[1]);
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

std::optional<int> window_number(const std::string& chuangkou) {
  for (int k = 1; k <= 10; ++k) {
    // The whole text must match, so "01" or "11" gives nothing and a caller can index with k - 1
    // from 0 to 9.
    if (chuangkou == std::to_string(k)) return k;
  }
  return std::nullopt;
}

CaptionControls caption_controls(form::Form& form, Findhwnd& find,
                                 const std::vector<Handle>& alljubin) {
  const auto button = [&](const char* caption) {
    return find.class_biaoti(form, alljubin, "Button", caption);
  };
  // The members share one type, so this order must follow their declaration in CaptionControls; a
  // swap would still compile and mix up the buttons.
  return {find.class_biaoti(form, alljubin, "CVirtualGridCtrl", "Custom2"),
          button("委托"),
          button("成交"),
          button("全撤[Z /]"),
          button("撤买[X]"),
          button("撤卖[C]"),
          button("撤单")};
}

void set_shared_handles(form::Form& form, const CaptionControls& found,
                        const std::vector<Handle>& btn, const std::string& chuangkou) {
  if (found.pankou_topbtn_jubin.size() >= 2)
    form.pankou_topbtn_jubin = found.pankou_topbtn_jubin[1];
  if (!btn.empty()) form.yingkuitop_shuaxin_btn = btn[0];
  if (!found.weituo_btn.empty()) form.weituo_btn = found.weituo_btn[0];
  if (!found.chengjiao_btn.empty()) form.chengjiao_btn = found.chengjiao_btn[0];
  // Entries 1 and 2 are the ones used, so fewer than three matches set neither list.
  if (found.dicang.size() >= 3) {
    form.chicang_biaoge = found.dicang[1];
    form.weituo_biaoge = found.dicang[2];
  } else {
    form.log("init.init_jubin,窗口" + chuangkou + " 持仓句柄与委托句柄,没有找到");
  }
  // The three cancel handles change together or not at all.
  if (!found.chebuy.empty() && !found.chesell.empty() && !found.quanche.empty()) {
    form.chebuy = found.chebuy[0];
    form.chesell = found.chesell[0];
    form.quanche = found.quanche[0];
  } else {
    form.log("init.init_jubin,撤单句柄,没有找到");
  }
}

std::string count_line(const std::string& chuangkou, std::size_t edit, std::size_t trade,
                       std::size_t keyonglist, std::size_t pankou) {
  return "init.bugudinsize:窗口:" + chuangkou + ",edit个数:" + std::to_string(edit) +
         ",trade个数:" + std::to_string(trade) + ",keyonglist个数:" + std::to_string(keyonglist) +
         ",pankou个数:" + std::to_string(pankou);
}

}  // namespace discovery
