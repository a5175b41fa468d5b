#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace gui {

// Keeps a widget's right edge as far from its window's right edge as the window was loaded
// with, so a user who widens the window widens the widget. my.ui places every widget at a
// fixed place; the log is the one a trader wants wider, to read whole entries.
class RightEdgeFollower : public QObject {
 public:
  explicit RightEdgeFollower(QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  QPointer<QWidget> widget_;
  int gap_ = 0;
  int least_width_ = 0;
};

}  // namespace gui
