#include "gridmodel/loop_get_juli_chouma.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "form/grid_state.h"
#include "gridmodel/celue.h"
#include "gridmodel/chouma_zhongjie.h"
#include "gridmodel/grid_inputs.h"

namespace gridmodel {

namespace {

struct Prices {
  double jijia;
  double ask1;
  double bid1;
};

// What one pass shows and publishes, gathered before anything is written.
class PassResult {
 public:
  PassResult(const GridInputs& inputs, const Prices& prices, const NowJuli& now) {
    result_.context = inputs.context;
    result_.jijia = prices.jijia;
    result_.ask1 = prices.ask1;
    result_.bid1 = prices.bid1;
    result_.sellge1 = base::read_int(inputs.sellge1);
    result_.buyge1 = base::read_int(inputs.buyge1);
    result_.now_upjuli = now.now_upjuli;
    result_.now_diejuli = now.now_diejuli;
  }

  // Trigger distances the pass computed, shown in their fields.
  void show_juli(double sellge_juli, double buyge_juli) {
    use_juli(sellge_juli, buyge_juli);
    shows_juli_ = true;
  }
  // Trigger distances the user typed: the pass works with them and leaves their fields alone.
  void use_juli(double sellge_juli, double buyge_juli) {
    result_.sellge_juli = sellge_juli;
    result_.buyge_juli = buyge_juli;
  }
  void show_chouma(long long sellge_chouma, long long buyge_chouma) {
    result_.sellge_chouma = sellge_chouma;
    result_.buyge_chouma = buyge_chouma;
  }
  void show_label(const std::string& fantanhuitiao) { result_.fantanhuitiao = fantanhuitiao; }
  void show_direction(std::string fangxiang) { result_.fangxiang = std::move(fangxiang); }
  const std::optional<std::string>& direction() const { return result_.fangxiang; }

  // The trading loop reads the direction and then the fields beside it. Every field is written
  // before the direction, and when one of them is about to change the direction is first set
  // to "无": while the pass is being written no direction is shown, so a direction shown is
  // never paired with lots or distances of another pass. A pass that changes no field only
  // writes its direction, which keeps the window from flickering between quotes. The result
  // goes out whole, numbered after the last one.
  void write(form::Form& form) const {
    const auto fields = shown_fields(form.ui);
    const bool changes = std::any_of(fields.begin(), fields.end(), [](const auto& field) {
      return field.first->text() != field.second;
    });
    const auto& fangxiang = result_.fangxiang;
    if (fangxiang && changes) form.ui.fangxiang_txt.setText("无");
    for (const auto& [field, text] : fields) field->setText(text);
    if (result_.fantanhuitiao) form.fantanhuitiao = *result_.fantanhuitiao;
    if (fangxiang) {
      form.fangxiang = *fangxiang;
      form.ui.fangxiang_txt.setText(*fangxiang);
    }
    const double now = form.platform.clock().now();
    form.grid_pass.update([this, now](form::GridPassResult& last) {
      const std::uint64_t seq = last.seq + 1;
      last = result_;
      last.seq = seq;
      last.time = now;
    });
  }

 private:
  // The fields this pass writes with their texts, in the order they are written.
  std::vector<std::pair<form::LineEdit*, std::string>> shown_fields(form::Ui& ui) const {
    std::vector<std::pair<form::LineEdit*, std::string>> fields{
        {&ui.now_upjuli, base::num_text(result_.now_upjuli)},
        {&ui.now_diejuli, base::num_text(result_.now_diejuli)}};
    if (shows_juli_) {
      fields.emplace_back(&ui.sellge_juli, base::num_text(*result_.sellge_juli));
      fields.emplace_back(&ui.buyge_juli, base::num_text(*result_.buyge_juli));
    }
    if (result_.sellge_chouma) {
      fields.emplace_back(&ui.sellge_chouma, base::int_text(*result_.sellge_chouma));
      fields.emplace_back(&ui.buyge_chouma, base::int_text(*result_.buyge_chouma));
    }
    if (result_.fantanhuitiao) fields.emplace_back(&ui.fantanhuitiao_txt, *result_.fantanhuitiao);
    return fields;
  }

  form::GridPassResult result_;
  bool shows_juli_ = false;
};

class GridPass {
 public:
  GridPass(form::Form& form, GridInputs& inputs, const Prices& prices, const NowJuli& now)
      : form_(form), inputs_(inputs), prices_(prices), now_(now) {}

