/*
 * Turns grid settings into distance curves, and a grid position into the row entries that apply
 * there. A curve from sin_y goes through zhengtiao_juli2, whose halves are later joined into full
 * rows; get_juli2 and get_juli_chouma2 index such rows through the shared find_level. The jiequ
 * operations share cut, which shortens a lot list by the distance of a position from the middle.
 * The overloads taking the form read what they need once and then do the same work as their
 * counterparts.
 */
#include "gridmodel/chouma_data1.h"

#include <algorithm>
#include <string>

#include "base/number_parse.h"
#include "form/field_value.h"
#include "gridmodel/chouma_data2.h"
#include "gridmodel/index_overrun.h"

namespace gridmodel {

namespace {

// Where the current level lies in rows of the given lengths.
struct Level {
  // inside means both indexes can be used; none leads to zeros without a message, outside to zeros
  // with the overrun report. In the last two cases the indexes just keep their 0 and point at no
  // level.
  enum Where { inside, none, outside } where;
  std::size_t sell = 0;
  std::size_t buy = 0;
};

// A sell position below 0 matches no level and is passed over silently, as the grid booking
// never produces one. A negative buy position, or any position on empty rows, is treated as
// beyond its row rather than counted from the row's end.
Level find_level(const GridInputs& inputs, std::size_t sell_length, std::size_t buy_length) {
  const std::string& sell_text = inputs.sellge1;
  const std::string& buy_text = inputs.buyge1;
  if (sell_text.empty() || buy_text.empty()) return {Level::outside};
  const auto last = static_cast<long long>(sell_length) - 1;
  const long long s = base::to_int(sell_text);
  // The test for an empty row is needed on its own: last is then -1, and a position of -1 would
  // not exceed it. An overrun here returns before the buy text is converted.
  if (s > last || sell_length == 0) return {Level::outside};
  const long long b = base::to_int(buy_text);
  if (b > static_cast<long long>(buy_length) - 1 || b < 0) return {Level::outside};
  if (s < 0) return {Level::none};
  const auto buy = static_cast<std::size_t>(b);
  // At the lowest position the buy entry is 0 whatever valid buy position was given.
  if (s == 0) return {Level::inside, 0, 0};
  // With six entries in each row, last is 5: positions 3 and 3 give sell entry 2 and buy entry 3,
  // while sell position 5 falls through to the line below and gives sell entry 5.
  if (s < last) return {Level::inside, static_cast<std::size_t>(s - 1), buy};
  return {Level::inside, static_cast<std::size_t>(s), buy};
}

// The first |position - len| entries of the list, the whole list at most. A negative position
// lies more than len away from the middle.
std::vector<long long> cut(long long position, const std::vector<long long>& chouma) {
  const auto zhongjian = static_cast<long long>(chouma.size());
  // For a list of 4 lots, position 1 gives 3 lots, position 4 none, and position 6 gives 2.
  // Position 9 gives a distance of 5, which the min below limits to 4 so that the end iterator
  // stays within the list. A negative position takes the full length directly, without a
  // subtraction that could overflow.
  const long long distance = position < 0            ? zhongjian
                             : position >= zhongjian ? position - zhongjian
                                                     : zhongjian - position;
  const auto jiequge = static_cast<std::ptrdiff_t>(std::min(distance, zhongjian));
  return {chouma.begin(), chouma.begin() + jiequge};
}

}  // namespace

std::vector<double> chouma_data1::sin_y(form::Form& form, double p, double suofang,
                                        double pingyi) const {
  return sin_y(RowFields::read(form), p, suofang, pingyi);
}

std::vector<double> chouma_data1::sin_y(const RowFields& fields, double p, double suofang,
                                        double pingyi) const {
  // Tested before any conversion, so an empty setting yields an empty curve here instead of being
  // converted as a number.
  if (fields.chouma.empty() || fields.pi1.empty() || fields.pi2.empty() ||
      fields.choumafangda.empty()) {
    return {};
  }
  const double pi1 = form::text_float(fields.ui->pi1, fields.pi1);
  const double pi2 = form::text_float(fields.ui->pi2, fields.pi2);
  const int n = fields.choumalen();
  std::vector<double> podu;
  podu.reserve(static_cast<std::size_t>(n) + 1);
  // The curve is built from differences of neighbouring points, so n + 1 points are needed for n
  // entries: n = 3 samples 1, 2, 3, 4 and gives three.
  for (int k = 1; k <= n + 1; ++k) podu.push_back(k);
  return chouma_data2().sin_y2(p, podu, suofang, pingyi, pi1, pi2);
}

ZhengtiaoJuli chouma_data1::zhengtiao_juli2(form::Form& form, const std::vector<double>& siny_up,
                                            const std::vector<double>& siny_die) const {
  return zhengtiao_juli2(RowFields::read(form), siny_up, siny_die);
}

ZhengtiaoJuli chouma_data1::zhengtiao_juli2(const RowFields& fields,
                                            const std::vector<double>& siny_up,
                                            const std::vector<double>& siny_die) const {
  // Both magnifiers are converted before the curves are looked at, so a bad text throws even when
  // the curves are empty.
  const double fangda2 = form::text_float(fields.ui->fangda2, fields.fangda2);
  const double fangda3 = form::text_float(fields.ui->fangda3, fields.fangda3);
  const chouma_data2 data;
  // The order must follow the fields of ZhengtiaoJuli: the plain copy comes first for the sell
  // side but last for the buy side. The plain copies pass through the same rounding as the
  // magnified ones.
  return {data.fangdajuli2(siny_up, 1), data.fangdajuli2(siny_up, fangda2),
          data.fangdajuli2(siny_die, fangda3), data.fangdajuli2(siny_die, 1)};
}

GeJuli chouma_data1::get_juli2(form::Form& form, const std::vector<double>& fristrow_juli,
                               const form::DistanceRow& secondrow_juli) const {
  return get_juli2(form, GridInputs::read(form), fristrow_juli, secondrow_juli);
}

GeJuli chouma_data1::get_juli2(form::Form& form, const GridInputs& inputs,
                               const std::vector<double>& fristrow_juli,
                               const form::DistanceRow& secondrow_juli) const {
  // The lengths of the very rows indexed below go in, so an inside level is in range for both.
  const Level level = find_level(inputs, fristrow_juli.size(), secondrow_juli.size());
  if (level.where == Level::outside) {
    index_overrun(form, inputs.context.chuangkou, "chouma_data1.loop_quchugezi_juli2");
    return {};
  }
  if (level.where == Level::none) return {};
  // The buy row can hold its distances as text, hence the conversion to a number.
  return {fristrow_juli[level.sell], juli_number(secondrow_juli[level.buy])};
}

GeJuliChouma chouma_data1::get_juli_chouma2(form::Form& form,
                                            const std::vector<double>& fristrow_juli,
                                            const form::DistanceRow& secondrow_juli,
                                            const std::vector<long long>& row1_chouma,
                                            const std::vector<long long>& row2_chouma) const {
  return get_juli_chouma2(form, GridInputs::read(form), fristrow_juli, secondrow_juli, row1_chouma,
                          row2_chouma);
}

GeJuliChouma chouma_data1::get_juli_chouma2(form::Form& form, const GridInputs& inputs,
                                            const std::vector<double>& fristrow_juli,
                                            const form::DistanceRow& secondrow_juli,
                                            const std::vector<long long>& row1_chouma,
                                            const std::vector<long long>& row2_chouma) const {
  const Level level = find_level(inputs, fristrow_juli.size(), secondrow_juli.size());
  // Lot rows built from another lot list than the distance rows (the list was rebuilt between
  // the two) may not reach the level: no lot is better than a lot of another grid.
  const bool lots_fit = level.sell < row1_chouma.size() && level.buy < row2_chouma.size();
  // The lot rows count only for an inside level. For none the indexes are just 0, and empty lot
  // rows would otherwise turn a silent case into a reported one.
  if (level.where == Level::outside || (level.where == Level::inside && !lots_fit)) {
    index_overrun(form, inputs.context.chuangkou, "chouma_data1.loop_quchugezi_juli_chouma2");
    return {};
  }
  if (level.where == Level::none) return {};
  // Distances and lots share the two indexes, so each lot belongs to the same level as its
  // distance.
  return {fristrow_juli[level.sell], juli_number(secondrow_juli[level.buy]),
          row1_chouma[level.sell], row2_chouma[level.buy]};
}

std::vector<long long> chouma_data1::introw_chouma2(
    const std::vector<long long>& fangda_chouma) const {
  // Lots 10, 20 become 20, 10, 10, 20, so a row is twice as long as its list.
  return mirrored(fangda_chouma, fangda_chouma);
}

std::vector<long long> chouma_data1::jiequ_fantan(
    form::Form& form, const std::vector<long long>& fangda_chouma) const {
  // Reads just the one field it needs, not a whole GridInputs.
  return cut(form::field_int(form.ui.buyge1), fangda_chouma);
}

std::vector<long long> chouma_data1::jiequ_fantan(
    const GridInputs& inputs, const std::vector<long long>& fangda_chouma) const {
  return cut(base::to_int(inputs.buyge1), fangda_chouma);
}

std::vector<long long> chouma_data1::jiequ_huitiao(
    form::Form& form, const std::vector<long long>& fangda_chouma) const {
  // The distance from the middle has no sign, so the same cut serves the pullback with the sell
  // position in place of the buy position.
  return cut(form::field_int(form.ui.sellge1), fangda_chouma);
}

std::vector<long long> chouma_data1::jiequ_huitiao(
    const GridInputs& inputs, const std::vector<long long>& fangda_chouma) const {
  return cut(base::to_int(inputs.sellge1), fangda_chouma);
}

}  // namespace gridmodel
