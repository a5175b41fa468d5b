#pragma once

#include <optional>
#include <string>

namespace platform {

// The text clipboard that the drivers paste from. Another program may hold it open for a
// while, so opening can fail; the caller retries.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // One attempt to open it for the calling thread; false while someone else has it open.
  virtual bool open() = 0;
  virtual void close() = 0;
  // While open: replaces the whole content by the text (an empty text leaves it empty).
  virtual bool set_text(const std::string& text) = 0;
  // While open: the text it holds; nothing when it holds no text.
  virtual std::optional<std::string> get_text() = 0;
};

}  // namespace platform
