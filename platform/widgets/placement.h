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
