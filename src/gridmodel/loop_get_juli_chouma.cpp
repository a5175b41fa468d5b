#include "gridmodel/loop_get_juli_chouma.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "gridmodel/celue.h"
#include "gridmodel/chouma_zhongjie.h"

namespace gridmodel {

namespace {

struct Prices {
  double jijia;
  double ask1;
  double bid1;
};

// What one pass shows, gathered before anything is written.
class PassResult {
 public:
  void show(form::LineEdit& field, std::string text) {
    fields_.emplace_back(&field, std::move(text));
  }
  void show_juli(form::Form& form, double sellge_juli, double buyge_juli) {
    show(form.ui.sellge_juli, base::num_text(sellge_juli));
    show(form.ui.buyge_juli, base::num_text(buyge_juli));
  }
  void show_chouma(form::Form& form, long long sellge_chouma, long long buyge_chouma) {
    show(form.ui.sellge_chouma, base::int_text(sellge_chouma));
    show(form.ui.buyge_chouma, base::int_text(buyge_chouma));
  }
  void show_label(form::Form& form, const std::string& fantanhuitiao) {
    fantanhuitiao_ = fantanhuitiao;
    show(form.ui.fantanhuitiao_txt, fantanhuitiao);
  }
  void show_direction(std::string fangxiang) { fangxiang_ = std::move(fangxiang); }
  const std::optional<std::string>& direction() const { return fangxiang_; }

  // The trading loop reads the direction and then the fields beside it. Every field is written
  // before the direction, and when one of them is about to change the direction is first set
  // to "无": while the pass is being written no direction is shown, so a direction shown is
  // never paired with lots or distances of another pass. A pass that changes no field only
  // writes its direction, which keeps the window from flickering between quotes.
  void write(form::Form& form) const {
    const bool changes = std::any_of(fields_.begin(), fields_.end(), [](const auto& field) {
      return field.first->text() != field.second;
    });
    if (fangxiang_ && changes) form.ui.fangxiang_txt.setText("无");
    for (const auto& [field, text] : fields_) field->setText(text);
    if (fantanhuitiao_) form.fantanhuitiao = *fantanhuitiao_;
    if (fangxiang_) {
      form.fangxiang = *fangxiang_;
      form.ui.fangxiang_txt.setText(*fangxiang_);
    }
  }

 private:
  std::vector<std::pair<form::LineEdit*, std::string>> fields_;
  std::optional<std::string> fantanhuitiao_;
  std::optional<std::string> fangxiang_;
};

class GridPass {
 public:
  GridPass(form::Form& form, const Prices& prices, const NowJuli& now)
      : form_(form), prices_(prices), now_(now) {}

  // "买123_123卖,固定距离": the typed trigger distances, one lot for the direction.
  void guding_one_lot(PassResult& pass) const {
    const std::string fangxiang = direction(typed_juli());
    pass.show_direction(fangxiang);
    if (fangxiang != "无") one_lot(fangxiang, pass);
  }

  // "买123_321卖,固定距离": the typed trigger distances, the lots of the current level.
  void guding_level_lots(PassResult& pass) const {
    const std::string fangxiang = direction(typed_juli());
    pass.show_direction(fangxiang);
    if (fangxiang == "无") return;
    const GeJuliChouma level = grid_.dange_juli_chouma(form_);
    pass.show_chouma(form_, level.sellge_chouma, level.buyge_chouma);
  }

  // "买123_321卖,同步分时": trigger distances and lots of the current level, and the label.
  void tongbu_level_lots(PassResult& pass) const {
    const GeJuliChouma level = grid_.dange_juli_chouma(form_);
    pass.show_juli(form_, level.sellge_juli, level.buyge_juli);
    pass.show_chouma(form_, level.sellge_chouma, level.buyge_chouma);
    const std::string fangxiang = direction({level.sellge_juli, level.buyge_juli});
    pass.show_direction(fangxiang);
    pass.show_label(form_, grid_.fantan_or_huitiao(form_, fangxiang));
  }

  // "买123_123卖,同步分时": trigger distances of the current level, one lot for the direction.
  void tongbu_one_lot(PassResult& pass) const {
    const GeJuli level = grid_.dange_juli(form_);
    pass.show_juli(form_, level.sellge_juli, level.buyge_juli);
    const std::string fangxiang = direction(level);
    pass.show_direction(fangxiang);
    if (fangxiang != "无") one_lot(fangxiang, pass);
  }

 private:
  GeJuli typed_juli() const {
    const double sellge_juli = base::to_float(form_.ui.sellge_juli.text());
    const double buyge_juli = base::to_float(form_.ui.buyge_juli.text());
    return {sellge_juli, buyge_juli};
  }

  std::string direction(const GeJuli& trigger) const {
    return grid_.fangxiang_panduan(now_.now_upjuli, now_.now_diejuli, trigger.sellge_juli,
                                   trigger.buyge_juli, prices_.jijia, prices_.ask1, prices_.bid1);
  }

  // The one lot of the direction goes into both lot fields.
  void one_lot(const std::string& fangxiang, PassResult& pass) const {
    const DangeChouma lot = grid_.dange_chouma(form_, fangxiang);
    pass.show_chouma(form_, lot.shuliang, lot.shuliang);
    pass.show_label(form_, lot.fantanhuitiao);
  }

  form::Form& form_;
  const Prices prices_;
  const NowJuli now_;
  const chouma_zhongjie grid_{};
};

// Writes the pass unless a fill booking has moved the grid state since the pass noted
// `generation`, before reading its inputs: such a pass was computed from the base price and
// grid positions the booking replaced, and its direction would undo the booking's "无". The
// booking writes under the same lock, so no pass writes while one is half done.
bool write_if_current(form::Form& form, std::uint64_t generation, const PassResult& pass) {
  std::lock_guard lock(form.grid_state_lock);
  if (form.grid_generation != generation) return false;
  pass.write(form);
  return true;
}

}  // namespace

std::optional<std::string> loop_get_juli_chouma(form::Form& form) {
  const std::uint64_t generation = form.grid_generation;
  auto& ui = form.ui;
  const std::string jijia_text = ui.jijia_txt.text();
  const std::string ask_text = ui.ask1.text();
  const std::string bid_text = ui.bid1.text();
  if (ask_text.empty() || bid_text.empty() || jijia_text.empty()) return std::nullopt;
  const double jijia = base::to_float(jijia_text);
  const double ask1 = base::to_float(ask_text);
  const double bid1 = base::to_float(bid_text);
  const NowJuli now = chouma_zhongjie().nowjuli(form, jijia, ask1, bid1);

  PassResult pass;
  pass.show(ui.now_upjuli, base::num_text(now.now_upjuli));
  pass.show(ui.now_diejuli, base::num_text(now.now_diejuli));
  const GridPass grid(form, {jijia, ask1, bid1}, now);
  const std::string celue = form.celue.get();
  if (celue == celue_123_123_guding) grid.guding_one_lot(pass);
  if (celue == celue_123_321_guding) grid.guding_level_lots(pass);
  if (celue == celue_123_321_tongbu) grid.tongbu_level_lots(pass);
  if (celue == celue_123_123_tongbu) grid.tongbu_one_lot(pass);
  if (!write_if_current(form, generation, pass)) return std::nullopt;
  return pass.direction();
}

}  // namespace gridmodel
