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
  return {
      .Name = std::string(exercise.Button),
      .Marker = exercise.Memo,
      .Opener = exercise.Button,
      .Closer = exercise.Back,
      .Shows = Names{exercise.Memo, exercise.Back} + Masks,
      .Hides = hides + (over ? Names{"Visstreng", "Visfrek"} : Names{"Memo1"}),
      .Covers = (over ? BridgeAndListen : Names{}) + ValueBoxes,
      .Focus = exercise.Memo,
      .Keys = HelpScreen::Exercise,
      .KeysWait = &Text::KeysWaitForPanel,
      // The curve would give the exercise away.
      .Allows = {
          .CurveButton = false, .CurveWindow = false, .HuntButtons = false, .BoardMarks = false}};
}

std::vector<ScreenRow> MakeScreens() {
  std::vector<ScreenRow> rows = {
      {.Name = "start",
       .Marker = "START",
       .Closer = "START",
       .Shows = {"MemoIntro", "START"},
       .Hides = ExerciseButtons() + ExerciseParts() + Masks + Names{"Button2"},
       .Locks = {"ScrollBar1", "Partialtoner", "Visstreng", "Visfrek", "PartialtonerGem"},
       .Covers = BridgeAndListen,
       .Focus = "START",  // as the greeting leaves it
       .Keys = HelpScreen::Start,
       .KeysWait = &Text::KeysWaitForStart,
       .Allows =
           {.CurveButton = false, .CurveWindow = false, .HuntButtons = false, .BoardMarks = true}},
      // The explanation panel lies over every screen, the start screen too, and leaves it as it
      // was when it closes.
      {.Name = "explanation",
       .Marker = "fnaskoforklaring",
       .Opener = "HvorforPaaFnasko",
       .Closer = "LukFnasko",
       .Shows = {"fnaskoforklaring", "Image2", "LukFnasko"},
       .Hides = {"HvorforPaaFnasko"},
       .Covers = {"Button1", "BitBtn3", "streng2", "frek2", "ScrollBar1", "Partialtoner"},
       .Focus = "Image2",
       .Keys = HelpScreen::Explanation,
       .KeysWait = &Text::KeysWaitForExplanation,
       // The curve's button would lie under it; the window stands beside the main window.
       .Allows =
           {.CurveButton = false, .CurveWindow = true, .HuntButtons = false, .BoardMarks = false}},
      // The entry panel, opened by the length's box (the frequency's opens it with its own
      // field).
      {.Name = "entry",
       .Marker = "NyFrekStreng",
       .Opener = "streng2",
       .Closer = "StrengLuk",
       .Shows = {"NyFrekStreng", "NyStrengFelt", "StrengLuk", "NyStrengTekst", "Portrix"},
       .Hides = {"NyFrekFelt", "FrekLuk", "NyFrekTekst"},
       .Covers = BridgeAndListen + Names{"streng2", "frek2"},
       .Focus = "NyStrengFelt",
       .Keys = HelpScreen::Entry,
       .KeysWait = &Text::KeysWaitForEntry,
       .Allows =
           {.CurveButton = true, .CurveWindow = true, .HuntButtons = false, .BoardMarks = false}},
      {.Name = "editor",
       .Marker = "partialtonerPanel",
       .Opener = "Partialtoner",
       .Closer = "PartialtonerGem",
       .Shows = Editor(),
       .Hides = ExerciseButtons(),
       .Locks = {"Partialtoner"},
       .Covers = {"Memo1"},
       .Focus = "",  // the first control inside the panel
       .Keys = HelpScreen::Editor,
       .KeysWait = &Text::KeysWaitForPanel,
       .Allows =
           {.CurveButton = true, .CurveWindow = true, .HuntButtons = true, .BoardMarks = true}},
  };
  for (const Exercise& exercise : Exercises) rows.push_back(ExerciseScreen(exercise));
  // The exercises' buttons once the editor has brought them up.
  rows.push_back(
      {.Name = "instrument",
       .Opener = "START",
       .Shows = BridgeAndListen + Names{"Button2"} + ExerciseButtons(),
       .Hides = Names{"MemoIntro", "START"} + ExerciseParts() + Masks,
       .Keys = HelpScreen::Instrument,
       .KeysWait = &Text::KeysWaitForPanel,
       .Allows = {
           .CurveButton = true, .CurveWindow = true, .HuntButtons = true, .BoardMarks = true}});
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
