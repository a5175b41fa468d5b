#pragma once

#include <mutex>
#include <string>

#include "form/signal.h"

namespace form {

// What every widget model shares: its object name in my.ui, an enabled state, and the
// `changed` notification that the GUI binding uses to mirror the model into the real widget
// (never connected by trading logic).
class Widget {
 public:
  explicit Widget(std::string name) : name_(std::move(name)) {}
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  const std::string& objectName() const { return name_; }

  bool isEnabled() const;
  void setEnabled(bool enabled);

  // A printable form of the value, for the headless driver's dump.
  virtual std::string describe() const = 0;

  Signal<> changed;

 protected:
  mutable std::mutex mutex_;

 private:
  std::string name_;
  bool enabled_ = true;
};

}  // namespace form
