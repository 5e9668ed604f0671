// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture resource, drawn at any size. On Linux it is Qt SVG's renderer. The Windows build
// has no SVG renderer: there each picture was drawn at build time into PNGs, one for each
// display scale (":/assets/face.svg" as ":/assets/face.svg@1x.png", "…@1.5x.png", …), and the
// drawing paints the smallest of them that has at least the pixels the painter's device needs.

#ifdef _WIN32

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

class PngDrawing {
 public:
  explicit PngDrawing(const QString& resource);
  // The picture has PNGs.
  bool isValid() const { return !images_.empty(); }
  // The picture's own size: that of its PNG at scale 1.
  QSize defaultSize() const { return size_; }
  // Paints the picture into `bounds`, or over the painter's whole viewport.
  void render(QPainter* painter, const QRectF& bounds = QRectF());

 private:
  struct Scaled {
    double scale;
    QImage image;
  };
  std::vector<Scaled> images_;  // by scale, smallest first
  QSize size_;
};
using Drawing = PngDrawing;

#else

#include <QSvgRenderer>
using Drawing = QSvgRenderer;

#endif
