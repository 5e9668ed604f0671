// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/partials.h"

#include <QString>

#include "platform/widgets/form.h"
#include "texts/translate.h"

void TPartialsEditor::PartialtonerClick() {
  c_.partialtonerPanel->Show();
  c_.Partialtoner->SetEnabled(false);
  c_.PartialtonerGem->Show();
  for (TButton* button : c_.ExerciseButtons) button->Hide();
  c_.partialtonerPanel->Parent().Owner().FocusFirstIn(*c_.partialtonerPanel);
}

void TPartialsEditor::PartialtonerGemClick() {
  c_.partialtonerPanel->Hide();
  c_.Partialtoner->SetEnabled(true);
  c_.PartialtonerGem->Hide();
  for (TButton* button : c_.ExerciseButtons) button->Show();
  c_.Partialtoner->SetFocus();
  // The exercises' buttons come out the first time the editor closes: a screen reader is told.
  if (exercisesTold_) return;
  exercisesTold_ = true;
  c_.partialtonerPanel->Parent().Owner().Announce(Tr(Text::ExercisesShown));
  // A screen reader read the row of numbers and the strengths as the editor opened; from now
  // on they are the labels of the sliders and the editor (which say the same), and are not read
  // again each time it opens.
  for (std::size_t k = 0; k < PartialCount; ++k) c_.Values[k]->SetAccessibleLabelFor(c_.Sliders[k]);
  c_.Numbers->SetAccessibleLabelFor(c_.partialtonerPanel);
}

void TPartialsEditor::SBparChange(int partial) {
  const std::size_t k = std::size_t(partial - 1);
  const int position = c_.Sliders[k]->Position();
  c_.Values[k]->SetCaption(std::to_string(InstrumentModel::Percent(position)));
  model_.SetAmplitudeFromSlider(partial, position);  // the views follow
}

void TPartialsEditor::SetPartialSliders(const SliderPositions& positions) {
  for (std::size_t k = 0; k < PartialCount; ++k) c_.Sliders[k]->SetPosition(positions[k]);
}

void TPartialsEditor::SetPartialSlidersFromDefaults() {
  SetPartialSliders(model_.DefaultPositions());
}

void TPartialsEditor::PresetClick(const PartialPreset& preset) {
  SetPartialSliders(model_.ApplyPreset(preset));
  // The preset's button keeps the focus while eight sliders change: a screen reader is told
  // what the preset set, the partials that sound with their strengths ("Klarinet: partialtone
  // 1 100 %, 3 45 %, …").
  QString partials;
  for (int k = 1; k <= PartialCount; ++k) {
    const int percent = InstrumentModel::Percent(c_.Sliders[std::size_t(k - 1)]->Position());
    if (percent == 0) continue;
    partials += (partials.isEmpty() ? QString::fromStdString(Tr(Text::PresetFirstPartial))
                                    : ", " + QString::fromStdString(Tr(Text::PresetNextPartial)))
                    .arg(k)
                    .arg(percent);
  }
  c_.partialtonerPanel->Parent().Owner().Announce(Tr(*preset.Caption) + ": " +
                                                  partials.toStdString());
}
