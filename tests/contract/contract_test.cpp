// The platform contract: what the drivers, discovery and readings expect of a desktop, run
// against the simulated desktop and against Windows' own (under Wine in CI). Where Windows
// behaves in a way the simulated desktop did not, the case says so and the simulated desktop
// follows Windows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/utf8_path.h"
#include "capture/bmp_file.h"
#include "contract/contract_desk.h"
#include "platform/child_process.h"
#include "platform/http_quote_feed.h"
#include "platform/program_file.h"
#include "platform/sim/sim_market.h"
#include "platform/sim/sim_quote_server.h"
#include "platform/system_clock.h"

namespace contract {
namespace {

using platform::Handle;

constexpr const char* kTitle = "合同测试 Client";

class Contract : public testing::Test {
 protected:
  void SetUp() override {
    desk = make_desk();
    top = desk->start_client(kTitle);
    ASSERT_NE(top, 0);
    const auto children = windows().child_windows(top);
    ASSERT_EQ(children.size(), static_cast<std::size_t>(kClientChildren));
    first = children[0];
    second = children[1];
    press = children[2];
    label = children[3];
    panel = children[4];
    inner = children[5];
    colour = children[6];
  }
  void TearDown() override {
    if (desk) desk->close_client();
  }

  platform::WindowSystem& windows() { return desk->windows(); }
  std::optional<std::string> text_of(Handle h) { return windows().control_text(h); }
  bool click(Handle h, int x, int y) {
    const auto point = platform::make_long(x, y);
    return windows().send_message(h, platform::wm_lbuttondown, platform::mk_lbutton, point) &&
           windows().send_message(h, platform::wm_lbuttonup, 0, point);
  }
  // Posted messages, injected keys and paints are handled in the client's and the display's own
  // time: waits until the test holds; only a fault comes near the limit.
  template <class Test>
  static bool eventually(Test test) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!test()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
  bool put_on_clipboard(const std::string& text) {
    auto& clipboard = desk->clipboard();
    if (!clipboard.open()) return false;
    const bool set = clipboard.set_text(text);
    clipboard.close();
    return set;
  }
  bool type(int virtual_key) {
    return desk->keyboard().key_down(virtual_key) && desk->keyboard().key_up(virtual_key);
  }

  // What the client painted reaches the screen in the display server's own time (Wine's X
  // desktop): the capture of `rect` of `window` that counts is the first whose last pixel shows
  // the colour. Every pixel of it must.
  void expect_coloured_capture(Handle window, const platform::Rect& rect,
                               std::optional<platform::Image>& image) {
    const auto coloured = [](const std::optional<platform::Image>& image) {
      if (!image || image->width < 1 || image->height < 1) return false;
      const std::uint8_t* p = image->pixel(image->width - 1, image->height - 1);
      return p[0] == kColourBlue && p[1] == kColourGreen && p[2] == kColourRed;
    };
    eventually([&] { return coloured(image = desk->capture().grab(window, rect)); });
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, rect.width());
    ASSERT_EQ(image->height, rect.height());
    for (int row = 0; row < image->height; ++row) {
      for (int col = 0; col < image->width; ++col) {
        const std::uint8_t* p = image->pixel(col, row);
        ASSERT_EQ((std::vector<int>{p[0], p[1], p[2]}),
                  (std::vector<int>{kColourBlue, kColourGreen, kColourRed}))
            << col << "," << row;
      }
    }
  }

