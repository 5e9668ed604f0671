// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#ifdef STRIMBEL_SVG_DRAWINGS
#include <QSvgGenerator>
#endif

namespace {

// The lines under the picture: the window's sans serif at 12 pixels, with a margin of 6.
constexpr int Margin = 6;

QFont CaptionFont() {
  // The size is set in pixels, not points, so the height measured for the lines doesn't depend on
  // the resolution of the device they are later drawn on.
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  return font;
}

// Wraps with the same font, width and flag as the drawing; if one of them differed, the lines
// could need more height than was reserved. The 10000 is only room to wrap in.
QRect LinesRect(const QStringList& lines, int width) {
  return QFontMetrics(CaptionFont())
      .boundingRect(QRect(Margin, 0, width - 2 * Margin, 10000), Qt::TextWordWrap,
                    lines.join('\n'));
}

}  // namespace

// No lines take no height, not even the margins; lines measuring 30 pixels take 42.
int CaptionHeight(const QStringList& lines, int width) {
  return lines.isEmpty() ? 0 : LinesRect(lines, width).height() + 2 * Margin;
}

int DrawWindowPicture(QPainter& painter, QWidget& widget, const QRect& area,
                      const QStringList& lines) {
  const int height = area.height() + CaptionHeight(lines, area.width());
  painter.fillRect(QRect(0, 0, area.width(), height), widget.palette().window());
  widget.render(&painter, QPoint(0, 0), QRegion(area),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // The caller gets its painter back with its own font and pen.
  if (!lines.isEmpty()) {
    painter.save();
    painter.setFont(CaptionFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(Margin, area.height() + Margin, area.width() - 2 * Margin,
                           height - area.height() - 2 * Margin),
                     Qt::TextWordWrap, lines.join('\n'));
    painter.restore();
  }
  return height;
}

QByteArray WindowPicture(QWidget& widget, const QRect& area, const QStringList& lines,
                         PictureFormat format) {
  const QSize size(area.width(), area.height() + CaptionHeight(lines, area.width()));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
#ifdef STRIMBEL_SVG_DRAWINGS
  if (format == PictureFormat::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setResolution(96);  // its pixels are the window's, 96 to the inch
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle("Strimbel");
    svg.setDescription(lines.join('\n'));
    QPainter painter(&svg);
    DrawWindowPicture(painter, widget, area, lines);
    // The drawing has to be finished before `bytes` is returned: the painter's own destructor
    // would run only after the return value is made.
    painter.end();
    return bytes;
  }
#endif
  const int scale = format == PictureFormat::Png2x ? 2 : 1;
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  // The drawing keeps to the widget's pixels at either scale: for Png2x a 300 by 200 picture fills
  // an image of 600 by 400.
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is changed and saved.
    QPainter painter(&image);
    DrawWindowPicture(painter, widget, area, lines);
  }
  image.setDevicePixelRatio(1);  // the file's pixels are its size
  image.save(&buffer, "PNG");
  return bytes;
}
