// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the real window: Tab reaches what the pupil sees and can click, in reading
// order, and nothing that the introduction or an open panel covers.

#include <QApplication>

#include "tests/support/window_fixture.h"

namespace {

std::string FocusedName(const TForm1& form) {
  for (TControl* control : form.Components())
    if (control->Widget().hasFocus()) return control->Name();
  return QApplication::focusWidget() == nullptr ? "(none)" : "(other)";
}

}  // namespace

class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowWindow();
    RunGreeting();
  }

  // The names the focus visits, pressing Tab (or Shift+Tab) until it comes back.
  std::vector<std::string> TabCycle(bool backwards = false) {
    std::vector<std::string> names;
    const std::string first = FocusedName(*form_);
    for (int press = 0; press < 40; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      names.push_back(FocusedName(*form_));
      if (names.back() == first) break;
    }
    return names;
  }
};

TEST_F(KeyboardTest, TheStartScreenReachesOnlyWhatTheIntroductionLeavesUncovered) {
  ASSERT_EQ(FocusedName(*form_), "START");
  EXPECT_EQ(TabCycle(), (std::vector<std::string>{"Hjaelp", "frek1", "streng2", "frek2",
                                                  "MemoIntro", "HvorforPaaFnasko", "START"}));
}

TEST_F(KeyboardTest, TheInstrumentInReadingOrder) {
  form_->START->Click();
  form_->Button1->SetFocus();
  const std::vector<std::string> forwards = {
      "Button2", "Konsonanskurve", "Hjaelp",    "Partialtoner", "ScrollBar1",       "frek1",
      "streng2", "frek2",          "Visstreng", "Memo1",        "HvorforPaaFnasko", "BitBtn4",
      "BitBtn2", "BitBtn1",        "BitBtn3",   "klods",        "Button1"};
  EXPECT_EQ(TabCycle(), forwards);
  std::vector<std::string> backwards(forwards.rbegin() + 1, forwards.rend());
  backwards.push_back("Button1");
  EXPECT_EQ(TabCycle(true), backwards);
}

// The open editor is read in one piece, as it is drawn: its sliders, its presets one under
// the other, its Back button; then the rest of the window.
TEST_F(KeyboardTest, TheEditorInReadingOrder) {
  form_->START->Click();
  form_->Partialtoner->Click();
  ASSERT_EQ(FocusedName(*form_), "SBpar1");
  const std::vector<std::string> forwards = {
      "SBpar2",    "SBpar3",           "SBpar4",   "SBpar5",         "SBpar6",  "SBpar7",
      "SBpar8",    "BTDefault",        "Klarinet", "BTflute",        "BTsinus", "PartialtonerGem",
      "Visstreng", "HvorforPaaFnasko", "BitBtn4",  "BitBtn2",        "BitBtn1", "BitBtn3",
      "klods",     "Button1",          "Button2",  "Konsonanskurve", "Hjaelp",  "ScrollBar1",
      "frek1",     "streng2",          "frek2",    "SBpar1"};
  EXPECT_EQ(TabCycle(), forwards);
  std::vector<std::string> backwards(forwards.rbegin() + 1, forwards.rend());
  backwards.push_back("SBpar1");
  EXPECT_EQ(TabCycle(true), backwards);
}

TEST_F(KeyboardTest, AnOpenEntryPanelKeepsTheKeysToItself) {
  form_->START->Click();
  for (TPanel* box : {form_->streng2, form_->frek2}) {
    SCOPED_TRACE(box->Name());
    box->Click();
    const std::string field = box == form_->streng2 ? "NyStrengFelt" : "NyFrekFelt";
    const std::string close = box == form_->streng2 ? "StrengLuk" : "FrekLuk";
    ASSERT_EQ(FocusedName(*form_), field);
    // The explanation button lies above the panel, the curve's button beside it; the bridge
    // and listen buttons under it.
    EXPECT_EQ(TabCycle(), (std::vector<std::string>{close, "HvorforPaaFnasko", "Konsonanskurve",
                                                    "Hjaelp", field}));
    close == "StrengLuk" ? form_->StrengLuk->Click() : form_->FrekLuk->Click();
  }
}

