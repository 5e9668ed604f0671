// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window goes on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window with the outer rectangle `frame` goes on a screen whose free area is
// `available`: where it stands when it fits, otherwise moved just enough to fit; one larger
// than the area starts at the area's top or left edge.
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

// Where a window of outer size `size` goes beside another window whose frame is `other`, on a
// screen whose free area is `available`: directly below it with the same left edge where it
// fits there, else directly above it where it fits there, else below it; in every case moved
// just enough to lie on the area (PlaceOnScreen).
QPoint PlaceBeside(const QRect& other, const QSize& size, const QRect& available);

// Where a window of `width` and of an outer height from `shortest` to `tallest` goes beside
// another window whose frame is `other` without covering any of it, on a screen whose free
// area is `available`, and where the other window stands meanwhile:
// - directly below it (the same left edge), else directly above it, as tall as it wants;
// - else below or above it, as tall as the room there allows, down to `shortest`;
// - else below it, `other` moved up just enough (never off the area) for the window to fit,
//   as tall as it wants or as the area allows;
// - else beside it on the right or on the left, where the area is wide enough;
// - else, as a last resort, at the bottom of the area over the other window (Covers).
struct BesidePlacement {
  QRect Window;         // the window's frame
  QPoint Other;         // where the other window's frame stands meanwhile
  bool Covers = false;  // the window lies over the other one
};
BesidePlacement PlaceBesideWithout(const QRect& other, int width, int tallest, int shortest,
                                   const QRect& available);
