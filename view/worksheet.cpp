// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/worksheet.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "view/picture.h"

namespace {

// The page in the window's pixels, 96 to the inch: A4 is 794 × 1123, inside margins of 15 mm.
constexpr int Resolution = 96;
constexpr int Margin = 57;
constexpr int LineGap = 26;  // between two answer lines

QFont Font(int pixels, bool bold = false) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Text from the top `y`, wrapped to the width: the y below it.
int Write(QPainter& painter, int y, int width, const QString& text, const QFont& font) {
  painter.setFont(font);
  const QRect box = painter.boundingRect(QRect(Margin, y, width, 2000), Qt::TextWordWrap, text);
  painter.drawText(box, Qt::TextWordWrap, text);
  return box.bottom() + 1;
}

// A widget's picture, at most `width` wide, from the top `y`: the y below it.
int Picture(QPainter& painter, int y, int width, QWidget& widget, const QRect& area,
            const QStringList& lines) {
  const double scale = std::min(1.0, double(width) / area.width());
  painter.save();
  painter.translate(Margin, y);
  painter.scale(scale, scale);
  const int height = DrawWindowPicture(painter, widget, area, lines);
  painter.restore();
  return y + int(std::ceil(height * scale));
}

}  // namespace

QByteArray WorksheetPdf(const Worksheet& sheet) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(Resolution);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  pdf.setTitle(sheet.Title);
  pdf.setCreator("Strimbel");
  QPainter painter(&pdf);
  const int width = pdf.width() - 2 * Margin;

  int y = Margin;
  y = Write(painter, y, width, sheet.Title, Font(22, true)) + 8;
  y = Write(painter, y, width, sheet.NameLine, Font(12)) + 14;
  if (sheet.Board != nullptr)
    y = Picture(painter, y, width, *sheet.Board, sheet.BoardArea, sheet.Setting) + 12;
  if (sheet.Curve != nullptr)
    y = Picture(painter, y, width, *sheet.Curve, sheet.Curve->rect(), {}) + 10;
  if (!sheet.Dips.isEmpty()) {
    y = Write(painter, y, width, sheet.DipsHeading, Font(13, true)) + 4;
    for (const QString& dip : sheet.Dips) y = Write(painter, y, width, dip, Font(12)) + 2;
    y += 12;
  }
  painter.setPen(QPen(Qt::black, 1));
  for (int question = 0; question < sheet.Questions.size(); ++question) {
    y = Write(painter, y, width, QString("%1. %2").arg(question + 1).arg(sheet.Questions[question]),
              Font(13)) +
        4;
    for (int line = 0; line < WorksheetAnswerLines; ++line) {
      y += LineGap;
      painter.setPen(QPen(QColor(128, 128, 128), 1));
      painter.drawLine(Margin, y, Margin + width, y);
      painter.setPen(Qt::black);
    }
    y += 14;
  }
  painter.end();
  return bytes;
}