TEST_F(KeyboardTest, ClosingAPanelGivesTheFocusToTheButtonThatOpenedIt) {
  TForm1& f = *form_;
  f.START->Click();
  f.Partialtoner->Click();
  f.PartialtonerGem->Click();
  EXPECT_EQ(FocusedName(f), "Partialtoner");
  const struct {
    TButton* open;
    TButton* back;
  } panels[] = {{f.Opg1, f.LukOpg1}, {f.Opg2, f.LukOpg2}, {f.HvorforPaaFnasko, f.LukFnasko}};
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.open->Name());
    QTest::mouseClick(panel.open, Qt::LeftButton);
    QTest::mouseClick(panel.back, Qt::LeftButton);
    EXPECT_EQ(FocusedName(f), panel.open->Name());
    EXPECT_FALSE(f.Edit1->hasSelectedText());
  }
}

// The sliders from the keyboard: one position per arrow, ten per page, the ends with Home
// and End; what they move is what the mouse moves.
TEST_F(KeyboardTest, SlidersStepByOneByTenAndToTheEnds) {
  form_->START->Click();
  const struct {
    const char* slider;
    Qt::Key key;
    int position;
  } cases[] = {
      {"ScrollBar1", Qt::Key_Right, 2201},  {"ScrollBar1", Qt::Key_Left, 2199},
      {"ScrollBar1", Qt::Key_PageUp, 2210}, {"ScrollBar1", Qt::Key_PageDown, 2190},
      {"ScrollBar1", Qt::Key_Home, 1100},   {"ScrollBar1", Qt::Key_End, 4400},
      {"SBpar2", Qt::Key_Up, 49},           {"SBpar2", Qt::Key_Down, 51},
      {"SBpar2", Qt::Key_PageUp, 40},       {"SBpar2", Qt::Key_PageDown, 60},
      {"SBpar2", Qt::Key_Home, 0},          {"SBpar2", Qt::Key_End, 100},
  };
  form_->Partialtoner->Click();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.slider << " " << QKeySequence(c.key).toString().toStdString());
    auto& slider = static_cast<TScrollBar&>(Component(c.slider));
    slider.SetPosition(std::string(c.slider) == "ScrollBar1" ? 2200 : 50);
    slider.SetFocus();
    QTest::keyClick(&slider, c.key);
    EXPECT_EQ(slider.Position(), c.position);
  }
  EXPECT_EQ(Instrument().PartialAmplitudes[1], 0.0);  // SBpar2 at 100: partial 2 silent
  EXPECT_EQ(Instrument().BaseFrequency, 440.0);
}

TEST_F(KeyboardTest, SpaceOrEnterOnAValueBoxOpensItsEntryAsAClickDoes) {
  // On the start screen, as a click, they open nothing.
  form_->streng2->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(form_->NyFrekStreng->Visible());
  form_->START->Click();
  const struct {
    TPanel* box;
    Qt::Key key;
    TEdit* field;
    TButton* close;
  } cases[] = {{form_->streng2, Qt::Key_Space, form_->NyStrengFelt, form_->StrengLuk},
               {form_->frek2, Qt::Key_Return, form_->NyFrekFelt, form_->FrekLuk},
               {form_->streng2, Qt::Key_Enter, form_->NyStrengFelt, form_->StrengLuk}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->Name());
    c.box->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_TRUE(form_->NyFrekStreng->Visible());
    EXPECT_TRUE(c.field->hasFocus());
    c.close->Click();
  }
  form_->frek1->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(messages_.texts.size(), 1u);  // where the base-frequency slider is
}