  std::unique_ptr<Desk> desk;
  Handle top = 0, first = 0, second = 0, press = 0, label = 0, panel = 0, inner = 0, colour = 0;
};

// Windows compares titles without regard to the case of ASCII letters.
TEST_F(Contract, FindsTheClientByItsExactTitleInAnyLetterCase) {
  EXPECT_EQ(windows().find_window(kTitle), top);
  EXPECT_EQ(windows().find_window("合同测试 CLIENT"), top);
  EXPECT_EQ(windows().find_window("合同测试 Client "), 0);
  EXPECT_EQ(windows().find_window("合同测试"), 0);
  // Windows would give any window without a title: an empty title finds nothing.
  EXPECT_EQ(windows().find_window(""), 0);
}

TEST_F(Contract, DescendantsComeInCreationOrderDepthFirstWithTheirClassesAndTexts) {
  const std::vector<std::pair<Handle, const char*>> classes = {{first, "Edit"},
                                                               {second, "Edit"},
                                                               {press, "Button"},
                                                               {label, "Static"},
                                                               {inner, "Edit"},
                                                               {panel, "ZolvaneContractPanel"},
                                                               {colour, "ZolvaneContractColour"}};
  for (const auto& [window, name] : classes) EXPECT_EQ(windows().class_name(window), name);
  EXPECT_EQ(windows().child_windows(panel), std::vector<Handle>{inner});
  EXPECT_TRUE(windows().child_windows(inner).empty());
  EXPECT_TRUE(windows().child_windows(0).empty());

  EXPECT_EQ(windows().window_text(top), kTitle);
  EXPECT_EQ(windows().window_text(press), "Press");
  EXPECT_EQ(text_of(first), "1000");
  EXPECT_EQ(text_of(second), "");
  EXPECT_EQ(text_of(label), "准备");
  EXPECT_EQ(text_of(inner), "inner");
}

TEST_F(Contract, RectanglesAreOnTheScreenFrameIncluded) {
  const auto outer = windows().window_rect(top);
  const auto box = windows().window_rect(first);
  ASSERT_TRUE(outer && box);
  EXPECT_GE(outer->width(), Layout::width);
  EXPECT_GE(outer->height(), Layout::height);
  EXPECT_EQ(box->width(), Layout::edit_width);
  EXPECT_EQ(box->height(), Layout::edit_height);
  EXPECT_GE(box->left, outer->left);
  EXPECT_LE(box->right, outer->right);
  EXPECT_EQ(desk->capture().window_area(top),
            (platform::Rect{0, 0, outer->width(), outer->height()}));
}

TEST_F(Contract, ClicksPressTheButton) {
  ASSERT_TRUE(click(press, 5, 5));
  EXPECT_TRUE(eventually([&] { return text_of(label) == "pressed 1"; }));
  ASSERT_TRUE(click(press, 5, 5));
  EXPECT_TRUE(eventually([&] { return text_of(label) == "pressed 2"; }));
}

// What the drivers do to a price box: a double-click selects its text, posted Backspace keys
// remove it, and a paste puts the clipboard's text in its place.
TEST_F(Contract, DoubleClickBackspaceAndPasteReplaceABoxsText) {
  const auto point = platform::make_long(10, 10);
  ASSERT_TRUE(
      windows().send_message(first, platform::wm_lbuttondblclk, platform::mk_lbutton, point));
  ASSERT_TRUE(windows().post_message(first, platform::wm_keydown, platform::vk_back, 0));
  ASSERT_TRUE(windows().post_message(first, platform::wm_keyup, platform::vk_back, 0));
  EXPECT_TRUE(eventually([&] { return text_of(first) == ""; }));

  ASSERT_TRUE(put_on_clipboard("12.5"));
  ASSERT_TRUE(windows().send_message(first, platform::wm_paste, 0, 0));
  EXPECT_EQ(text_of(first), "12.5");
  ASSERT_TRUE(put_on_clipboard("浦发"));
  ASSERT_TRUE(windows().send_message(inner, platform::wm_paste, 0, 0));
  EXPECT_EQ(text_of(inner), "inner浦发");
}

TEST_F(Contract, TheForegroundWindowTakesGlobalKeys) {
  ASSERT_TRUE(windows().set_foreground_window(top));
  EXPECT_TRUE(eventually([&] { return windows().foreground_window() == top; }));
  constexpr int vk_a = 0x41;
  ASSERT_TRUE(type(vk_a));
  ASSERT_TRUE(type(platform::vk_buy));
  EXPECT_TRUE(eventually([&] { return text_of(first) == "1000ab"; }));
  ASSERT_TRUE(type(platform::vk_back));
  EXPECT_TRUE(eventually([&] { return text_of(first) == "1000a"; }));
  EXPECT_FALSE(windows().set_foreground_window(0));
}

TEST_F(Contract, TheClipboardHoldsTextAndIsRefusedWhileAnotherProgramHasItOpen) {
  auto& clipboard = desk->clipboard();
  ASSERT_TRUE(clipboard.open());
  EXPECT_TRUE(clipboard.set_text("600000 浦发银行"));
  EXPECT_EQ(clipboard.get_text(), "600000 浦发银行");
  clipboard.close();

  desk->hold_clipboard(true);
  EXPECT_FALSE(clipboard.open());
  desk->hold_clipboard(false);
  EXPECT_TRUE(eventually([&] { return clipboard.open(); }));
  EXPECT_EQ(clipboard.get_text(), "600000 浦发银行");
  clipboard.close();
}

TEST_F(Contract, ACaptureShowsTheWindowsPixelsAndWritesAnUncompressedBitmap) {
  const int x = desk->client_left() + Layout::colour_x + 5;
  const int y = desk->client_top() + Layout::colour_y + 5;
  std::optional<platform::Image> image;
  ASSERT_NO_FATAL_FAILURE(expect_coloured_capture(top, {x, y, x + 30, y + 20}, image));
  const std::string bmp = capture::bmp_bytes(*image);
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);  // bits per pixel
  EXPECT_EQ(bmp.substr(30, 4), std::string(4, '\0'));  // no compression
  EXPECT_EQ(bmp.size(), 54u + (30 * 3 + 2) * 20);      // rows padded to 4 bytes

