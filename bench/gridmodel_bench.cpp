#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "gridmodel/celue.h"
#include "gridmodel/chouma_zhongjie.h"
#include "gridmodel/loop_get_juli_chouma.h"
#include "platform/sim/sim_platform.h"

namespace {

// A bare form on the simulated desktop (made first, as the form keeps a reference to it) with a
// grid of ten lots, both positions one level above the middle, and typed trigger distances for the
// "固定距离" strategies.
struct SimDesktop {
  platform::sim::SimPlatform sim;
};

class BenchForm : private SimDesktop, public form::Form {
 public:
  BenchForm() : form::Form(sim, std::filesystem::temp_directory_path()) {
    fangda_chouma = std::vector<long long>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    const std::vector<std::pair<form::LineEdit*, const char*>> fields = {
        {&ui.chouma, "1,2,3,4,5,6,7,8,9,10"},
        {&ui.choumafangda, "100"},
        {&ui.up_p, "1"},
        {&ui.up_suofang, "0.1"},
        {&ui.up_pingyi, "0"},
        {&ui.die_p, "2"},
        {&ui.die_suofang, "0.2"},
        {&ui.die_pingyi, "2"},
        {&ui.pi1, "0"},
        {&ui.pi2, "1"},
        {&ui.fangda2, "1.5"},
        {&ui.fangda3, "2"},
        {&ui.minjuli_txt, "0.4"},
        {&ui.sellge1, "11"},
        {&ui.buyge1, "11"},
        {&ui.sellge_juli, "0.5"},
        {&ui.buyge_juli, "-0.5"},
        {&ui.jijia_txt, "10"},
        {&ui.bid1, "10.15"},
    };
    for (const auto& [field, text] : fields) field->setText(text);
  }
  void quanshang_Changed() override {}
  void chuangkou_Changed() override {}
  void xitong_combox_Changed() override {}
};

// One grid pass per iteration, the ask moving between two prices so that every pass rewrites
// its fields, as it does while the quote moves.
void BM_GridPass(benchmark::State& state, std::string_view celue) {
  BenchForm form;
  form.celue = std::string(celue);
  const char* asks[] = {"10.16", "10.17"};
  int i = 0;
  for (auto _ : state) {
    form.ui.ask1.setText(asks[i ^= 1]);
    benchmark::DoNotOptimize(gridmodel::loop_get_juli_chouma(form));
  }
  if (form.ui.fangxiang_txt.text() != "S") state.SkipWithError("the grid pass shows no sell");
}
BENCHMARK_CAPTURE(BM_GridPass, tongbu_123_123, gridmodel::celue_123_123_tongbu);
BENCHMARK_CAPTURE(BM_GridPass, tongbu_123_321, gridmodel::celue_123_321_tongbu);
BENCHMARK_CAPTURE(BM_GridPass, guding_123_123, gridmodel::celue_123_123_guding);
BENCHMARK_CAPTURE(BM_GridPass, guding_123_321, gridmodel::celue_123_321_guding);

void BM_RowJuli(benchmark::State& state) {
  BenchForm form;
  for (auto _ : state) benchmark::DoNotOptimize(gridmodel::chouma_zhongjie().row_juli(form));
}
BENCHMARK(BM_RowJuli);

}  // namespace
