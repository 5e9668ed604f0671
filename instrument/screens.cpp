// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/screens.h"

#include <algorithm>
#include <stdexcept>

#include "instrument/model.h"

namespace {

using Names = std::vector<std::string_view>;

Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Names ExerciseButtons() {
  Names names;
  for (const Exercise& exercise : Exercises) names.push_back(exercise.Button);
  return names;
}

// What only an open exercise shows: every exercise's text and back button.
Names ExerciseParts() {
  Names names;
  for (const Exercise& exercise : Exercises) {
    names.push_back(exercise.Memo);
    names.push_back(exercise.Back);
  }
  return names;
}

// The masks every exercise lays over the pegs and value boxes.
const Names Masks = {"Gem", "Panel3", "Panel6"};
// What the introduction covers on the start screen, and the exercise over the board too.
const Names BridgeAndListen = {"Memo1", "Button1", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
// What lies under the masks of an exercise.
const Names ValueBoxes = {"Streng1", "frek1", "streng2", "frek2"};

Names Editor() {
  Names names = {"partialtonerPanel", "PartialtonerGem", "Panel7"};
  for (const PartialPreset& preset : PartialPresets) names.push_back(preset.Button);
  static const std::vector<std::string> parts = [] {
    std::vector<std::string> p;
    for (int k = 1; k <= PartialCount; ++k) {
      p.push_back("SBpar" + std::to_string(k));
      p.push_back("PLpar" + std::to_string(k));
    }
    return p;
  }();
  for (const std::string& part : parts) names.push_back(part);
  return names;
}

ScreenRow ExerciseScreen(const Exercise& exercise) {
  const bool over = exercise.Lies == Exercise::Layer::OverTheBoard;
  Names hides = ExerciseButtons() + Names{"Button2"};
  for (const Exercise& other : Exercises)
    if (&other != &exercise) hides = hides + Names{other.Memo, other.Back};
  return {std::string(exercise.Button),
          exercise.Memo,
          exercise.Button,
          exercise.Back,
          Names{exercise.Memo, exercise.Back} + Masks,
          hides + (over ? Names{"Visstreng", "Visfrek"} : Names{"Memo1"}),
          {},
          (over ? BridgeAndListen : Names{}) + ValueBoxes,
          exercise.Memo,
          HelpScreen::Exercise,
          &Text::KeysWaitForPanel,
          {false, false, false, false}};
}

std::vector<ScreenRow> MakeScreens() {
  std::vector<ScreenRow> rows = {
      {"start",
       "START",
       "",
       "START",
       {"MemoIntro", "START"},
       ExerciseButtons() + ExerciseParts() + Masks + Names{"Button2"},
       {"ScrollBar1", "Partialtoner", "Visstreng", "Visfrek", "PartialtonerGem"},
       BridgeAndListen,
       "START",
       HelpScreen::Start,
       &Text::KeysWaitForStart,
       {false, false, false, true}},
      // The explanation panel lies over every screen, the start screen too, and leaves it as it
      // was when it closes.
      {"explanation",
       "fnaskoforklaring",
       "HvorforPaaFnasko",
       "LukFnasko",
       {"fnaskoforklaring", "Image2", "LukFnasko"},
       {"HvorforPaaFnasko"},
       {},
       {"Button1", "BitBtn3", "streng2", "frek2", "ScrollBar1", "Partialtoner"},
       "Image2",
       HelpScreen::Explanation,
       &Text::KeysWaitForExplanation,
       {false, true, false, false}},
      // The entry panel, opened by the length's box (the frequency's opens it with its own field).
      {"entry",
       "NyFrekStreng",
       "streng2",
       "StrengLuk",
       {"NyFrekStreng", "NyStrengFelt", "StrengLuk", "NyStrengTekst", "Portrix"},
       {"NyFrekFelt", "FrekLuk", "NyFrekTekst"},
       {},
       BridgeAndListen + Names{"streng2", "frek2"},
       "NyStrengFelt",
       HelpScreen::Entry,
       &Text::KeysWaitForEntry,
       {true, true, false, false}},
      {"editor",
       "partialtonerPanel",
       "Partialtoner",
       "PartialtonerGem",
       Editor(),
       ExerciseButtons(),
       {"Partialtoner"},
       {"Memo1"},
       "",  // the first control inside the panel
       HelpScreen::Editor,
       &Text::KeysWaitForPanel,
       {true, true, true, true}},
  };
  for (const Exercise& exercise : Exercises) rows.push_back(ExerciseScreen(exercise));
  rows.push_back({"instrument",
                  "",
                  "START",
                  "",
                  BridgeAndListen + Names{"Button2"} + ExerciseButtons(),
                  Names{"MemoIntro", "START"} + ExerciseParts() + Masks,
                  {},
                  {},
                  "",
                  HelpScreen::Instrument,
                  &Text::KeysWaitForPanel,
                  {true, true, true, true}});
  return rows;
}

}  // namespace

const Exercise& ExerciseOf(std::string_view button) {
  const auto row = std::find_if(Exercises.begin(), Exercises.end(),
                                [button](const Exercise& e) { return e.Button == button; });
  if (row == Exercises.end()) throw std::logic_error("no exercise " + std::string(button));
  return *row;
}

const std::vector<ScreenRow>& Screens() {
  static const std::vector<ScreenRow> rows = MakeScreens();
  return rows;
}

const ScreenRow& ScreenNamed(std::string_view name) {
  for (const ScreenRow& row : Screens())
    if (row.Name == name) return row;
  throw std::logic_error("no screen " + std::string(name));
}

std::vector<const ScreenRow*> OpenScreens(const MarkerShown& shown) {
  std::vector<const ScreenRow*> open;
  for (const ScreenRow& row : Screens())
    if (row.Marker.empty() || shown(row.Marker)) open.push_back(&row);
  return open;
}

const ScreenRow& TopScreen(const MarkerShown& shown) {
  return *OpenScreens(shown).front();
}

ScreenAllows AllowedOn(const std::vector<const ScreenRow*>& open) {
  ScreenAllows allows{true, true, true, true};
  for (const ScreenRow* row : open) {
    allows.CurveButton = allows.CurveButton && row->Allows.CurveButton;
    allows.CurveWindow = allows.CurveWindow && row->Allows.CurveWindow;
    allows.HuntButtons = allows.HuntButtons && row->Allows.HuntButtons;
    allows.BoardMarks = allows.BoardMarks && row->Allows.BoardMarks;
  }
  return allows;
}
