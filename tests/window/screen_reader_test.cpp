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
  // The fifth partial's note, drawn with a sharp, by its name (a sharp sign is not spoken).
  EXPECT_TRUE(lines[1].contains("A 0, cis 1, E 1")) << lines[1].toStdString();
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

// A preset keeps the focus on its button while it sets eight sliders: a screen reader is told
// what it set, the partials that sound with their strengths.
TEST_F(ScreenReaderTest, APresetTellsWhatItSet) {
  const auto* notice = form_->findChild<QWidget*>("Notice");
  ASSERT_NE(notice, nullptr);
  form_->Partialtoner->Click();
  const struct {
    const char* button;
    const char* told;
  } cases[] = {
      {"Klarinet", "Klarinet: partialtone 1 100 %, 3 45 %, 5 56 %, 7 48 %"},
      {"BTflute", "Fløjte: partialtone 1 100 %, 2 100 %, 3 11 %, 4 18 %, 5 15 %"},
      {"BTsinus", "Sinustone: partialtone 1 100 %"},
      {"BTDefault", "Default: partialtone 1 100 %, 2 50 %, 3 30 %, 4 25 %, 5 20 %, 6 13 %, 7 10 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TControl& button = Component(c.button);
    button.SetFocus();
    Key(Qt::Key_Space);
    EXPECT_TRUE(button.Focused());
    EXPECT_EQ(notice->accessibleName().toStdString(), c.told);
  }
}

// Told as they happen: the instrument shown once START is pressed (and how the exercises come
// out), the exercises' buttons the first time the editor closes, and only the first time.
class ScreenReaderNoticesTest : public WindowTest {};

TEST_F(ScreenReaderNoticesTest, TheInstrumentAndTheExercisesAreToldAsTheyComeOut) {
  ShowWindow();
  TForm1& form = *form_;
  const auto* notice = form.findChild<QWidget*>("Notice");
  ASSERT_NE(notice, nullptr);
  RunGreeting();
  EXPECT_EQ(notice->accessibleName().toStdString(), "");
  // The bridge block is a value control from the start, as after START: a screen reader keeps
  // the role it first met.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&form.klods->Widget())->role(),
            QAccessible::SpinBox);
  form.START->Click();
  EXPECT_EQ(notice->accessibleName().toStdString(),
            "Instrumentet vises. Opgave 1 og 2 kommer frem, når partialtonerne har været åbnet. "
            "F1 viser tasterne.");
  // The editor's row of numbers and its strengths stand on their own (a screen reader reads
  // them as the editor opens) until it has closed once; then they label the sliders and the
  // editor, and are not read again each time it opens.
  const auto labelled = [](TControl& label) {
    std::vector<QObject*> labelled;
    for (const auto& [iface, relation] :
         QAccessible::queryAccessibleInterface(&label.Widget())->relations(QAccessible::Labelled))
      labelled.push_back(iface->object());
    return labelled;
  };
  EXPECT_TRUE(labelled(*form.PLpar1).empty());
  EXPECT_TRUE(labelled(*form.Panel7).empty());
  form.Partialtoner->Click();
  form.PartialtonerGem->Click();
  EXPECT_TRUE(form.Opg1->Visible());
  EXPECT_EQ(notice->accessibleName().toStdString(), "Opgave 1 og Opgave 2 kan nu vælges.");
  EXPECT_EQ(labelled(*form.PLpar1), std::vector<QObject*>{&form.SBpar1->Widget()});
  EXPECT_EQ(labelled(*form.PLpar8), std::vector<QObject*>{&form.SBpar8->Widget()});
  EXPECT_EQ(labelled(*form.Panel7), std::vector<QObject*>{&form.partialtonerPanel->Widget()});
  form.Partialtoner->Click();
  form.Klarinet->Click();
  form.PartialtonerGem->Click();
  EXPECT_EQ(notice->accessibleName().toStdString().rfind("Klarinet: ", 0), 0u);
}

