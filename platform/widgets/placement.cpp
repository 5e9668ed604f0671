// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the form goes on the screen, and the client area fitted to the components.

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "platform/widgets/form.h"
#include "platform/widgets/form_parts.h"
#include "platform/widgets/placement.h"

QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
  };
  return QPoint(fit(frame.left(), frame.width(), available.left(), available.width()),
                fit(frame.top(), frame.height(), available.top(), available.height()));
}

QPoint PlaceBeside(const QRect& other, const QSize& size, const QRect& available) {
  const QPoint below(other.left(), other.bottom() + 1);
  const QPoint above(other.left(), other.top() - size.height());
  const auto fits = [&](QPoint at) {
    return at.y() >= available.top() && at.y() + size.height() <= available.bottom() + 1;
  };
  const QPoint at = fits(below) || !fits(above) ? below : above;
  return PlaceOnScreen(QRect(at, size), available);
}

namespace {

// One shape's place beside `other` without covering it, if it has one.
std::optional<BesidePlacement> PlaceShape(const QRect& other, const WindowShape& shape,
                                          std::size_t index, const QRect& available) {
  if (shape.Width > available.width()) return std::nullopt;
  const int areaBottom = available.bottom() + 1;  // one past the last row
  const int x = PlaceOnScreen(QRect(other.left(), 0, shape.Width, 1), available).x();
  const int roomBelow = areaBottom - (other.bottom() + 1);
  const int roomAbove = other.top() - available.top();
  const auto below = [&](int height) {
    return BesidePlacement{QRect(x, other.bottom() + 1, shape.Width, height), other.topLeft(),
                           index};
  };
  const auto above = [&](int height) {
    return BesidePlacement{QRect(x, other.top() - height, shape.Width, height), other.topLeft(),
                           index};
  };
  if (roomBelow >= shape.Tallest) return below(shape.Tallest);
  if (roomAbove >= shape.Tallest) return above(shape.Tallest);
  if (roomBelow >= shape.Shortest && roomBelow >= roomAbove) return below(roomBelow);
  if (roomAbove >= shape.Shortest) return above(roomAbove);
  if (roomBelow >= shape.Shortest) return below(roomBelow);
  // The other window moved up: the room below it grows by as much as it moves.
  const int height = std::min(shape.Tallest, available.height() - other.height());
  if (height < shape.Shortest) return std::nullopt;
  const int top = areaBottom - height - other.height();
  return BesidePlacement{QRect(x, top + other.height(), shape.Width, height),
                         QPoint(other.left(), top), index};
}

}  // namespace

BesidePlacement PlaceBesideWithout(const QRect& other, std::span<const WindowShape> shapes,
                                   const QRect& available) {
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (const std::optional<BesidePlacement> place = PlaceShape(other, shapes[i], i, available))
      return *place;
  const int areaBottom = available.bottom() + 1;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const WindowShape& shape = shapes[i];
    const int y = std::clamp(other.top(), available.top(), areaBottom - shape.Tallest);
    if (other.right() + shape.Width <= available.right())
      return {QRect(other.right() + 1, y, shape.Width, shape.Tallest), other.topLeft(), i};
    if (other.left() - shape.Width >= available.left())
      return {QRect(other.left() - shape.Width, y, shape.Width, shape.Tallest), other.topLeft(), i};
  }
  std::size_t fits = 0;
  while (fits + 1 < shapes.size() && shapes[fits].Width > available.width()) ++fits;
  const WindowShape& first = shapes[fits];
  const int x = PlaceOnScreen(QRect(other.left(), 0, first.Width, 1), available).x();
  return {QRect(x, areaBottom - first.Tallest, first.Width, first.Tallest), other.topLeft(), fits,
          true};
}

void TForm::SetSecondaryOf(TForm& main) {
  setParent(&main, Qt::Window);
  setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm::Show() {
  const QScreen* screen = QGuiApplication::screenAt(pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr)
    move(PlaceOnScreen(QRect(Left(), Top(), Width(), Height()), screen->availableGeometry()));
  show();
}

void TForm::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitClientArea();
}

void TForm::FitClientArea() {
  fitPending_ = false;
  // The client area is at least the window's inside and reaches the farthest visible
  // component; the window scrolls where it is smaller than that. The frame allowance is fixed
  // while real frames differ, so a component sized flush with the window's outer size may
  // reach a pixel beyond the inside: that pixel is clipped rather than scrolled to.
  constexpr int Clipped = 1;
  QRect extent(0, 0, 0, 0);
  for (TControl* control : Controls())
    if (control->Visible()) extent |= control->Widget().geometry();
  const QSize inside = size();
  int w = std::max(extent.right() + 1, 0), h = std::max(extent.bottom() + 1, 0);
  if (w <= inside.width() + Clipped) w = std::min(w, inside.width());
  if (h <= inside.height() + Clipped) h = std::min(h, inside.height());
  const bool horizontal = w > inside.width();
  const bool vertical = h > inside.height();
  const int barW = vertical ? verticalScrollBar()->sizeHint().width() : 0;
  const int barH = horizontal ? horizontalScrollBar()->sizeHint().height() : 0;
  client_->resize(std::max(w, inside.width() - barW), std::max(h, inside.height() - barH));
}
