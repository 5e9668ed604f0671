// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader meets it: every control's name and role, the numbers the
// window paints, and the values of the sliders.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>

#include "tests/support/window_fixture.h"

namespace {

// A control without an interface throws here with its own name, so the failing test tells which
// control it was, instead of crashing on a null pointer further on. The interface belongs to Qt's
// accessibility cache, so callers use the reference and don't delete it.
QAccessibleInterface& Accessible(TControl& control) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&control.Widget());
  if (iface == nullptr) throw std::runtime_error("no accessible interface for " + control.Name());
  return *iface;
}

std::string Spoken(TControl& control, QAccessible::Text text = QAccessible::Name) {
  return Accessible(control).text(text).toStdString();
}

}  // namespace

// The window is shown and the start screen left before each test, so the names and values are read
// from the instrument itself.
class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowWindow();
    LeaveTheStartScreen();
  }
};

TEST_F(AccessibilityTest, EveryControlHasANameAndItsRole) {
  const struct {
    const char* name;
    QAccessible::Role role;
    const char* spoken;
  } cases[] = {
      {"BitBtn1", QAccessible::Button, "Flyt klodsen mange pladser til højre!"},
      {"BitBtn4", QAccessible::Button, "Flyt klodsen en plads til venstre!"},
      {"Button1", QAccessible::Button, "Lyt til de to strenge slået an samtidig!"},
      // Sliders, whose values have a unit, are spin boxes, so that Orca speaks their text.
      {"ScrollBar1", QAccessible::SpinBox, "Grundfrekvens"},
      {"SBpar3", QAccessible::SpinBox, "Partialtone 3"},
      {"ScBredde", QAccessible::SpinBox, "Zoom ind/ud"},
      {"Edit1", QAccessible::EditableText, "Grundfrekvens"},
      {"streng2", QAccessible::Button, "Længde, Streng 2: 1000"},
      {"frek2", QAccessible::Button, "Frekvens, Streng 2: 220Hz"},
      {"frek1", QAccessible::Button, "Frekvens, Streng 1: 220Hz"},
      {"Streng1", QAccessible::StaticText, "Længde, Streng 1: 1000"},
      {"Panel2", QAccessible::StaticText, "Længde"},
      {"Label1", QAccessible::StaticText, "Skift grundfrekvensen for de to strenge"},
      {"PLff12", QAccessible::StaticText, "Streng 1, Partialtone 2: 462 Hz"},
      {"PLpar2", QAccessible::StaticText, "Partialtone 2, styrke: 50"},
      {"Visfrek", QAccessible::RadioButton, "Vis frekvenser"},
      {"Memo1", QAccessible::EditableText, "Vejledning"},
      {"Image1", QAccessible::Graphic, "Ansigt"},
      {"klods", QAccessible::SpinBox, "Klods, Streng 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Role and name are checked apart, since a control can have the right name and still be
    // announced as the wrong kind. The names carry live numbers too: partial 2 of string 1 is 220
    // × 2.1 = 462 Hz.
    EXPECT_EQ(Accessible(Component(c.name)).role(), c.role);
    EXPECT_EQ(Spoken(Component(c.name)), c.spoken);
  }
  // No control that takes the keyboard is nameless.
  for (TControl* control : form_->Components()) {
    const QWidget& widget = control->Widget();
    // isVisibleTo asks whether the widget would show if the form did, so controls hidden in the
    // present view are passed over.
    if (widget.focusPolicy() != Qt::NoFocus && widget.isVisibleTo(form_.get())) {
      EXPECT_FALSE(Spoken(*control).empty()) << control->Name();
    }
  }
}

TEST_F(AccessibilityTest, SlidersReadTheValueTheyShow) {
  const struct {
    const char* slider;
    // The raw position of the scroll bar, which differs from the value read out. The partials'
    // sliders run upside down, value = 100 - position, so 80 reads as 20. The fundamental's counts
    // tenths of a hertz, so 2201 reads as 220.1. The zoom's position is its value.
    int position;
    char separator;
    double value;
    const char* text;  // the value's words, and the spin box's text where it has a unit
    bool words;
  } cases[] = {{"SBpar1", 0, '.', 100, "100 %", true},  // at the top: 100 per cent
               {"SBpar2", 80, '.', 20, "20 %", true},
               {"ScrollBar1", 2201, '.', 220.1, "220.1 Hz", true},
               {"ScrollBar1", 2202, ',', 220.2, "220,2 Hz", true},  // Danish: the comma
               {"ScrollBar1", 2200, ',', 220, "220 Hz", true},
               {"ScBredde", 800, '.', 800, "800 Hz", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slider << " " << c.position << " " << c.separator);
    SetDecimalSeparator(c.separator);
    auto& slider = static_cast<TScrollBar&>(Component(c.slider));
    slider.SetPosition(c.position);
    QAccessibleValueInterface* value = Accessible(slider).valueInterface();
    ASSERT_NE(value, nullptr);
    // The value is a plain number whatever the separator; the comma appears in the text alone.
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
    EXPECT_EQ(Spoken(slider, QAccessible::Value), c.text);
    QAccessibleTextInterface* text = Accessible(slider).textInterface();
    EXPECT_EQ(text != nullptr, c.words);
    if (text != nullptr) {
      EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.text);
    }
  }
  SetDecimalSeparator('.');
  auto& partial = static_cast<TScrollBar&>(Component("SBpar1"));
  // The way in from a screen reader: a value of 45 must be turned back into position 100 - 45 =
  // 55, and must reach the model as amplitude 0.45, just as a moved slider would.
  Accessible(partial).valueInterface()->setCurrentValue(45);
  EXPECT_EQ(partial.Position(), 55);
  EXPECT_DOUBLE_EQ(Instrument().PartialAmplitudes[0], 0.45);
}

TEST_F(AccessibilityTest, TheNumbersFollowWhatTheWindowShows) {
  TForm1& f = *form_;
  // One step to the right shortens string 2 from 1000 to 999, and 220 × 1000 / 999 = 220.22 is
  // read as 220.2.
  f.BitBtn3->Click();
  EXPECT_EQ(Spoken(*f.streng2), "Længde, Streng 2: 999");
  EXPECT_EQ(Spoken(*f.frek2), "Frekvens, Streng 2: 220.2Hz");
  // The end offset -1 asks for the text to its end, here the length and the frequency in one
  // phrase.
  EXPECT_EQ(Accessible(*f.klods).textInterface()->text(0, -1).toStdString(),
            "Længde 999, 220.2 Hz");
  f.ScrollBar1->SetFocus();
  // End takes the fundamental to 440 Hz. The bridge stays at 999, yet its text must change, since
  // string 2's frequency follows the fundamental too: 440 × 1000 / 999 = 440.4.
  QTest::keyClick(f.ScrollBar1, Qt::Key_End);
  EXPECT_EQ(Spoken(*f.frek1), "Frekvens, Streng 1: 440Hz");
  EXPECT_EQ(Accessible(*f.klods).textInterface()->text(0, -1).toStdString(),
            "Længde 999, 440.4 Hz");
}
