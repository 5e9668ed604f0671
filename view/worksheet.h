// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A one-page A4 worksheet as PDF: a heading with lines for the pupil's name, the board as the
// window shows it with the setting under it, the consonance curve with its named dips, and
// questions with empty lines for the answers. Drawn as vectors (Qt's PDF writer), so that it
// prints sharp.

#include <QByteArray>
#include <QRect>
#include <QStringList>
#include <QWidget>

struct Worksheet {
  QString Title;
  QString NameLine;  // "Navn: … Klasse: … Dato: …"
  QWidget* Board = nullptr;
  QRect BoardArea;
  QStringList Setting;  // under the board
  QWidget* Curve = nullptr;
  QString DipsHeading;
  QStringList Dips;  // a line each
  QStringList Questions;
};

inline constexpr int WorksheetAnswerLines = 3;  // under each question

QByteArray WorksheetPdf(const Worksheet& sheet);
