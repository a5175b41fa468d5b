/*
 * Hands manual orders to the client drivers and clears the way for them in the A-share client.
 * There shou_zhongjie runs the order-book check before any click, then the row cancels, then the
 * entry. The clicking steps run while the caller holds the client input lock, which this code does
 * not take itself.
 */
#include "manual/shou_data1.h"

#include "drivers/getf8data.h"
#include "drivers/huashengexe.h"
#include "orders/listed_rows.h"

namespace manual {

void shou_data1::buysell_vizezaz(form::Form& form, const std::string& chuangkou,
                                 platform::Handle jiage_jubin, platform::Handle num_jubin,
                                 const std::string& daima, double jiage, long long shuliang,
                                 const std::string& fangxiang) const {
  // The handles must be the pair of the direction: shou_zhongjie passes edit1 and edit2 for a buy,
  // edit3 and edit4 for a sell.
  drivers::GetF8data().buysell_vizezaz3(form, chuangkou, jiage_jubin, num_jubin, daima, jiage,
                                        shuliang, fangxiang);
}

void shou_data1::buysell_huasheng(form::Form& form, platform::Handle jubin,
                                  const std::string& daima, double jiage, long long shuliang,
                                  const std::string& fangxiang) const {
  drivers::huashengexe().buysell_huasheng3(form, jubin, daima, jiage, shuliang, fangxiang);
}

bool shou_data1::click_jiawei_shougong_sellshi(form::Form& form, const base::Table& point_df,
                                               const std::string& /*fangxiang*/) const {
  constexpr std::size_t kOrderBookRow = 3;
  // Only whether the row reads counts, its values are dropped; on false the caller stops before
  // anything is cancelled.
  if (!orders::point_row(form, point_df, kOrderBookRow, 0,
                         "shou_data1.click_jiawei_shougong_sellshi")) {
    return false;
  }
  if (form.pankou_s1b1 <= 0) form.log("chedan_data.click_jiawei2:盘口句柄为空");
  return true;
}

void shou_data1::chaoshi_chedan_shougong_sellshi(form::Form& form, const capture::Rows& point,
                                                 const std::vector<int>& pianyipoint,
                                                 const std::string& /*fangxiang*/,
                                                 const std::string& chedan_info) const {
  // Going upwards, a row that leaves the list shifts only the rows below it, which are already
  // clicked.
  orders::click_rows_upwards(form, form.quanshang.get(), form.weituo_biaoge, point, pianyipoint,
                             chedan_info == "留一手", 0.05);
}

}  // namespace manual
