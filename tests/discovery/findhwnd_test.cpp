/*
 * Checks how window handles are listed from the simulated desktop and then filtered by class,
 * caption and pixel size. The windows are made by hand, so both the expected handles and their
 * order are known exactly. The filters work on a list the caller passes in, while classbiaoti_sort
 * uses the listing stored by the latest desk_list_jubin call, which therefore has to come first.
 */
#include "discovery/findhwnd.h"

#include <gtest/gtest.h>

#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using discovery::Findhwnd;
using platform::WindowRect;

class FindhwndTest : public DesktopTest {
 protected:
  // Passing a handle pins its number, which the threshold tests need; the default 0 leaves the
  // number to the desktop.
  Handle make(Handle parent, const std::string& class_name, const std::string& caption,
              WindowRect rect = {0, 0, 10, 10}, Handle handle = 0) {
    return desktop.create_window(parent, {class_name, caption, rect}, nullptr, handle);
  }
  Findhwnd find;
};

// The limit is exclusive: 10000 is refused with its own log line and 10001 passes. Both windows
// measure 10 by 10, so only the handle number separates them.
TEST_F(FindhwndTest, ClassSizeLogsAnEmptyListAndEveryHandleAtOrBelow10000) {
  EXPECT_TRUE(find.class_size(form, {}, "Edit", {10, 10}).empty());
  const Handle low = make(0, "Edit", "", {0, 0, 10, 10}, 10000);
  const Handle high = make(0, "Edit", "", {0, 0, 10, 10}, 10001);
  EXPECT_EQ(find.class_size(form, {low, high}, "Edit", {10, 10}), (std::vector<Handle>{high}));
  EXPECT_EQ(log(), (std::vector<std::string>{"桌面句柄集合child_list为空[]", "无效句柄ffff10000"}));
}

// Size is right minus left by bottom minus top: {100, 200, 172, 220} gives 72 by 20. One pixel
// more in either direction is enough to drop a window.
TEST_F(FindhwndTest, ClassSizeMatchesClassAndExactPixelSize) {
  const Handle exact = make(0, "Edit", "", {100, 200, 172, 220});
  const Handle wider = make(0, "Edit", "", {100, 200, 173, 220});
  const Handle higher = make(0, "Edit", "", {100, 200, 172, 221});
  const Handle other_class = make(0, "Static", "", {100, 200, 172, 220});
  EXPECT_EQ(find.class_size(form, {exact, wider, higher, other_class}, "Edit", {72, 20}),
            (std::vector<Handle>{exact}));
}

// The caption search has no lower limit on handles, so 5 is found. A trailing space already makes
// a different caption.
TEST_F(FindhwndTest, ClassBiaotiMatchesWholeCaptionsOfAnyHandle) {
  const Handle low = make(0, "Button", "撤单", {}, 5);
  const Handle blank = make(0, "Button", "撤单 ");
  const Handle other = make(0, "Button", "全撤[Z /]");
  const Handle high = make(0, "Button", "撤单");
  EXPECT_EQ(find.class_biaoti(form, {low, blank, other, high}, "Button", "撤单"),
            (std::vector<Handle>{low, high}));
  EXPECT_TRUE(log().empty());
}

// Left edges 500, 100, 500 put b first and leave a before c on the tie; top edges 10, 300, 5 give
// c, a, b. An uppercase X is no axis, so the listing order stands.
TEST_F(FindhwndTest, ClassbiaotiSortOrdersByEdgeStablyOrKeepsEnumerationOrder) {
  const char* kClass = "21DD0B3A-05C8-4AB0-B18F-A4387A509C20";
  const Handle a = make(0, kClass, "panel_trade", {500, 10, 600, 100});
  const Handle b = make(0, kClass, "panel_trade", {100, 300, 200, 400});
  const Handle c = make(0, kClass, "panel_trade", {500, 5, 600, 100});
  make(0, kClass, "panel_order", {0, 0, 10, 10});
  find.desk_list_jubin(form);
  EXPECT_EQ(find.classbiaoti_sort(form, kClass, "panel_trade", "x"),
            (std::vector<Handle>{b, a, c}));
  EXPECT_EQ(find.classbiaoti_sort(form, kClass, "panel_trade", "y"),
            (std::vector<Handle>{c, a, b}));
  EXPECT_EQ(find.classbiaoti_sort(form, kClass, "panel_trade", "X"),
            (std::vector<Handle>{a, b, c}));
  // A later listing replaces the stored one.
  desktop.destroy_window(a);
  find.desk_list_jubin(form);
  EXPECT_EQ(find.classbiaoti_sort(form, kClass, "panel_trade", "x"), (std::vector<Handle>{b, c}));
}

// Descendants of every depth are returned, parent before child, without the top window itself.
TEST_F(FindhwndTest, ZhuanyebanListsNestedControlsOrNothingWithoutTheWindow) {
  EXPECT_TRUE(find.zhuanyeban_alljubin(form, "专业版下单").empty());
  const Handle top = make(0, "Frame", "专业版下单");
  const Handle dialog = make(top, "#32770", "");
  const Handle inner = make(dialog, "#32770", "");
  const Handle edit = make(inner, "Edit", "");
  make(0, "Edit", "");  // another program's
  EXPECT_EQ(find.zhuanyeban_alljubin(form, "专业版下单"),
            (std::vector<Handle>{dialog, inner, edit}));
}

// The listing is taken before the window goes, so it still holds the dead handle; class and size
// are equal, leaving the disappearance as the only difference.
TEST_F(FindhwndTest, AWindowThatVanishedIsSkipped) {
  const Handle gone = make(0, "Edit", "", {0, 0, 72, 20});
  const Handle kept = make(0, "Edit", "", {0, 0, 72, 20});
  const auto listed = find.desk_list_jubin(form);
  desktop.destroy_window(gone);
  EXPECT_EQ(find.class_size(form, listed, "Edit", {72, 20}), (std::vector<Handle>{kept}));
  EXPECT_EQ(find.class_biaoti(form, listed, "Edit", ""), (std::vector<Handle>{kept}));
}

// The exclusive limit is 50000 here. Each of the other three windows fails exactly one condition,
// and only the refused handle is logged.
TEST_F(FindhwndTest, ClassBiaotiSizeWantsHandlesAbove50000AndTheCaption) {
  const Handle low = make(0, "#32770", "", {0, 0, 454, 242}, 50000);
  const Handle titled = make(0, "#32770", "提示", {0, 0, 454, 242});
  const Handle wide = make(0, "#32770", "", {0, 0, 455, 242});
  const Handle dialog = make(0, "#32770", "", {0, 0, 454, 242});
  EXPECT_EQ(find.class_biaoti_size(form, {low, titled, wide, dialog}, "#32770", "", {454, 242}),
            (std::vector<Handle>{dialog}));
  EXPECT_EQ(log(), (std::vector<std::string>{"无效句柄ffff50000"}));
}

}  // namespace
}  // namespace sim_testing