// A shortcut whose control lies under what is open does nothing and says why; one that does
// its work says nothing of the kind.
TEST_F(ScreenReaderNoticesTest, AShortcutUnderAnOpenPanelSaysWhy) {
  ShowActiveAfterGreeting();
  TForm1& f = *form_;
  const auto* notice = f.findChild<QWidget*>("Notice");
  ASSERT_NE(notice, nullptr);
  const auto told = [&] { return notice->accessibleName().toStdString(); };
  const auto ctrl = [&](Qt::Key key) {
    QTest::keyClick(f.windowHandle(), key, Qt::ControlModifier);
  };
  ctrl(Qt::Key_Right);
  EXPECT_EQ(told(), "Ikke nu: tryk først på START.");
  f.START->Click();
  ctrl(Qt::Key_L);
  ASSERT_TRUE(f.NyFrekStreng->Visible());
  // (Ctrl+→ and Ctrl+← in the field move its caret by words, as in every field.)
  for (const Qt::Key key : {Qt::Key_L, Qt::Key_P, Qt::Key_F}) {
    f.Announce("");
    ctrl(key);
    EXPECT_EQ(told(),
              "Ikke nu: indtastningen er åben. LUK tager tallet, Escape lukker uden at ændre "
              "noget.")
        << int(key);
  }
  EXPECT_EQ(Instrument().String2Length, 1000);
  EXPECT_TRUE(sound_.images.empty());
  QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
  ASSERT_FALSE(f.NyFrekStreng->Visible());
  f.HvorforPaaFnasko->Click();
  ASSERT_TRUE(f.fnaskoforklaring->Visible());
  ctrl(Qt::Key_Left);
  EXPECT_EQ(told(), "Ikke nu: forklaringen er åben. Escape lukker den.");
  QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
  ASSERT_FALSE(f.fnaskoforklaring->Visible());
  ctrl(Qt::Key_Right);
  EXPECT_EQ(told(), "Længde 999, 220.2 Hz");
}

// A key pressed while a tone sounds is handled once the tone has ended (the window's thread
// plays it), before the performance's next step: what it did then is told, and a key whose
// control the performance still locks is told of once the performance is over (a screen
// reader asks the window what to say, and between two tones there is no time to answer).
TEST_F(ScreenReaderNoticesTest, AKeyThatWaitedForATonesEndSaysWhatItDid) {
  ShowActiveAfterGreeting();
  TForm1& f = *form_;
  const auto* notice = f.findChild<QWidget*>("Notice");
  ASSERT_NE(notice, nullptr);
  const auto told = [&] { return notice->accessibleName().toStdString(); };
  const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(f.windowHandle(), key, modifiers);
  };
  const std::string waited = "Tasten gjorde intet, mens strengene spillede. Tryk igen nu.";
  f.START->Click();

  // Each string alone, then both: every step locks the instrument until the last.
  key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(f.Timer6.Enabled());
  for (int step = 0; step <= 2; ++step) f.Timer6.Fire();  // string 1 has sounded
  ASSERT_EQ(sound_.images.size(), 1u);
  f.Announce("");
  key(Qt::Key_Right);
  key(Qt::Key_P);
  EXPECT_EQ(Instrument().String2Length, 1000);
  EXPECT_EQ(sound_.images.size(), 1u);
  EXPECT_EQ(told(), "");
  for (int tick = 0; tick < 20 && f.Timer6.Enabled(); ++tick) {
    f.Timer6.Fire();
    EXPECT_EQ(told(), f.Timer6.Enabled() ? "" : waited);
  }
  ASSERT_FALSE(f.Timer6.Enabled());
  key(Qt::Key_Right);
  EXPECT_EQ(told(), "Længde 999, 220.2 Hz");

  // Both together, with the editor open: after the tone the bridge moves again, as the
  // performance lets it, but the editor's Tilbage stays locked until the next step.
  f.Partialtoner->Click();
  ASSERT_TRUE(f.partialtonerPanel->Visible());
  key(Qt::Key_P);
  for (int step = 0; step <= 2; ++step) f.Timer2.Fire();  // the tone has sounded
  key(Qt::Key_Right);
  EXPECT_EQ(told(), "Længde 998, 220.4 Hz");
  key(Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(f.partialtonerPanel->Visible());
  f.Timer2.Fire();  // unlocked
  key(Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(f.partialtonerPanel->Visible());
  EXPECT_NE(told(), waited);
  f.Timer2.Fire();  // the performance is over
  ASSERT_FALSE(f.Timer2.Enabled());
  EXPECT_EQ(told(), waited);
  // Where nothing plays, a key whose control is disabled says nothing of a tone.
  f.Announce("");
  f.BitBtn3->SetEnabled(false);
  key(Qt::Key_Right);
  f.Button1->Click();
  for (int tick = 0; tick < 5 && f.Timer2.Enabled(); ++tick) f.Timer2.Fire();
  EXPECT_EQ(told(), "");
}
