// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing a length or a frequency, with real key events into the focused field, and the
// base-frequency slider.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "instrument/state.h"
#include "tests/support/window_fixture.h"

namespace {

// What LUK does with a typed entry: accepts it, or tells why not and keeps the entry open
// (out of range: the field shows the length in force again; not a number, or a frequency of 0:
// the field keeps what was typed).
enum class Outcome { Accepted, Rejected, NotANumber, ZeroFrequency };

// One typed entry and the state expected after it. In the rows that aren't accepted, the last four
// values are simply the state before the entry: 1000, 220Hz and the block at 37.
struct Typed {
  const char* text;
  Outcome outcome;
  double length;      // String2Length afterwards
  const char* shown;  // streng2 and frek2 afterwards
  const char* frequency;
  // In whole pixels, so close lengths can share a value: 30 and 31.4 both give 574.
  int blockLeft;
};

// googletest finds this by argument-dependent lookup and names a failing row by its text; the
// quotes make the blanks in " 250 " and the empty entry visible.
void PrintTo(const Typed& typed, std::ostream* out) {
  *out << '"' << typed.text << '"';
}

}  // namespace

class EntryTest : public WindowTest {
 protected:
  // The window has to be shown and activated before a test types, because Type insists on keyboard
  // focus.
  void SetUp() override {
    WindowTest::SetUp();
    LeaveTheStartScreen();
    ShowWindow();
    form_->activateWindow();
    redraws_ = &CountRuns(form_->opdatersojler);
  }

