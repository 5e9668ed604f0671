// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens table on its own: which screen the pupil is on, and what the window's additions
// may show, for the screens that can be open together.

#include "instrument/screens.h"

#include <gtest/gtest.h>

#include <set>

namespace {

MarkerShown Showing(std::set<std::string_view> markers) {
  return [markers](std::string_view marker) { return markers.count(marker) > 0; };
}

}  // namespace

TEST(Screens, TheScreenThePupilIsOnAndWhatMayShowThere) {
  const struct {
    std::set<std::string_view> shown;
    const char* top;
    ScreenAllows allows;  // the curve's button, its window, the hunt's buttons, the marks
  } cases[] = {
      {{}, "instrument", {true, true, true, true}},
      {{"START"}, "start", {false, false, false, true}},
      // Until START is pressed the pupil is on the start screen, whatever lies over it.
      {{"START", "fnaskoforklaring"}, "start", {false, false, false, false}},
      {{"fnaskoforklaring"}, "explanation", {false, true, false, false}},
      {{"NyFrekStreng"}, "entry", {true, true, false, false}},
      {{"partialtonerPanel"}, "editor", {true, true, true, true}},
      {{"MemoOpg1"}, "Opg1", {false, false, false, false}},
      {{"MemoOpg2"}, "Opg2", {false, false, false, false}},
      // The editor opens over exercise 2, which leaves its button in reach: the curve stays
      // closed, for the exercise under it.
      {{"MemoOpg2", "partialtonerPanel"}, "editor", {false, false, false, false}},
      {{"MemoOpg2", "fnaskoforklaring"}, "explanation", {false, false, false, false}},
  };
  for (const auto& c : cases) {
    const std::vector<const ScreenRow*> open = OpenScreens(Showing(c.shown));
    SCOPED_TRACE(c.top);
    EXPECT_EQ(TopScreen(Showing(c.shown)).Name, c.top);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back()->Name, "instrument") << "the instrument lies under every screen";
    const ScreenAllows allows = AllowedOn(open);
    EXPECT_EQ(allows.CurveButton, c.allows.CurveButton);
    EXPECT_EQ(allows.CurveWindow, c.allows.CurveWindow);
    EXPECT_EQ(allows.HuntButtons, c.allows.HuntButtons);
    EXPECT_EQ(allows.BoardMarks, c.allows.BoardMarks);
  }
}

// Every exercise has its screen, opened by its button and closed by its back button, with its
// text taking the keyboard; and every screen but the instrument has its own marker.
TEST(Screens, EveryExerciseHasItsScreen) {
  for (const Exercise& exercise : Exercises) {
    const ScreenRow& row = ScreenNamed(exercise.Button);
    EXPECT_EQ(row.Marker, exercise.Memo);
    EXPECT_EQ(row.Opener, exercise.Button);
    EXPECT_EQ(row.Closer, exercise.Back);
    EXPECT_EQ(row.Focus, exercise.Memo);
    EXPECT_EQ(&ExerciseOf(exercise.Button), &exercise);
  }
  std::set<std::string_view> markers;
  for (const ScreenRow& row : Screens()) {
    if (row.Name != "instrument") {
      EXPECT_TRUE(markers.insert(row.Marker).second) << row.Name;
    }
  }
  EXPECT_THROW(ExerciseOf("Opg9"), std::logic_error);
  EXPECT_THROW(ScreenNamed("nowhere"), std::logic_error);
}
