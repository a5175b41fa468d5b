#pragma once

#include <string>

namespace platform::sim {

// The text of one input field of a simulated client, with the caret at its end and an
// optional select-all, as a double-click leaves it.
class TextField {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  void select_all() { selected_ = true; }
  // A plain click: the caret goes to the end and the selection goes.
  void click() { selected_ = false; }
  // Removes the selection, else the character before the caret.
  void backspace();
  // Replaces the selection, else inserts at the caret.
  void insert(const std::string& text);

 private:
  std::string text_;
  bool selected_ = false;
};

}  // namespace platform::sim
