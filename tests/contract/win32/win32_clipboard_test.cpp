// The Win32 clipboard beyond the contract: what other programs meet while this one pastes.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/win32/win32_clipboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <future>
#include <thread>

namespace {

using platform::win32::Win32Clipboard;

// A program that opens or empties the clipboard asks its owner first (Wine asks it whether the
// X selection changed, Windows sends it WM_DESTROYCLIPBOARD), so a client's paste waits on the
// owner. The thread that put the text goes on typing, pausing or reading the client, which
// answers no message: the owner answers all the same.
TEST(Win32Clipboard, ItsOwnerAnswersWhileTheThreadThatPutTheTextIsBusy) {
  Win32Clipboard clipboard;
  std::promise<bool> put;
  std::promise<void> go_on;
  std::thread paster([&] {
    bool done = clipboard.open();
    if (done) {
      done = clipboard.set_text("298.2");
      clipboard.close();
    }
    put.set_value(done);
    // Busy: no message of this thread is looked at.
    go_on.get_future().wait();
  });
  ASSERT_TRUE(put.get_future().get());
  const HWND owner = GetClipboardOwner();
  DWORD_PTR result = 0;
  // Answered at once; only an owner that answers nothing comes near the limit.
  const bool answered =
      owner && SendMessageTimeoutW(owner, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
  go_on.set_value();
  paster.join();
  EXPECT_TRUE(answered);
}

// One owner window serves every thread, and Windows would let each of them open the clipboard
// for it: a thread is refused while another has it open, as when another program has.
TEST(Win32Clipboard, AThreadIsRefusedWhileAnotherHasItOpen) {
  Win32Clipboard clipboard;
  std::promise<bool> opened;
  std::promise<void> close_it;
  std::thread holder([&] {
    opened.set_value(clipboard.open());
    close_it.get_future().wait();
    clipboard.close();
  });
  ASSERT_TRUE(opened.get_future().get());
  const bool refused = !clipboard.open();
  if (!refused) clipboard.close();
  close_it.set_value();
  holder.join();
  EXPECT_TRUE(refused);
  ASSERT_TRUE(clipboard.open());
  EXPECT_TRUE(clipboard.set_text("100"));
  EXPECT_EQ(clipboard.get_text(), "100");
  clipboard.close();
}

}  // namespace
