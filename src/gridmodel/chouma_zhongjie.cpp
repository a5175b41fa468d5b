/*
 * Builds the distance and lot rows of a grid and reads from them what applies at the current
 * position: the trigger distances, the trade direction and the lot. The dange operations rebuild
 * the rows they need from the settings on each call, so they follow a changed setting at once. A
 * lot comes either from a row or from the front of a cut list, depending on which side of the
 * middle the position lies. Cut lists are kept in the GridInputs and filled when first needed; the
 * form overload of dange_chouma passes them on to store_cut_lists afterwards.
 */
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
  // Both comparisons are strict, so a position exactly at the middle takes its lot from a lot row
  // in either direction, not from a cut list.
  if (fangxiang == "S") return nowge > n ? "反弹" : "上涨";
  if (fangxiang == "B") return nowge < n ? "回调" : "下跌";
  // Any other direction, such as "无", has no label.
  return "";
}

// The sell lot belongs to the level below the position; at position 0 that is the row's last
// entry.
long long level_below(long long nowge, std::size_t row_length) {
  // In a row of six, position 3 gives index 2 and position 0 gives index 5. A negative position,
  // or position 0 on an empty row, gives -1, which lot_at refuses.
  if (nowge == 0) return static_cast<long long>(row_length) - 1;
  return nowge < 0 ? -1 : nowge - 1;
}

// The lot at `index` of a lot row. An index beyond the row gives lot 0 with the lookup's log
// line, so that a position past the grid's end never trades the lot of another level.
long long lot_at(form::Form& form, const std::string& chuangkou, const std::vector<long long>& row,
                 long long index) {
  // Checked while still signed: converted first, -1 would become a huge index.
  if (index < 0 || index >= static_cast<long long>(row.size())) {
    index_overrun(form, chuangkou, "chouma_zhongjie.dange_chouma");
    return 0;
  }
  return row[static_cast<std::size_t>(index)];
}

}  // namespace

JuliRows chouma_zhongjie::row_juli(form::Form& form) const {
  return row_juli(RowFields::read(form));
}

// Settings are converted one after another, so the first bad text ends the call with no rows
// built. Both curves come from the same reading of the settings and so from the same number of
// levels.
JuliRows chouma_zhongjie::row_juli(const RowFields& fields) const {
  const chouma_data1 data;
  const double up_p = form::text_float(fields.ui->up_p, fields.up_p);
  const double up_suofang = form::text_float(fields.ui->up_suofang, fields.up_suofang);
  const double up_pingyi = form::text_float(fields.ui->up_pingyi, fields.up_pingyi);
  const std::vector<double> up_siny = data.sin_y(fields, up_p, up_suofang, up_pingyi);
  const double die_p = form::text_float(fields.ui->die_p, fields.die_p);
  const double die_suofang = form::text_float(fields.ui->die_suofang, fields.die_suofang);
  const double die_pingyi = form::text_float(fields.ui->die_pingyi, fields.die_pingyi);
  const std::vector<double> die_siny = data.sin_y(fields, die_p, die_suofang, die_pingyi);
  const ZhengtiaoJuli scaled = data.zhengtiao_juli2(fields, up_siny, die_siny);
  const std::vector<double> sell = mirrored(scaled.sellqian_juli, scaled.sellhou_juli);
  const std::vector<double> buy = mirrored(scaled.buyqian_juli, scaled.buyhou_juli);
  const double minjuli = form::text_float(fields.ui->minjuli_txt, fields.minjuli);

  JuliRows rows;
  // A negative p leaves that side's curve empty. Taking the shorter length then empties both rows,
  // so they always match index for index.
  const std::size_t pairs = std::min(sell.size(), buy.size());
  rows.fristrow_juli.reserve(pairs);
  rows.secondrow_juli.reserve(pairs);
  for (std::size_t i = 0; i < pairs; ++i) {
    // With a floor of 0.3, a sell distance of 0.12 is stored as 0.3, while a buy distance of 0.5
    // stays and is stored as "-0.5".
    rows.fristrow_juli.push_back(floored(sell[i], minjuli));
    // A buy entry is the distance below the base price, written as the text of the negated
    // value: "-0.5" as usual, and still a readable number when the floor itself is negative.
    rows.secondrow_juli.emplace_back(base::num_text(-floored(buy[i], minjuli)));
  }

  const std::string& gaokai = fields.gaokai_juli;
  const std::string& dikai = fields.dikai_juli;
  // The gap distances apply as a pair: with the switch off or either text empty, neither row is
  // changed.
  if (fields.gaokai && !gaokai.empty() && !dikai.empty()) {
    const double gaokai_juli = form::text_float(fields.ui->gaokai_juli_txt, gaokai);
    const double dikai_juli = form::text_float(fields.ui->dikai_juli_txt, dikai);
    const auto n = static_cast<std::size_t>(fields.choumalen());
    // Must come before the writes: n - 1 and n have to exist in both rows, and n = 0 would wrap n
    // - 1 around.
    if (has_gap_entries(rows.fristrow_juli.size(), n) &&
        has_gap_entries(rows.secondrow_juli.size(), n)) {
      // For n = 3 the rows have six entries, and the gap values replace sell entry 2 and buy entry
      // 3, next to the middle. They are written after the loop, so the floor does not apply to
      // them.
      rows.fristrow_juli[n - 1] = gaokai_juli;
      // Stored as a number with the sign it was typed with, unlike the texts from the loop;
      // juli_number later reads either form.
      rows.secondrow_juli[n] = dikai_juli;
    }
  }
  return rows;
}

