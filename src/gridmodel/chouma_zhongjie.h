#pragma once

#include <string>
#include <vector>

#include "form/form.h"
#include "gridmodel/chouma_data1.h"
#include "gridmodel/grid_inputs.h"
#include "gridmodel/grid_values.h"

namespace gridmodel {

// The grid model's entry operations. Keeps no state: every call taking only the form reads the
// window's grid fields, the lot list and the grid positions afresh; the grid pass reads them
// once into its grid inputs and hands those to every call of the pass. Runs on the price loop's
// thread and on the GUI thread.
class chouma_zhongjie {
 public:
  // The sell and buy rows of trigger distances from the grid fields: per side a curve of
  // square-root steps plus a scaled sine, magnified on one half, floored at `minjuli_txt`, and
  // the gap-open distances at the middle while `gaokai_cb` is ticked. Both rows empty when
  // `chouma`, `pi1`, `pi2` or `choumafangda` is empty or a p is below 0. Throws
  // base::ValueError for a field that is no number.
  JuliRows row_juli(form::Form& form) const;
  JuliRows row_juli(const RowFields& fields) const;

  // The sell and buy lot rows, with the gap-open lots at the middle while `gaokai_cb` is ticked
  // and both lot texts are filled in. Throws base::ValueError for a gap-open lot that is no
  // whole number.
  ChoumaRows row_chouma(form::Form& form) const;
  ChoumaRows row_chouma(const RowFields& fields) const;

  // The distances of the best ask and bid from the base price, in percent to two decimals;
  // zeros unless all three prices are above 0.
  NowJuli nowjuli(form::Form& form, double jijia, double ask, double bid) const;

  // "S" when the ask has risen to the sell trigger distance and the base price is at or below
  // the bid; "B" (winning over "S") when the bid has fallen to the buy trigger distance and the
  // base price is at or above the ask; otherwise, and whenever a trigger distance is 0, "无".
  std::string fangxiang_panduan(double now_upjuli, double now_diejuli, double sellge_juli,
                                double buyge_juli, double jijia, double ask1, double bid1) const;

  // The trigger distances of the current level (see chouma_data1::get_juli2).
  GeJuli dange_juli(form::Form& form) const;
  GeJuli dange_juli(form::Form& form, const GridInputs& inputs) const;

  // The trigger distances and lots of the current level (see chouma_data1::get_juli_chouma2).
  GeJuliChouma dange_juli_chouma(form::Form& form) const;
  GeJuliChouma dange_juli_chouma(form::Form& form, const GridInputs& inputs) const;

  // The lot of the next order for the direction and its movement label, by the position
  // `buyge1` against the middle: a sell above the middle takes the front of the rebound list, a
  // buy below it the front of the pullback list (each cut afresh and stored when empty; a list
  // still empty prints "反弹list为空" or "回调list为空" and gives lot 0); other lots come from
  // the lot rows. A lot position beyond the rows gives lot 0 with the "索引超出" log line. "无"
  // and unknown directions give (0, ""). Throws base::ValueError when `buyge1` is no whole
  // number, also for "无".
  DangeChouma dange_chouma(form::Form& form, const std::string& fangxiang) const;
  // The same on a pass's inputs: a list it cuts goes into `inputs` (marked as cut) for the pass
  // to store with its result (store_cut_lists).
  DangeChouma dange_chouma(form::Form& form, GridInputs& inputs,
                           const std::string& fangxiang) const;

  // The movement label alone, as dange_chouma gives it; changes nothing.
  std::string fantan_or_huitiao(form::Form& form, const std::string& fangxiang) const;
  std::string fantan_or_huitiao(const GridInputs& inputs, const std::string& fangxiang) const;

 private:
  long long front_lot(GridInputs& inputs, LotList& list,
                      std::vector<long long> (chouma_data1::*jiequ)(const GridInputs&,
                                                                    const std::vector<long long>&)
                          const,
                      const char* empty_line) const;
};

}  // namespace gridmodel
