// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/answers.h"

#include <QString>

#include "instrument/numbers.h"
#include "platform/core/regional.h"
#include "texts/translate.h"

namespace {

// The free corner right of the listen buttons, left of the picture.
constexpr int ButtonLeft = 528, ButtonWidth = 97, ButtonHeight = 25;
constexpr int MarkerHerTop = 448, VisSvarTop = 480;
// A tick stands under the board, below the bridge block's bottom (258), on the place of its
// length: the middle of the block for it.
constexpr int TickTop = 261, TickWidth = 3, TickHeight = 8;
const TColor TickColor(0x80, 0x00, 0x80);

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TAnswers::TAnswers(TForm& form, InstrumentModel& model) : form_(form), model_(model) {
  // Both buttons are made hidden; ScreenChange decides when they appear.
  const auto button = [&form](const char* name, int top, const std::string& caption,
                              const std::string& hint) {
    auto* b = new TButton(form, name);
    b->SetBounds(ButtonLeft, top, ButtonWidth, ButtonHeight);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetShowHint(true);
    b->Hide();
    return b;
  };
  MarkerHer = button("MarkerHer", MarkerHerTop, Tr(Text::MarkHere), Tr(Text::HintMarkHere));
  VisSvar = button("VisSvar", VisSvarTop, Tr(Text::ShowAnswer), Tr(Text::HintShowAnswer));
  for (std::size_t i = 0; i < Ticks.size(); ++i) {
    auto* tick = new TShape(form, "Mark" + std::to_string(i + 1));
    tick->SetBounds(0, TickTop, TickWidth, TickHeight);
    tick->SetBrushColor(TickColor);
    tick->Hide();
    Ticks[i] = tick;
  }
  MarkerHer->SetShortcut(QKeySequence(Qt::Key_M));
  MarkerHer->OnClick = [this] { MarkerHerClick(); };
  VisSvar->OnClick = [this] { VisSvarClick(); };
}

// The flag is set before ScreenChange, which reads it to decide on the buttons. Marks already set
// are kept.
void TAnswers::StartHunt() {
  hunting_ = true;
  ScreenChange();
  if (OnHuntChanged) OnHuntChanged();
}

// Looks each marker up by name on the form and uses the result directly, so every marker asked
// about must name a component there.
ScreenAllows TAnswers::Allowed() const {
  return AllowedOn(OpenScreens([this](std::string_view marker) {
    return form_.FindComponent(std::string(marker))->Visible();
  }));
}

// Needed after each change of the open screens or of hunting_. A screen that forbids the buttons
// only hides them: hunting_ stays set, so they return once it closes.
void TAnswers::ScreenChange() {
  const bool shown = Allowed().HuntButtons;
  MarkerHer->SetVisible(hunting_ && shown);
  VisSvar->SetVisible(hunting_ && shown);
  ShowTicks();
}

void TAnswers::ShowTicks() {
  const char separator = DecimalSeparator();
  // The ticks are on the board, which the exercises' texts and the covering panels hide.
  const bool board = Allowed().BoardMarks;
  const auto& lengths = marks_.Lengths();
  for (std::size_t i = 0; i < Ticks.size(); ++i) {
    if (i < lengths.size()) {
      // Centres the tick on the block's left edge plus 4. At length 885 BlockLeft gives 101, so
      // the 3 wide tick starts at 101 + 4 - 1 = 104.
      Ticks[i]->SetLeft(BlockLeft(lengths[i]) + 4 - TickWidth / 2);
      // Each arg fills the lowest numbered place left in the text, so the mark's number must come
      // before its length.
      Ticks[i]->SetAccessibleName(Q(Tr(Text::NameMark))
                                      .arg(int(i + 1))
                                      .arg(Q(LengthText(lengths[i], separator)))
                                      .toStdString());
    }
    // Ticks follow the order of the lengths, so those beyond the last mark are hidden, also after
    // a removal.
    Ticks[i]->SetVisible(board && i < lengths.size());
  }
}

void TAnswers::MarkerHerClick() {
  const double length = RoundToTenths(model_.String2Length);
  const char separator = DecimalSeparator();
  const QString where = Q(LengthText(length, separator));
  std::string told;
  if (const auto index = marks_.IndexOf(length)) {
    marks_.Remove(*index);
    // The count is read after the removal, so taking away the only mark tells 0.
    told = Q(Tr(Text::MarkRemoved)).arg(where).arg(marks_.Lengths().size()).toStdString();
  } else if (marks_.Add(length) == LessonMarks::Added::Full) {
    told = Tr(Text::MarksFull);
  } else {
    told = Q(Tr(Text::MarkSet)).arg(where).arg(marks_.Lengths().size()).toStdString();
  }
  ShowTicks();
  MarkerHer->SetAccessibleDescription(told);
  form_.Announce(told);
  // Called after every press, even when the marks were full.
  if (OnMarksChanged) OnMarksChanged();
}

// The hunt ends before OnShowAnswer runs, so both buttons are already hidden by then. The marks
// stay, and their ticks show wherever the board is seen.
void TAnswers::VisSvarClick() {
  hunting_ = false;
  ScreenChange();
  if (OnHuntChanged) OnHuntChanged();
  if (OnShowAnswer) OnShowAnswer();
}
