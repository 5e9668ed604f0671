// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens table (instrument/screens.h) against the real window: every screen opened and
// closed by real clicks on its buttons, and on each what the table promises: what shows and
// what is hidden, locked and covered, what takes the keyboard and what Tab can reach, F1's
// keys, and where the curve window, its button, the hunt's buttons and the marks may be seen.
// A component the table names nowhere fails here too.

#include <QApplication>
#include <set>

#include "instrument/screens.h"
#include "tests/support/window_fixture.h"
#include "texts/translate.h"

namespace {

// What no screen opens or closes: the board and its views, the controls around it, the
// window's additions that follow the table's allowances, and the eraser. Each is where the
// views, the bridge and the lessons put it on every screen.
const std::set<std::string> Board = {
    "Label4", "Shape1", "Shape2", "Shape3", "Shape4", "klods", "string1", "string2", "Akse1",
    "akse2", "Panel1", "Streng1", "frek1", "Panel2", "Panel4", "Label1", "Edit1", "Image1",
    "PLzoom", "ScBredde", "Hjaelp", "Konsonanskurve", "MarkerHer", "VisSvar",
    // The entry panel's contents, which its two entries share.
    "NyFrekStrengTekst"};
// And the families of the board, a member each by its number: the columns and their labels,
// the editor's frequency labels, the marks' ticks.
bool OnTheBoard(const std::string& name) {
  for (const std::string family : {"sojle", "PLff", "PLf", "Mark"})
    if (name.size() > family.size() && name.rfind(family, 0) == 0 &&
        name.find_first_not_of("0123456789", family.size()) == std::string::npos)
      return true;
  return Board.count(name) > 0;
}

std::set<std::string> NamedByTheTable() {
  std::set<std::string> names;
  const auto add = [&names](std::string_view name) {
    if (!name.empty()) names.insert(std::string(name));
  };
  for (const ScreenRow& row : Screens()) {
    for (std::string_view name : {row.Marker, row.Opener, row.Closer, row.Focus}) add(name);
    for (const auto* list : {&row.Shows, &row.Hides, &row.Locks, &row.Covers})
      for (std::string_view name : *list) add(name);
  }
  return names;
}

}  // namespace

class ScreensTest : public WindowTest {
 protected:
  // A real click in the middle of a component, as the pupil makes it.
  void Click(std::string_view name) {
    TControl& control = Component(std::string(name));
    ASSERT_TRUE(form_->Reachable(control)) << name << " cannot be clicked";
    QTest::mouseClick(&control.Widget(), Qt::LeftButton, {}, control.Widget().rect().center());
    QApplication::processEvents();
  }

  // Shown, within its parent (not clipped away) and not covered.
  bool Seen(std::string_view name) const {
    const TControl& control = Component(std::string(name));
    const QWidget& widget = control.Widget();
    return widget.isVisible() && widget.parentWidget()->rect().intersects(widget.geometry()) &&
           !form_->Covered(control);
  }

