// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pieces of a text a screen reader reads by as the caret moves: the character, word,
// sentence, line or paragraph at an offset, the one before it and the one after it. Qt's own
// answer (QAccessibleTextInterface's) searches for the next boundary until it passes the end
// of the text, and a boundary search that has reached the end never does: asked for the word
// at the end of a field, it loops for good and the window never answers again. These find
// every boundary of the text once, in one pass that ends with the text, and answer from them.

#include <QAccessible>
#include <QString>
#include <vector>

struct TextPiece {
  QString Text;
  int Start = -1, End = -1;  // both -1: there is no such piece (an empty text, an offset past it)
};

// The places where the text's pieces start, in order from 0, and its length. Between two
// words lies a piece too (a blank, a comma), as in Qt's own answers. Lines and paragraphs end
// after a line break ('\n' or a paragraph separator); a text laid out in wrapped lines (a
// memo) has its own line starts instead.
std::vector<int> PiecePlaces(const QString& text, QAccessible::TextBoundaryType boundary);

// Offset -1 stands for the end of the text, as in Qt's own answers; the whole text is one
// piece for QAccessible::NoBoundary. The places are PiecePlaces' unless given.
TextPiece TextPieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      const std::vector<int>* places = nullptr);
TextPiece TextPieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          const std::vector<int>* places = nullptr);
TextPiece TextPieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                         const std::vector<int>* places = nullptr);