  // Types into the focused field as the pupil does: the selected text is replaced.
  void Type(TEdit& field, const char* text) {
    // QTest sends keys to the widget it is given, focused or not, so focus is checked separately.
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(QApplication::focusWidget(), &field.Widget());
    ASSERT_EQ(field.selectedText(), field.text());
    // keyClicks with an empty text would send nothing and leave the old number standing; Delete
    // removes the selection and really empties the field.
    if (*text == '\0') {
      QTest::keyClick(&field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(&field, QString::fromUtf8(text));
    }
  }

  // Checks both entry fields, whichever was used, and that the controls outside the panel are
  // showing again.
  void ExpectPanelClosed() {
    EXPECT_FALSE(form_->NyFrekStreng->Visible());
    EXPECT_FALSE(form_->NyStrengFelt->Visible());
    EXPECT_FALSE(form_->NyFrekFelt->Visible());
    for (TControl* c : std::initializer_list<TControl*>{form_->Partialtoner, form_->ScrollBar1,
                                                        form_->Label1, form_->Edit1})
      EXPECT_TRUE(c->Visible()) << c->Name();
  }

  // `messages`: what the pupil is told when the entry is rejected, is not a number, is a
  // frequency of 0.
  void ExpectOutcome(const Typed& t, const std::array<std::string, 3>& messages, TEdit& field,
                     const char* resetText) {
    EXPECT_EQ(Instrument().String2Length, t.length);
    EXPECT_EQ(form_->streng2->Caption(), t.shown);
    EXPECT_EQ(form_->frek2->Caption(), t.frequency);
    EXPECT_EQ(form_->klods->Left(), t.blockLeft);
    if (t.outcome != Outcome::Accepted) {
      // Accepted is 0 and has no message, so the index is the outcome less one: Rejected 0,
      // NotANumber 1, ZeroFrequency 2. The order of the enum and of the array must match.
      // Comparing the whole vector also proves that exactly one message came.
      EXPECT_EQ(messages_.texts, std::vector<std::string>{messages[std::size_t(t.outcome) - 1]});
      EXPECT_TRUE(form_->NyFrekStreng->Visible());
      EXPECT_TRUE(field.Visible());
      EXPECT_EQ(field.Text(), t.outcome == Outcome::Rejected ? resetText : t.text);
      EXPECT_EQ(QApplication::focusWidget(), &field.Widget());
      // With the focus back and everything selected, the pupil can type a new number straight over
      // the refused one; ARejectionThenAValidNumber depends on this.
      EXPECT_EQ(field.selectedText(), field.text());
      EXPECT_EQ(*redraws_, 0);
    } else {
      EXPECT_TRUE(messages_.texts.empty());
      ExpectPanelClosed();
    }
  }

  int* redraws_ = nullptr;
};

class LengthEntryTest : public EntryTest, public testing::WithParamInterface<Typed> {
 protected:
  // The separator is set before the base set-up, so it already holds while the window is being
  // prepared. It decides which rows are numbers: "733,3" is accepted here and "733.3" is not.
  void SetUp() override {
    separator_ = ',';  // Danish regional settings
    EntryTest::SetUp();
  }
};

TEST_P(LengthEntryTest, TypedLength) {
  const Typed& t = GetParam();
  form_->streng2->Click();
  EXPECT_TRUE(form_->NyFrekStreng->Visible());
  EXPECT_EQ(form_->NyFrekStrengTekst->Caption(), "Indtast en længde mellem 30 og 1000.");
  EXPECT_EQ(form_->NyStrengFelt->Text(), "1000");
  EXPECT_EQ(form_->NyStrengFelt->Left(), 616);
  EXPECT_FALSE(form_->Partialtoner->Visible());
  Type(*form_->NyStrengFelt, t.text);
  QTest::mouseClick(form_->StrengLuk, Qt::LeftButton);
  // The third message is empty because no length row ends in ZeroFrequency: a length of 0 is
  // merely below 30 and so Rejected.
  ExpectOutcome(t, {"Angiv et tal mellem 30 og 1000.", "Angiv et tal, f.eks. 733,3.", ""},
                *form_->NyStrengFelt, "1000");
  if (t.outcome == Outcome::Accepted) {
    EXPECT_EQ(*redraws_, 1);  // the columns follow the length
  }
}

// The range is applied to the length rounded to one decimal: 29,96 becomes 30 and passes, 29,94
// becomes 29,9 and fails; 1000,04 and 1000,06 do the same at the top. Overflow and underflow
// differ: 1e400 doesn't fit a double and is no number, while 1e-400 reads as 0 and is out of
// range. The exponent -2147483649 is one beyond a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LengthEntryTest,
    testing::Values(Typed{"500", Outcome::Accepted, 500, "500", "440Hz", 314},
                    Typed{"29,96", Outcome::Accepted, 30, "30", "7333,3Hz", 574},
                    Typed{"1000,04", Outcome::Accepted, 1000, "1000", "220Hz", 37},
                    Typed{"733,3", Outcome::Accepted, 733.3, "733,3", "300Hz", 185},
                    Typed{" 250 ", Outcome::Accepted, 250, "250", "880Hz", 452},
                    Typed{"29,94", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"1000,06", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"5000", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"1e-400", Outcome::Rejected, 1000, "1000", "220Hz", 37},  // 0
                    Typed{"1e-2147483649", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"1e20", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"1e400", Outcome::NotANumber, 1000, "1000", "220Hz", 37},
                    Typed{"abc", Outcome::NotANumber, 1000, "1000", "220Hz", 37},
                    Typed{"", Outcome::NotANumber, 1000, "1000", "220Hz", 37},
                    Typed{"1 000", Outcome::NotANumber, 1000, "1000", "220Hz", 37},
                    Typed{"733.3", Outcome::NotANumber, 1000, "1000", "220Hz", 37}));

// Unlike the length tests, this leaves the fixture's separator alone, and the rows use a decimal
// point.
class FrequencyEntryTest : public EntryTest, public testing::WithParamInterface<Typed> {};

TEST_P(FrequencyEntryTest, TypedFrequency) {
  const Typed& t = GetParam();
  form_->frek2->Click();
  EXPECT_EQ(form_->NyFrekStrengTekst->Caption(), "Indtast en frekvens mellem 220 og 7333.");
  EXPECT_EQ(form_->NyFrekFelt->Text(), "220");
  Type(*form_->NyFrekFelt, t.text);
  QTest::mouseClick(form_->FrekLuk, Qt::LeftButton);
  ExpectOutcome(t,
                {"Frekvensen falder udenfor det område som Strimbelen kan spille.",
                 "Angiv et tal, f.eks. 462.", "Angiv en frekvens større end 0."},
                *form_->NyFrekFelt, "220");
  if (t.outcome == Outcome::Accepted) {
    EXPECT_EQ(*redraws_, 1);
  }
}

