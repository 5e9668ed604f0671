// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window goes on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <span>

// Where a window with the outer rectangle `frame` goes on a screen whose free area is
// `available`: where it stands when it fits, otherwise moved just enough to fit; one larger
// than the area starts at the area's top or left edge.
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

// Where a window of outer size `size` goes beside another window whose frame is `other`, on a
// screen whose free area is `available`: directly below it with the same left edge where it
// fits there, else directly above it where it fits there, else below it; in every case moved
// just enough to lie on the area (PlaceOnScreen).
QPoint PlaceBeside(const QRect& other, const QSize& size, const QRect& available);

// One shape a window can take beside another: its outer width, and its outer height from as
// tall as it wants down to the least at which it still serves.
struct WindowShape {
  int Width;
  int Tallest;
  int Shortest;
};

// Where a window that can take any of `shapes` (the preferred first) goes beside another window
// whose frame is `other` without covering any of it, on a screen whose free area is
// `available`, and where the other window stands meanwhile. Shape by shape, leaving out those
// wider than the area:
// - directly below it (the same left edge, moved left just enough to lie on the area), else
//   directly above it, as tall as the shape wants;
// - else below or above it (the larger room first), as tall as the room allows, down to the
//   shape's shortest;
// - else below it, `other` moved up just enough (never off the area) for the window to fit,
//   as tall as it wants or as the area allows;
// then, with no shape that fits so, beside it on the right or on the left where the area is
// wide enough; and as the very last resort at the bottom of the area over the other window
// (Covers), in the first shape no wider than the area, as tall as it wants.
struct BesidePlacement {
  QRect Window;           // the window's frame
  QPoint Other;           // where the other window's frame stands meanwhile
  std::size_t Shape = 0;  // which of the shapes
  bool Covers = false;    // the window lies over the other one
};
BesidePlacement PlaceBesideWithout(const QRect& other, std::span<const WindowShape> shapes,
                                   const QRect& available);
