#include <string>
#include <vector>

#include "base/errors.h"
#include "base/number_text.h"
#include "capture/jietu_zhongjie.h"
#include "capture/point_zhongjie.h"
#include "drivers/weituoexe.h"
#include "form/field_value.h"
#include "form/tick.h"
#include "manual/jijia_data1.h"

namespace manual {

namespace {

// The fills list's row of the point table, by position.
constexpr std::size_t kFillsRow = 1;
// The rows of the fills list looked at: a fill further down is not found.
const std::vector<int> kRows = {0, 1, 2, 3, 4};

void log_line(form::Form& form, const std::string& reason) {
  form.log("jijia_data1.shangyibi2:窗口" + form::Tick::chuangkou.get() + reason);
}

std::string cell_text(const base::Table& table, std::size_t col) {
  return table.at(kFillsRow, col).value_or("");
}

}  // namespace

void jijia_data1::shangyibi2(form::Form& form) const {
  if (form.weituo_biaoge <= 0) {
    log_line(form, "委托框句柄为空");
    return;
  }
  if (form.ui.shangyibi_txt.text().empty()) {
    log_line(form, "基价索引框不能为空");
    return;
  }
  const base::Table point_df = form.point_df.get();
  if (point_df.empty()) return;

  const std::string chuangkou = form::Tick::chuangkou.get();
  const platform::Handle jubin = form.weituo_biaoge;
  const std::string code = form.code.get();
  const long long index = form::field_int(form.ui.shangyibi_txt);
  // Counting from the end of the found rows would read a fill the user did not choose.
  if (index < 0) {
    log_line(form, "基价索引不能小于0");
    return;
  }
  if (point_df.rows() <= kFillsRow || point_df.cols() < 4) {
    throw base::IndexError("点位表没有成交框的行");
  }
  const auto [basepoint, pianyi, hanggao] = capture::point_zhongjie::pianyi_point(
      form, cell_text(point_df, 1), cell_text(point_df, 2), cell_text(point_df, 3));

  std::vector<std::string> picnames;
  for (const int row : kRows) {
    picnames.push_back("c" + chuangkou + "_" + code + "_bidcoderow" + std::to_string(row));
  }
  drivers::weituoexe().weituochengjiao(form);
  const capture::Rows found = capture::point_zhongjie::weituo_codepoint(
      form, jubin, code, basepoint, kRows, hanggao, capture::kPriceConfig, picnames);
  if (found.empty()) {
    form.ui.jijia_txt.setText("0");
    log_line(form, "成交框股票代码坐标没有找到");
    return;
  }
  if (static_cast<std::size_t>(index) >= found.size()) {
    form.ui.jijia_txt.setText("0");
    log_line(form, "要找的基价所在行超出现有最大行");
    return;
  }

  const std::string picname =
      "chuangkou" + form::Tick::chuangkou.get() + "_" + form.code.get() + "__chengjiao_kuang_jiage";
  const double price = capture::jietu_zhongjie::jie_xianjia(
      form, form.weituo_biaoge, found[static_cast<std::size_t>(index)], pianyi, picname);
  // A price that could not be read is no base price: the reader has said so in its line.
  if (price <= 0.0) return;
  form.ui.jijia_txt.setText(base::num_text(price));
}

}  // namespace manual