  // "买123_123卖,固定距离": the typed trigger distances, one lot for the direction.
  void guding_one_lot(PassResult& pass) const {
    const GeJuli typed = typed_juli(pass);
    const std::string fangxiang = direction(typed);
    pass.show_direction(fangxiang);
    if (fangxiang != "无") one_lot(fangxiang, pass);
  }

  // "买123_321卖,固定距离": the typed trigger distances, the lots of the current level.
  void guding_level_lots(PassResult& pass) const {
    const std::string fangxiang = direction(typed_juli(pass));
    pass.show_direction(fangxiang);
    if (fangxiang == "无") return;
    const GeJuliChouma level = grid_.dange_juli_chouma(form_, inputs_);
    pass.show_chouma(level.sellge_chouma, level.buyge_chouma);
  }

  // "买123_321卖,同步分时": trigger distances and lots of the current level, and the label.
  void tongbu_level_lots(PassResult& pass) const {
    const GeJuliChouma level = grid_.dange_juli_chouma(form_, inputs_);
    pass.show_juli(level.sellge_juli, level.buyge_juli);
    pass.show_chouma(level.sellge_chouma, level.buyge_chouma);
    const std::string fangxiang = direction({level.sellge_juli, level.buyge_juli});
    pass.show_direction(fangxiang);
    pass.show_label(grid_.fantan_or_huitiao(inputs_, fangxiang));
  }

  // "买123_123卖,同步分时": trigger distances of the current level, one lot for the direction.
  void tongbu_one_lot(PassResult& pass) const {
    const GeJuli level = grid_.dange_juli(form_, inputs_);
    pass.show_juli(level.sellge_juli, level.buyge_juli);
    const std::string fangxiang = direction(level);
    pass.show_direction(fangxiang);
    if (fangxiang != "无") one_lot(fangxiang, pass);
  }

 private:
  GeJuli typed_juli(PassResult& pass) const {
    const double sellge_juli = base::to_float(inputs_.sellge_juli);
    const double buyge_juli = base::to_float(inputs_.buyge_juli);
    pass.use_juli(sellge_juli, buyge_juli);
    return {sellge_juli, buyge_juli};
  }

  std::string direction(const GeJuli& trigger) const {
    return grid_.fangxiang_panduan(now_.now_upjuli, now_.now_diejuli, trigger.sellge_juli,
                                   trigger.buyge_juli, prices_.jijia, prices_.ask1, prices_.bid1);
  }

  // The one lot of the direction goes into both lot fields.
  void one_lot(const std::string& fangxiang, PassResult& pass) const {
    const DangeChouma lot = grid_.dange_chouma(form_, inputs_, fangxiang);
    pass.show_chouma(lot.shuliang, lot.shuliang);
    pass.show_label(lot.fantanhuitiao);
  }

  form::Form& form_;
  GridInputs& inputs_;
  const Prices prices_;
  const NowJuli now_;
  const chouma_zhongjie grid_{};
};

// The grid inputs as one booking left them: never half of a booking.
GridInputs read_inputs(form::Form& form, const form::PassContext& context) {
  std::lock_guard lock(form.grid_state_lock);
  return GridInputs::read(form, context);
}

}  // namespace

std::optional<std::string> loop_get_juli_chouma(form::Form& form,
                                                const form::PassContext& context) {
  GridInputs inputs = read_inputs(form, context);
  if (inputs.ask1.empty() || inputs.bid1.empty() || inputs.jijia.empty()) return std::nullopt;
  const double jijia = base::to_float(inputs.jijia);
  const double ask1 = base::to_float(inputs.ask1);
  const double bid1 = base::to_float(inputs.bid1);
  const NowJuli now = chouma_zhongjie().nowjuli(form, jijia, ask1, bid1);

  const Prices prices{jijia, ask1, bid1};
  PassResult pass(inputs, prices, now);
  const GridPass grid(form, inputs, prices, now);
  const std::string& celue = inputs.celue;
  if (celue == celue_123_123_guding) grid.guding_one_lot(pass);
  if (celue == celue_123_321_guding) grid.guding_level_lots(pass);
  if (celue == celue_123_321_tongbu) grid.tongbu_level_lots(pass);
  if (celue == celue_123_123_tongbu) grid.tongbu_one_lot(pass);
  const bool written = form::write_if_current(form, context.generation, [&] {
    pass.write(form);
    store_cut_lists(form, inputs);
  });
  if (!written) return std::nullopt;
  return pass.direction();
}

std::optional<std::string> loop_get_juli_chouma(form::Form& form) {
  return loop_get_juli_chouma(form, form::PassContext::read(form));
}

}  // namespace gridmodel
