#include "gui/right_edge_follower.h"

#include <QEvent>
#include <algorithm>

namespace gui {

RightEdgeFollower::RightEdgeFollower(QWidget& widget)
    : QObject(&widget),
      widget_(&widget),
      gap_(widget.window()->width() - widget.x() - widget.width()),
      least_width_(widget.width()) {
  widget.window()->installEventFilter(this);
}

bool RightEdgeFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && widget_ && watched == widget_->window()) follow();
  return false;
}

void RightEdgeFollower::follow() {
  // The left edge stays; a window narrower than it was loaded never squeezes the widget.
  const int width = std::max(least_width_, widget_->window()->width() - gap_ - widget_->x());
  widget_->resize(width, widget_->height());
}

}  // namespace gui
