#pragma once

#include <vector>

#include "form/form.h"
#include "gridmodel/grid_inputs.h"
#include "gridmodel/grid_values.h"

namespace gridmodel {

// The four magnified halves of the two distance rows, in curve order.
struct ZhengtiaoJuli {
  std::vector<double> sellqian_juli;  // sell curve x 1: the inner half of the sell row
  std::vector<double> sellhou_juli;   // sell curve x fangda2: the outer half
  std::vector<double> buyqian_juli;   // buy curve x fangda3: the inner half of the buy row
  std::vector<double> buyhou_juli;    // buy curve x 1: the outer half
};

// The layer beneath the grid model's entry operations: curves, the level lookup, lot rows and
// the rebound and pullback cuts. Keeps no state. The operations taking the form read the window
// at every call; those taking read grid settings or grid inputs work on that one reading.
class chouma_data1 {
 public:
  // The distance curve of one side from its p, amplitude and phase divisor; empty when one of
  // `chouma`, `pi1`, `pi2`, `choumafangda` is empty. Throws base::ValueError for a `pi1` or
  // `pi2` that is no number.
  std::vector<double> sin_y(form::Form& form, double p, double suofang, double pingyi) const;
  std::vector<double> sin_y(const RowFields& fields, double p, double suofang, double pingyi) const;

  // The two curves scaled by 1 and the magnifiers `fangda2` (sell) and `fangda3` (buy). Throws
  // base::ValueError when either magnifier is empty or no number.
  ZhengtiaoJuli zhengtiao_juli2(form::Form& form, const std::vector<double>& siny_up,
                                const std::vector<double>& siny_die) const;
  ZhengtiaoJuli zhengtiao_juli2(const RowFields& fields, const std::vector<double>& siny_up,
                                const std::vector<double>& siny_die) const;

  // The trigger distances of the current level, picked by the grid positions `sellge1` and
  // `buyge1`: sell entry s-1 and buy entry b, except sell and buy entry 0 at s = 0 and sell
  // entry s at the top. A missing position or one beyond its row logs "索引超出", pauses and
  // gives zeros; a negative sell position gives zeros; a position text that is no whole number
  // throws base::ValueError.
  GeJuli get_juli2(form::Form& form, const std::vector<double>& fristrow_juli,
                   const form::DistanceRow& secondrow_juli) const;
  // The same on the grid positions and window number a pass read.
  GeJuli get_juli2(form::Form& form, const GridInputs& inputs,
                   const std::vector<double>& fristrow_juli,
                   const form::DistanceRow& secondrow_juli) const;

  // The same, with the lots of the current level from the lot rows at the same indexes.
  GeJuliChouma get_juli_chouma2(form::Form& form, const std::vector<double>& fristrow_juli,
                                const form::DistanceRow& secondrow_juli,
                                const std::vector<long long>& row1_chouma,
                                const std::vector<long long>& row2_chouma) const;
  GeJuliChouma get_juli_chouma2(form::Form& form, const GridInputs& inputs,
                                const std::vector<double>& fristrow_juli,
                                const form::DistanceRow& secondrow_juli,
                                const std::vector<long long>& row1_chouma,
                                const std::vector<long long>& row2_chouma) const;

  // One lot row: the lot list reversed, then the lot list.
  std::vector<long long> introw_chouma2(const std::vector<long long>& fangda_chouma) const;

  // The rebound list: the first |buyge1 - len| lots of the list (the whole list at most), len
  // being the list's length. Throws base::ValueError when `buyge1` is no whole number.
  std::vector<long long> jiequ_fantan(form::Form& form,
                                      const std::vector<long long>& fangda_chouma) const;
  std::vector<long long> jiequ_fantan(const GridInputs& inputs,
                                      const std::vector<long long>& fangda_chouma) const;

  // The pullback list: the first |len - sellge1| lots of the list.
  std::vector<long long> jiequ_huitiao(form::Form& form,
                                       const std::vector<long long>& fangda_chouma) const;
  std::vector<long long> jiequ_huitiao(const GridInputs& inputs,
                                       const std::vector<long long>& fangda_chouma) const;
};

}  // namespace gridmodel
