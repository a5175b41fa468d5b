/*
 * Shows the latest chart frame of a figure in its own window, painted with QPainter. When the
 * figure is drawn, the callback copies the frame and queues it to the window's thread, where
 * show_frame stores it and asks for a repaint. paintEvent then works from that stored frame alone:
 * it derives the data ranges, maps them onto the plot area and draws ticks, lines, marks and
 * legend. A mutex-guarded link shared with the callback lets the window be destroyed while the
 * figure lives on.
 */
#include "gui/chart_window.h"

#include <QFont>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace gui {

namespace {

constexpr double kPixelsPerInch = 100.0;
// Pixel margins around the plot area: a window of 640 by 480 leaves 546 by 392 for it.
constexpr int kLeft = 70, kRight = 24, kTop = 44, kBottom = 44;

QString qt(const std::string& s) { return QString::fromStdString(s); }
QColor colour_of(const std::string& name) { return QColor(qt(views::colour_hex(name))); }

QFont chart_font(int point_size, bool bold = false) {
  QFont font(qt(views::kChartFontFamily), point_size);
  font.setBold(bold);
  return font;
}

// The data range the plot area spans: every point, tick and mark, with a margin.
struct Range {
  double lo = std::numeric_limits<double>::max();
  double hi = std::numeric_limits<double>::lowest();
  void take(double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Axes::at divides by hi - lo, so equal or missing values still need a width: 10 to 20 becomes
  // 9.4 to 20.6, a lone 5 becomes 4 to 6, and no values give -0.06 to 1.06.
  void pad() {
    if (lo > hi) lo = 0, hi = 1;
    const double margin = hi > lo ? (hi - lo) * 0.06 : 1.0;
    lo -= margin;
    hi += margin;
  }
};

// Maps data coordinates onto the plot area.
struct Axes {
  QRectF area;
  Range x, y;
  // Screen y grows downward, so y is measured up from the bottom edge.
  QPointF at(double vx, double vy) const {
    return {area.left() + (vx - x.lo) / (x.hi - x.lo) * area.width(),
            area.bottom() - (vy - y.lo) / (y.hi - y.lo) * area.height()};
  }
};

Axes axes_of(const views::ChartFrame& f, const QRectF& area) {
  Axes a{area, {}, {}};
  for (const auto& line : f.lines) {
    for (double v : line.x) a.x.take(v);
    for (double v : line.y) a.y.take(v);
  }
  for (double v : f.xticks) a.x.take(v);
  for (double v : f.yticks) a.y.take(v);
  for (const auto& m : f.marks) a.x.take(m.x), a.y.take(m.y);
  a.x.pad();
  a.y.pad();
  return a;
}

void draw_ticks(QPainter& p, const Axes& a, const views::ChartFrame& f) {
  p.setFont(chart_font(8));
  const QFontMetrics metrics(p.font());
  for (double v : f.xticks) {
    const QPointF at = a.at(v, a.y.lo);
    p.drawLine(at, at + QPointF(0, 4));
    const QString label = qt(views::tick_text(v));
    p.drawText(
        QPointF(at.x() - metrics.horizontalAdvance(label) / 2.0, at.y() + 6 + metrics.ascent()),
        label);
  }
  for (double v : f.yticks) {
    const QPointF at = a.at(a.x.lo, v);
    p.drawLine(at, at - QPointF(4, 0));
    const QString label = qt(views::tick_text(v));
    p.drawText(
        QPointF(at.x() - 7 - metrics.horizontalAdvance(label), at.y() + metrics.ascent() / 2.0 - 1),
        label);
  }
}

void draw_line(QPainter& p, const Axes& a, const views::ChartLine& line) {
  const QColor colour = colour_of(line.colour);
  p.setPen(QPen(colour, 1.6));
  QPolygonF points;
  // Stops at the shorter of the two lists, so unequal lengths never read past an end.
  for (std::size_t i = 0; i < line.x.size() && i < line.y.size(); ++i) {
    points << a.at(line.x[i], line.y[i]);
  }
  p.drawPolyline(points);
  if (!line.circles) return;
  p.setBrush(colour);
  for (const QPointF& point : points) p.drawEllipse(point, 3.5, 3.5);
  p.setBrush(Qt::NoBrush);
}

// The letter above its point, an arrow from the letter down to the point.
void draw_mark(QPainter& p, const Axes& a, const views::ChartMark& mark) {
  // Mark offsets are in points, 72 to the inch: at 96 dpi an offset of 15 becomes 20 pixels.
  const double px_per_pt = p.device()->logicalDpiY() / 72.0;
  const QPointF point = a.at(mark.x, mark.y);
  const QPointF text_at =
      point + QPointF(mark.offset_x_pt * px_per_pt, -mark.offset_y_pt * px_per_pt);
  const QColor colour = colour_of(mark.colour);
  p.setFont(chart_font(11, true));
  const QFontMetrics metrics(p.font());
  const QString text = qt(mark.text);
  const double half = metrics.horizontalAdvance(text) / 2.0;
  p.setPen(colour);
  p.drawText(QPointF(text_at.x() - half, text_at.y() - 2), text);
  // The arrow: a plain line ending in an open head at the point.
  p.setPen(QPen(Qt::black, 1.0));
  const QPointF from(text_at.x(), text_at.y());
  p.drawLine(from, point);
  // Direction of the shaft; each head stroke runs 6 pixels back from the point, turned 0.45
  // radians (about 26 degrees) to either side.
  const double angle = std::atan2(point.y() - from.y(), point.x() - from.x());
  for (double side : {-0.45, 0.45}) {
    p.drawLine(point, point - QPointF(6 * std::cos(angle + side), 6 * std::sin(angle + side)));
  }
}

void draw_legend(QPainter& p, const QRectF& area, const views::ChartFrame& f) {
  p.setFont(chart_font(9));
  const QFontMetrics metrics(p.font());
  const double row = metrics.height() + 2;
  double width = 0;
  for (const auto& line : f.lines)
    width = std::max<double>(width, metrics.horizontalAdvance(qt(line.label)));
  // Labels start 36 pixels in, so the extra 46 leaves 10 to the right of the widest; the extra 8
  // in height is 4 above and 4 below the rows.
  const QRectF box(area.left() + 8, area.top() + 8, width + 46, row * f.lines.size() + 8);
  p.setPen(QPen(QColor("#cccccc")));
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawRoundedRect(box, 3, 3);
  p.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    const auto& line = f.lines[i];
    const double y = box.top() + 4 + row * (i + 0.5);
    const QColor colour = colour_of(line.colour);
    p.setPen(QPen(colour, 1.6));
    p.drawLine(QPointF(box.left() + 6, y), QPointF(box.left() + 30, y));
    if (line.circles) {
      p.setBrush(colour);
      p.drawEllipse(QPointF(box.left() + 18, y), 3.5, 3.5);
      p.setBrush(Qt::NoBrush);
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(box.left() + 36, y + metrics.ascent() / 2.0 - 1), qt(line.label));
  }
}

}  // namespace

