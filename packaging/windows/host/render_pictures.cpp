// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws an SVG picture into PNGs, one for each display scale, for the Windows build (which
// has no SVG renderer of its own):
//   render_pictures DRAWING.svg FOLDER SCALE...
// writes FOLDER/<name of the drawing>@<scale>x.png, each the picture's own size times the
// scale, rounded up. Run on the offscreen platform; needs no display.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 4) {
    std::fputs("usage: render_pictures DRAWING.svg FOLDER SCALE...\n", stderr);
    return 2;
  }
  QSvgRenderer drawing(arguments[1]);
  if (!drawing.isValid()) {
    std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(arguments[1]));
    return 1;
  }
  const QString name = QFileInfo(arguments[1]).fileName();
  for (qsizetype i = 3; i < arguments.size(); ++i) {
    bool ok = false;
    const double scale = arguments[i].toDouble(&ok);
    if (!ok || !(scale > 0) || scale > 8) {
      std::fprintf(stderr, "render_pictures: %s is not a scale\n", qPrintable(arguments[i]));
      return 2;
    }
    const QSize size(int(std::ceil(drawing.defaultSize().width() * scale - 1e-9)),
                     int(std::ceil(drawing.defaultSize().height() * scale - 1e-9)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      // Drawn as the Linux window draws it: a painter with no hints of its own.
      QPainter painter(&image);
      drawing.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    const QString file = QDir(arguments[2]).filePath(name + "@" + arguments[i] + "x.png");
    if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
      std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
