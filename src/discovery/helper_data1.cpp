#include "discovery/helper_data1.h"

#include <vector>

#include "discovery/findhwnd.h"
#include "discovery/order_window.h"
#include "form/line_edit.h"
#include "form/tick.h"

namespace discovery {

using platform::Handle;

namespace {

constexpr std::size_t kPanels = 10;

// The size a field's text gives; nothing, with one log line, for a field the window lacks or a
// text that is no size.
std::optional<PixelSize> field_size(form::Form& form, const char* field,
                                    const std::optional<std::string>& text) {
  if (!text) {
    form.log(std::string("helper_data1.bugudinsize:窗口没有") + field);
    return std::nullopt;
  }
  const auto size = pixel_size(*text);
  if (!size) form.log(std::string("helper_data1.bugudinsize:") + field + "不是宽,高:" + *text);
  return size;
}

}  // namespace

OlderLookupSizes older_lookup_sizes(form::Form& form) {
  const auto text = [&form](const char* name) -> std::optional<std::string> {
    const auto* field = dynamic_cast<form::LineEdit*>(form.ui.find(name));
    if (!field) return std::nullopt;
    return field->text();
  };
  return {text("topshuaxin_btn"), text("keyongsize"), text("tradesize"), text("pankousize")};
}

void helper_data1::bugudinsize(form::Form& form) { bugudinsize(form, older_lookup_sizes(form)); }

void helper_data1::bugudinsize(form::Form& form, const OlderLookupSizes& texts) {
  const auto topshuaxin_btn = field_size(form, "topshuaxin_btn", texts.topshuaxin_btn);
  const auto keyongsize = field_size(form, "keyongsize", texts.keyongsize);
  const auto tradesize = field_size(form, "tradesize", texts.tradesize);
  const auto pankousize = field_size(form, "pankousize", texts.pankousize);

  Findhwnd find;
  const std::vector<Handle> alljubin = find.zhuanyeban_alljubin(form, "专业版下单");
  const auto by_size = [&](const char* classname, const std::optional<PixelSize>& size) {
    return size ? find.class_size(form, alljubin, classname, *size) : std::vector<Handle>{};
  };
  const auto dicang_and_buttons = caption_controls(form, find, alljubin);
  const auto edit = find.class_biaoti(form, alljubin, "Edit", "");
  const auto btn = by_size("Button", topshuaxin_btn);
  const auto keyonglist = by_size("Static", keyongsize);
  const auto trade = by_size("#32770", tradesize);
  const auto pankou = by_size("#32770", pankousize);

  const std::string chuangkou = form::Tick::chuangkou.get();
  set_shared_handles(form, dicang_and_buttons, btn, chuangkou);

  const auto k = window_number(chuangkou);
  // Window k's code box stands at 5k - 4 and its boxes at 5k - 3 to 5k; a list too short for
  // them is refused like a count that is off, so the nine handles never mix two panels.
  const bool counts_hold = !edit.empty() && trade.size() == kPanels &&
                           keyonglist.size() == 2 * kPanels && pankou.size() == kPanels &&
                           (!k || edit.size() > 5 * static_cast<std::size_t>(*k));
  if (!counts_hold) {
    form.log(count_line(chuangkou, edit.size(), trade.size(), keyonglist.size(), pankou.size()));
    form.log("init:句柄数量数据校验不正确");
    return;
  }
  if (!k) return;
  const auto i = static_cast<std::size_t>(*k - 1);
  const std::size_t code_at = 5 * i + 1;
  form.panel_trade = trade[i];
  form.codejubin = edit[code_at];
  form.edit1 = edit[code_at + 1];
  form.edit2 = edit[code_at + 2];
  form.edit3 = edit[code_at + 3];
  form.edit4 = edit[code_at + 4];
  form.maxbuy = keyonglist[2 * i];
  form.maxsell = keyonglist[2 * i + 1];
  form.pankou_s1b1 = pankou[i];
}

}  // namespace discovery