// Held jointly by window and callback, so the callback can still lock it and find a null `window`
// once the window is gone.
struct ChartWindow::Link {
  std::mutex mutex;
  ChartWindow* window = nullptr;
};

ChartWindow::ChartWindow(views::Figure& figure) : link_(std::make_shared<Link>()) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("网格图");
  link_->window = this;
  figure.drawn.connect([link = link_, &figure] {
    std::lock_guard lock(link->mutex);
    if (!link->window) return;
    ChartWindow* window = link->window;
    // The frame is copied on the emitting thread; the widget itself is touched only in the queued
    // call.
    QMetaObject::invokeMethod(
        window, [window, frame = figure.shown()] { window->show_frame(frame); },
        Qt::QueuedConnection);
  });
}

ChartWindow::~ChartWindow() {
  // Waits for a callback in progress to finish posting; calls still queued are dropped by Qt when
  // the object is destroyed.
  std::lock_guard lock(link_->mutex);
  link_->window = nullptr;
}

void ChartWindow::set_up_chart_font() {
  QFont::insertSubstitutions(qt(views::kChartFontFamily),
                             {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei"});
}

void ChartWindow::show_frame(const views::ChartFrame& frame) {
  frame_ = frame;
  resize(static_cast<int>(frame.width_in * kPixelsPerInch),
         static_cast<int>(frame.height_in * kPixelsPerInch));
  show();
  // show() and an unchanged size cause no repaint of a visible window, so a new frame needs this.
  update();
}

void ChartWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  const views::ChartFrame& f = frame_;
  p.setPen(Qt::black);
  p.setFont(chart_font(f.title_size));
  p.drawText(QRectF(0, 8, width(), kTop - 12), Qt::AlignCenter, qt(f.title));
  const QRectF area(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
  p.drawRect(area);
  if (f.lines.empty() && f.marks.empty()) return;
  const Axes a = axes_of(f, area);
  draw_ticks(p, a, f);
  p.save();
  // Clips the lines only; marks come after restore(), so letters near the edge may reach outside
  // the plot area.
  p.setClipRect(area);
  for (const auto& line : f.lines) draw_line(p, a, line);
  p.restore();
  for (const auto& mark : f.marks) draw_mark(p, a, mark);
  if (!f.legend.empty() && !f.lines.empty()) draw_legend(p, area, f);
}

}  // namespace gui
