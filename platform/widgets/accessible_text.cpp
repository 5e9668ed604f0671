// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace {

bool IsLineBreak(QChar c) {
  return c == QChar::LineFeed || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

TextPiece Between(const QString& text, int start, int end) {
  return {text.mid(start, end - start), start, end};
}

// The index in places of the piece that holds the offset: the last place at or before it.
// At the end of the text that is the end itself, where an empty piece stands, but a line
// without a break at its end goes on to the end: the caret there is on the last line.
std::size_t PieceHolding(const QString& text, const std::vector<int>& places, int offset,
                         QAccessible::TextBoundaryType boundary) {
  std::size_t i =
      std::size_t(std::upper_bound(places.begin(), places.end(), offset) - places.begin()) - 1;
  const bool lines =
      boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
  if (lines && i > 0 && places[i] == int(text.size()) && !IsLineBreak(text.back())) --i;
  return i;
}

// Offset -1 is the end; nothing is read of an empty text nor at an offset outside it.
bool Inside(const QString& text, int& offset) {
  if (offset == -1) offset = int(text.size());
  return !text.isEmpty() && offset >= 0 && offset <= int(text.size());
}

// The places to answer from: those given, if they fit the text (from 0, rising, to its end).
std::vector<int> PlacesFor(const QString& text, QAccessible::TextBoundaryType boundary,
                           const std::vector<int>* given) {
  if (given != nullptr && !given->empty() && given->front() == 0 &&
      given->back() == int(text.size()) && std::is_sorted(given->begin(), given->end()) &&
      std::adjacent_find(given->begin(), given->end()) == given->end())
    return *given;
  return PiecePlaces(text, boundary);
}

}  // namespace

std::vector<int> PiecePlaces(const QString& text, QAccessible::TextBoundaryType boundary) {
  const int length = int(text.size());
  std::vector<int> places{0};
  const auto add = [&](int place) {
    if (place > places.back() && place <= length) places.push_back(place);
  };
  switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
      const QTextBoundaryFinder::BoundaryType type =
          boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                  : QTextBoundaryFinder::Sentence;
      QTextBoundaryFinder finder(type, text);
      // Each step goes forward or ends (-1); the pass ends at the text's end at the latest.
      for (int place = finder.toNextBoundary(); place > places.back() && place < length;
           place = finder.toNextBoundary()) {
        if (type == QTextBoundaryFinder::Grapheme ||
            (finder.boundaryReasons() &
             (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
          add(place);
      }
      break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
      for (int i = 0; i < length; ++i)
        if (IsLineBreak(text[i])) add(i + 1);
      break;
    case QAccessible::NoBoundary:
      break;
  }
  add(length);
  return places;
}

TextPiece TextPieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      const std::vector<int>* given) {
  if (!Inside(text, offset)) return {};
  if (boundary == QAccessible::NoBoundary) return Between(text, 0, int(text.size()));
  const std::vector<int> places = PlacesFor(text, boundary, given);
  const std::size_t i = PieceHolding(text, places, offset, boundary);
  return Between(text, places[i], i + 1 < places.size() ? places[i + 1] : places[i]);
}

TextPiece TextPieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          const std::vector<int>* given) {
  if (!Inside(text, offset) || boundary == QAccessible::NoBoundary) return {};
  const std::vector<int> places = PlacesFor(text, boundary, given);
  const std::size_t i = PieceHolding(text, places, offset, boundary);
  if (i == 0) return {};  // the first piece holds the offset: nothing lies before it
  return Between(text, places[i - 1], places[i]);
}

TextPiece TextPieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                         const std::vector<int>* given) {
  if (!Inside(text, offset) || boundary == QAccessible::NoBoundary) return {};
  const std::vector<int> places = PlacesFor(text, boundary, given);
  const std::size_t i = PieceHolding(text, places, offset, boundary);
  if (i + 2 >= places.size()) return {};  // the last piece holds the offset
  return Between(text, places[i + 1], places[i + 2]);
}
