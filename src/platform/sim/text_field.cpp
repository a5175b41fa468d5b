/*
 * Edits a field's text at its end; each edit here drops the selection.
 */
#include "platform/sim/text_field.h"

namespace platform::sim {

void TextField::set_text(std::string text) {
  text_ = std::move(text);
  selected_ = false;
}

void TextField::backspace() {
  if (selected_) {
    text_.clear();
  } else if (!text_.empty()) {
    // One character, however many bytes it takes in UTF-8.
    std::size_t start = text_.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
    // In "a股", 4 bytes long, start steps back from 3 to the lead byte at 1, which leaves "a".
    text_.erase(start);
  }
  selected_ = false;
}

void TextField::insert(const std::string& text) {
  if (selected_) text_.clear();
  text_ += text;
  selected_ = false;
}

}  // namespace platform::sim