  EXPECT_FALSE(desk->capture().grab(top, {x, y, x, y + 5}));
}

// The clients' lists and labels are child windows of another process, captured in their own
// coordinates. (Under Wine a child's own device context gives no pixels across processes.)
TEST_F(Contract, ACaptureOfAnotherProgramsChildWindowShowsItsPixels) {
  std::optional<platform::Image> image;
  ASSERT_NO_FATAL_FAILURE(expect_coloured_capture(colour, {5, 5, 35, 25}, image));
  EXPECT_FALSE(desk->capture().grab(colour, {5, 5, 5, 25}));
}

// Windows' own captures show what covers a window there, as the screen does: a list read so
// would show the cover's pixels, and a code cell read blank passes for no row of the code. A
// rectangle another window covers, even a popup of the client's own, is no capture, of the
// window and of its top-level window alike, until the cover goes; what the cover leaves free,
// and what it only touches, are captured as ever.
TEST_F(Contract, ARectangleAnotherWindowCoversIsNoCaptureUntilItIsUncovered) {
  const int x = desk->client_left() + Layout::colour_x;
  const int y = desk->client_top() + Layout::colour_y;
  const platform::Rect under_top{x + 5, y + 5, x + Layout::colour_size - 5,
                                 y + Layout::colour_size - 5};
  const platform::Rect edge_of_colour{Layout::colour_size - 10, 5, Layout::colour_size, 25};
  const int bx = desk->client_left() + 10;
  const int by = desk->client_top() + 10;
  const platform::Rect first_box{bx, by, bx + Layout::edit_width, by + Layout::edit_height};
  const struct {
    const char* name;
    Cover how;
    bool covers;
  } cases[] = {{"over it", Cover::over, true},
               {"a popup of the client's over it", Cover::owned_over, true},
               {"touching it", Cover::touching, false},
               {"hidden over it", Cover::hidden, false}};
  std::optional<platform::Image> image;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desk->cover(c.how);
    if (c.covers) {
      EXPECT_FALSE(desk->capture().grab(colour, {5, 5, 35, 25}));
      EXPECT_FALSE(desk->capture().grab(colour, edge_of_colour));
      EXPECT_FALSE(desk->capture().grab(top, under_top));
      EXPECT_TRUE(desk->capture().grab(top, first_box));
    } else {
      ASSERT_NO_FATAL_FAILURE(expect_coloured_capture(colour, edge_of_colour, image));
      ASSERT_NO_FATAL_FAILURE(expect_coloured_capture(top, under_top, image));
    }
    desk->cover(Cover::none);
    ASSERT_NO_FATAL_FAILURE(expect_coloured_capture(colour, {5, 5, 35, 25}, image));
    ASSERT_NO_FATAL_FAILURE(expect_coloured_capture(top, under_top, image));
  }
}