// The limits again apply to the rounded length, so they lie slightly outside the announced 220 to
// 7333: 7345 gives 29.952, hence 30, but 7346 gives 29.948, hence 29.9. Likewise 219.99 gives
// 1000.0 and 219.98 gives 1000.1. The caption follows the typed frequency, not the rounded length:
// it says 7345Hz, though a length of 30 alone would give 7333.3Hz. Zero has an outcome of its own,
// as no length can be calculated from it.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, FrequencyEntryTest,
    testing::Values(Typed{"440", Outcome::Accepted, 500, "500", "440Hz", 314},
                    Typed{"300", Outcome::Accepted, 733.3, "733.3", "300Hz", 185},
                    Typed{"7000", Outcome::Accepted, 31.4, "31.4", "7000Hz", 574},
                    Typed{"7345", Outcome::Accepted, 30, "30", "7345Hz", 574},
                    Typed{"219.99", Outcome::Accepted, 1000, "1000", "220Hz", 37},
                    Typed{"7346", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"219.98", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"-220", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"0", Outcome::ZeroFrequency, 1000, "1000", "220Hz", 37},
                    Typed{"1e-400", Outcome::ZeroFrequency, 1000, "1000", "220Hz", 37},  // 0
                    Typed{"1e400", Outcome::NotANumber, 1000, "1000", "220Hz", 37},
                    Typed{"1e300", Outcome::Rejected, 1000, "1000", "220Hz", 37},
                    Typed{"fire", Outcome::NotANumber, 1000, "1000", "220Hz", 37}));

// Slider positions are tenths of a hertz. The lower limit is the base frequency itself, the upper
// one is base * 1000 / 30 rounded to a whole number: 2201 means 220.1, and 7336.67 becomes 7337.
TEST_F(EntryTest, FrequencyRangeFollowsTheBaseFrequency) {
  const struct {
    int position;
    char separator;
    const char* caption;
  } cases[] = {{2200, '.', "Indtast en frekvens mellem 220 og 7333."},
               {2201, ',', "Indtast en frekvens mellem 220,1 og 7337."},
               {1100, '.', "Indtast en frekvens mellem 110 og 3667."},
               {4400, '.', "Indtast en frekvens mellem 440 og 14667."}};
  for (const auto& c : cases) {
    // Changed while the window is open, so the caption must pick up the separator anew each time.
    SetDecimalSeparator(c.separator);
    form_->ScrollBar1->SetPosition(c.position);
    form_->frek2->Click();
    EXPECT_EQ(form_->NyFrekStrengTekst->Caption(), c.caption);
    // The label grows to hold the whole line.
    EXPECT_EQ(form_->NyFrekStrengTekst->Width(),
              QFontMetrics(form_->NyFrekStrengTekst->font())
                  .horizontalAdvance(QString::fromStdString(c.caption)));
    EXPECT_GT(form_->NyFrekStrengTekst->Width(), 150);
    form_->FrekLuk->Click();  // the frequency in force, accepted: it closes again
  }
}

// A paste longer than Qt's fields take by default (32767 characters) is read whole: the "x"
// at its end makes it no number, though its first 32767 characters read as 500.
TEST_F(EntryTest, ALongPasteIsReadWhole) {
  form_->streng2->Click();
  QGuiApplication::clipboard()->setText(QString("500") + QString(40000, ' ') + "x");
  QTest::keyClick(form_->NyStrengFelt, Qt::Key_V, Qt::ControlModifier);
  // 3 digits, 40000 blanks and the "x"; the selected "1000" is replaced by the paste.
  EXPECT_EQ(form_->NyStrengFelt->Text().size(), 40004u);
  QTest::mouseClick(form_->StrengLuk, Qt::LeftButton);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Angiv et tal, f.eks. 733.3."});
  // A cut-off paste would have been accepted and made this 500.
  EXPECT_EQ(Instrument().String2Length, 1000);
  EXPECT_TRUE(form_->NyStrengFelt->Visible());
}

TEST_F(EntryTest, ARejectionThenAValidNumber) {
  // Set directly in the model, so that the frequency in force, 220 * 1000 / 500 = 440, differs
  // from the start value and the reset below can be told from a fixed 220.
  Instrument().String2Length = 500;
  form_->frek2->Click();
  Type(*form_->NyFrekFelt, "9000");
  QTest::mouseClick(form_->FrekLuk, Qt::LeftButton);
  EXPECT_EQ(form_->NyFrekFelt->Text(), "440");  // the frequency before the entry
  Type(*form_->NyFrekFelt, "660");
  QTest::mouseClick(form_->FrekLuk, Qt::LeftButton);
  EXPECT_EQ(Instrument().String2Length, 333.3);
  EXPECT_EQ(form_->frek2->Caption(), "660Hz");
  // Still only the message about 9000; the valid entry added none.
  EXPECT_EQ(messages_.texts.size(), 1u);
  ExpectPanelClosed();

  form_->streng2->Click();
  Type(*form_->NyStrengFelt, "20");
  QTest::mouseClick(form_->StrengLuk, Qt::LeftButton);
  // The reset shows the length left by the accepted frequency, 220000 / 660 rounded to 333.3.
  EXPECT_EQ(form_->NyStrengFelt->Text(), "333.3");
  Type(*form_->NyStrengFelt, "400");
  QTest::mouseClick(form_->StrengLuk, Qt::LeftButton);
  EXPECT_EQ(Instrument().String2Length, 400);
}

