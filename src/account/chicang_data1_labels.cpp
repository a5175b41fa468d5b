/*
 * Turns a client label into a number: jubin_text fetches the text, clean_label_text strips it,
 * read_float converts it. label_figure gives nothing for an unreadable label, which bymemory2
 * flattens to 0.0, the same as a real zero.
 */
#include <algorithm>

#include "account/chicang_data1.h"
#include "account/chicang_data2.h"
#include "base/number_parse.h"
#include "base/text.h"

namespace account {

namespace {

void erase_all(std::string& text, const std::string& piece) {
  // `piece` must not be empty: an empty one would be found at the same place forever.
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) {
    text.erase(at, piece.size());
  }
}

}  // namespace

std::string clean_label_text(std::string text) {
  erase_all(text, "%");
  erase_all(text, "\uBE90");
  erase_all(text, ",");
  return base::trim(text);
}

double chicang_data1::bymemory2(form::Form& form, platform::Handle keyong_jubin) const {
  return label_figure(form, keyong_jubin).value_or(0.0);
}

std::optional<double> chicang_data1::label_figure(form::Form& form, platform::Handle jubin) const {
  const std::string text = chicang_data2().jubin_text(form, jubin);
  const std::string cleaned = clean_label_text(text);
  // A blank label gives nothing without a log line.
  if (cleaned.empty()) return std::nullopt;
  const auto figure = base::read_float(cleaned);
  if (!figure) {
    form.log("chicang_data.bymemory2,窗口" + form::Tick::chuangkou.get() + " 标签不是数字:" + text);
  }
  return figure;
}

}  // namespace account