ChoumaRows chouma_zhongjie::row_chouma(form::Form& form) const {
  return row_chouma(RowFields::read(form));
}

ChoumaRows chouma_zhongjie::row_chouma(const RowFields& fields) const {
  const std::vector<long long>& fangda_chouma = fields.fangda_chouma;
  const std::size_t n = fangda_chouma.size();
  const chouma_data1 data;
  // Both rows start out equal; only the gap lots below can make them differ.
  ChoumaRows rows{data.introw_chouma2(fangda_chouma), data.introw_chouma2(fangda_chouma)};

  const std::string& gaokai = fields.gaokai_chouma;
  const std::string& dikai = fields.dikai_chouma;
  if (fields.gaokai && !gaokai.empty() && !dikai.empty()) {
    const long long gaokai_chouma = form::piece_int(fields.ui->gaokai_chouma_txt, gaokai);
    const long long dikai_chouma = form::piece_int(fields.ui->dikai_chouma_txt, dikai);
    // Testing one row is enough, since both were built from the same list and have the same
    // length.
    if (has_gap_entries(rows.fristrow_chouma.size(), n)) {
      rows.fristrow_chouma[n - 1] = gaokai_chouma;
      rows.secondrow_chouma[n] = dikai_chouma;
    }
  }
  return rows;
}

NowJuli chouma_zhongjie::nowjuli(form::Form& /*form*/, double jijia, double ask, double bid) const {
  // Keeps a zero base price out of the division. For a base of 10, an ask of 10.05 and a bid of
  // 9.98 the results are 0.5 and -0.2 percent.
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
  // A level distance of 0 is what the lookup gives when no level applies, so it blocks both
  // directions. With a sell distance of 0.5, a move of 0.6 gives "S" provided the bid has reached
  // the base price.
  if (now_upjuli >= sellge_juli && sellge_juli != 0 && buyge_juli != 0 && jijia <= bid1) {
    fangxiang = "S";
  }
  // The buy distance is normally negative, so the move must fall to it or below: -0.6 passes -0.5.
  // Coming second, this test wins should both hold, which takes a bid no lower than the ask.
  if (now_diejuli <= buyge_juli && sellge_juli != 0 && buyge_juli != 0 && jijia >= ask1) {
    fangxiang = "B";
  }
  return fangxiang;
}

GeJuli chouma_zhongjie::dange_juli(form::Form& form) const {
  return dange_juli(form, GridInputs::read(form));
}

GeJuli chouma_zhongjie::dange_juli(form::Form& form, const GridInputs& inputs) const {
  // Rows and grid position come from the same inputs, so the position is looked up in the grid it
  // was read with.
  const JuliRows rows = row_juli(inputs.rows);
  return chouma_data1().get_juli2(form, inputs, rows.fristrow_juli, rows.secondrow_juli);
}

GeJuliChouma chouma_zhongjie::dange_juli_chouma(form::Form& form) const {
  return dange_juli_chouma(form, GridInputs::read(form));
}

