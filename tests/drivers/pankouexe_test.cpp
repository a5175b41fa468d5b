/*
 * Checks two small actions of drivers::pankouexe: a click at a point of a window, and an Enter
 * sent to the confirm dialog. The dialog is looked up by discovery::confirm_dialog, so the Enter
 * tests also pin down which windows count as a match.
 */
#include "drivers/pankouexe.h"

#include <gtest/gtest.h>

#include "discovery/findhwnd.h"
#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using drivers::pankouexe;
using platform::make_long;
using platform::mk_lbutton;

class PankouexeTest : public DesktopTest {
 protected:
  // The left edge is at 100, so the right edge is 100 + width and the window is exactly as wide as
  // asked.
  Handle dialog(const std::string& caption, int width) {
    return desktop.create_window(0, {"#32770", caption, {100, 100, 100 + width, 342}});
  }
};

TEST_F(PankouexeTest, ClickSendsDownAndUpThenPauses) {
  const Handle h = desktop.create_window(0, {"Button", "撤单", {0, 0, 52, 20}});
  pankouexe().click_jiawei3(form, h, 26, 10);
  EXPECT_EQ(calls(), (std::vector<Call>{
                         Call::send(h, platform::wm_lbuttondown, mk_lbutton, make_long(26, 10)),
                         Call::send(h, platform::wm_lbuttonup, mk_lbutton, make_long(26, 10)),
                         Call::sleep(0.023)}));
}

TEST_F(PankouexeTest, ClickOnAHandleThatNamesNoWindowIsReported) {
  pankouexe().click_jiawei3(form, 0, 26, 10);
  // The failed click is reported and also skips the pause, as the empty trace shows.
  EXPECT_EQ(log(), (std::vector<std::string>{"pankouexe.click_jiawei3,窗口0没有响应"}));
  EXPECT_TRUE(calls().empty());
}

// The first two windows each miss by one property: a caption where none is expected, and a width
// of 455 instead of 454. Of the two that match, the one created first gets the Enter.
TEST_F(PankouexeTest, EnterGoesToTheFirstMatchingDialogOnly) {
  dialog("提示", 454);
  dialog("", 455);
  const Handle first = dialog("", 454);
  dialog("", 454);
  pankouexe().pressenter(form, discovery::confirm_dialog(form));
  EXPECT_EQ(calls(),
            (std::vector<Call>{Call::send(first, platform::wm_activate, platform::wa_active, 0),
                               Call::post(first, platform::wm_keydown, platform::vk_return, 0),
                               Call::post(first, platform::wm_keyup, platform::vk_return, 0)}));
}

// Finding no dialog is not an error, so nothing is logged either.
TEST_F(PankouexeTest, EnterWithoutADialogSendsNothing) {
  dialog("", 455);
  pankouexe().pressenter(form, discovery::confirm_dialog(form));
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace sim_testing
