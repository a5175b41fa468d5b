#pragma once

#include <string>
#include <vector>

#include "form/form.h"
#include "form/pass_context.h"

namespace gridmodel {

// The window's grid settings that the distance and lot rows are built from, read at once.
struct RowFields {
  std::string up_p, up_suofang, up_pingyi;
  std::string die_p, die_suofang, die_pingyi;
  std::string chouma, pi1, pi2, choumafangda;
  std::string fangda2, fangda3, minjuli;
  bool gaokai = false;
  std::string gaokai_juli, dikai_juli, gaokai_chouma, dikai_chouma;
  // The lot list.
  std::vector<long long> fangda_chouma;
  // The widgets the texts were read from, to name a text that is no number.
  const form::Ui* ui = nullptr;

  int choumalen() const { return static_cast<int>(fangda_chouma.size()); }
  static RowFields read(const form::Form& form);
};

// A rebound or pullback list as a pass read it. `cut` when the pass found it empty and cut it
// afresh: the pass then stores it, unless another writer filled the list meanwhile.
struct LotList {
  std::vector<long long> lots;
  bool cut = false;
};

// Everything one grid pass reads of the window and the form, read at once, so that grid
// positions, lot list, prices and strategy all belong to one moment: the texts are parsed
// later, in the pass's own order, and fail there as they would have failed on the widgets.
struct GridInputs {
  form::PassContext context;
  // The texts of `jijia_txt`, `ask1` and `bid1`.
  std::string jijia, ask1, bid1;
  std::string celue;
  // The typed trigger distances, read by the "固定距离" strategies.
  std::string sellge_juli, buyge_juli;
  // The grid positions.
  std::string sellge1, buyge1;
  RowFields rows;
  LotList fantan_chouma, huitiao_chouma;

  int choumalen() const { return rows.choumalen(); }
  static GridInputs read(const form::Form& form, form::PassContext context);
  // With the context of this moment, for a grid computation outside a pass.
  static GridInputs read(const form::Form& form);
};

// Stores the lists the computation cut afresh, each only where the form's list is still empty:
// a list that the fill booking stored meanwhile wins.
void store_cut_lists(form::Form& form, const GridInputs& inputs);

}  // namespace gridmodel
