// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a blind pupil meets, offscreen: where the focus is after each lock, limit and panel,
// the bridge block as a value control, and what a screen reader is shown of covered and
// decorative components. Orca itself walks exercise 1 in tests/e2e/orca_exercise1.sh.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QToolTip>

#include "tests/support/window_fixture.h"

namespace {

std::string FocusedName(const TForm1& form) {
  for (TControl* control : form.Components())
    if (control->Widget().hasFocus()) return control->Name();
  return QApplication::focusWidget() == nullptr ? "(none)" : "(other)";
}

QAccessibleInterface& Accessible(TControl& control) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&control.Widget());
  if (iface == nullptr) throw std::runtime_error("no accessible interface for " + control.Name());
  return *iface;
}

}  // namespace

class ScreenReaderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowWindow();
    LeaveTheStartScreen();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
  }
  void OpenExercise1() {
    form_->Partialtoner->Click();
    form_->PartialtonerGem->Click();
    form_->Opg1->Click();
  }
};

// A lock or a limit leaves the focus where it was; a panel that opens takes it inside.
TEST_F(ScreenReaderTest, TheFocusStaysOnALockAndEntersAPanel) {
  TForm1& f = *form_;
  f.Button1->SetFocus();
  f.disabled.Run();
  EXPECT_EQ(FocusedName(f), "Button1");
  const std::size_t played = sound_.images.size();
  Key(Qt::Key_Space);  // the locked button's key does nothing
  EXPECT_EQ(sound_.images.size(), played);
  f.Enabled.Run();
  EXPECT_EQ(FocusedName(f), "Button1");

  f.BitBtn3->Click();  // 999
  f.BitBtn4->SetFocus();
  Key(Qt::Key_Space);  // back to 1000: the left arrows lock at the limit
  ASSERT_FALSE(f.BitBtn4->Enabled());
  EXPECT_EQ(FocusedName(f), "BitBtn4");
  Key(Qt::Key_Tab);  // Tab still leaves it, for the next arrow that is not locked
  EXPECT_EQ(FocusedName(f), "BitBtn1");

  const struct {
    TControl* open;
    const char* focused;
  } panels[] = {{f.Partialtoner, "SBpar1"},     {f.PartialtonerGem, "Partialtoner"},
                {f.Opg1, "MemoOpg1"},           {f.LukOpg1, "Opg1"},
                {f.HvorforPaaFnasko, "Image2"}, {f.LukFnasko, "HvorforPaaFnasko"},
                {f.streng2, "NyStrengFelt"},    {f.StrengLuk, "streng2"}};
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.open->Name());
    panel.open->Click();
    EXPECT_EQ(FocusedName(f), panel.focused);
  }
}

// The bridge block: reached by Tab right after the arrows, moved by its keys as the single
// arrows move it, and read with the words of its value.
TEST_F(ScreenReaderTest, TheBridgeBlockIsAValueControl) {
  TForm1& f = *form_;
  f.BitBtn3->SetFocus();
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(f), "klods");
  QAccessibleInterface& block = Accessible(*f.klods);
  EXPECT_EQ(block.role(), QAccessible::SpinBox);
  EXPECT_EQ(block.text(QAccessible::Name).toStdString(), "Klods, Streng 2");
  const struct {
    Qt::Key key;
    double length;
    const char* words;
  } cases[] = {
      {Qt::Key_Right, 999, "Længde 999, 220.2 Hz"}, {Qt::Key_PageDown, 989, "Længde 989, 222.4 Hz"},
      {Qt::Key_Left, 990, "Længde 990, 222.2 Hz"},  {Qt::Key_Home, 1000, "Længde 1000, 220 Hz"},
      {Qt::Key_End, 30, "Længde 30, 7333.3 Hz"},    {Qt::Key_PageUp, 40, "Længde 40, 5500 Hz"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    Key(c.key);
    EXPECT_EQ(Instrument().String2Length, c.length);
    EXPECT_DOUBLE_EQ(block.valueInterface()->currentValue().toDouble(), c.length);
    QAccessibleTextInterface* text = block.textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.words);
  }
  // Locked with the arrows: its keys do nothing while a tone holds the controls.
  f.disabled.Run();
  Key(Qt::Key_Right);
  EXPECT_EQ(Instrument().String2Length, 40);
}

// What an introduction or a panel covers is not showing to a screen reader, and a press it
// asks for does nothing; pictures and shapes without a name are left out.
TEST_F(ScreenReaderTest, CoveredAndDecorativeComponentsAreNotShown) {
  TForm1& f = *form_;
  EXPECT_TRUE(Accessible(*f.Shape1).state().invisible);
  EXPECT_FALSE(Accessible(*f.klods).state().invisible);
  EXPECT_FALSE(Accessible(*f.Button1).state().invisible);
  f.streng2->Click();  // the entry panel covers the listen button
  QAccessibleInterface& listen = Accessible(*f.Button1);
  EXPECT_TRUE(listen.state().invisible);
  const std::size_t played = sound_.images.size();
  listen.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(sound_.images.size(), played);
}

