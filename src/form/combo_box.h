#pragma once

#include <string>
#include <vector>

#include "form/widget.h"

namespace form {

// A combo box with Qt's emission rules: currentIndexChanged comes with every change of the
// current index, also when clear() drops the current entry (index -1) and when adding items
// to an empty box makes the first one current (index 0).
class ComboBox : public Widget {
 public:
  using Widget::Widget;

  std::vector<std::string> items() const;
  int count() const;
  int currentIndex() const;
  std::string currentText() const;
  std::string itemText(int index) const;

  void clear();
  void addItem(const std::string& item) { addItems({item}); }
  void addItems(const std::vector<std::string>& items);
  // An index outside the items makes no entry current (-1).
  void setCurrentIndex(int index);
  std::string describe() const override;

  Signal<int> currentIndexChanged;

 private:
  void changeIndex(int index, std::unique_lock<std::mutex>& lock);

  std::vector<std::string> items_;
  int current_ = -1;
};

}  // namespace form
