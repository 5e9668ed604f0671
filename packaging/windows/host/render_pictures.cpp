// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws an SVG picture into PNGs, one for each display scale, for the Windows build (which
// has no SVG renderer of its own):
//   render_pictures DRAWING.svg FOLDER SCALE...
// writes FOLDER/<name of the drawing>@<scale>x.png, each the picture's own size times the
// scale, rounded up. And the program's icon for Windows:
//   render_pictures --icon DRAWING.svg SMALL.svg OUT.ico
// writes an icon file with the drawing at 24 to 256 pixels and SMALL at 16, each entry a PNG
// (as Windows reads them since Vista). Run on the offscreen platform; needs no display.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QByteArray Png(const QString& drawing, int size) {
  QSvgRenderer renderer(drawing);
  if (!renderer.isValid()) return {};
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return png;
}

void Put16(QByteArray& out, unsigned value) {
  out.append(char(value & 0xFF)).append(char(value >> 8 & 0xFF));
}
void Put32(QByteArray& out, unsigned value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// ICONDIR, an ICONDIRENTRY per size, then the PNGs.
int WriteIcon(const QString& drawing, const QString& small, const QString& file) {
  const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
  std::vector<QByteArray> pngs;
  for (int size : sizes) {
    pngs.push_back(Png(size == 16 ? small : drawing, size));
    if (pngs.back().isEmpty()) {
      std::fprintf(stderr, "render_pictures: cannot draw the icon at %d px\n", size);
      return 1;
    }
  }
  QByteArray icon;
  Put16(icon, 0);
  Put16(icon, 1);  // an icon, not a cursor
  Put16(icon, unsigned(pngs.size()));
  unsigned offset = 6 + 16 * unsigned(pngs.size());
  for (std::size_t i = 0; i < pngs.size(); ++i) {
    const unsigned size = unsigned(sizes[i]);
    icon.append(char(size == 256 ? 0 : size)).append(char(size == 256 ? 0 : size));
    icon.append(char(0)).append(char(0));  // no palette
    Put16(icon, 1);                        // planes
    Put16(icon, 32);                       // bits per pixel
    Put32(icon, unsigned(pngs[i].size()));
    Put32(icon, offset);
    offset += unsigned(pngs[i].size());
  }
  for (const QByteArray& png : pngs) icon.append(png);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(icon) != icon.size()) {
    std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() == 5 && arguments[1] == "--icon")
    return WriteIcon(arguments[2], arguments[3], arguments[4]);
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
