#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/clipboard.h"

namespace platform::win32 {

// The Windows clipboard, Unicode text. It is opened for a hidden message-only window, its owner
// once a text is put on it (a clipboard opened without an owner window cannot be written). The
// owner answers messages on a thread of its own: other programs ask it while they open the
// clipboard (Wine, whether the X selection changed) or empty it (Windows sends it
// WM_DESTROYCLIPBOARD), and an owner on the thread that pasted, busy typing or pausing, would
// keep a client's paste waiting up to seconds, long after the keys that made it. Windows
// would let another thread of this program open the clipboard for the same window: one thread
// at a time has it open, the others are refused as another program's would be.
class Win32Clipboard : public Clipboard {
 public:
  Win32Clipboard();
  ~Win32Clipboard() override;
  Win32Clipboard(const Win32Clipboard&) = delete;
  Win32Clipboard& operator=(const Win32Clipboard&) = delete;

  bool open() override;
  void close() override;
  bool set_text(const std::string& text) override;
  std::optional<std::string> get_text() override;

 private:
  class Owner;
  std::unique_ptr<Owner> owner_;
  std::mutex mutex_;
  std::optional<std::thread::id> opened_by_;
};

}  // namespace platform::win32
