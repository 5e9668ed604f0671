// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's screens as one table. Each row says which component is shown exactly
// while its screen is open, the buttons that open and close it, what it shows, hides, locks
// and covers, which control takes the keyboard as it opens, which keys F1 lists on it and
// what a key says whose control lies under it, and what the window's additions may show
// while it is open (the consonance curve's button and window, exercise 1's hunt, the marks
// under the board).
//
// The exercises are rows of a table of their own (their button, their text, their back
// button), and the screens table has a screen for each. The lessons open and close the
// screens by these rows; the window, the curve window and the hunt ask here which screens are
// open. Components are named as the window names them; the table holds no widgets.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/keys.h"
#include "texts/texts.h"

// An exercise: its button on the instrument screen, its text and its back button. Each row
// makes its three components, the buttons one under the other at the left edge.
struct Exercise {
  std::string_view Button;                // opens it ("Opg1")
  std::string_view Memo;                  // its text, shown while it is open ("MemoOpg1")
  std::string_view Back;                  // closes it ("LukOpg1")
  const std::string* Caption;             // the button's caption, and the text's name
  const std::vector<std::string>* Lines;  // the text
  // How it meets the instrument. Over the board: the text lies above the bridge and listen
  // buttons, and the columns, their labels and the view switch go while it is open. At the
  // instrument: the text lies under the bridge and listen buttons, which stay in use, the
  // columns stay beneath it (their labels go), and the instruction memo makes way.
  enum class Layer { OverTheBoard, AtTheInstrument } Lies;
};
inline constexpr auto Exercises = std::to_array<Exercise>({
    {"Opg1", "MemoOpg1", "LukOpg1", &Text::Exercise1, &Text::MemoOpg1,
     Exercise::Layer::OverTheBoard},
    {"Opg2", "MemoOpg2", "LukOpg2", &Text::Exercise2, &Text::MemoOpg2,
     Exercise::Layer::AtTheInstrument},
});
// The row of an exercise, by its button's name; a name that no row has throws.
const Exercise& ExerciseOf(std::string_view button);

// What the window's additions may show while a screen is open.
struct ScreenAllows {
  bool CurveButton;  // the consonance curve's button (and Ctrl+K)
  bool CurveWindow;  // the curve window: an exercise would be given away by it
  bool HuntButtons;  // "Marker her" and "Vis svar" while the pupil hunts the consonances
  bool BoardMarks;   // the marks' ticks under the board: the board is seen
};

struct ScreenRow {
  std::string Name;           // how tests and messages call it
  std::string_view Marker{};  // shown exactly while the screen is open; the instrument has none
  std::string_view Opener{};  // the button that opens it (the instrument: START)
  std::string_view Closer{};  // the button that closes it
  std::vector<std::string_view> Shows{};   // shown while it is open
  std::vector<std::string_view> Hides{};   // hidden while it is open
  std::vector<std::string_view> Locks{};   // disabled while it is open
  std::vector<std::string_view> Covers{};  // under its components: out of the keyboard's reach
  std::string_view Focus{};                // takes the keyboard as it opens (none: stays)
  HelpScreen Keys{};                       // what F1 lists
  const std::string* KeysWait{};           // told when a key's control lies under the screen
  ScreenAllows Allows{};
};

// Every screen, the one the pupil is on first: the start screen (until START is pressed the
// pupil is on it, whatever lies over it), the explanation panel, the entry panel, the editor,
// each exercise, and last the instrument, which lies under them all.
const std::vector<ScreenRow>& Screens();
// The row of a screen, by its name; a name that no row has throws.
const ScreenRow& ScreenNamed(std::string_view name);

// The screens open now, top first and the instrument last, by which markers are shown.
using MarkerShown = std::function<bool(std::string_view marker)>;
std::vector<const ScreenRow*> OpenScreens(const MarkerShown& shown);
// The screen the pupil is on.
const ScreenRow& TopScreen(const MarkerShown& shown);
// What the additions may show: each only where every open screen allows it.
ScreenAllows AllowedOn(const std::vector<const ScreenRow*>& open);