GeJuliChouma chouma_zhongjie::dange_juli_chouma(form::Form& form, const GridInputs& inputs) const {
  // The lot settings are converted before the distance settings, so a bad lot text is the one that
  // throws when both are bad.
  const ChoumaRows lots = row_chouma(inputs.rows);
  const JuliRows rows = row_juli(inputs.rows);
  return chouma_data1().get_juli_chouma2(form, inputs, rows.fristrow_juli, rows.secondrow_juli,
                                         lots.fristrow_chouma, lots.secondrow_chouma);
}

DangeChouma chouma_zhongjie::dange_chouma(form::Form& form, const std::string& fangxiang) const {
  // Not const, because picking a lot may fill a cut list in it.
  GridInputs inputs = GridInputs::read(form);
  const DangeChouma lot = dange_chouma(form, inputs, fangxiang);
  // Without this the newly cut lists would be lost with the local inputs. It is skipped when the
  // pick throws.
  store_cut_lists(form, inputs);
  return lot;
}

DangeChouma chouma_zhongjie::dange_chouma(form::Form& form, GridInputs& inputs,
                                          const std::string& fangxiang) const {
  const long long nowge = base::to_int(inputs.buyge1);
  const std::string label = movement(nowge, inputs.choumalen(), fangxiang);
  const std::string& chuangkou = inputs.context.chuangkou;
  // With n = 3 and rows of six, position 3 sells the lot at index 2, one level below; the buy
  // branch takes index 3, the position itself.
  if (label == "上涨") {
    const std::vector<long long> sell_row = row_chouma(inputs.rows).fristrow_chouma;
    return {lot_at(form, chuangkou, sell_row, level_below(nowge, sell_row.size())), label};
  }
  if (label == "下跌") {
    return {lot_at(form, chuangkou, row_chouma(inputs.rows).secondrow_chouma, nowge), label};
  }
  // Past the middle in the direction of the trade the lot comes from a cut list. The member
  // pointer tells front_lot which cut to use if that list is still empty.
  if (label == "反弹") {
    return {front_lot(inputs, inputs.fantan_chouma, &chouma_data1::jiequ_fantan, "反弹list为空"),
            label};
  }
  if (label == "回调") {
    return {front_lot(inputs, inputs.huitiao_chouma, &chouma_data1::jiequ_huitiao, "回调list为空"),
            label};
  }
  return {};
}

std::string chouma_zhongjie::fantan_or_huitiao(form::Form& form,
                                               const std::string& fangxiang) const {
  return fantan_or_huitiao(GridInputs::read(form), fangxiang);
}

// Gives the same label as dange_chouma for the same position and direction, but picks no lot and
// leaves the cut lists alone.
std::string chouma_zhongjie::fantan_or_huitiao(const GridInputs& inputs,
                                               const std::string& fangxiang) const {
  const long long nowge = base::to_int(inputs.buyge1);
  return movement(nowge, inputs.choumalen(), fangxiang);
}

long long chouma_zhongjie::front_lot(GridInputs& inputs, LotList& list,
                                     std::vector<long long> (chouma_data1::*jiequ)(
                                         const GridInputs&, const std::vector<long long>&) const,
                                     const char* empty_line) const {
  // A list that still has lots is used as it stands, even if the position has moved since it was
  // cut. The front lot is only read here, not removed.
  if (list.lots.empty()) {
    // The outer half of the sell lot row is the lot list itself, without the gap-open lot.
    const std::vector<long long> sell_row = row_chouma(inputs.rows).fristrow_chouma;
    // In a row of six this copies entries 3 to 5; the gap lot sits at entry 2 and so stays out.
    const std::vector<long long> lot_list(
        sell_row.begin() + static_cast<std::ptrdiff_t>(sell_row.size() / 2), sell_row.end());
    list.lots = (chouma_data1().*jiequ)(inputs, lot_list);
    // Set even when the cut came out empty.
    list.cut = true;
  }
  // A cut is empty when the position equals the list's length, as the distance from the middle is
  // then 0; the lot is 0 in that case.
  if (list.lots.empty()) {
    std::cout << empty_line << std::endl;
    return 0;
  }
  return list.lots.front();
}

}  // namespace gridmodel
