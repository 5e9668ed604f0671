// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders an SVG drawing into a square PNG of the given size, for the icon theme:
//   render_icon DRAWING.svg SIZE OUT.png
// Run at build time on the offscreen platform; needs no display.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  bool size_ok = false;
  const int size = arguments.size() == 4 ? arguments[2].toInt(&size_ok) : 0;
  if (!size_ok || size <= 0) {
    std::fputs("usage: render_icon DRAWING.svg SIZE OUT.png\n", stderr);
    return 2;
  }

  QSvgRenderer drawing(arguments[1]);
  if (!drawing.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(arguments[1]));
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawing.render(&painter, QRectF(0, 0, size, size));
  }
  if (!image.convertToFormat(QImage::Format_ARGB32).save(arguments[3], "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(arguments[3]));
    return 1;
  }
  return 0;
}
