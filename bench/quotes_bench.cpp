// The quotes: reading one answer of the web quote service, and one pass of the price loop
// against the local quote server (request, answer read, widget writes, grid pass).
#include <benchmark/benchmark.h>

#include <string>

#include "form/form.h"
#include "form/tick.h"
#include "gridmodel/celue.h"
#include "platform/gbk_text.h"
#include "platform/http_quote_feed.h"
#include "platform/sim/sim_market.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/sim_quote_server.h"
#include "quotes/pankou_zhongjie.h"

namespace {

// Only the name goes through utf8_to_gbk: the rest is ASCII, which has the same bytes in GBK.
const std::string kAnswer = "var hq_str_sh600000=\"" + platform::utf8_to_gbk("浦发银行") +
                            ",7.090,7.080,7.120,7.150,7.060,7.110,7.120,23654897,168345678.000,"
                            "52300,7.110,120500,7.100,98700,7.090,64000,7.080,150200,7.070,"
                            "41600,7.120,88300,7.130,70500,7.140,90900,7.150,60300,7.160,"
                            "2024-01-02,15:00:00,00,\";\n";

void BM_ParseQuoteAnswer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::parse_quote_answer(kAnswer, "sh600000"));
}
BENCHMARK(BM_ParseQuoteAnswer);

// The simulated desktop whose quotes come over HTTP from a local quote server.
class HttpQuotesPlatform : public platform::Platform {
 public:
  HttpQuotesPlatform()
      : market_(sim_.clock()),
        server_(market_),
        feed_(server_.base_url(), "https://finance.sina.com.cn") {
    market_.set_path("600000", {10.12});
  }
  platform::WindowSystem& windows() override { return sim_.windows(); }
  platform::Clipboard& clipboard() override { return sim_.clipboard(); }
  platform::Keyboard& keyboard() override { return sim_.keyboard(); }
  platform::Shell& shell() override { return sim_.shell(); }
  platform::ScreenCapture& capture() override { return sim_.capture(); }
  platform::OcrEngine& ocr() override { return sim_.ocr(); }
  // The one service not forwarded to sim_, so that the quote is fetched over HTTP.
  platform::QuoteFeed& quotes() override { return feed_; }
  platform::Clock& clock() override { return sim_.clock(); }

 private:
  // The order of these members matters, as they are built in the order of their declaration: the
  // market runs on sim_'s clock, the server serves the market, and the feed needs the server's
  // address. On destruction the feed goes first and sim_ last.
  platform::sim::SimPlatform sim_;
  platform::sim::SimMarket market_;
  platform::sim::SimQuoteServer server_;
  platform::HttpQuoteFeed feed_;
};

class BenchForm : public form::Form {
 public:
  explicit BenchForm(platform::Platform& platform)
      : form::Form(platform, std::filesystem::temp_directory_path()) {}
  void quanshang_Changed() override {}
  void chuangkou_Changed() override {}
  void xitong_combox_Changed() override {}
};

void BM_PricePass(benchmark::State& state) {
  HttpQuotesPlatform platform;
  // The form keeps a reference to the platform, so the platform is declared first and destroyed
  // last.
  BenchForm form(platform);
  form.code = "600000";
  form.quanshang = "A股";
  form.celue = std::string(gridmodel::celue_123_123_guding);
  form.ui.paqu.setChecked(true);
  form.ui.duoyifen_txt.setText("0.01");
  // The market stands at 10.12, so the price is 0.12 above this 10.0 and the check after the loop
  // expects a sell.
  form.ui.jijia_txt.setText("10.0");
  form.ui.sellge_juli.setText("1.0");
  form.ui.buyge_juli.setText("-1.0");
  form.ui.chouma.setText("100,200,300");
  form.ui.choumafangda.setText("1");
  // Set directly, to the lots that the two fields give: 100, 200 and 300, each times 1.
  form.fangda_chouma = std::vector<long long>{100, 200, 300};
  form.ui.sellge1.setText("3");
  form.ui.buyge1.setText("3");
  // Started long ago: every pass appends a tick row.
  const double t1 = platform.clock().now() - 60;
  const quotes::pankou_zhongjie zhongjie;
  for (auto _ : state) {
    // The context is read anew in each pass and shared by both steps. loop_paqu goes first, so
    // that the grid step finds the fields written from this pass's quote.
    const auto context = form::PassContext::read(form);
    if (!zhongjie.loop_paqu(form, context, t1, 0)) state.SkipWithError("no quote");
    zhongjie.loop_get_juli_chouma(form, context);
  }
  // Checked after the loop, outside the timed passes; it sees only what the last pass left in the
  // field.
  if (form.ui.fangxiang_txt.text() != "S") state.SkipWithError("the grid pass did not run");
}
// Repeated, for the median of the passes.
BENCHMARK(BM_PricePass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
