#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "form/widget.h"

namespace form {

// The one text log of the window: lines are appended from any thread and never block it.
class TextLog : public Widget {
 public:
  using Widget::Widget;

  void append(const std::string& line);
  void clear();
  void setPlainText(const std::string& text);
  std::string toPlainText() const;
  std::vector<std::string> lines() const;
  // How often the log has been emptied or replaced whole.
  std::uint64_t clears() const;
  std::string describe() const override { return toPlainText(); }

 private:
  std::vector<std::string> lines_;
  std::uint64_t clears_ = 0;
};

}  // namespace form