  // What the table promises of `row`, opened over the instrument (which allows everything);
  // the keyboard as it opens, not when the pupil comes back to it.
  void ExpectThePromise(const ScreenRow& row, bool opened = true) {
    SCOPED_TRACE("on the screen " + row.Name);
    EXPECT_EQ(form_->TopScreen().Name, row.Name);
    EXPECT_EQ(form_->CurrentScreen(), row.Keys) << "F1 lists another screen's keys";
    for (std::string_view name : row.Shows) EXPECT_TRUE(Seen(name)) << name << " is not seen";
    for (std::string_view name : row.Hides)
      EXPECT_FALSE(Component(std::string(name)).Widget().isVisible()) << name << " shows";
    for (std::string_view name : row.Locks)
      EXPECT_FALSE(Component(std::string(name)).Enabled()) << name << " can be used";
    const std::vector<TControl*> chain = form_->KeyboardChain();
    for (std::string_view name : row.Covers) {
      const TControl& covered = Component(std::string(name));
      EXPECT_FALSE(form_->Reachable(covered)) << name << " is within the keyboard's reach";
      EXPECT_EQ(std::count(chain.begin(), chain.end(), &covered), 0) << name << " is in Tab's way";
    }
    const QWidget* focus = QApplication::focusWidget();
    if (!opened) {
    } else if (!row.Focus.empty()) {
      EXPECT_EQ(focus, &Component(std::string(row.Focus)).Widget())
          << row.Focus << " has not the keyboard";
    } else if (!row.Marker.empty()) {
      EXPECT_TRUE(focus != nullptr &&
                  Component(std::string(row.Marker)).Widget().isAncestorOf(focus))
          << "the keyboard is not inside " << row.Marker;
    }
    // Tab walks only what lies open: round the whole chain, never onto a covered control.
    if (!chain.empty()) {
      for (std::size_t step = 0; step <= chain.size(); ++step) {
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        QTest::keyClick(now, Qt::Key_Tab);
        QApplication::processEvents();
        for (std::string_view name : row.Covers)
          EXPECT_NE(QApplication::focusWidget(), &Component(std::string(name)).Widget())
              << "Tab reached " << name << ", which " << row.Name << " covers";
      }
      if (focus != nullptr) const_cast<QWidget*>(focus)->setFocus();
    }
    // F1 lists the screen's keys and takes the keyboard; Escape gives it back.
    if (opened) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      ASSERT_TRUE(form_->Help().Visible()) << "F1 opens no help";
      EXPECT_EQ(form_->Help().Keys->Lines(), THelpWindow::Lines(row.Keys));
      QApplication::setActiveWindow(&form_->Help());
      EXPECT_EQ(form_->Help().focusWidget(), &form_->Help().Keys->Widget());
      QTest::keyClick(&form_->Help().Keys->Widget(), Qt::Key_Escape);
      EXPECT_FALSE(form_->Help().Visible());
      QApplication::setActiveWindow(form_.get());
      if (focus != nullptr) const_cast<QWidget*>(focus)->setFocus();
    }
    // The additions, as the screen allows them.
    const bool hunting = form_->Answers().Hunting();
    const ScreenAllows& allows = row.Allows;
    EXPECT_EQ(form_->Konsonanskurve->Visible(), allows.CurveButton && !hunting)
        << "the curve's button";
    if (curveOpened_) {
      EXPECT_EQ(form_->Consonance().Visible(), allows.CurveWindow && !hunting)
          << "the curve window";
    }
    EXPECT_EQ(form_->Answers().MarkerHer->Visible(), allows.HuntButtons && hunting)
        << "the hunt's buttons";
    if (!form_->Answers().Marks().Lengths().empty()) {
      EXPECT_EQ(form_->Answers().Ticks[0]->Visible(), allows.BoardMarks) << "the marks";
    }
  }

  // Every screen but the start screen and the instrument, opened from the instrument by its
  // button and closed by its own: the promise on it, and the instrument's again after it.
  // Exercise 1 starts the hunt; unless it is to go on, "Vis svar" ends it again (and brings
  // the curve window back).
  void WalkFromTheInstrument(bool hunt) {
    const ScreenRow& instrument = ScreenNamed("instrument");
    for (const ScreenRow& row : Screens()) {
      if (&row == &instrument || row.Name == "start") continue;
      Click(row.Opener);
      ExpectThePromise(row);
      Click(row.Closer);
      ExpectThePromise(instrument, false);
      if (!hunt && form_->Answers().Hunting()) {
        Click("VisSvar");
        form_->Teach().close();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_->windowHandle()));
        ASSERT_TRUE(form_->Consonance().Visible());
      }
    }
  }

  bool curveOpened_ = false;
};

TEST_F(ScreensTest, EveryScreenKeepsTheTablesPromise) {
  ShowActiveAfterGreeting();
  ExpectThePromise(ScreenNamed("start"));
  Click(ScreenNamed("instrument").Opener);
  // The exercises' buttons come out as the editor first closes.
  Click(ScreenNamed("editor").Opener);
  Click(ScreenNamed("editor").Closer);
  ExpectThePromise(ScreenNamed("instrument"));

  // With the curve window open: each screen keeps it or closes it, and it comes back after.
  Click("Konsonanskurve");
  ASSERT_TRUE(form_->Consonance().Visible());
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_->windowHandle()));
  curveOpened_ = true;
  {
    SCOPED_TRACE("the curve window open");
    WalkFromTheInstrument(false);
  }

  // While the pupil hunts after exercise 1, with a mark set: the hunt's buttons and the
  // marks.
  Click(ExerciseOf("Opg1").Button);
  Click(ExerciseOf("Opg1").Back);
  ASSERT_TRUE(form_->Answers().Hunting());
  Click("MarkerHer");
  ASSERT_EQ(form_->Answers().Marks().Lengths().size(), 1U);
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_->windowHandle()));
  curveOpened_ = false;
  {
    SCOPED_TRACE("hunting, a mark set");
    WalkFromTheInstrument(true);
  }
}

