// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader asks as the pupil moves the caret: the character, word or line at an
// offset, of the length field and of the longest memo (the second exercise), through the
// window's own accessible interfaces as the AT-SPI bridge asks them. Each answer finds the
// text's pieces anew, in one pass over the text.

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleTextInterface>

#include "bench/fixture.h"

namespace {

void BM_TextAtOffset(benchmark::State& state) {
  TForm1& form = bench::PupilsWindow();
  const bool field = state.range(0) == 0;
  if (field && !form.NyStrengFelt->Visible()) form.streng2->Click();  // the field shows 1000
  QWidget& widget = field ? form.NyStrengFelt->Widget() : form.MemoOpg2->Widget();
  QAccessibleTextInterface& text = *QAccessible::queryAccessibleInterface(&widget)->textInterface();
  const auto boundary = QAccessible::TextBoundaryType(state.range(1));
  const int count = text.characterCount();
  int offset = 0, start = 0, end = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.textAtOffset(offset, boundary, &start, &end));
    offset = (offset + 7) % (count + 1);  // every offset in turn, the end included
  }
  const char* const kinds[] = {"character", "word", "sentence", "paragraph", "line"};
  state.SetLabel(std::string(kinds[state.range(1)]) + (field ? " of the field, " : " of a memo, ") +
                 std::to_string(count) + " characters");
}
BENCHMARK(BM_TextAtOffset)
    ->Args({0, QAccessible::WordBoundary})
    ->Args({0, QAccessible::CharBoundary})
    ->Args({1, QAccessible::WordBoundary})
    ->Args({1, QAccessible::SentenceBoundary})
    ->Args({1, QAccessible::LineBoundary})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
