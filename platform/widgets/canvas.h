// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The canvas a form draws lines on.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/widgets/look.h"

// A line drawn on the canvas, in client coordinates.
struct CanvasLine {
  QPoint From;
  QPoint To;
  int Width;
  TColor Color;
  // The drawing it belongs to: 0 for the picture, another number for a drawing that is taken
  // away as a whole (Remove), such as marks laid over the picture for a while.
  int Group = 0;
  bool operator==(const CanvasLine&) const = default;
};

struct TPen {
  int Width = 1;
  TColor Color = clBlack;
  int Group = 0;  // the group the lines drawn with it belong to (CanvasLine::Group)
};

// The form's canvas. What is drawn is kept (a display list) and painted by a transparent
// layer that lies above the form's non-windowed components and below its windowed ones, and
// lets clicks through. Where a windowed component of the form disappears, the form repaints
// and the drawing under it is gone.
//
// Drawing is painted with the next repaint of the window, and at the latest before the thread
// is held (ShowPendingPaints): a picture drawn before a tone is on screen while it sounds.
class TCanvas {
 public:
  explicit TCanvas(QWidget& layer);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  void MoveTo(int x, int y) { position_ = QPoint(x, y); }
  void LineTo(int x, int y);

  // Forgets what lies inside the rectangle: segments are cut at its edges.
  void Erase(const QRect& area);
  // Forgets every line of a group, and only those.
  void Remove(int group);
  const std::vector<CanvasLine>& Lines() const { return lines_; }

  // Paints what was drawn or erased since the last paint, now.
  void PaintNow();
  // Told by the layer what it has painted.
  void Painted(const QRegion& region) { pending_ -= region; }

 private:
  void Invalidate(const QRect& area);

  QWidget& layer_;
  QPoint position_;
  std::vector<CanvasLine> lines_;
  QRegion pending_;
};

// Brings every window on screen up to date at once: called before the thread is held.
void ShowPendingPaints();
