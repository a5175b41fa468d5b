/*
 * Turns one web quote query, or OCR text from a window's rectangles, into a record or plain
 * prices. A failure ends as an empty optional or as 0.0, so a caller must test the result before
 * using it as a price. Refused input and failed queries leave a log line, while OCR text that is
 * no number becomes 0.0 without one here.
 */
#include "quotes/pankou_data2.h"

#include "base/number_parse.h"
#include "base/text.h"
#include "capture/jietu_zhongjie.h"
#include "form/mythread.h"

namespace quotes {

namespace {

const std::string kNoRectangle = "chicang_data.weituonum_price2,  weituonum_point坐标为空";

// An OCR text as a price; 0.0 for nothing or no number.
double price_of(const std::string& text) { return base::read_float(text).value_or(0.0); }

}  // namespace

std::optional<platform::QuoteRecord> pankou_data2::gettick(form::Form& form,
                                                           const std::string& code) const {
  // Logs directly, so a caller repeating the query gets a line for each failure; a loop passes its
  // own limited writer to the other overload.
  return gettick(form, code, [&form](const std::string& line) { form.log(line); });
}

std::optional<platform::QuoteRecord> pankou_data2::gettick(
    form::Form& form, const std::string& code,
    const std::function<void(const std::string&)>& write) const {
  const std::size_t length = base::text_length(code);
  // Tested before the query, so a code of 1 or 7 characters costs no request.
  if (length < 2 || length > 6) {
    write("pankou_data2.gettick: code不能为空");
    return std::nullopt;
  }
  platform::QuoteAnswer answer = form.platform.quotes().query(code);
  if (answer.failed()) {
    write("pankou_data2.gettick,行情查询失败:" + answer.failure);
    return std::nullopt;
  }
  // An answer without the code's record is no quote: the loop's pass fails on it.
  if (!answer.record) write("pankou_data2.gettick,code的键找不到");
  // With no record the empty optional passes through here, which is why the line above needs no
  // return of its own.
  return std::move(answer.record);
}

double pankou_data2::pankou_xianjia2(form::Form& form, platform::Handle jubin,
                                     const capture::Rectangle& xianjia_point,
                                     const std::string& config1,
                                     const std::string& picname1) const {
  // More than four numbers pass here, whereas pankou_askbid2 demands exactly four.
  if (xianjia_point.size() < 4) {
    form.log(kNoRectangle);
    return 0.0;
  }
  std::string text =
      base::trim(capture::jietu_zhongjie::jie_num(form, jubin, xianjia_point, picname1, config1));
  // The text "12.5." becomes "12.5". The empty test must stay first, since back() on an empty
  // string is undefined.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return price_of(text);
}

std::pair<double, double> pankou_data2::pankou_askbid2(
    form::Form& form, platform::Handle jubin, const capture::Rectangle& askpoint,
    const capture::Rectangle& bidpoint, const std::string& config1, const std::string& config2,
    const std::string& picname1, const std::string& picname2) const {
  if (askpoint.size() != 4 || bidpoint.size() != 4) {
    form.log(kNoRectangle);
    return {0.0, 0.0};
  }
  const auto read = [&form, jubin](const capture::Rectangle& point, const std::string& picname,
                                   const std::string& config) {
    return capture::jietu_zhongjie::jie_num(form, jubin, point, picname, config);
  };
  const auto [ask, bid] =
      form::run_both<std::string>([&] { return read(askpoint, picname1, config1); },
                                  [&] { return read(bidpoint, picname2, config2); });
  // A side without a value counts as empty text, so one side can be 0.0 while the other holds a
  // price.
  return {price_of(ask.value_or("")), price_of(bid.value_or(""))};
}

}  // namespace quotes
