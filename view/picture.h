// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture of part of a window as the pupil sees it, with lines of text under it (the
// setting it shows): as PNG at the screen's scale or twice it, for print, or as SVG, a vector
// drawing for a worksheet. The widgets draw themselves into it as they draw on the screen.

#include <QByteArray>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QWidget>

enum class PictureFormat { Png, Png2x, Svg };
// Whether this build writes SVG drawings (without Qt SVG, Svg gives a PNG).
#ifdef STRIMBEL_SVG_DRAWINGS
inline constexpr bool SvgDrawings = true;
#else
inline constexpr bool SvgDrawings = false;
#endif

// The picture of `area` (in the widget's own pixels) of `widget` and its children, the lines
// under it.
QByteArray WindowPicture(QWidget& widget, const QRect& area, const QStringList& lines,
                         PictureFormat format);
// The same drawn with a painter, from its origin, `area.width()` wide: the height it took.
int DrawWindowPicture(QPainter& painter, QWidget& widget, const QRect& area,
                      const QStringList& lines);
// The height of the lines under a picture `width` wide.
int CaptionHeight(const QStringList& lines, int width);
