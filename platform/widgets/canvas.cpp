// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas: its display list, the erasing of a rectangle, and the layer that paints it.

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/widgets/canvas.h"
#include "platform/widgets/form_parts.h"

namespace {

// The part of the segment from a to b (as fractions 0..1 of its length) inside the rectangle,
// by Liang–Barsky clipping; empty when the segment misses it.
std::pair<double, double> InsideFraction(QPointF a, QPointF b, const QRectF& r) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return {1.0, 0.0};
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0.0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
  }
  return {t0, t1};
}

// The point at fraction t of the segment from a to b, rounded away from the erased area:
// towards a (`keep`) for the piece before it, towards b for the piece after it.
QPoint At(QPoint a, QPoint b, double t, QPoint keep) {
  const auto outward = [](double v, int side) {
    return int(side < v ? std::floor(v) : side > v ? std::ceil(v) : v);
  };
  return QPoint(outward(a.x() + (b.x() - a.x()) * t, keep.x()),
                outward(a.y() + (b.y() - a.y()) * t, keep.y()));
}

QRect Bounds(const CanvasLine& line) {
  const int pad = line.Width / 2 + 1;
  return QRect(line.From, line.To).normalized().adjusted(-pad, -pad, pad, pad);
}

}  // namespace

void TForm::CanvasLayer::paintEvent(QPaintEvent* event) {
  form_.Canvas().Painted(event->region());
  QPainter painter(this);
  painter.setClipRegion(event->region());
  const QRect area = event->rect();
  for (const CanvasLine& line : form_.Canvas().Lines()) {
    if (!Bounds(line).intersects(area)) continue;
    painter.setPen(QPen(line.Color, line.Width, Qt::SolidLine,
                        line.Width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
    painter.drawLine(line.From, line.To);
  }
}

namespace {
std::vector<TCanvas*>& AllCanvases() {
  static std::vector<TCanvas*> canvases;
  return canvases;
}
}  // namespace

TCanvas::TCanvas(QWidget& layer) : layer_(layer) {
  AllCanvases().push_back(this);
}

TCanvas::~TCanvas() {
  std::erase(AllCanvases(), this);
}

void TCanvas::Invalidate(const QRect& area) {
  pending_ += area;
  layer_.update(area);
}

void TCanvas::PaintNow() {
  if (pending_.isEmpty()) return;
  layer_.repaint(pending_);
  pending_ = QRegion();
}

void ShowPendingPaints() {
  for (TCanvas* canvas : AllCanvases()) canvas->PaintNow();
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  // And what a window with a paint interval has put off (TForm::SetPaintInterval).
  TForm::PaintPostponed();
}

void TCanvas::LineTo(int x, int y) {
  const CanvasLine line{position_, QPoint(x, y), Pen.Width, Pen.Color, Pen.Group};
  // The same line drawn again only comes to the top: the list stays as long as the picture.
  const auto again = std::find(lines_.begin(), lines_.end(), line);
  if (again != lines_.end()) lines_.erase(again);
  lines_.push_back(line);
  position_ = line.To;
  Invalidate(Bounds(line));
}

void TCanvas::Erase(const QRect& area) {
  // The area's pixels reach half a pixel beyond their centres.
  const QRectF box(area.left() - 0.5, area.top() - 0.5, area.width(), area.height());
  std::vector<CanvasLine> kept;
  for (const CanvasLine& line : lines_) {
    const auto [t0, t1] = InsideFraction(line.From, line.To, box);
    if (t0 > t1) {
      kept.push_back(line);
      continue;
    }
    if (t0 > 0.0)
      kept.push_back(
          {line.From, At(line.From, line.To, t0, line.From), line.Width, line.Color, line.Group});
    if (t1 < 1.0)
      kept.push_back(
          {At(line.From, line.To, t1, line.To), line.To, line.Width, line.Color, line.Group});
  }
  lines_ = std::move(kept);
  Invalidate(area);
}

void TCanvas::Remove(int group) {
  for (const CanvasLine& line : lines_)
    if (line.Group == group) Invalidate(Bounds(line));
  std::erase_if(lines_, [group](const CanvasLine& line) { return line.Group == group; });
}
