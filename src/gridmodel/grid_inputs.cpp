/*
 * Takes a snapshot of the form's grid fields, lists and strategy, and later puts freshly cut lot
 * lists back into the form. Texts are copied unparsed, so reading them raises no number error. No
 * lock is taken here: loop_get_juli_chouma holds the grid-state lock around its read, then stores
 * the lists inside its generation-checked write.
 */
#include "gridmodel/grid_inputs.h"

#include <utility>

namespace gridmodel {

namespace {

void store_if_empty(form::Guarded<std::vector<long long>>& list, const LotList& read) {
  if (!read.cut) return;
  // The emptiness test runs inside update, on the list as it is now; the copy in `read` may be
  // older.
  list.update([&read](std::vector<long long>& current) {
    if (current.empty()) current = read.lots;
  });
}

}  // namespace

RowFields RowFields::read(const form::Form& form) {
  const auto& ui = form.ui;
  RowFields fields;
  // A pointer into the form, not a copy: the form must outlive these fields.
  fields.ui = &ui;
  fields.up_p = ui.up_p.text();
  fields.up_suofang = ui.up_suofang.text();
  fields.up_pingyi = ui.up_pingyi.text();
  fields.die_p = ui.die_p.text();
  fields.die_suofang = ui.die_suofang.text();
  fields.die_pingyi = ui.die_pingyi.text();
  fields.chouma = ui.chouma.text();
  fields.pi1 = ui.pi1.text();
  fields.pi2 = ui.pi2.text();
  fields.choumafangda = ui.choumafangda.text();
  fields.fangda2 = ui.fangda2.text();
  fields.fangda3 = ui.fangda3.text();
  fields.minjuli = ui.minjuli_txt.text();
  fields.gaokai = ui.gaokai_cb.isChecked();
  fields.gaokai_juli = ui.gaokai_juli_txt.text();
  fields.dikai_juli = ui.dikai_juli_txt.text();
  fields.gaokai_chouma = ui.gaokai_chouma_txt.text();
  fields.dikai_chouma = ui.dikai_chouma_txt.text();
  fields.fangda_chouma = form.fangda_chouma.get();
  return fields;
}

GridInputs GridInputs::read(const form::Form& form, form::PassContext context) {
  const auto& ui = form.ui;
  GridInputs inputs;
  inputs.context = std::move(context);
  inputs.jijia = ui.jijia_txt.text();
  inputs.ask1 = ui.ask1.text();
  inputs.bid1 = ui.bid1.text();
  inputs.celue = form.celue.get();
  inputs.sellge_juli = ui.sellge_juli.text();
  inputs.buyge_juli = ui.buyge_juli.text();
  inputs.sellge1 = ui.sellge1.text();
  inputs.buyge1 = ui.buyge1.text();
  inputs.rows = RowFields::read(form);
  // Only the lots are filled; `cut` stays false until a list is cut, so an untouched list is never
  // stored back.
  inputs.fantan_chouma.lots = form.fantan_chouma.get();
  inputs.huitiao_chouma.lots = form.huitiao_chouma.get();
  return inputs;
}

GridInputs GridInputs::read(const form::Form& form) {
  return read(form, form::PassContext::read(form));
}

void store_cut_lists(form::Form& form, const GridInputs& inputs) {
  store_if_empty(form.fantan_chouma, inputs.fantan_chouma);
  store_if_empty(form.huitiao_chouma, inputs.huitiao_chouma);
}

}  // namespace gridmodel
