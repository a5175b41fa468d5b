// Screen captures and readings through the real OCR engine, on captures the simulated desktop
// draws. Goals: a 200x30 capture written to its file in under 1 ms; 11 readings in parallel
// within twice the time of one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "capture/jietu_data2.h"
#include "capture/jietu_zhongjie.h"
#include "capture/point_zhongjie.h"
#include "form/form.h"
#include "platform/sim/sim_screen_capture.h"
#include "platform/sim/text_renderer.h"
#include "platform/system_clock.h"
#include "platform/tesseract_ocr.h"

namespace {

using platform::sim::TextRenderer;

constexpr platform::Handle kList = 60001;
const std::string kCodeCell = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";
const capture::Rectangle kFirstCell{10, 28, 94, 50};
constexpr int kRowHeight = 24;

// An order list of eleven rows of codes.
class ListPainter : public platform::sim::WindowPainter {
 public:
  ListPainter() {
    const char* codes[] = {"601318", "600000", "510300", "000001", "300750", "159915",
                           "002594", "688981", "600519", "000858", "600000"};
    picture_ = {400, 300, {}};
    for (int r = 0; r < 11; ++r) {
      const platform::Rect cell{kFirstCell[0], kFirstCell[1] + r * kRowHeight, kFirstCell[2],
                                kFirstCell[3] + r * kRowHeight};
      picture_.runs.push_back(TextRenderer::shared().fit(cell, codes[r]));
    }
  }
  std::optional<Picture> paint(platform::Handle window) const override {
    if (window != kList) return std::nullopt;
    return picture_;
  }

 private:
  Picture picture_;
};

class BenchPlatform : public platform::Platform {
 public:
  explicit BenchPlatform(const platform::sim::WindowPainter& painter) : capture_(painter) {}
  platform::WindowSystem& windows() override { throw unused(); }
  platform::Clipboard& clipboard() override { throw unused(); }
  platform::Keyboard& keyboard() override { throw unused(); }
  platform::Shell& shell() override { throw unused(); }
  platform::ScreenCapture& capture() override { return capture_; }
  platform::OcrEngine& ocr() override { return ocr_; }
  platform::QuoteFeed& quotes() override { throw unused(); }
  platform::Clock& clock() override { return clock_; }

 private:
  static std::logic_error unused() { return std::logic_error("not used by the benchmark"); }
  platform::sim::SimScreenCapture capture_;
  platform::TesseractOcr ocr_;
  platform::SystemClock clock_;
};

class BenchForm : public form::Form {
 public:
  BenchForm(platform::Platform& platform, std::filesystem::path folder)
      : form::Form(platform, std::move(folder)) {
    quanshang = "A股";
  }
  void quanshang_Changed() override {}
  void chuangkou_Changed() override {}
  void xitong_combox_Changed() override {}
};

struct Bench {
  ListPainter painter;
  BenchPlatform platform{painter};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "zolvane-capture-bench";
  BenchForm form{platform, folder};
  Bench() { std::filesystem::create_directories(folder / "picture"); }
  ~Bench() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

void BM_Capture200x30ToItsFile(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    auto shot = capture::jietu_data2::winShot(bench.form, kList, {10, 28, 210, 58}, "bench");
    benchmark::DoNotOptimize(shot);
  }
}
BENCHMARK(BM_Capture200x30ToItsFile)->Unit(benchmark::kMicrosecond);

void BM_OneReading(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    const auto text =
        capture::jietu_zhongjie::jie_num(bench.form, kList, kFirstCell, "bench_row0", kCodeCell);
    if (text != "601318") state.SkipWithError(("read " + text).c_str());
  }
}
BENCHMARK(BM_OneReading)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ElevenReadingsInParallel(benchmark::State& state) {
  Bench bench;
  std::vector<int> rows;
  std::vector<std::string> names;
  for (int r = 0; r < 11; ++r) {
    rows.push_back(r);
    names.push_back("bench_row" + std::to_string(r));
  }
  for (auto _ : state) {
    const auto found = capture::point_zhongjie::weituo_codepoint(
        bench.form, kList, "600000", kFirstCell, rows, kRowHeight, kCodeCell, names);
    if (found.size() != 2) state.SkipWithError("the code's two rows were not found");
  }
}
BENCHMARK(BM_ElevenReadingsInParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
