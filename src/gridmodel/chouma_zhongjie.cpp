#include "gridmodel/chouma_zhongjie.h"

#include <algorithm>
#include <iostream>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "form/field_value.h"
#include "gridmodel/index_overrun.h"

namespace gridmodel {

namespace {

// The floor distance: a distance at or below it is raised to it.
double floored(double juli, double minjuli) { return juli <= minjuli ? minjuli : juli; }

// The movement label of a direction at the buy position against the middle n.
std::string movement(long long nowge, long long n, const std::string& fangxiang) {
  if (fangxiang == "S") return nowge > n ? "反弹" : "上涨";
  if (fangxiang == "B") return nowge < n ? "回调" : "下跌";
  return "";
}

// The sell lot belongs to the level below the position; at position 0 that is the row's last
// entry.
long long level_below(long long nowge, std::size_t row_length) {
  if (nowge == 0) return static_cast<long long>(row_length) - 1;
  return nowge < 0 ? -1 : nowge - 1;
}

// The lot at `index` of a lot row. An index beyond the row gives lot 0 with the lookup's log
// line, so that a position past the grid's end never trades the lot of another level.
long long lot_at(form::Form& form, const std::vector<long long>& row, long long index) {
  if (index < 0 || index >= static_cast<long long>(row.size())) {
    index_overrun(form, "chouma_zhongjie.dange_chouma");
    return 0;
  }
  return row[static_cast<std::size_t>(index)];
}

}  // namespace

JuliRows chouma_zhongjie::row_juli(form::Form& form) const {
  const auto& ui = form.ui;
  const chouma_data1 data;
  const double up_p = form::field_float(ui.up_p);
  const double up_suofang = form::field_float(ui.up_suofang);
  const double up_pingyi = form::field_float(ui.up_pingyi);
  const std::vector<double> up_siny = data.sin_y(form, up_p, up_suofang, up_pingyi);
  const double die_p = form::field_float(ui.die_p);
  const double die_suofang = form::field_float(ui.die_suofang);
  const double die_pingyi = form::field_float(ui.die_pingyi);
  const std::vector<double> die_siny = data.sin_y(form, die_p, die_suofang, die_pingyi);
  const ZhengtiaoJuli scaled = data.zhengtiao_juli2(form, up_siny, die_siny);
  const std::vector<double> sell = mirrored(scaled.sellqian_juli, scaled.sellhou_juli);
  const std::vector<double> buy = mirrored(scaled.buyqian_juli, scaled.buyhou_juli);
  const double minjuli = form::field_float(ui.minjuli_txt);

  JuliRows rows;
  const std::size_t pairs = std::min(sell.size(), buy.size());
  rows.fristrow_juli.reserve(pairs);
  rows.secondrow_juli.reserve(pairs);
  for (std::size_t i = 0; i < pairs; ++i) {
    rows.fristrow_juli.push_back(floored(sell[i], minjuli));
    // A buy entry is the distance below the base price, written as the text of the negated
    // value: "-0.5" as usual, and still a readable number when the floor itself is negative.
    rows.secondrow_juli.emplace_back(base::num_text(-floored(buy[i], minjuli)));
  }

  const std::string gaokai = ui.gaokai_juli_txt.text();
  const std::string dikai = ui.dikai_juli_txt.text();
  if (ui.gaokai_cb.isChecked() && !gaokai.empty() && !dikai.empty()) {
    const double gaokai_juli = form::field_float(ui.gaokai_juli_txt);
    const double dikai_juli = form::field_float(ui.dikai_juli_txt);
    const auto n = static_cast<std::size_t>(form.choumalen());
    if (has_gap_entries(rows.fristrow_juli.size(), n) &&
        has_gap_entries(rows.secondrow_juli.size(), n)) {
      rows.fristrow_juli[n - 1] = gaokai_juli;
      rows.secondrow_juli[n] = dikai_juli;
    }
  }
  return rows;
}

ChoumaRows chouma_zhongjie::row_chouma(form::Form& form) const {
  const std::vector<long long> fangda_chouma = form.fangda_chouma.get();
  const std::size_t n = fangda_chouma.size();
  const chouma_data1 data;
  ChoumaRows rows{data.introw_chouma2(fangda_chouma), data.introw_chouma2(fangda_chouma)};

  const auto& ui = form.ui;
  const std::string gaokai = ui.gaokai_chouma_txt.text();
  const std::string dikai = ui.dikai_chouma_txt.text();
  if (ui.gaokai_cb.isChecked() && !gaokai.empty() && !dikai.empty()) {
    const long long gaokai_chouma = form::field_int(ui.gaokai_chouma_txt);
    const long long dikai_chouma = form::field_int(ui.dikai_chouma_txt);
    if (has_gap_entries(rows.fristrow_chouma.size(), n)) {
      rows.fristrow_chouma[n - 1] = gaokai_chouma;
      rows.secondrow_chouma[n] = dikai_chouma;
    }
  }
  return rows;
}

NowJuli chouma_zhongjie::nowjuli(form::Form& /*form*/, double jijia, double ask, double bid) const {
  if (jijia > 0 && ask > 0 && bid > 0) {
    return {base::round_exact((ask - jijia) / jijia * 100, 2),
            base::round_exact((bid - jijia) / jijia * 100, 2)};
  }
  return {};
}

std::string chouma_zhongjie::fangxiang_panduan(double now_upjuli, double now_diejuli,
                                               double sellge_juli, double buyge_juli, double jijia,
                                               double ask1, double bid1) const {
  std::string fangxiang = "无";
  if (now_upjuli >= sellge_juli && sellge_juli != 0 && buyge_juli != 0 && jijia <= bid1) {
    fangxiang = "S";
  }
  if (now_diejuli <= buyge_juli && sellge_juli != 0 && buyge_juli != 0 && jijia >= ask1) {
    fangxiang = "B";
  }
  return fangxiang;
}

GeJuli chouma_zhongjie::dange_juli(form::Form& form) const {
  const JuliRows rows = row_juli(form);
  return chouma_data1().get_juli2(form, rows.fristrow_juli, rows.secondrow_juli);
}

GeJuliChouma chouma_zhongjie::dange_juli_chouma(form::Form& form) const {
  const ChoumaRows lots = row_chouma(form);
  const JuliRows rows = row_juli(form);
  return chouma_data1().get_juli_chouma2(form, rows.fristrow_juli, rows.secondrow_juli,
                                         lots.fristrow_chouma, lots.secondrow_chouma);
}

DangeChouma chouma_zhongjie::dange_chouma(form::Form& form, const std::string& fangxiang) const {
  const long long nowge = form::field_int(form.ui.buyge1);
  const std::string label = movement(nowge, form.choumalen(), fangxiang);
  if (label == "上涨") {
    const std::vector<long long> sell_row = row_chouma(form).fristrow_chouma;
    return {lot_at(form, sell_row, level_below(nowge, sell_row.size())), label};
  }
  if (label == "下跌") return {lot_at(form, row_chouma(form).secondrow_chouma, nowge), label};
  if (label == "反弹") {
    return {front_lot(form, form.fantan_chouma, &chouma_data1::jiequ_fantan, "反弹list为空"),
            label};
  }
  if (label == "回调") {
    return {front_lot(form, form.huitiao_chouma, &chouma_data1::jiequ_huitiao, "回调list为空"),
            label};
  }
  return {};
}

std::string chouma_zhongjie::fantan_or_huitiao(form::Form& form,
                                               const std::string& fangxiang) const {
  const long long nowge = form::field_int(form.ui.buyge1);
  return movement(nowge, form.choumalen(), fangxiang);
}

long long chouma_zhongjie::front_lot(
    form::Form& form, form::Guarded<std::vector<long long>>& list,
    std::vector<long long> (chouma_data1::*jiequ)(form::Form&, const std::vector<long long>&) const,
    const char* empty_line) const {
  std::vector<long long> lots = list.get();
  if (lots.empty()) {
    // The outer half of the sell lot row is the lot list itself, without the gap-open lot.
    const std::vector<long long> sell_row = row_chouma(form).fristrow_chouma;
    const std::vector<long long> lot_list(
        sell_row.begin() + static_cast<std::ptrdiff_t>(sell_row.size() / 2), sell_row.end());
    const std::vector<long long> cut = (chouma_data1().*jiequ)(form, lot_list);
    // A list that the fill booking stored meanwhile wins over the one cut here.
    lots = list.update([&cut](std::vector<long long>& current) {
      if (current.empty()) current = cut;
      return current;
    });
  }
  if (lots.empty()) {
    std::cout << empty_line << std::endl;
    return 0;
  }
  return lots.front();
}

}  // namespace gridmodel
