/*
 * Drives the simulated desktop directly, with no client program on it: windows are created,
 * listed, messaged, put in front and destroyed, then the clipboard, the clock and the shell's key
 * sending are tried. Windows answer messages themselves, while global keys go to the behaviour
 * object of whichever window is in front when the key event arrives. The tests check return values
 * first and then the record that calls() gives, comparing it as a whole, so a surplus or misplaced
 * entry fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using platform::sim::WindowBehaviour;
using platform::sim::WindowSpec;

// Records the global keys it receives while in front.
class KeySink : public WindowBehaviour {
 public:
  // The window is kept with the key, so one sink shared by several windows can tell which of them
  // was in front for each event.
  void key(Handle window, int virtual_key, bool down) override {
    received.push_back({window, virtual_key, down});
  }
  struct Key {
    Handle window;
    int virtual_key;
    bool down;
    // Lets a test compare the whole received list at once, order and key direction included.
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> received;
};

class DesktopWindows : public DesktopTest {
 protected:
  // Parent 0 makes a top-level window and handle 0 leaves the choice of handle to the desktop. The
  // windows have no behaviour object, so whatever they answer comes from the desktop itself.
  Handle make(Handle parent, const std::string& class_name, const std::string& caption,
              platform::WindowRect rect = {0, 0, 10, 10}, Handle handle = 0) {
    return desktop.create_window(parent, WindowSpec{class_name, caption, rect}, nullptr, handle);
  }
};

TEST_F(DesktopWindows, HandlesLieAboveTheThresholdsUnlessChosen) {
  const Handle a = make(0, "A", "a");
  EXPECT_GT(a, 65536);
  EXPECT_GT(desktop.desktop_window(), 65536);
  // A handle asked for by number is taken as it is, even below 65536. Asking for it again throws,
  // as does naming a parent that does not exist.
  EXPECT_EQ(make(0, "B", "b", {}, 10001), 10001);
  EXPECT_THROW(make(0, "C", "c", {}, 10001), std::invalid_argument);
  EXPECT_THROW(make(12345, "C", "c"), std::invalid_argument);
}

TEST_F(DesktopWindows, EnumeratesDescendantsDepthFirst) {
  const Handle top = make(0, "T", "专业版下单");
  const Handle a = make(top, "A", "");
  const Handle a1 = make(a, "A1", "");
  const Handle a1x = make(a1, "A1x", "");
  const Handle b = make(top, "B", "");
  const Handle other = make(0, "O", "other");
  // Each subtree is finished before the next sibling: a, then a1 and a1x below it, and b last
  // although it is a direct child of top.
  EXPECT_EQ(desktop.child_windows(top), (std::vector<Handle>{a, a1, a1x, b}));
  const auto all = desktop.child_windows(desktop.desktop_window());
  EXPECT_EQ(all, (std::vector<Handle>{top, a, a1, a1x, b, other}));
  // Handle 0 means "no parent" when creating a window, but here it does not stand for the desktop:
  // it has no children, like an unknown handle.
  EXPECT_TRUE(desktop.child_windows(0).empty());
  EXPECT_TRUE(desktop.child_windows(999999).empty());
}

TEST_F(DesktopWindows, FindsTopLevelWindowsByExactTitle) {
  const Handle top = make(0, "Any", "专业版下单");
  make(top, "Child", "inner");
  EXPECT_EQ(desktop.find_window("专业版下单"), top);
  // One trailing space is enough to miss, and a child's caption is not searched at all. Not found
  // is 0, not an exception.
  EXPECT_EQ(desktop.find_window("专业版下单 "), 0);
  EXPECT_EQ(desktop.find_window("inner"), 0);
}

TEST_F(DesktopWindows, AWindowThatIsGoneAnswersNothing) {
  const Handle top = make(0, "T", "t", {10, 20, 110, 70});
  const Handle child = make(top, "C", "c");
  EXPECT_EQ(desktop.window_rect(top), (platform::WindowRect{10, 20, 110, 70}));
  // Destroying a window takes its descendants with it, so the child's handle is dead too.
  desktop.destroy_window(top);
  EXPECT_FALSE(desktop.exists(child));
  EXPECT_EQ(desktop.class_name(child), std::nullopt);
  EXPECT_EQ(desktop.window_text(top), std::nullopt);
  EXPECT_EQ(desktop.window_rect(top), std::nullopt);
  EXPECT_EQ(desktop.send_message(top, platform::wm_activate, 1, 0), std::nullopt);
  EXPECT_FALSE(desktop.post_message(top, platform::wm_keydown, 8, 0));
  EXPECT_EQ(desktop.control_text(top), std::nullopt);
  // Messages to a dead handle leave no trace in the record, so a recorded message means that a
  // window was there to get it.
  EXPECT_TRUE(calls().empty());
}

TEST_F(DesktopWindows, RecordsMessagesAndGivesCaptionsAsControlText) {
  const Handle h = make(0, "Static", "余额");
  // An answer of 0 differs from no answer: the optional holds 0 here, and is empty when the window
  // is gone or its program hangs.
  EXPECT_EQ(desktop.send_message(h, platform::wm_activate, platform::wa_active, 0), 0);
  EXPECT_TRUE(desktop.post_message(h, platform::wm_keydown, platform::vk_back, 0));
  EXPECT_EQ(desktop.control_text(h), "余额");
  // Reading a control's text is itself two recorded messages, first the length and then the text.
  // The 3 is the buffer size: two characters of the caption and the terminating null.
  EXPECT_EQ(calls(), (std::vector<Call>{
                         Call::send(h, platform::wm_activate, platform::wa_active, 0),
                         Call::post(h, platform::wm_keydown, platform::vk_back, 0),
                         Call::send(h, platform::wm_gettextlength, 0, 0),
                         Call::send(h, platform::wm_gettext, 3, 0),
                     }));
}

// A hung program: its windows are still there, but nothing it is sent is answered.
TEST_F(DesktopWindows, AProgramThatDoesNotAnswerFailsEveryMessageUntilItAnswersAgain) {
  auto sink = std::make_shared<KeySink>();
  const Handle h = desktop.create_window(0, {"Static", "余额", {}}, sink);
  // Put in front before the program hangs, so that the key lost below is lost for want of an
  // answer and not for want of a foreground window.
  desktop.set_foreground_window(h);
  desktop.set_answering(false);
  EXPECT_TRUE(desktop.exists(h));
  EXPECT_EQ(desktop.send_message(h, platform::wm_activate, platform::wa_active, 0), std::nullopt);
  EXPECT_FALSE(desktop.post_message(h, platform::wm_keydown, platform::vk_back, 0));
  EXPECT_EQ(desktop.control_text(h), std::nullopt);
  desktop.key_event(platform::vk_back, true);
  EXPECT_TRUE(sink->received.empty());
  desktop.set_answering(true);
  EXPECT_EQ(desktop.control_text(h), "余额");
  // A size of 1 shows that the key pressed during the hang was dropped, not queued for later.
  desktop.key_event(platform::vk_back, true);
  EXPECT_EQ(sink->received.size(), 1u);
}

TEST_F(DesktopWindows, GlobalKeysGoToTheForegroundWindow) {
  auto sink = std::make_shared<KeySink>();
  const Handle panel = desktop.create_window(0, {"P", "panel", {}}, sink);
  const Handle editor = desktop.create_window(0, {"E", "editor", {}}, sink);
  EXPECT_EQ(desktop.foreground_window(), 0);
  sim.keyboard().key_down(platform::vk_back);  // nobody in front: lost
  ASSERT_TRUE(desktop.set_foreground_window(panel));
  sim.keyboard().key_down(platform::vk_return);
  // The foreground window changes between press and release. Each event goes to the window in
  // front at that moment, so panel sees only the press and editor only the release.
  desktop.user_activates(editor);
  sim.keyboard().key_up(platform::vk_return);
  EXPECT_EQ(sink->received, (std::vector<KeySink::Key>{{panel, platform::vk_return, true},
                                                       {editor, platform::vk_return, false}}));
  // Just the program's own switch is recorded; the one made by the user is not.
  EXPECT_EQ(calls_of(Call::Kind::foreground), (std::vector<Call>{Call::foreground(panel)}));
}

TEST_F(DesktopWindows, ForegroundSwitchesCanBeRefused) {
  const Handle panel = make(0, "P", "panel");
  desktop.refuse_foreground(true);
  EXPECT_FALSE(desktop.set_foreground_window(panel));
  desktop.refuse_foreground(false);
  // With refusal lifted, a handle that belongs to no window still fails, so success needs both
  // permission and an existing window.
  EXPECT_FALSE(desktop.set_foreground_window(panel + 1000));
  EXPECT_TRUE(desktop.set_foreground_window(panel));
  desktop.destroy_window(panel);
  EXPECT_EQ(desktop.foreground_window(), 0);
}

TEST_F(DesktopTest, ClipboardIsOpenForOneThreadAtATime) {
  auto& clipboard = sim.clipboard();
  ASSERT_TRUE(clipboard.open());
  EXPECT_TRUE(clipboard.set_text("600000"));
  // Starts as true so that the false expected below must have been written by the thread.
  bool other_opened = true;
  // The join comes before the variable is read, so the plain bool needs no lock.
  std::thread([&] { other_opened = sim.clipboard().open(); }).join();
  EXPECT_FALSE(other_opened);
  EXPECT_EQ(clipboard.get_text(), "600000");
  clipboard.close();
  // After close() the thread no longer owns the clipboard: the text is refused, the content stays
  // "600000" and nothing is recorded.
  EXPECT_FALSE(clipboard.set_text("x"));
  std::thread([&] {
    other_opened = sim.clipboard().open();
    // The thread that opened the clipboard closes it, as ownership belongs to the thread.
    sim.clipboard().close();
  }).join();
  EXPECT_TRUE(other_opened);
  EXPECT_EQ(sim.sim_clipboard().content(), "600000");
  EXPECT_EQ(calls(), (std::vector<Call>{Call::clipboard("600000")}));
}

TEST_F(DesktopTest, AnotherProgramCanHoldTheClipboardForAWhile) {
  // A count makes that many attempts fail: two are refused and the third succeeds. Without a
  // count, as further down, the hold lasts until release().
  sim.sim_clipboard().hold(2);
  EXPECT_FALSE(sim.clipboard().open());
  EXPECT_FALSE(sim.clipboard().open());
  EXPECT_TRUE(sim.clipboard().open());
  sim.clipboard().close();
  sim.sim_clipboard().hold();
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(sim.clipboard().open());
  sim.sim_clipboard().release();
  EXPECT_TRUE(sim.clipboard().open());
  sim.clipboard().close();
}

TEST_F(DesktopTest, PausesAndSendKeysAreRecorded) {
  sim.clock().sleep(0.03);
  EXPECT_TRUE(sim.shell().send_keys("%"));
  sim.sim_shell().set_available(false);
  EXPECT_FALSE(sim.shell().send_keys("%"));
  // The second send_keys failed and is missing here: a refused one is not recorded.
  EXPECT_EQ(calls(), (std::vector<Call>{Call::sleep(0.03), Call::send_keys("%")}));
  EXPECT_EQ(describe(Call::send(70000, platform::wm_lbuttondblclk, 1, platform::make_long(90, 17))),
            "send 70000 WM_LBUTTONDBLCLK 1 (90,17)");
}

}  // namespace
}  // namespace sim_testing