// The kinds Qt describes itself follow the same rule: the explanation covers the base
// frequency's field, the instruction memo and the radio buttons, which a screen reader is then
// not shown, and whose actions and edits it asks for do nothing. Uncovered, they are read as
// Qt reads them.
TEST_F(ScreenReaderTest, CoveredFieldsMemosAndRadioButtonsAreNotShown) {
  TForm1& f = *form_;
  const std::vector<TControl*> kinds = {f.Edit1, f.Memo1, f.Visstreng, f.Visfrek};
  for (TControl* control : kinds) {
    SCOPED_TRACE(control->Name());
    EXPECT_FALSE(Accessible(*control).state().invisible);
  }
  const QString field = f.Edit1->text();
  EXPECT_EQ(Accessible(*f.Edit1).textInterface()->text(0, int(field.size())), field);
  int start = -1, end = -1;
  const QString line = Accessible(*f.Memo1).textInterface()->textAtOffset(
      0, QAccessible::LineBoundary, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_TRUE(QString::fromStdString(f.Memo1->Lines().front()).startsWith(line.trimmed()));
  // A read-only text is not rewritten through a screen reader, covered or not.
  const std::vector<std::string> lines = f.Memo1->Lines();
  ASSERT_NE(Accessible(*f.Memo1).editableTextInterface(), nullptr);
  Accessible(*f.Memo1).editableTextInterface()->insertText(0, "x");
  EXPECT_EQ(f.Memo1->Lines(), lines);

  f.HvorforPaaFnasko->Click();
  for (TControl* control : kinds) {
    SCOPED_TRACE(control->Name());
    ASSERT_TRUE(f.Covered(*control));
    const QAccessible::State state = Accessible(*control).state();
    EXPECT_TRUE(state.invisible);
    EXPECT_FALSE(state.focusable);
  }
  // A toggle asked of the covered radio button, an edit and a caret move of the covered field.
  ASSERT_TRUE(f.Visfrek->Enabled());
  QAccessibleInterface& radio = Accessible(*f.Visfrek);
  radio.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  radio.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(f.Visfrek->Checked());
  QAccessibleInterface& edit = Accessible(*f.Edit1);
  edit.editableTextInterface()->insertText(0, "9");
  edit.editableTextInterface()->deleteText(0, 1);
  EXPECT_EQ(f.Edit1->text(), field);
  const int caret = f.Edit1->cursorPosition();
  edit.textInterface()->setCursorPosition(caret == 0 ? 1 : 0);
  EXPECT_EQ(f.Edit1->cursorPosition(), caret);
  // Uncovered again, the radio button takes the screen reader's toggle.
  f.LukFnasko->Click();
  radio.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(f.Visfrek->Checked());
}

// F1 (or the "?" button) opens the keys of the screen the pupil is on, and about Strimbel;
// Escape closes the help and the instrument has the keyboard again.
TEST_F(ScreenReaderTest, TheKeyboardHelpListsTheKeysOfTheScreen) {
  TForm1& f = *form_;
  const auto shown = [&] {
    std::string text;
    for (const std::string& line : f.Help().Keys->Lines()) text += line + "\n";
    return text;
  };
  const struct {
    std::function<void()> go;
    const char* key;
    const char* absent;
  } screens[] = {
      {[] {}, "Ctrl+→ / Ctrl+←: klodsen en plads til højre / venstre", "lukker opgaven"},
      {[&] { f.Partialtoner->Click(); }, "Escape: lukker partialtonerne", "Ctrl+K"},
      {[&] {
         f.PartialtonerGem->Click();
         f.Opg1->Click();
       },
       "Escape: lukker opgaven", "Ctrl+P"},
  };
  for (const auto& screen : screens) {
    screen.go();
    QApplication::setActiveWindow(&f);
    QTest::keyClick(&f, Qt::Key_F1);
    ASSERT_TRUE(f.Help().Visible());
    const std::string text = shown();
    SCOPED_TRACE(text);
    EXPECT_NE(text.find(screen.key), std::string::npos);
    EXPECT_EQ(text.find(screen.absent), std::string::npos);
    EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_NE(text.find("Strimbel version 1."), std::string::npos);
    QApplication::setActiveWindow(&f.Help());
    EXPECT_TRUE(f.Help().Keys->hasFocus() || f.Help().focusWidget() == f.Help().Keys);
    QTest::keyClick(f.Help().Keys, Qt::Key_Escape);
    EXPECT_FALSE(f.Help().Visible());
  }
  // The "?" button is reached by Tab, in the top right corner: first in reading order.
  f.LukOpg1->Click();
  f.Answers().VisSvar->Click();  // the hunt after exercise 1 ends, the curve's button is back
  f.Teach().close();
  EXPECT_EQ(f.KeyboardChain().front()->Name(), "Konsonanskurve");
  EXPECT_NE(std::find(f.KeyboardChain().begin(), f.KeyboardChain().end(), f.Hjaelp),
            f.KeyboardChain().end());
}

// The window's name for a screen reader has the caption's words without its padding blanks.
TEST_F(ScreenReaderTest, TheWindowIsNamedWithoutPaddingBlanks) {
  const std::string name = form_->accessibleName().toStdString();
  EXPECT_EQ(name, "Strimbel på fnasko! Et undervisningsinstrument til fysik og musik");
  EXPECT_NE(form_->Caption().find("     "), std::string::npos);  // on screen it keeps them
}

// The explanation picture's tables in words: a line a table, after a line that says what the
// picture is.
TEST_F(ScreenReaderTest, TheExplanationPictureHasItsTablesInWords) {
  const QStringList lines = form_->Image2->Widget().accessibleDescription().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].startsWith("Den rigtige partialtonerække: 220, 440, 660"));
  EXPECT_TRUE(lines[2].contains("3,00, 4,00, 5,04, 5,99, 7,13 og 8"));
  EXPECT_TRUE(lines[3].contains("1, 2,10, 3,24, 4,41, 5,65, 6,80, 8,18 og 9,26"));
}

// A control that Tab reaches shows its tooltip, with the keys of its shortcut.
TEST_F(ScreenReaderTest, TabShowsTheHintWithItsKeys) {
  form_->Button2->SetFocus();
  Key(Qt::Key_Tab, Qt::ShiftModifier);  // back to Button1
  ASSERT_EQ(FocusedName(*form_), "Button1");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "(Ctrl+P)");
}