// Built on WindowTest because EntryTest's set-up leaves the start screen.
class StartScreenEntryTest : public WindowTest {};

TEST_F(StartScreenEntryTest, NothingOpens) {
  RunGreeting();
  // A value unlike the usual 1000, so that the saved copy can only have come from this click.
  Instrument().String2Length = 777;
  form_->streng2->Click();
  EXPECT_EQ(Instrument().SavedString2Length, 777);  // the copy is still taken
  form_->frek2->Click();
  EXPECT_FALSE(form_->NyFrekStreng->Visible());
  form_->frek1->Click();  // its message comes at any time
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{"Du ændrer grundfrekvensen på de to strenge på skyderen i "
                                      "øverste højre hjørne!"}));
}

// With string 2 at its full length of 1000, its frequency equals the base, so frek2 moves along
// with frek1. One step of the arrow is one position, 0.1 Hz.
TEST_F(EntryTest, BaseFrequencySlider) {
  form_->ScrollBar1->SetPosition(1100);
  EXPECT_EQ(Instrument().BaseFrequency, 110);
  EXPECT_EQ(form_->frek1->Caption(), "110Hz");
  EXPECT_EQ(form_->Edit1->Text(), "110Hz");
  EXPECT_EQ(form_->frek2->Caption(), "110Hz");
  EXPECT_EQ(*redraws_, 1);
  form_->ScrollBar1->SetPosition(2200);
  form_->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // its right arrow
  EXPECT_EQ(Instrument().BaseFrequency, 220.1);
  EXPECT_EQ(form_->frek1->Caption(), "220.1Hz");
  EXPECT_EQ(Instrument().String2Length, 1000);  // the length stays; its frequency moves
}

// Escape in an open entry closes it with nothing changed, whatever was typed, as an entry that
// fails closes: the length from before stays in force, the focus goes back to the box that
// opened it; the frequency entry leaves both fields empty. Enter in the field applies nothing.
TEST_F(EntryTest, EscapeClosesTheEntryWithNothingChanged) {
  Instrument().String2Length = 500;
  form_->RefreshBridge();
  const struct {
    TPanel* box;
    TEdit* field;
    const char* typed;
  } cases[] = {
      {form_->streng2, form_->NyStrengFelt, "400"},
      {form_->streng2, form_->NyStrengFelt, "abc"},
      {form_->frek2, form_->NyFrekFelt, "660"},
      {form_->frek2, form_->NyFrekFelt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box->Name()) + " \"" + c.typed + "\"");
    QTest::mouseClick(c.box, Qt::LeftButton);
    ASSERT_TRUE(form_->NyFrekStreng->Visible());
    Type(*c.field, c.typed);
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_TRUE(form_->NyFrekStreng->Visible());
    QTest::keyClick(c.field, Qt::Key_Escape);
    ExpectPanelClosed();
    EXPECT_FALSE(form_->StrengLuk->Visible());
    EXPECT_FALSE(form_->FrekLuk->Visible());
    EXPECT_EQ(Instrument().String2Length, 500);
    EXPECT_EQ(form_->streng2->Caption(), "500");
    EXPECT_EQ(form_->frek2->Caption(), "440Hz");
    EXPECT_EQ(form_->klods->Left(), 314);
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_EQ(QApplication::focusWidget(), &c.box->Widget());
    if (c.box == form_->frek2) {
      EXPECT_EQ(form_->NyStrengFelt->Text(), "");
      EXPECT_EQ(form_->NyFrekFelt->Text(), "");
    }
  }
  // With the entry closed, Escape does nothing.
  QTest::keyClick(form_->streng2, Qt::Key_Escape);
  EXPECT_FALSE(form_->NyFrekStreng->Visible());
  EXPECT_EQ(Instrument().String2Length, 500);
}