TEST_F(Contract, AVanishedWindowAnswersNothing) {
  desk->close_client();
  for (const Handle window : {top, first, label, inner, Handle{0}}) {
    EXPECT_FALSE(windows().class_name(window)) << window;
    EXPECT_FALSE(windows().window_text(window)) << window;
    EXPECT_FALSE(windows().window_rect(window)) << window;
    EXPECT_FALSE(windows().control_text(window)) << window;
    EXPECT_FALSE(windows().send_message(window, platform::wm_paste, 0, 0)) << window;
    EXPECT_FALSE(windows().post_message(window, platform::wm_keydown, platform::vk_back, 0));
    EXPECT_TRUE(windows().child_windows(window).empty()) << window;
    EXPECT_FALSE(windows().set_foreground_window(window)) << window;
    EXPECT_FALSE(desk->capture().grab(window, {0, 0, 10, 10})) << window;
    EXPECT_FALSE(desk->capture().window_area(window)) << window;
  }
  EXPECT_EQ(windows().find_window(kTitle), 0);
}

std::filesystem::path child_program() {
  return platform::running_program_file().parent_path() / ZOLVANE_CONTRACT_CHILD;
}

platform::ChildRun run_helper(std::vector<std::string> args,
                              std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  platform::ChildCommand command;
  command.argv = {base::path_text(child_program())};
  command.argv.insert(command.argv.end(), args.begin(), args.end());
  command.environment = {{"ZOLVANE_CONTRACT", "合同 value"}};
  command.timeout = limit;
  return platform::run_child(command);
}

TEST(ProcessRunner, GivesOutputExitCodeAndEnvironment) {
  auto run = run_helper({"print", "12.50 浦发"});
  EXPECT_EQ(run.outcome, platform::ChildRun::Outcome::finished) << run.error;
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, "12.50 浦发");

  run = run_helper({"exit", "7"});
  EXPECT_EQ(run.exit_code, 7);
  EXPECT_EQ(run_helper({"env", "ZOLVANE_CONTRACT"}).output, "合同 value");
  run = run_helper({"stderr", "noise"});
  EXPECT_EQ(run.outcome, platform::ChildRun::Outcome::finished);
  EXPECT_EQ(run.output, "");  // standard error is discarded

  platform::ChildCommand missing;
  missing.argv = {base::path_text(child_program().parent_path() / "no-such-program")};
  EXPECT_EQ(platform::run_child(missing).outcome, platform::ChildRun::Outcome::not_started);
}

// A grandchild that keeps the output pipe open must not hold the runner past its time limit,
// whether the child still runs at the limit or ended in time: the runner ends well before the
// grandchild's 20 s, however loaded the machine, and reports the run as timed out.
TEST(ProcessRunner, TheTimeLimitHoldsWhenAGrandchildKeepsTheOutputOpen) {
  const struct {
    const char* mode;
    std::chrono::milliseconds limit;
  } cases[] = {{"hang", std::chrono::milliseconds(500)}, {"leave", std::chrono::seconds(2)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto start = std::chrono::steady_clock::now();
    const auto run = run_helper({c.mode}, c.limit);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.outcome, platform::ChildRun::Outcome::timed_out);
    EXPECT_LT(took, std::chrono::seconds(15));
  }
}

TEST(QuoteFeed, ReadsTheSimulatedQuoteServer) {
  platform::SystemClock clock;
  platform::sim::SimMarket market(clock);
  market.set_path("600000", {10.5});
  market.set_name("600000", "浦发银行");
  platform::sim::SimQuoteServer server(market);
  platform::HttpQuoteFeed feed(server.base_url(), "https://finance.sina.com.cn");
  const auto answer = feed.query("600000");
  ASSERT_FALSE(answer.failed()) << answer.failure;
  ASSERT_TRUE(answer.record);
  EXPECT_EQ(answer.record->name, "浦发银行");
  EXPECT_DOUBLE_EQ(answer.record->now, 10.5);
}

}  // namespace
}  // namespace contract
