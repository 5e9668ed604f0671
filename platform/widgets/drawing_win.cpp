// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/drawing.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "picture_scales.h"  // made by cmake/Windows.cmake

// Loads whichever PNGs of a picture exist among the listed scales, then picks one at each paint.
// Painting relies on the ascending sort made here and on the size taken from the scale 1 image.
PngDrawing::PngDrawing(const QString& resource) {
  for (const char* scale : PictureScales) {
    QImage image(resource + "@" + scale + "x.png");
    if (image.isNull()) continue;
    images_.push_back({QString(scale).toDouble(), std::move(image)});
  }
  std::sort(images_.begin(), images_.end(),
            [](const Scaled& a, const Scaled& b) { return a.scale < b.scale; });
  // Without a PNG at scale 1 the size stays invalid, -1 by -1, which render() clamps to 1 before
  // dividing.
  if (!images_.empty() && images_.front().scale == 1) size_ = images_.front().image.size();
}

void PngDrawing::render(QPainter* painter, const QRectF& bounds) {
  if (images_.empty()) return;
  const QRectF target = bounds.isEmpty() ? QRectF(painter->viewport()) : bounds;
  // The device pixels the picture covers: its place, through the painter's transform, at the
  // device's own pixel ratio.
  const QRectF mapped = painter->transform().mapRect(target);
  const double ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
  // The more demanding direction decides: a 24 × 24 picture drawn at 30 × 24 with ratio 1.5 wants
  // max(45/24, 36/24) = 1.875.
  const double wanted = std::max(mapped.width() * ratio / std::max(1, size_.width()),
                                 mapped.height() * ratio / std::max(1, size_.height()));
  // Stays chosen, and is enlarged, when no scale reaches the wanted one.
  const Scaled* chosen = &images_.back();
  for (const Scaled& scaled : images_)
    if (scaled.scale + 1e-6 >= wanted) {
      chosen = &scaled;
      break;
    }
  const bool exact = std::abs(chosen->scale - wanted) < 1e-6;
  // Keeps the smoothing hint from leaking into the caller's later drawing.
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform, !exact);
  painter->drawImage(target, chosen->image);
  painter->restore();
}
