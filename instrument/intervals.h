// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts that the names of the intervals are built from, in Danish,
// each marked for Qt's translation tools like every text the pupil reads (texts/texts.h):
// a window shows a name in its language by translating each part (IntervalName with a
// translation), so that a translation can put the parts in its own order.

#include <QtGlobal>

namespace IntervalPart {

// The intervals within one pseudo-octave, m = 0 … 11.
inline constexpr const char* Within[12] = {
    QT_TRANSLATE_NOOP("Text", "prim"),         QT_TRANSLATE_NOOP("Text", "lille sekund"),
    QT_TRANSLATE_NOOP("Text", "stor sekund"),  QT_TRANSLATE_NOOP("Text", "lille terts"),
    QT_TRANSLATE_NOOP("Text", "stor terts"),   QT_TRANSLATE_NOOP("Text", "kvart"),
    QT_TRANSLATE_NOOP("Text", "tritonus"),     QT_TRANSLATE_NOOP("Text", "kvint"),
    QT_TRANSLATE_NOOP("Text", "lille sekst"),  QT_TRANSLATE_NOOP("Text", "stor sekst"),
    QT_TRANSLATE_NOOP("Text", "lille septim"), QT_TRANSLATE_NOOP("Text", "stor septim"),
};

// One pseudo-octave, and several: %1 is how many, in words from two to five
// (SeveralInWords), in digits beyond.
inline constexpr const char* One = QT_TRANSLATE_NOOP("Text", "pseudo-oktav");
inline constexpr const char* Several = QT_TRANSLATE_NOOP("Text", "%1 pseudo-oktaver");
inline constexpr const char* SeveralInWords[4] = {
    QT_TRANSLATE_NOOP("Text", "to"),
    QT_TRANSLATE_NOOP("Text", "tre"),
    QT_TRANSLATE_NOOP("Text", "fire"),
    QT_TRANSLATE_NOOP("Text", "fem"),
};

// Pseudo-octaves (%1) and an interval within one (%2) together.
inline constexpr const char* Sum = QT_TRANSLATE_NOOP("Text", "%1 + %2");

// The same on an ordinary string, whose octave is 2:1.
inline constexpr const char* OrdinaryOne = QT_TRANSLATE_NOOP("Text", "oktav");
inline constexpr const char* OrdinarySeveral = QT_TRANSLATE_NOOP("Text", "%1 oktaver");

// The two partials that meet at a dip: string 2's partial %1 on string 1's partial %2, the
// first folded back by the tone's sample rate in the second form.
inline constexpr const char* Meeting = QT_TRANSLATE_NOOP("Text", "streng 2's %1. = streng 1's %2.");
inline constexpr const char* MeetingFolded =
    QT_TRANSLATE_NOOP("Text", "streng 2's %1. foldet = streng 1's %2.");

}  // namespace IntervalPart
