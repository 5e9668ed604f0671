// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window for the keyboard and for screen readers: the names a screen reader says, the
// values the sliders show, the value boxes that keys open, and the shortcuts of the
// instrument screen.

#include "instrument/numbers.h"
#include "platform/core/regional.h"
#include "texts/translate.h"
#include "window/form1.h"

namespace {

std::string Numbered(const std::string& stem, int number) {
  return Tr(stem) + " " + std::to_string(number);
}

}  // namespace

void TForm1::DescribeForKeysAndScreenReaders() {
  // The arrows say what their hints say.
  for (TBitBtn* arrow : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
    arrow->SetAccessibleName(arrow->Hint());

  const auto hertz = [](double value) { return GeneralFormat(value, DecimalSeparator()) + "Hz"; };
  const auto plain = [](double value) { return GeneralFormat(value, DecimalSeparator()); };
  ScrollBar1->SetAccessibleName(Tr(Text::NameBaseFrequency));
  ScrollBar1->SetShown({0, 1, 10, hertz});
  ScBredde->SetAccessibleName(Tr(Text::Zoom));
  ScBredde->SetShown({0, 1, 1, hertz});
  Edit1->SetAccessibleName(Tr(Text::NameBaseFrequency));
  const std::array<TScrollBar*, PartialCount> sliders = PartialSliders();
  const std::array<TPanel*, PartialCount> values = PartialValueLabels();
  const std::array<TPanel*, ColumnCount> columns = ColumnLabels();
  for (int k = 1; k <= PartialCount; ++k) {
    const std::size_t i = std::size_t(k - 1);
    sliders[i]->SetAccessibleName(Numbered(Text::NamePartial, k));
    sliders[i]->SetShown({100, -1, 1, plain});  // position 0 at the top is 100 %
    values[i]->SetAccessibleName(Numbered(Text::NamePartial, k) + ", " +
                                 Tr(Text::NamePartialStrength));
    for (int string = 1; string <= 2; ++string)
      columns[std::size_t(string - 1) * PartialCount + i]->SetAccessibleName(
          Numbered(Text::NameString, string) + ", " + Numbered(Text::NamePartial, k));
  }

  // The value boxes of the strings read with their words; those of string 2 and string 1's
  // frequency are clicked by keys as by the mouse.
  Streng1->SetAccessibleName(Tr(Text::NameLength) + ", " + Numbered(Text::NameString, 1));
  frek1->SetAccessibleName(Tr(Text::NameFrequency) + ", " + Numbered(Text::NameString, 1));
  streng2->SetAccessibleName(Tr(Text::NameLength) + ", " + Numbered(Text::NameString, 2));
  frek2->SetAccessibleName(Tr(Text::NameFrequency) + ", " + Numbered(Text::NameString, 2));
  for (TPanel* box : {frek1, streng2, frek2}) box->SetClickedByKeys(true);
  NyStrengFelt->SetAccessibleName(Tr(Text::NameNewLength));
  NyFrekFelt->SetAccessibleName(Tr(Text::NameNewFrequency));
  NyStrengTekst->SetAccessibleName(NyStrengTekst->Text());
  NyFrekTekst->SetAccessibleName(NyFrekTekst->Text());

  MemoIntro->SetAccessibleName(Tr(Text::NameIntroduction));
  Memo1->SetAccessibleName(Tr(Text::NameInstruction));
  MemoOpg1->SetAccessibleName(Tr(Text::Exercise1));
  MemoOpg2->SetAccessibleName(Tr(Text::Exercise2));
  Image1->SetAccessibleName(Tr(Text::NameFace));
  Portrix->SetAccessibleName(Tr(Text::NamePortrait));
  Image2->SetAccessibleName(Tr(Text::WhereFrom));
  klods->SetAccessibleName(Tr(Text::NameBlock));

  // The shortcuts, each clicking its control while the pupil could click it.
  BitBtn3->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
  BitBtn4->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
  streng2->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  frek2->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  Button1->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Button2->SetShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  // Escape closes what is open, the explanation first: it lies over everything else.
  for (TButton* back : {LukFnasko, LukOpg1, LukOpg2, PartialtonerGem})
    back->SetShortcut(QKeySequence(Qt::Key_Escape));
  AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

// The board as a screen reader describes it: string 2's length and frequency, where the
// block stands.
void TForm1::DescribeTheBoard() {
  const char separator = DecimalSeparator();
  const std::string board =
      Tr(Text::NameString) + " 2: " + LengthText(model_.String2Length, separator) + ", " +
      GeneralFormat(ShownFrequency(model_.BaseFrequency, model_.String2Length), separator) + " Hz";
  klods->SetAccessibleDescription(board);
  setAccessibleDescription(QString::fromStdString(board));
}
