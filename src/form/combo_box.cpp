/*
 * Holds a list of texts and a current index under the widget's mutex. Each mutator takes the lock
 * and hands it to changeIndex, which stores the index, unlocks and then emits. The index stays -1
 * or within the list.
 */
#include "form/combo_box.h"

namespace form {

std::vector<std::string> ComboBox::items() const {
  std::lock_guard lock(mutex_);
  return items_;
}

int ComboBox::count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(items_.size());
}

int ComboBox::currentIndex() const {
  std::lock_guard lock(mutex_);
  return current_;
}

std::string ComboBox::itemText(int index) const {
  std::lock_guard lock(mutex_);
  if (index < 0 || index >= static_cast<int>(items_.size())) return {};
  return items_[static_cast<std::size_t>(index)];
}

// Each call takes the mutex by itself, one after the other; index -1 gives an empty string.
std::string ComboBox::currentText() const { return itemText(currentIndex()); }

// Needs the lock held and returns with it released. Clearing a box already at -1 emits changed
// alone.
void ComboBox::changeIndex(int index, std::unique_lock<std::mutex>& lock) {
  const bool moved = index != current_;
  current_ = index;
  lock.unlock();
  changed.emit();
  if (moved) currentIndexChanged.emit(index);
}

void ComboBox::clear() {
  std::unique_lock lock(mutex_);
  items_.clear();
  changeIndex(-1, lock);
}

void ComboBox::addItems(const std::vector<std::string>& items) {
  std::unique_lock lock(mutex_);
  const bool was_empty = items_.empty();
  items_.insert(items_.end(), items.begin(), items.end());
  // An empty list added to an empty box leaves -1; a filled box keeps its index, even -1.
  changeIndex(was_empty && !items_.empty() ? 0 : current_, lock);
}

void ComboBox::setCurrentIndex(int index) {
  std::unique_lock lock(mutex_);
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  changeIndex(index, lock);
}

std::string ComboBox::describe() const {
  std::lock_guard lock(mutex_);
  std::string out = std::to_string(current_) + " ";
  out += current_ >= 0 ? items_[static_cast<std::size_t>(current_)] : std::string();
  out += " [";
  for (std::size_t i = 0; i < items_.size(); ++i) out += (i ? "|" : "") + items_[i];
  return out + "]";
}

}  // namespace form
