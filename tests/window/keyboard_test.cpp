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
  EXPECT_EQ(TabCycle(), (std::vector<std::string>{"HvorforPaaFnasko", "START"}));
}

TEST_F(KeyboardTest, TheInstrumentInReadingOrder) {
  form_->START->Click();
  form_->Button1->SetFocus();
  EXPECT_EQ(TabCycle(),
            (std::vector<std::string>{"Button2", "Partialtoner", "Visstreng", "HvorforPaaFnasko",
                                      "BitBtn4", "BitBtn2", "BitBtn1", "BitBtn3", "Button1"}));
  EXPECT_EQ(TabCycle(true), (std::vector<std::string>{"BitBtn3", "BitBtn1", "BitBtn2", "BitBtn4",
                                                      "HvorforPaaFnasko", "Visstreng",
                                                      "Partialtoner", "Button2", "Button1"}));
}

TEST_F(KeyboardTest, AnOpenEntryPanelKeepsTheKeysToItself) {
  form_->START->Click();
  for (TPanel* box : {form_->streng2, form_->frek2}) {
    SCOPED_TRACE(box->Name());
    box->Click();
    const std::string field = box == form_->streng2 ? "NyStrengFelt" : "NyFrekFelt";
    const std::string close = box == form_->streng2 ? "StrengLuk" : "FrekLuk";
    ASSERT_EQ(FocusedName(*form_), field);
    // The explanation button lies above the panel; the bridge and listen buttons under it.
    EXPECT_EQ(TabCycle(), (std::vector<std::string>{close, "HvorforPaaFnasko", field}));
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
