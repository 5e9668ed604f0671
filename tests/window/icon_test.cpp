// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: the drawing made for 16 px at 16 px, the detailed drawing at every
// larger size, and no fixed sizes of its own for the window manager to take instead.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/widgets/drawing.h"
#include "window/pictures.h"

namespace {

// A drawing's own render at `size` device pixels, on transparency.
QImage Render(const char* picture, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Drawing(QString(picture)).render(&painter, QRectF(0, 0, size, size));
  return image;
}

QImage Shown(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIcon, EachSizeShowsTheDrawingMadeForIt) {
  // The two drawings differ at both ends, or the comparisons below could not tell them apart.
  ASSERT_NE(Render(Picture::IconSmall, 16), Render(Picture::Icon, 16));
  ASSERT_NE(Render(Picture::IconSmall, 128), Render(Picture::Icon, 128));

  const struct {
    int size;
    const char* drawing;
  } cases[] = {{16, Picture::IconSmall}, {24, Picture::Icon}, {32, Picture::Icon},
               {48, Picture::Icon},      {64, Picture::Icon}, {128, Picture::Icon},
               {256, Picture::Icon}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const QPixmap pixmap = Picture::ProgramIcon().pixmap(c.size);
    ASSERT_EQ(pixmap.size(), QSize(c.size, c.size));
    EXPECT_EQ(Shown(pixmap), Render(c.drawing, c.size));
    // Asked again (another window), the same picture.
    EXPECT_EQ(Shown(Picture::ProgramIcon().pixmap(c.size)), Render(c.drawing, c.size));
  }
  // On a screen of scale 2 the 16-px place has 32 device pixels: the detailed drawing.
  const QPixmap sharp = Picture::ProgramIcon().pixmap(QSize(16, 16), 2.0);
  EXPECT_EQ(Shown(sharp), Render(Picture::Icon, 32));
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(16, 16));
}

TEST(ProgramIcon, IsScalableForTheWindowManager) {
  // Without sizes of its own the X11 window gets the icon at 16, 32, 64 and 128 px.
  EXPECT_FALSE(Picture::ProgramIcon().isNull());
  EXPECT_TRUE(Picture::ProgramIcon().availableSizes().isEmpty());
  EXPECT_EQ(Picture::ProgramIcon().actualSize(QSize(48, 48)), QSize(48, 48));
  // A disabled icon is the style's greyed form of the same drawing.
  EXPECT_NE(Shown(Picture::ProgramIcon().pixmap(QSize(32, 32), QIcon::Disabled)),
            Shown(Picture::ProgramIcon().pixmap(QSize(32, 32))));
}

}  // namespace
