// Screen captures and readings through the real OCR engines (the program run once per reading,
// the library in process), on captures the simulated desktop draws. Goals: a 200x30 capture
// written to its file in under 1 ms; one reading under 10 ms; 11 readings in parallel within
// twice the time of one; a first-client total (its code's row found among eleven, its total
// read) under 50 ms; the HK/US frozen funds read within twice one reading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "account/chicang_data1.h"
#include "account/chicang_zhongjie.h"
#include "capture/jietu_data2.h"
#include "capture/jietu_zhongjie.h"
#include "capture/point_zhongjie.h"
#include "form/form.h"
#include "platform/sim/shown_text.h"
#include "platform/sim/sim_screen_capture.h"
#include "platform/sim/text_renderer.h"
#include "platform/system_clock.h"
#include "platform/tesseract_library.h"
#include "platform/tesseract_ocr.h"

namespace {

using platform::sim::TextRenderer;

constexpr platform::Handle kList = 60001;
constexpr platform::Handle kAccount = 60002;
const std::string kCodeCell = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";
const std::string kTotalCell = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789";
const capture::Rectangle kFirstCell{10, 28, 94, 50};
const capture::Rectangle kToTotal{180, 0, 180, 0};
constexpr int kRowHeight = 24;

// A holdings list of eleven rows: code and total, as the first client at 2560_1440 shows it.
class ListPainter : public platform::sim::WindowPainter {
 public:
  ListPainter() {
    const char* codes[] = {"601318", "000001", "510300", "000858", "300750", "159915",
                           "002594", "688981", "600519", "600000", "601398"};
    picture_ = {400, 300, {}};
    for (int r = 0; r < 11; ++r) {
      const platform::Rect cell{kFirstCell[0], kFirstCell[1] + r * kRowHeight, kFirstCell[2],
                                kFirstCell[3] + r * kRowHeight};
      picture_.runs.push_back(TextRenderer::shared().fit(cell, codes[r]));
      const platform::Rect total{cell.x1 + kToTotal[0], cell.y1, cell.x2 + kToTotal[2], cell.y2};
      picture_.runs.push_back(TextRenderer::shared().fit(total, std::to_string(100 * (r + 1))));
    }
  }
  std::optional<Picture> paint(platform::Handle window) const override {
    if (window == kAccount) return account_;
    if (window != kList) return std::nullopt;
    return picture_;
  }

 private:
  Picture picture_;
  // The HK/US client's account panel with its frozen funds.
  Picture account_{700, 100, {platform::sim::run_in({532, 32, 597, 58}, "89,460.00")}};
};

// The engine of that name, made once and kept for the benchmark's life as the program keeps its
// own: "program" or "library" (null when the library is not built in).
platform::OcrEngine* engine(const std::string& kind) {
  if (kind == "program") {
    static platform::TesseractOcr program;
    return &program;
  }
  static const auto library = platform::load_tesseract_library().engine;
  return library.get();
}

class BenchPlatform : public platform::Platform {
 public:
  BenchPlatform(const platform::sim::WindowPainter& painter, platform::OcrEngine& ocr)
      : capture_(painter), ocr_(ocr) {}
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
  platform::OcrEngine& ocr_;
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
  explicit Bench(platform::OcrEngine& ocr) : platform(painter, ocr) {
    std::filesystem::create_directories(folder / "picture");
  }
  ListPainter painter;
  BenchPlatform platform;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "zolvane-capture-bench";
  BenchForm form{platform, folder};
  ~Bench() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

void BM_Capture200x30ToItsFile(benchmark::State& state) {
  Bench bench(*engine("program"));
  for (auto _ : state) {
    auto shot = capture::jietu_data2::winShot(bench.form, kList, {10, 28, 210, 58}, "bench");
    benchmark::DoNotOptimize(shot);
  }
}
BENCHMARK(BM_Capture200x30ToItsFile)->Unit(benchmark::kMicrosecond);

// The rows of the first eleven whose code cell shows the code, read in parallel.
capture::Rows locate(Bench& bench, const std::string& code) {
  std::vector<int> rows;
  std::vector<std::string> names;
  for (int r = 0; r < 11; ++r) {
    rows.push_back(r);
    names.push_back("bench_row" + std::to_string(r));
  }
  return capture::point_zhongjie::weituo_codepoint(bench.form, kList, code, kFirstCell, rows,
                                                   kRowHeight, kCodeCell, names);
}

// The benchmark's engine, or a skipped benchmark when it is not built in.
platform::OcrEngine* engine_of(benchmark::State& state, const std::string& kind) {
  platform::OcrEngine* ocr = engine(kind);
  if (!ocr) state.SkipWithError("no Tesseract library in this build");
  return ocr;
}

void BM_OneReading(benchmark::State& state, const std::string& kind) {
  auto* ocr = engine_of(state, kind);
  if (!ocr) return;
  Bench bench(*ocr);
  for (auto _ : state) {
    const auto text =
        capture::jietu_zhongjie::jie_num(bench.form, kList, kFirstCell, "bench_row0", kCodeCell);
    if (text != "601318") state.SkipWithError(("read " + text).c_str());
  }
}
BENCHMARK_CAPTURE(BM_OneReading, program, "program")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OneReading, library, "library")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ElevenReadingsInParallel(benchmark::State& state, const std::string& kind) {
  auto* ocr = engine_of(state, kind);
  if (!ocr) return;
  Bench bench(*ocr);
  // The library loads an engine for each reading running at once the first time: a cost paid
  // once in the program's life, not by each fan-out.
  locate(bench, "600000");
  for (auto _ : state) {
    if (locate(bench, "600000").size() != 1) state.SkipWithError("the code's row was not found");
  }
}
BENCHMARK_CAPTURE(BM_ElevenReadingsInParallel, program, "program")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ElevenReadingsInParallel, library, "library")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A total of the first client as the holdings reading makes it, without the refresh click:
// the code's row found among eleven, then its total cell read.
void BM_FirstClientTotal(benchmark::State& state, const std::string& kind) {
  auto* ocr = engine_of(state, kind);
  if (!ocr) return;
  Bench bench(*ocr);
  locate(bench, "600000");
  for (auto _ : state) {
    const auto rows = locate(bench, "600000");
    const auto total = rows.empty() ? std::nullopt
                                    : account::chicang_data1().chicang_zonggu_vizezaz2(
                                          bench.form, "1", kList, rows[0], kToTotal, "600000",
                                          "bench_yuer", kTotalCell);
    if (total != 1000) state.SkipWithError("the code's total was not read");
  }
}
BENCHMARK_CAPTURE(BM_FirstClientTotal, program, "program")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstClientTotal, library, "library")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The HK/US client's frozen funds, framed and enlarged before the reading.
void BM_FrozenFunds(benchmark::State& state, const std::string& kind) {
  auto* ocr = engine_of(state, kind);
  if (!ocr) return;
  Bench bench(*ocr);
  bench.form.panel_account = kAccount;
  for (auto _ : state) {
    if (account::chicang_zhongjie().account_dongjie(bench.form) != 89460.0) {
      state.SkipWithError("the frozen funds were not read");
    }
  }
}
BENCHMARK_CAPTURE(BM_FrozenFunds, program, "program")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FrozenFunds, library, "library")->Unit(benchmark::kMillisecond)->UseRealTime();

// What the library costs once, as the program starts: one engine loaded with its English data.
void BM_LibraryLoad(benchmark::State& state) {
  for (auto _ : state) {
    if (!platform::load_tesseract_library().engine) state.SkipWithError("no Tesseract library");
  }
}
BENCHMARK(BM_LibraryLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
