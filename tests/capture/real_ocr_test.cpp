/*
 * Paints known texts into fake windows, has an OCR engine read them through the program's capture
 * functions and compares the results with what was painted. The fixture's form captures from the
 * same painter the tests draw on, so a test first registers a picture under a window number and
 * then passes that number to a reading or locator. The tests run once per name from
 * checked_ocr_engines() and are skipped when no engine could be made.
 */
#include <gtest/gtest.h>

#include <thread>

#include "capture/jietu_zhongjie.h"
#include "capture/point_zhongjie.h"
#include "capture_fixture.h"
#include "ocr_engines.h"
#include "platform/sim/sim_screen_capture.h"
#include "platform/sim/text_renderer.h"
#include "shown_texts.h"

// Captures drawn by the simulated desktop's renderer, read by the real OCR engine: the program
// run once per reading, and the library in process.
namespace capture_test {
namespace {

using platform::sim::TextRenderer;

struct RealOcrTest : ::testing::TestWithParam<std::string> {
  std::unique_ptr<platform::OcrEngine> engine = ocr_engine(GetParam());
  // Members are initialised in declaration order: built has to look at engine before form moves it
  // away, and painter has to exist before the capture built on it. Afterwards engine is null, so
  // SetUp asks built instead.
  const bool built = engine != nullptr;
  CellPainter painter;
  CaptureForm form{std::make_unique<platform::sim::SimScreenCapture>(painter), std::move(engine)};

  void SetUp() override {
    if (!built) GTEST_SKIP() << "no Tesseract library in this build";
  }

  // A list window showing one text per row, each fitted into its row's cell.
  void show_list(platform::Handle window, const capture::Rectangle& first_cell, int row_height,
                 const std::vector<std::string>& rows) {
    CellPainter::Picture picture{400, 300, {}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Only top and bottom move from row to row: with a first cell of {10, 28, 94, 50} and a
      // height of 24, row 2 is {10, 76, 94, 98}.
      const int dy = static_cast<int>(r) * row_height;
      const platform::Rect cell{first_cell[0], first_cell[1] + dy, first_cell[2],
                                first_cell[3] + dy};
      picture.runs.push_back(TextRenderer::shared().fit(cell, rows[r]));
    }
    painter.set(window, picture);
  }
};

// Every kind of text the simulated clients show, in cells of the sizes their lists and panels
// have, read with the settings string of the reading that reads it.
TEST_P(RealOcrTest, EveryTextReadsBackExactly) {
  const std::vector<ShownText> cases = shown_texts();
  std::vector<std::string> readings(cases.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ShownText& c = cases[i];
    const platform::Handle window = 60000 + static_cast<platform::Handle>(i);
    painter.show(window, c.width, c.height,
                 TextRenderer::shared().fit({0, 0, c.width, c.height}, c.text));
    // i and window are copied because the loop changes them while the thread runs; c refers to an
    // element of cases, which outlives the threads. Each thread writes its own element of
    // readings, sized beforehand, so no lock is needed.
    threads.emplace_back([&, i, window] {
      readings[i] = capture::jietu_zhongjie::jie_num(form, window, {0, 0, c.width, c.height},
                                                     "case" + std::to_string(i), c.config);
    });
    // Limits the engine runs to 12 at a time. The 86 cases make seven full batches, and the join
    // after the loop collects the remaining two; destroying an unjoined thread would end the
    // program.
    if (threads.size() == 12) {
      for (auto& t : threads) t.join();
      threads.clear();
    }
  }
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(readings[i], cases[i].text)
        << cases[i].width << "x" << cases[i].height << " " << cases[i].config;
  }
  EXPECT_TRUE(form.log_lines().empty());
}

TEST_P(RealOcrTest, ThePriceReadingGivesThePriceShown) {
  // The text sits where the reading's cell plus its offset lands: {150, 30, 200, 56} + {35, 2, 44,
  // 2} = {185, 32, 244, 58}.
  painter.show(60000, 300, 200, TextRenderer::shared().fit({185, 32, 244, 58}, "385.20"));
  EXPECT_EQ(capture::jietu_zhongjie::jie_xianjia(form, 60000, {150, 30, 200, 56}, {35, 2, 44, 2},
                                                 "xianjia"),
            385.2);
}

TEST_P(RealOcrTest, TheOrderListLocatorFindsTheCodesRows) {
  form.quanshang = "A股";
  const capture::Rectangle cell{10, 28, 94, 50};  // the 2560_1440 order list
  show_list(70000, cell, 24, {"601318", "600000", "510300", "600000", "000001"});
  std::vector<std::string> names;
  for (int r = 0; r < 5; ++r) names.push_back("600000_c1_bid_row" + std::to_string(r));
  const auto locate = [&](const std::string& code) {
    return capture::point_zhongjie::weituo_codepoint(form, 70000, code, cell, {0, 1, 2, 3, 4}, 24,
                                                     kCodeCell, names);
  };
  // The code stands in rows 1 and 3, so the tops are 28 + 24 = 52 and 28 + 72 = 100.
  EXPECT_EQ(locate("600000"), (capture::Rows{{10, 52, 94, 74}, {10, 100, 94, 122}}));
  EXPECT_EQ(locate("000001"), (capture::Rows{{10, 124, 94, 146}}));
  EXPECT_TRUE(locate("600519").empty());
}

TEST_P(RealOcrTest, TheHoldingsLocatorFindsTheCodesRow) {
  // This locator is given no cell or row height, so the picture has to match the layout it
  // expects: first row at top 54, rows 24 apart.
  show_list(70001, {2, 54, 44, 75}, 24, {"09988", "00700", "03690", "00005"});
  EXPECT_EQ(capture::point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", 70001),
            (capture::Rows{{2, 78, 44, 99}}));
  EXPECT_TRUE(
      capture::point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "01810", 70001).empty());

  show_list(70002, {2, 54, 44, 75}, 24, {"AAPL", "TSLA", "NVDA", "BILI", "MSFT"});
  EXPECT_EQ(capture::point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILI", 70002),
            (capture::Rows{{2, 126, 44, 147}}));
  EXPECT_EQ(capture::point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "MSFT", 70002),
            (capture::Rows{{2, 150, 44, 171}}));
}

TEST_P(RealOcrTest, AnUnreadableCellMatchesNoRow) {
  // Text cut by the cell's edge, and an empty cell.
  CellPainter::Picture picture{400, 300, {}};
  // The text starts 8 pixels left of the cell's edge at 2, and partly outside the window, so the
  // start of the code is lost.
  picture.runs.push_back({-6, 56, "00700", 12});
  painter.set(70003, picture);
  EXPECT_TRUE(
      capture::point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", 70003).empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RealOcrTest, ::testing::ValuesIn(checked_ocr_engines()),
                         EngineName());

}  // namespace
}  // namespace capture_test
