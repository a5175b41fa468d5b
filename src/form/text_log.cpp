/*
 * Stores the log as separate lines, splitting incoming text at line breaks, and emits changed once
 * the lock is released. Emptying or replacing the log also advances a counter, by which a reader
 * can tell that lines it saw earlier are gone.
 */
#include "form/text_log.h"

#include "base/text.h"

namespace form {

void TextLog::append(const std::string& line) {
  {
    std::lock_guard lock(mutex_);
    for (auto& piece : base::split(line, "\n")) lines_.push_back(std::move(piece));
  }
  changed.emit();
}

void TextLog::clear() {
  {
    std::lock_guard lock(mutex_);
    lines_.clear();
    ++clears_;
  }
  changed.emit();
}

void TextLog::setPlainText(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    lines_.clear();
    ++clears_;
    // Empty text leaves no lines at all, whatever split would return for it.
    if (!text.empty()) lines_ = base::split(text, "\n");
  }
  changed.emit();
}

std::string TextLog::toPlainText() const {
  std::lock_guard lock(mutex_);
  return base::join(lines_, "\n");
}

std::vector<std::string> TextLog::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::uint64_t TextLog::clears() const {
  std::lock_guard lock(mutex_);
  return clears_;
}

}  // namespace form