// The explanation lies over the start screen too, and leaves it as it was. Until START is
// pressed the pupil is on the start screen, whatever lies over it: F1 lists its keys.
TEST_F(ScreensTest, TheExplanationOverTheStartScreen) {
  ShowActiveAfterGreeting();
  const ScreenRow& explanation = ScreenNamed("explanation");
  Click(explanation.Opener);
  EXPECT_EQ(form_->TopScreen().Name, "start");
  for (std::string_view name : explanation.Shows) EXPECT_TRUE(Seen(name)) << name;
  EXPECT_EQ(QApplication::focusWidget(), &Component(std::string(explanation.Focus)).Widget());
  EXPECT_FALSE(form_->Konsonanskurve->Visible());
  Click(explanation.Closer);
  ExpectThePromise(ScreenNamed("start"), false);
}

// Every component of the window is on a screen of the table or on the board: a component
// added without its screens fails here.
TEST_F(ScreensTest, NoComponentIsLeftOutOfTheTable) {
  const std::set<std::string> named = NamedByTheTable();
  for (const TControl* control : form_->Components()) {
    const std::string name = control->Name();
    EXPECT_TRUE(named.count(name) > 0 || OnTheBoard(name))
        << name << " is on no screen: an exercise's components come from its row of Exercises "
        << "(instrument/screens.h); for any other, say in instrument/screens.cpp which screens "
        << "show, hide, lock or cover it (or, if the views place it alike on every screen, add "
        << "it to the board in tests/window/screens_test.cpp)";
  }
  // And every name the table gives is a component of the window.
  for (const std::string& name : named)
    EXPECT_NE(form_->FindComponent(name), nullptr) << "the table names " << name << ", which "
                                                   << "the window does not have";
}

// Each exercise is a row: its button, text and back button made from it, the text named by
// the button's caption, and the button one under the other at the left edge.
TEST_F(ScreensTest, EachExerciseIsARow) {
  int top = -1;
  for (const Exercise& exercise : Exercises) {
    SCOPED_TRACE(std::string(exercise.Button));
    const TControl& button = Component(std::string(exercise.Button));
    EXPECT_EQ(CaptionOf(button), Tr(*exercise.Caption));
    EXPECT_GT(button.Top(), top) << "the buttons stand one under the other";
    EXPECT_LE(button.Top() + button.Height(), form_->ClientHeight())
        << exercise.Button << " reaches below the window: the exercises' buttons need another "
        << "column";
    top = button.Top() + button.Height() - 1;
    const TControl& memo = Component(std::string(exercise.Memo));
    EXPECT_EQ(memo.Widget().accessibleName().toStdString(), Tr(*exercise.Caption));
    EXPECT_FALSE(memo.Visible());
    EXPECT_FALSE(Component(std::string(exercise.Back)).Visible());
  }
}

// The editor's panel holds a button for every row of PartialPresets, one under the other: it
// grows with the table, and still fits in the window.
TEST_F(ScreensTest, TheEditorHoldsEveryPreset) {
  ShowActiveAfterGreeting();
  Click(ScreenNamed("start").Closer);
  Click(ScreenNamed("editor").Opener);
  const TControl& panel = *form_->partialtonerPanel;
  EXPECT_LE(panel.Top() + panel.Height(), form_->ClientHeight())
      << "the editor's panel, grown for " << PartialPresets.size()
      << " presets, reaches below the window: the presets need another column";
  for (const PartialPreset& preset : PartialPresets) {
    const TControl& button = *form_->PresetButton(preset.Button);
    EXPECT_TRUE(QRect(0, 0, panel.Width(), panel.Height())
                    .contains(QRect(button.Left(), button.Top(), button.Width(), button.Height())))
        << preset.Button << " lies outside the editor's panel, which does not grow with the table";
    EXPECT_TRUE(Seen(preset.Button)) << preset.Button << " cannot be seen";
    EXPECT_TRUE(form_->Reachable(button)) << preset.Button << " cannot be reached";
  }
}