TEST_F(KeyboardTest, SpaceHeldOnADoubleArrowRepeatsAsTheMouseButtonDoes) {
  form_->START->Click();
  TForm1& f = *form_;
  f.BitBtn1->SetFocus();
  QTest::keyPress(f.BitBtn1, Qt::Key_Space);
  EXPECT_TRUE(f.Timer3.Enabled());
  for (int tick = 0; tick < 3; ++tick) f.Timer3.Fire();
  EXPECT_EQ(Instrument().String2Length, 997);
  QTest::keyRelease(f.BitBtn1, Qt::Key_Space);
  EXPECT_FALSE(f.Timer3.Enabled());
  // A lock meanwhile keeps the release from the arrow; it still ends the hold.
  QTest::keyPress(f.BitBtn1, Qt::Key_Space);
  f.disabledClick();
  QTest::keyRelease(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &f,
                    Qt::Key_Space);
  EXPECT_FALSE(f.Timer3.Enabled());
}

class ShortcutTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  void Keys(QKeySequence keys) {
    const QKeyCombination combination = keys[0];
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                           : static_cast<QWidget*>(form_.get()),
                    combination.key(), combination.keyboardModifiers());
  }
};

TEST_F(ShortcutTest, EachActsAsItsClickWhereTheClickIsPossible) {
  TForm1& f = *form_;
  // On the start screen the listen buttons lie under the introduction: nothing plays.
  Keys(Qt::CTRL | Qt::Key_P);
  EXPECT_FALSE(f.Timer2.Enabled());
  f.START->Click();
  Keys(Qt::CTRL | Qt::Key_Right);
  EXPECT_EQ(Instrument().String2Length, 999);
  Keys(Qt::CTRL | Qt::Key_Left);
  EXPECT_EQ(Instrument().String2Length, 1000);
  Keys(Qt::CTRL | Qt::Key_L);
  EXPECT_TRUE(f.NyStrengFelt->Visible());
  Keys(Qt::CTRL | Qt::Key_P);  // under the open entry panel
  EXPECT_FALSE(f.Timer2.Enabled());
  f.StrengLuk->Click();
  Keys(Qt::CTRL | Qt::Key_F);
  EXPECT_TRUE(f.NyFrekFelt->Visible());
  f.FrekLuk->Click();
  f.disabledClick();  // a lock: the listen buttons' keys do nothing
  Keys(Qt::CTRL | Qt::Key_P);
  EXPECT_FALSE(f.Timer2.Enabled());
  f.EnabledClick();
  Keys(Qt::CTRL | Qt::Key_P);
  EXPECT_TRUE(f.Timer2.Enabled());
  while (f.Timer2.Enabled()) f.Timer2.Fire();
  Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
  EXPECT_TRUE(f.Timer6.Enabled());
}

TEST_F(ShortcutTest, EscapeClosesWhatIsOpenAsItsOwnButtonDoes) {
  TForm1& f = *form_;
  f.START->Click();
  const struct {
    TButton* open;
    TControl* shown;
  } panels[] = {{f.Partialtoner, f.partialtonerPanel},
                {f.HvorforPaaFnasko, f.fnaskoforklaring},
                {f.Opg1, f.MemoOpg1},
                {f.Opg2, f.MemoOpg2}};
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.open->Name());
    panel.open->Click();
    ASSERT_TRUE(panel.shown->Visible());
    Keys(Qt::Key_Escape);
    EXPECT_FALSE(panel.shown->Visible());
  }
  Keys(Qt::CTRL | Qt::Key_Q);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(KeyboardTest, TheFocusRingShowsWhileTheKeyboardIsUsed) {
  form_->START->Click();
  EXPECT_FALSE(form_->FocusRingShown());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(form_->FocusRingShown());
  // The ring around the focused control, in its own colour.
  const QImage shot = form_->Host().grab().toImage();
  const QWidget* focus = QApplication::focusWidget();
  const QRect around = QRect(focus->mapTo(&form_->Host(), QPoint(0, 0)), focus->size());
  EXPECT_EQ(shot.pixelColor(around.left() - 2, around.center().y()), QColor(0, 64, 192));
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  EXPECT_FALSE(form_->FocusRingShown());
}
