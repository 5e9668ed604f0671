// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The partials editor: eight amplitude sliders (top = 100 %) with their value labels, and four
// presets.

#include <array>
#include <vector>

#include "instrument/model.h"
#include "platform/widgets/controls.h"

class TPartialsEditor {
 public:
  struct Components {
    TPanel* partialtonerPanel;
    TButton *Partialtoner, *PartialtonerGem;
    std::vector<TButton*> ExerciseButtons;          // hidden while the editor is open
    std::array<TScrollBar*, PartialCount> Sliders;  // SBpar1 .. SBpar8
    std::array<TPanel*, PartialCount> Values;       // PLpar1 .. PLpar8
    TPanel* Numbers;                                // the row of the partials' numbers
  };
  TPartialsEditor(const Components& components, InstrumentModel& model)
      : c_(components), model_(model) {}

  void PartialtonerClick();
  void PartialtonerGemClick();
  void SBpar1Change() { SBparChange(1); }
  void SBpar2Change() { SBparChange(2); }
  void SBpar3Change() { SBparChange(3); }
  void SBpar4Change() { SBparChange(4); }
  void SBpar5Change() { SBparChange(5); }
  void SBpar6Change() { SBparChange(6); }
  void SBpar7Change() { SBparChange(7); }
  void SBpar8Change() { SBparChange(8); }
  // The preset buttons' handlers, each its row of PartialPresets; a row added to the table
  // without a handler of its own is wired to PresetClick with its row.
  void BTDefaultClick() { PresetClick(PresetOf("BTDefault")); }
  void KlarinetClick() { PresetClick(PresetOf("Klarinet")); }
  void BTfluteClick() { PresetClick(PresetOf("BTflute")); }
  void BTsinusClick() { PresetClick(PresetOf("BTsinus")); }
  // Any preset button: the sliders as its row says.
  void PresetClick(const PartialPreset& preset);

  // Each slider whose position really changes runs its change handler, one after the other.
  void SetPartialSliders(const SliderPositions& positions);
  // The sliders from the stored default amplitudes.
  void SetPartialSlidersFromDefaults();

 private:
  void SBparChange(int partial);  // what each of the eight does, for partial 1..8

  Components c_;
  InstrumentModel& model_;
  bool exercisesTold_ = false;  // a screen reader was told that the exercises' buttons are out,
                                //   and has read the editor's labels once
};
