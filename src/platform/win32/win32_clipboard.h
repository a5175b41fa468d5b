#pragma once

#include "platform/clipboard.h"

namespace platform::win32 {

// The Windows clipboard, Unicode text. Each thread opens it for a hidden message-only window
// of its own: a clipboard opened without an owner window cannot be written.
class Win32Clipboard : public Clipboard {
 public:
  bool open() override;
  void close() override;
  bool set_text(const std::string& text) override;
  std::optional<std::string> get_text() override;
};

}  // namespace platform::win32
