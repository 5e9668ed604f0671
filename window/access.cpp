// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window for the keyboard and for screen readers: the names a screen reader says, the
// values the sliders show, the value boxes that keys open, and the shortcuts of the
// instrument screen.

#include <QString>
#include <utility>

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

  // The base frequency, the zoom and a partial's strength are spoken with their unit, in the
  // window's number format ("220,1 Hz", "100 %"), as spin boxes' texts: Orca says a slider's
  // bare number.
  const auto hertz = [](double value) { return SpokenHertz(value, DecimalSeparator()); };
  const auto percent = [](double value) {
    return QString::fromStdString(Tr(Text::SpokenPercent))
        .arg(QString::fromStdString(GeneralFormat(value, DecimalSeparator())))
        .toStdString();
  };
  ScrollBar1->SetAccessibleName(Tr(Text::NameBaseFrequency));
  ScrollBar1->SetShown({0, 1, 10, hertz, true});
  ScBredde->SetAccessibleName(Tr(Text::Zoom));
  ScBredde->SetShown({0, 1, 1, hertz, true});
  Edit1->SetAccessibleName(Tr(Text::NameBaseFrequency));
  const std::array<TScrollBar*, PartialCount> sliders = PartialSliders();
  const std::array<TPanel*, PartialCount> values = PartialValueLabels();
  const std::array<TPanel*, ColumnCount> columns = ColumnLabels();
  for (int k = 1; k <= PartialCount; ++k) {
    const std::size_t i = std::size_t(k - 1);
    sliders[i]->SetAccessibleName(Numbered(Text::NamePartial, k));
    sliders[i]->SetShown({100, -1, 1, percent, true});  // position 0 at the top is 100 %
    values[i]->SetAccessibleName(Numbered(Text::NamePartial, k) + ", " +
                                 Tr(Text::NamePartialStrength));
    // A column's label is its frequency, read with its unit.
    for (int string = 1; string <= 2; ++string) {
      TPanel& label = *columns[std::size_t(string - 1) * PartialCount + i];
      label.SetAccessibleName(Numbered(Text::NameString, string) + ", " +
                              Numbered(Text::NamePartial, k));
      label.SetAccessibleUnit(" Hz");
    }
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
  for (const Exercise& exercise : Exercises)
    Lessons().MemoOf(exercise).SetAccessibleName(Tr(*exercise.Caption));
  Image1->SetAccessibleName(Tr(Text::NameFace));
  Portrix->SetAccessibleName(Tr(Text::NamePortrait));
  Image2->SetAccessibleName(Tr(Text::WhereFrom));
  // The explanation picture's text alternative: its tables in words, read when the panel
  // opens (the picture takes the focus) and again by Tab.
  std::string inWords;
  for (const std::string& line : Tr(Text::ExplanationInWords))
    inWords += (inWords.empty() ? "" : "\n") + line;
  Image2->SetAccessibleDescription(inWords);
  Image2->SetTabStop(true);
  // The panels that open over the instrument are groupings with a name, which a screen reader
  // announces as the focus enters them.
  partialtonerPanel->SetAccessibleName(Tr(Text::EditPartials));
  fnaskoforklaring->SetAccessibleName(Tr(Text::WhereFrom));
  NyFrekStreng->SetAccessibleName(Tr(Text::NameEntry));
  // The bridge block is the value control of the bridge: Tab reaches it right after the
  // arrow buttons, and the keys move it as they do (window/bridge.cpp).
  klods->SetAccessibleName(Tr(Text::NameBlock) + ", " + Numbered(Text::NameString, 2));
  klods->SetReadingPlace(QPoint(BitBtn3->Left() + 1, BitBtn3->Top()));
  klods->OnKeyDown = [this](int key) { return BridgeKey(key); };

  // The shortcuts, each clicking its control while the pupil could click it.
  BitBtn3->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
  BitBtn4->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
  streng2->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  frek2->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  Button1->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Button2->SetShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  // Escape closes what is open, the explanation first: it lies over everything else.
  // Then an exercise's back button, then the editor's.
  std::vector<TButton*> backs = {LukFnasko};
  for (const Exercise& exercise : Exercises) backs.push_back(&Lessons().BackOf(exercise));
  backs.push_back(PartialtonerGem);
  for (TButton* back : backs) back->SetShortcut(QKeySequence(Qt::Key_Escape));
  AddShortcut(QKeySequence(Qt::Key_Escape), std::function<bool()>([this] {
                if (!NyFrekStreng->Visible()) return false;
                EntryEscape();
                return true;
              }));
  AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  // A shortcut whose control lies under what is open does nothing, and says why.
  OnShortcutCovered = [this](const TControl&) { Announce(Tr(*TopScreen().KeysWait)); };
  // Keys pressed while a tone sounds wait until it has ended (the window's thread plays it);
  // one whose control the performance still locks does nothing, and is told of once the
  // performance is over: a screen reader asks the window what to say, and the window answers
  // only between its tones.
  OnShortcutDisabled = [this](const TControl&) {
    if (ListenSequenceRunning()) keysWaited_ = true;
  };
  // F1 opens the keyboard help as its button does, also where a panel covers the button.
  Hjaelp->OnClick = [this] { ShowHelp(); };
  Hjaelp->SetShortcut(QKeySequence(Qt::Key_F1));
  AddShortcut(QKeySequence(Qt::Key_F1), [this] { ShowHelp(); });
  Consonance().AddShortcut(QKeySequence(Qt::Key_F1),
                           [this] { Help().ShowFor(HelpScreen::Curve, Consonance()); });
  OfferFiles();  // Ctrl+S, Ctrl+O and the file menu (window/lessonfile.cpp)
}

// The board as a screen reader describes it: string 2's length and frequency, where the
// block stands.
void TForm1::DescribeTheBoard() {
  const char separator = DecimalSeparator();
  const std::string board =
      Tr(Text::NameString) + " 2: " + LengthText(model_.String2Length, separator) + ", " +
      SpokenHertz(ShownFrequency(model_.BaseFrequency, model_.String2Length), separator);
  setAccessibleDescription(QString::fromStdString(board));
  klods->SetAccessibleValue(model_.String2Length, BridgeWords());
}

// The bridge's value as it is spoken: "Længde 885, 248,6 Hz".
std::string TForm1::BridgeWords() const {
  const char separator = DecimalSeparator();
  return Tr(Text::NameLength) + " " + LengthText(model_.String2Length, separator) + ", " +
         SpokenHertz(ShownFrequency(model_.BaseFrequency, model_.String2Length), separator);
}

const ScreenRow& TForm1::TopScreen() const {
  return ::TopScreen(
      [this](std::string_view marker) { return FindComponent(std::string(marker))->Visible(); });
}

void TForm1::TellKeysThatWaited() {
  if (std::exchange(keysWaited_, false)) Announce(Tr(Text::KeysWaitedForTone));
}

HelpScreen TForm1::CurrentScreen() const {
  return TopScreen().Keys;
}

void TForm1::ShowHelp() {
  Help().ShowFor(CurrentScreen(), *this);
}
