// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The consonance curve window as the pupil meets it: opened by its button and Ctrl+K, never
// on the start screen nor during an exercise, its bridge line following every move, a click
// or a key on a dip moving the bridge and playing, and the curve following the timbre.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <set>

#include "instrument/consonance.h"
#include "instrument/state.h"
#include "instrument/tone.h"
#include "platform/widgets/placement.h"
#include "tests/support/window_fixture.h"

namespace {

// The x of the pseudo-octave's dip at 220 Hz with the default timbre: length 476.2.
constexpr int PseudoOctaveX = 331;

}  // namespace

class ConsonanceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
  }

  TConsonanceWindow& Window() { return form_->Consonance(); }

  void PressCtrlK() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : form_.get(), Qt::Key_K, Qt::ControlModifier);
  }
  void Open() {
    QTest::mouseClick(form_->Konsonanskurve, Qt::LeftButton);
    ASSERT_TRUE(Window().Visible());
  }
  void OpenTheEditorOnce() {
    form_->Partialtoner->Click();
    form_->PartialtonerGem->Click();
  }
  // A click on the curve at x of the client area, at a height that does not matter.
  void ClickCurveAt(int x, int y = 60) {
    QTest::mouseClick(Window().Plot, Qt::LeftButton, {}, QPoint(x, y) - Window().Plot->pos());
  }
  // The curve as drawn, and the colour at a point of the client area.
  QColor PlotPixel(const QImage& plot, int x, int y) {
    return plot.pixelColor(QPoint(x, y) - Window().Plot->pos());
  }
  void Key(Qt::Key key) { QTest::keyClick(Window().Plot, key); }
  // The together sequence's ticks, as the listen button's timer gives them.
  void RunTogetherSequence() {
    for (int tick = 0; tick < 5 && form_->Timer2.Enabled(); ++tick) form_->Timer2.Fire();
  }
  std::vector<std::uint8_t> Tone(double f1, double f2) const {
    return ToneImage(3000, 100, f1, f2, Instrument().PartialAmplitudes);
  }
  // The curve of the timbre that sounds now, as the model computes it.
  std::vector<double> SoundingCurve() const {
    return RoughnessCurve(Instrument().BaseFrequency, ToneFactors, Instrument().PartialAmplitudes,
                          ListenToneSampling())
        .Values();
  }
};

TEST_F(ConsonanceTest, OpensWithItsButtonAndWithCtrlK) {
  const struct {
    const char* how;
    std::function<void()> open;
  } ways[] = {
      {"button", [this] { Open(); }},
      {"Ctrl+K", [this] { PressCtrlK(); }},
  };
  form_->START->Click();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    ASSERT_FALSE(Window().Visible());
    EXPECT_TRUE(form_->Konsonanskurve->Visible());
    way.open();
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Window().Caption(), "Strimbel – konsonanskurve");
    EXPECT_EQ(Window().ClientWidth(), 754);
    EXPECT_EQ(Window().ClientWidth(), form_->ClientWidth());
    // The keys go to the curve whenever the window is active.
    EXPECT_EQ(Window().focusWidget(), static_cast<QWidget*>(Window().Plot));
    EXPECT_EQ(Window().Curve().Roughness().Values(), SoundingCurve());
    Window().close();  // closing hides it
    EXPECT_FALSE(Window().Visible());
  }
  EXPECT_TRUE(form_->Visible());
}

TEST_F(ConsonanceTest, NeitherTheButtonNorCtrlKOnTheStartScreen) {
  EXPECT_FALSE(form_->Konsonanskurve->Visible());
  PressCtrlK();
  EXPECT_FALSE(Window().Visible());
  form_->START->Click();
  EXPECT_TRUE(form_->Konsonanskurve->Visible());
}

TEST_F(ConsonanceTest, AnExerciseHidesTheWindowUntilItCloses) {
  form_->START->Click();
  OpenTheEditorOnce();
  const struct {
    TButton *open, *close;
    bool openBefore;
  } cases[] = {
      {form_->Opg1, form_->LukOpg1, true},
      {form_->Opg2, form_->LukOpg2, true},
      {form_->Opg1, form_->LukOpg1, false},  // closed before: it stays closed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open->Name() + (c.openBefore ? " open" : " closed"));
    if (c.openBefore) Open();
    QTest::mouseClick(c.open, Qt::LeftButton);
    EXPECT_FALSE(Window().Visible());
    EXPECT_FALSE(form_->Konsonanskurve->Visible());
    PressCtrlK();
    EXPECT_FALSE(Window().Visible());
    QTest::mouseClick(c.close, Qt::LeftButton);
    if (c.open == form_->Opg1) {
      // After exercise 1 the pupil hunts by ear: the curve stays closed until "Vis svar",
      // which opens it with the answer.
      EXPECT_FALSE(Window().Visible());
      EXPECT_FALSE(form_->Konsonanskurve->Visible());
      PressCtrlK();
      EXPECT_FALSE(Window().Visible());
      QTest::mouseClick(form_->Answers().VisSvar, Qt::LeftButton);
      EXPECT_TRUE(Window().Visible());
      form_->Teach().close();
    } else {
      EXPECT_EQ(Window().Visible(), c.openBefore);
    }
    EXPECT_TRUE(form_->Konsonanskurve->Visible());
    Window().close();
  }
}

TEST_F(ConsonanceTest, TheExplanationPanelHidesTheButtonAndLeavesTheWindow) {
  form_->START->Click();
  Open();
  QTest::mouseClick(form_->HvorforPaaFnasko, Qt::LeftButton);
  EXPECT_FALSE(form_->Konsonanskurve->Visible());  // it would lie on the panel
  EXPECT_TRUE(Window().Visible());
  QTest::mouseClick(form_->LukFnasko, Qt::LeftButton);
  EXPECT_TRUE(form_->Konsonanskurve->Visible());
}

TEST_F(ConsonanceTest, TheBridgeLineFollowsEveryMove) {
  TForm1& f = *form_;
  f.START->Click();  // from 885 to the full length, without a column update
  Open();
  EXPECT_EQ(Window().MarkerX(), CurveX(1000));
  const struct {
    const char* move;
    std::function<void()> make;
    double length;
  } moves[] = {
      {"single right arrow", [&] { QTest::mouseClick(f.BitBtn3, Qt::LeftButton); }, 999},
      {"held double right arrow",
       [&] {
         f.Timer3.SetEnabled(true);
         for (int tick = 0; tick < 40; ++tick) f.Timer3.Fire();
         f.Timer3.SetEnabled(false);
       },
       959},
      {"single left arrow", [&] { QTest::mouseClick(f.BitBtn4, Qt::LeftButton); }, 960},
      {"typed length",
       [&] {
         QTest::mouseClick(f.streng2, Qt::LeftButton);
         QTest::keyClicks(f.NyStrengFelt, "250");
         QTest::mouseClick(f.StrengLuk, Qt::LeftButton);
       },
       250},
      {"typed frequency",
       [&] {
         QTest::mouseClick(f.frek2, Qt::LeftButton);
         QTest::keyClicks(f.NyFrekFelt, "440");
         QTest::mouseClick(f.FrekLuk, Qt::LeftButton);
       },
       500},
      {"this window's click", [&] { ClickCurveAt(PseudoOctaveX + 3); }, 476.2},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.move);
    m.make();
    ASSERT_EQ(Instrument().String2Length, m.length);
    EXPECT_EQ(Window().MarkerX(), f.klods->Left() + 4);
    EXPECT_EQ(Window().MarkerX(), CurveX(m.length));
    // Drawn red, as wide as the middle pixel and one either side.
    const QImage plot = Window().Plot->grab().toImage();
    const int x = Window().MarkerX();
    for (int dx : {-1, 0, 1}) EXPECT_EQ(PlotPixel(plot, x + dx, 70), clRed) << dx;
    for (int dx : {-3, 3}) EXPECT_NE(PlotPixel(plot, x + dx, 70), clRed) << dx;
    RunTogetherSequence();
  }
}

TEST_F(ConsonanceTest, AClickOnTheDipMovesTheBridgeThereAndPlays) {
  TForm1& f = *form_;
  f.START->Click();
  const struct {
    const char* view;
    TRadioButton* button;
  } views[] = {{"string view", f.Visstreng}, {"spectrum view", f.Visfrek}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.view);
    QTest::mouseClick(v.button, Qt::LeftButton);
    Instrument().String2Length = 1000;
    f.RefreshBridge();
    Open();
    sound_.images.clear();
    int& updates = CountRuns(f.opdatersojler);
    ClickCurveAt(PseudoOctaveX + 2, 130);  // on the dip's bottom, low down
    EXPECT_EQ(Instrument().String2Length, 476.2);
    EXPECT_EQ(f.klods->Left(), 327);
    EXPECT_EQ(f.streng2->Caption(), "476.2");
    EXPECT_EQ(f.frek2->Caption(), "462Hz");
    EXPECT_EQ(updates, 1);
    RunTogetherSequence();
    ASSERT_EQ(sound_.images.size(), 1u);
    EXPECT_EQ(sound_.images[0], Tone(220, 462));
    EXPECT_EQ(Window().Highlighted(), Window().Curve().ClickedDip(PseudoOctaveX));
  }
}

TEST_F(ConsonanceTest, AClickAwayFromEveryDipTakesTheLengthUnderThePointer) {
  form_->START->Click();
  Open();
  const int x = 355;  // 24 pixels from the pseudo-octave, 21 from the next dip
  ASSERT_EQ(Window().Curve().ClickedDip(x), std::nullopt);
  Key(Qt::Key_Right);  // a dip chosen with the keys is let go
  ClickCurveAt(x, 20);
  EXPECT_EQ(Window().Highlighted(), std::nullopt);
  EXPECT_EQ(Instrument().String2Length, LengthAtX(x));
  EXPECT_EQ(Window().MarkerX(), x);
  RunTogetherSequence();
  ASSERT_EQ(sound_.images.size(), 1u);
  EXPECT_EQ(sound_.images[0], Tone(220, double(Instrument().PlayedFrequency2())));
}

TEST_F(ConsonanceTest, ArrowKeysStepFromDipToDipAndSpacePlays) {
  form_->START->Click();  // the bridge at the full length, on the unison's dip
  Open();
  const ConsonanceCurve& curve = Window().Curve();
  Key(Qt::Key_Left);  // nothing lies left of the full length: the unison
  EXPECT_EQ(Window().Highlighted(), 0u);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Left);
  EXPECT_EQ(Window().Highlighted(), 1u);
  EXPECT_TRUE(sound_.images.empty());  // the arrows only choose
  while (curve.Dips()[*Window().Highlighted()].Steps != 12) Key(Qt::Key_Right);
  // The chosen dip is the curve's value, spoken with its words.
  QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(Window().Plot);
  ASSERT_NE(plot->textInterface(), nullptr);
  EXPECT_EQ(plot->textInterface()->text(0, -1).toStdString().rfind(
                "pseudo-oktav, 2.10, 1284 cent, længde 476.2, ruhed ", 0),
            0u);
  EXPECT_DOUBLE_EQ(plot->valueInterface()->currentValue().toDouble(), 476.2);
  // The chosen dip's label always shows.
  const auto& labels = Window().Labels();
  EXPECT_NE(std::find_if(labels.begin(), labels.end(),
                         [&](const auto& l) { return l.Dip == *Window().Highlighted(); }),
            labels.end());
  Key(Qt::Key_Space);
  EXPECT_EQ(Instrument().String2Length, 476.2);
  RunTogetherSequence();
  ASSERT_EQ(sound_.images.size(), 1u);
  EXPECT_EQ(sound_.images[0], Tone(220, 462));
  // From the bridge's new place the arrows go on from the chosen dip.
  Key(Qt::Key_Right);
  EXPECT_EQ(curve.Dips()[*Window().Highlighted()].Steps, 15);
}

// A click on the curve and its keys do only what the listen button's click could do: nothing
// while a tone or a lock holds, or while an entry panel or the explanation covers the button.
TEST_F(ConsonanceTest, NothingWhileATonePlaysALockHoldsOrAPanelCovers) {
  TForm1& f = *form_;
  f.START->Click();
  Open();
  const auto endSequences = [&] {
    f.Timer2.SetEnabled(false);
    f.Timer6.SetEnabled(false);
    f.Enabled.Run();
  };
  const struct {
    const char* hold;
    std::function<void()> make, end;
  } holds[] = {
      {"listen button locked", [&] { f.disabled.Run(); }, endSequences},
      {"together sequence running", [&] { f.Button1->Click(); }, endSequences},
      {"singly-then-together sequence running", [&] { f.Button2->Click(); }, endSequences},
      {"length entry open", [&] { QTest::mouseClick(f.streng2, Qt::LeftButton); },
       [&] { QTest::mouseClick(f.StrengLuk, Qt::LeftButton); }},
      {"frequency entry open", [&] { QTest::mouseClick(f.frek2, Qt::LeftButton); },
       [&] { QTest::mouseClick(f.FrekLuk, Qt::LeftButton); }},
      {"explanation open", [&] { QTest::mouseClick(f.HvorforPaaFnasko, Qt::LeftButton); },
       [&] { QTest::mouseClick(f.LukFnasko, Qt::LeftButton); }},
  };
  for (const auto& h : holds) {
    SCOPED_TRACE(h.hold);
    h.make();
    sound_.images.clear();
    const double before = Instrument().String2Length;
    ClickCurveAt(PseudoOctaveX);
    Window().Plot->SetFocus();
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_EQ(Instrument().String2Length, before);
    EXPECT_EQ(f.klods->Left(), BlockLeft(before));
    EXPECT_TRUE(sound_.images.empty());
    h.end();
    EXPECT_EQ(Instrument().String2Length, before);  // an entry closed as it was opened
    EXPECT_TRUE(messages_.texts.empty());
  }
  // Uncovered and unlocked again, the curve answers.
  ClickCurveAt(PseudoOctaveX);
  EXPECT_EQ(Instrument().String2Length, 476.2);
}

TEST_F(ConsonanceTest, TheCurveFollowsTheTimbreAndTheBaseOnceABurstIsOver) {
  TForm1& f = *form_;
  f.START->Click();
  Open();
  f.Partialtoner->Click();
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"sine preset", [&] { QTest::mouseClick(f.BTsinus, Qt::LeftButton); }},
      {"clarinet preset", [&] { QTest::mouseClick(f.Klarinet, Qt::LeftButton); }},
      {"partial slider", [&] { f.SBpar2->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
      {"base frequency", [&] { f.ScrollBar1->SetPosition(3300); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    const std::vector<double> before = Window().Curve().Roughness().Values();
    c.make();
    ASSERT_NE(SoundingCurve(), before);
    EXPECT_EQ(Window().Curve().Roughness().Values(), before);  // not within the burst
    EXPECT_TRUE(Window().Recompute.Enabled());
    Window().Recompute.Fire();
    EXPECT_EQ(Window().Curve().Roughness().Values(), SoundingCurve());
    EXPECT_FALSE(Window().Recompute.Enabled());
  }
  EXPECT_EQ(Window().Curve().Roughness().BaseFrequency(), 330);
}

TEST_F(ConsonanceTest, TheOrdinaryStringsCurveShowsTheOctaveAtTwo) {
  form_->START->Click();
  Open();
  EXPECT_EQ(Window().Harmonic(), nullptr);
  QTest::mouseClick(Window().OrdinaryString, Qt::LeftButton);
  Window().Recompute.Fire();
  ASSERT_NE(Window().Harmonic(), nullptr);
  const auto shows = [](const std::vector<TConsonanceWindow::DrawnLabel>& labels,
                        const char* ratio) {
    return std::any_of(labels.begin(), labels.end(),
                       [&](const auto& label) { return label.Ratio == ratio; });
  };
  EXPECT_TRUE(shows(Window().HarmonicLabels(), "2.00"));
  EXPECT_TRUE(shows(Window().Labels(), "2.10"));
  EXPECT_FALSE(shows(Window().Labels(), "2.00"));
  // The faint curve is drawn where its octave dip lies: at length 500.
  const QImage plot = Window().Plot->grab().toImage();
  bool faint = false;
  for (int y = 10; y < 140; ++y)
    faint |=
        plot.pixelColor(CurveX(500), y).blue() > 200 && plot.pixelColor(CurveX(500), y).red() < 200;
  EXPECT_TRUE(faint);
  QTest::mouseClick(Window().OrdinaryString, Qt::LeftButton);
  Window().Recompute.Fire();
  EXPECT_EQ(Window().Harmonic(), nullptr);
  EXPECT_TRUE(Window().HarmonicLabels().empty());
}

// On the lowest wide window (1280 × 720 with a 48-pixel panel) the plot is compact: the labels
// stand in the band at the bottom of the frame, under the curve's smooth level, the ordinary
// string's ratios on a row of their own while that curve shows, and the frame stays 100 pixels
// tall either way.
TEST_F(ConsonanceTest, ALowWindowKeepsItsLabelsInsideItsFrameUnderTheCurve) {
  form_->START->Click();
  Open();
  Window().SetClientSize(true, 110);
  ASSERT_TRUE(Window().Wide());
  // No room for the help beside the pairs: the line under the readouts points to F1.
  EXPECT_FALSE(Window().Help->Visible());
  EXPECT_TRUE(Window().HelpOnF1->Visible());
  EXPECT_EQ(Window().HelpOnF1->Caption(), "F1: hvad kurven viser");
  for (const bool ordinary : {false, true}) {
    SCOPED_TRACE(ordinary ? "with the ordinary string" : "alone");
    if (Window().OrdinaryString->Checked() != ordinary) {
      QTest::mouseClick(Window().OrdinaryString, Qt::LeftButton);
      Window().Recompute.Fire();
    }
    const TConsonanceWindow::Rows& rows = Window().PlotRows();
    ASSERT_TRUE(rows.Compact);
    EXPECT_GE(rows.FrameBottom - rows.FrameTop, 100);
    EXPECT_LT(rows.SmoothY, rows.TickTop);
    std::vector<QRect> boxes;
    for (const auto& label : Window().Labels()) boxes.push_back(label.RatioBox);
    for (const auto& label : Window().HarmonicLabels()) boxes.push_back(label.RatioBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(Window().HarmonicLabels().empty(), !ordinary);
    for (const QRect& box : boxes) {
      EXPECT_GT(box.top(), rows.SmoothY);
      EXPECT_LE(box.bottom(), rows.FrameBottom);
      EXPECT_TRUE(Window().Plot->Widget().geometry().contains(box));
    }
    // The ordinary string's ratios on their own row, under the others.
    for (const auto& label : Window().HarmonicLabels())
      for (const auto& other : Window().Labels())
        EXPECT_FALSE(label.RatioBox.intersects(other.RatioBox)) << label.Ratio.toStdString();
  }
}

class DanishConsonanceTest : public ConsonanceTest {
 protected:
  DanishConsonanceTest() { separator_ = ','; }
};

TEST_F(DanishConsonanceTest, LabelsInTheRegionalFormatThatNeverCrowd) {
  form_->START->Click();
  Open();
  const auto& labels = Window().Labels();
  const auto octave = std::find_if(labels.begin(), labels.end(),
                                   [](const auto& label) { return label.Ratio == "2,10"; });
  ASSERT_NE(octave, labels.end());
  EXPECT_EQ(octave->Name, "pseudo-oktav");
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(labels[i].RatioBox.intersects(labels[j].RatioBox))
          << labels[i].Ratio.toStdString() << " " << labels[j].Ratio.toStdString();
      if (!labels[i].Name.isEmpty() && !labels[j].Name.isEmpty()) {
        EXPECT_FALSE(labels[i].NameBox.intersects(labels[j].NameBox))
            << labels[i].Name.toStdString() << " " << labels[j].Name.toStdString();
      }
    }
}

TEST_F(DanishConsonanceTest, AScreenReaderHearsWhereTheBridgeStands) {
  form_->START->Click();
  Open();
  const auto description = [&] { return Window().Plot->accessibleDescription().toStdString(); };
  EXPECT_EQ(description(),
            "Klodsen står ved længden 1000, hvor ruheden er 3 % af kurvens højeste punkt. Nærmeste "
            "dal: forholdet 1,00, 0 cent (prim, streng 2's 1. = streng 1's 1.) ved længden 1000.");
  // A value control from the start (a screen reader keeps the role it first met).
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Window().Plot)->role(), QAccessible::SpinBox);
  ClickCurveAt(PseudoOctaveX);
  EXPECT_EQ(description(),
            "Klodsen står ved længden 476,2, hvor ruheden er 3 % af kurvens højeste punkt. "
            "Nærmeste dal: forholdet 2,10, 1284 cent (pseudo-oktav, streng 2's 1. = streng 1's "
            "2.) ved længden 476,2. Valgt dal: forholdet 2,10, 1284 cent (pseudo-oktav, streng 2's "
            "1. = streng 1's 2.) ved længden 476,2. Mellemrum flytter klodsen derhen og spiller.");
  // Told once as the window opens: by the curve, which takes the focus, not by the window too.
  EXPECT_EQ(Window().accessibleDescription().toStdString(), "");
  EXPECT_EQ(Window().Plot->accessibleName(), "Konsonanskurve");
  // The texts beside it say what they are.
  EXPECT_EQ(Window().Why->Widget().accessibleName(), "Partialtoner der slår");
  EXPECT_EQ(Window().Help->Widget().accessibleName(), "Hvad kurven viser");
  // With a dip chosen its value is that dip, read as a spin box's text.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Window().Plot)->role(), QAccessible::SpinBox);
  // The readout beside the curve says the same.
  EXPECT_EQ(Window().LengthReadout->Caption(), "Klodsen: længde 476,2");
  EXPECT_EQ(Window().DipReadout->Caption(), "Nærmeste dal: 2,10 (1284 ¢)");  // 1200 log2 2,1
  EXPECT_EQ(Window().DipNameReadout->Caption(), "pseudo-oktav");
  EXPECT_EQ(Window().RoughnessReadout->Caption(), "Ruhed: 3 %");
  EXPECT_EQ(Window().RoughnessScale->Caption(), "af kurvens højeste punkt");
}

TEST_F(ConsonanceTest, TabGoesBetweenTheCurveAndTheToggles) {
  form_->START->Click();
  Open();
  const auto focus = [&] { return Window().focusWidget(); };  // the window's, active or not
  ASSERT_EQ(focus(), static_cast<QWidget*>(Window().Plot));
  QTest::keyClick(Window().Plot, Qt::Key_Tab);
  EXPECT_EQ(focus(), static_cast<QWidget*>(Window().OrdinaryString));
  QTest::keyClick(Window().OrdinaryString, Qt::Key_Tab);
  EXPECT_EQ(focus(), static_cast<QWidget*>(Window().HoldTone));
  // The texts beside the curve are read by Tab too, as read-only text.
  QTest::keyClick(Window().HoldTone, Qt::Key_Tab);
  EXPECT_EQ(focus(), static_cast<QWidget*>(Window().Why));
  QTest::keyClick(Window().Why, Qt::Key_Tab);
  EXPECT_EQ(focus(), static_cast<QWidget*>(Window().Help));
  QTest::keyClick(Window().Help, Qt::Key_Tab);
  EXPECT_EQ(focus(), static_cast<QWidget*>(Window().Plot));
  QTest::keyClick(Window().Plot, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focus(), static_cast<QWidget*>(Window().Help));
}

// Openbox's frame around a window: a title bar of 20 pixels, a border of 1 at the sides and of
// 5 at the bottom; the main window at its start place in it.
const QSize Openbox(2, 25);
const QRect MainAtStart(QPoint(192, 114), QSize(754, 512) + Openbox);

// A screen's free area with a desktop's panel of `panel` pixels at its top (negative: at its
// bottom).
QRect Available(int width, int height, int panel) {
  return QRect(0, std::max(panel, 0), width, height - std::abs(panel));
}

TEST_F(ConsonanceTest, NeverOverTheMainWindowOnScreensFrom1280x720) {
  // Every school screen from 1280 × 720 up, bare, with a panel of 30 pixels (as a desktop
  // has) and of 48 (as common school desktops have), at the top or at the bottom.
  const std::vector<WindowShape> shapes = Window().Shapes(Openbox);
  const QSize screens[] = {{1280, 720}, {1280, 800}, {1366, 768},
                           {1440, 900}, {1600, 900}, {1920, 1080}};
  for (const QSize screen : screens)
    for (const int panel : {0, 30, -30, 48, -48}) {
      const QRect available = Available(screen.width(), screen.height(), panel);
      SCOPED_TRACE(::testing::Message()
                   << screen.width() << "x" << screen.height() << ", panel " << panel);
      const BesidePlacement place = PlaceBesideWithout(MainAtStart, shapes, available);
      const QRect moved(place.Other, MainAtStart.size());
      EXPECT_FALSE(place.Covers);
      EXPECT_FALSE(place.Window.intersects(moved));
      EXPECT_TRUE(available.contains(moved));
      EXPECT_TRUE(available.contains(place.Window));
      // A length stands at the same x in both windows.
      EXPECT_EQ(place.Window.left(), MainAtStart.left());
      EXPECT_EQ(place.Other.x(), MainAtStart.left());
      if (place.Other == MainAtStart.topLeft()) {
        EXPECT_TRUE(place.Window.top() == moved.bottom() + 1 ||
                    place.Window.bottom() + 1 == moved.top());
      } else {
        // Moved up, and only just enough: the curve right below it, at the area's bottom.
        EXPECT_LT(place.Other.y(), MainAtStart.top());
        EXPECT_EQ(place.Window.top(), moved.bottom() + 1);
        EXPECT_EQ(place.Window.bottom(), available.bottom());
      }
      // In one of the two wide shapes, and the curve reads: a frame of at least 100 pixels
      // everywhere. Where the screen has room for the main window and a curve with its labels
      // under the frame one above the other (every one but 1280 × 720 with a panel), the wide
      // shape; there the lower one, the plot compact (its labels in a band inside the frame),
      // the curve itself still 60 pixels from its rough level to its smooth one, with the
      // ordinary string's ratios as well, and more without them.
      ASSERT_TRUE(place.Shape == 0 || place.Shape == 2) << place.Shape;
      EXPECT_EQ(place.Window.width(), shapes[place.Shape].Width);
      EXPECT_GE(place.Window.height(), shapes[place.Shape].Shortest);
      EXPECT_LE(place.Window.height(), shapes[place.Shape].Tallest);
      const bool room = available.height() - MainAtStart.height() >= 153 + Openbox.height();
      for (const bool harmonic : {false, true}) {
        const TConsonanceWindow::Rows rows =
            TConsonanceWindow::RowsFor(place.Window.height() - Openbox.height(), harmonic);
        EXPECT_GE(rows.FrameBottom - rows.FrameTop, 100);
        EXPECT_EQ(rows.Compact, !room);
        EXPECT_GE(rows.SmoothY - rows.RoughY, room ? 87 : harmonic ? 50 : 64);
      }
      EXPECT_EQ(place.Shape, room ? 0u : 2u);
    }
  // Where each goes: as tall as it wants below the main window where it stands; shorter; the
  // main window moved up; lower than the curve's readable frame where nothing else fits.
  const struct {
    QRect available;
    std::size_t shape;
    int height;   // the curve window's, outer
    int mainTop;  // where the main window stands meanwhile
  } cases[] = {
      {Available(1920, 1080, 0), 0, 249, 114},
      {Available(1440, 900, 0), 0, 249, 114},    // just room below it
      {Available(1440, 900, -30), 0, 219, 114},  // shorter below it
      {Available(1440, 900, -48), 0, 201, 114},
      {Available(1366, 768, 0), 0, 231, 0},  // the main window moved up to the top
      {Available(1366, 768, 48), 0, 183, 48},
      {Available(1280, 720, 0), 0, 183, 0},
      {Available(1280, 720, -48), 2, 135, 0},  // lower than readable
      {Available(1280, 800, 0), 0, 249, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.available.height() << " high from " << c.available.top());
    const BesidePlacement place = PlaceBesideWithout(MainAtStart, shapes, c.available);
    EXPECT_EQ(place.Shape, c.shape);
    EXPECT_EQ(place.Window.height(), c.height);
    EXPECT_EQ(place.Other.y(), c.mainTop);
  }
}

TEST_F(ConsonanceTest, OnScreensBelow1280x720TheDocumentedFallback) {
  const std::vector<WindowShape> shapes = Window().Shapes(Openbox);
  const struct {
    QRect available;
    std::size_t shape;
    int height;
    int mainTop;
    bool covers;
  } cases[] = {
      // 1024 wide: too narrow for three columns; the narrow window, the beating pairs under
      // the plot, moved up; lower, with fewer lines of the pairs where there is a panel.
      {Available(1024, 768, 0), 1, 231, 0, false},
      {Available(1024, 768, -30), 3, 201, 0, false},
      {Available(1024, 768, 48), 3, 183, 48, false},
      // 800 × 600 holds the main window alone: the curve in the first shape that is no wider
      // than the screen, as tall as it wants at the area's bottom, over the main window, which
      // stays where it stands.
      {Available(800, 600, 0), 1, 249, 63, true},
      {Available(800, 600, -48), 1, 249, 15, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.available.width() << "x" << c.available.height()
                                      << " from " << c.available.top());
    // The main window as it starts there: moved onto the screen.
    const QRect main(PlaceOnScreen(MainAtStart, c.available), MainAtStart.size());
    const BesidePlacement place = PlaceBesideWithout(main, shapes, c.available);
    EXPECT_EQ(place.Shape, c.shape);
    EXPECT_EQ(place.Window.height(), c.height);
    EXPECT_EQ(place.Other.y(), c.mainTop);
    EXPECT_EQ(place.Covers, c.covers);
    EXPECT_EQ(place.Window.intersects(QRect(place.Other, main.size())), c.covers);
    EXPECT_TRUE(c.available.contains(place.Window));
    // Laid out so: the plot's frame readable in every case, and under it the pairs where the
    // bridge stands, the meeting and three pairs, or fewer lines with a heading that says the
    // rest scrolls.
    Window().SetClientSize(false, place.Window.height() - Openbox.height());
    EXPECT_GE(Window().PlotRows().FrameBottom - Window().PlotRows().FrameTop, 100);
    ASSERT_TRUE(Window().Why->Visible());
    EXPECT_GE(Window().Why->Top(), Window().Plot->Top() + Window().Plot->Height());
    EXPECT_EQ(Window().Why->LinesIn(Window().Why->Height()) >= 5, c.shape == 1);
  }
}

TEST_F(ConsonanceTest, EveryShapeShowsItsSideColumnWholeWithoutScrolling) {
  // At every height each shape allows, no component reaches out of the client area (the window
  // would scroll), none lies over another, and the beating pairs and the help show whole lines.
  const std::vector<WindowShape> shapes = Window().Shapes({0, 0});
  for (std::size_t shape = 0; shape < shapes.size(); ++shape)
    for (int height = shapes[shape].Shortest; height <= shapes[shape].Tallest; ++height) {
      SCOPED_TRACE(::testing::Message() << "shape " << shape << ", height " << height);
      Window().SetClientSize(shape == 0 || shape == 2, height);
      ASSERT_EQ(Window().ClientHeight(), height);
      ASSERT_EQ(Window().ClientWidth(), shapes[shape].Width);
      std::vector<QRect> places;
      for (TControl* control : Window().Controls()) {
        if (!control->Visible()) continue;
        const QRect place = control->Widget().geometry();
        EXPECT_TRUE(QRect(0, 0, shapes[shape].Width, height).contains(place)) << control->Name();
        for (const QRect& other : places) EXPECT_FALSE(place.intersects(other)) << control->Name();
        places.push_back(place);
      }
      for (const TMemo* memo : {Window().Why, Window().Help}) {
        if (memo->Visible()) {
          EXPECT_EQ(memo->Height(), memo->HeightFor(memo->LinesIn(memo->Height())));
        }
      }
      // The wide shapes show where the bridge stands, the meeting over two lines and three
      // beating pairs (each on one line there); the narrow one, under the plot as wide as it,
      // the same on one line each, and the narrow lower one at least where the bridge stands
      // and the meeting. The plot's frame reads in every one.
      if (shape == 0 || shape == 2) {
        EXPECT_GE(Window().Why->LinesIn(Window().Why->Height()), 6);
      } else if (shape == 1) {
        EXPECT_GE(Window().Why->LinesIn(Window().Why->Height()), 5);
      } else {
        EXPECT_GE(Window().Why->LinesIn(Window().Why->Height()), 2);
      }
      EXPECT_GE(Window().PlotRows().FrameBottom - Window().PlotRows().FrameTop, 100);
    }
}

TEST_F(ConsonanceTest, EnlargedTheWindowGrowsThePlotAndTheColumns) {
  form_->START->Click();
  Open();
  // As it opened (on the test's small screen, narrow, the pairs under the plot; laid out, then
  // the curve computed): every label inside the plot, the pairs under it.
  ASSERT_FALSE(Window().Wide());
  ASSERT_FALSE(Window().Labels().empty());
  for (const auto& label : Window().Labels())
    EXPECT_TRUE(Window().Plot->Widget().geometry().contains(label.RatioBox))
        << label.Ratio.toStdString();
  EXPECT_GE(Window().Why->Top(), Window().Plot->Top() + Window().Plot->Height());
  Window().SetClientSize(true, 180);
  const int frame = Window().PlotRows().FrameBottom;
  const int whyWidth = Window().Why->Width();
  // As the pupil drags the window's corner: the window manager resizes it.
  const struct {
    QSize size;
    bool wide;
  } sizes[] = {{{1300, 420}, true},
               {{1054, 700}, true},
               {{1054, 108}, true},
               {{900, 300}, false},
               {{754, 146}, false}};
  for (const auto& c : sizes) {
    SCOPED_TRACE(::testing::Message() << c.size.width() << "x" << c.size.height());
    Window().resize(c.size);
    ASSERT_EQ(Window().ClientWidth(), c.size.width());
    ASSERT_EQ(Window().ClientHeight(), c.size.height());
    EXPECT_EQ(Window().Wide(), c.wide);
    // The plot as tall as the window (on the narrow one, over the beating pairs).
    const int plotHeight = c.wide ? c.size.height() : Window().Why->Top();
    EXPECT_EQ(Window().Plot->Height(), plotHeight - 6);
    EXPECT_EQ(Window().PlotRows().FrameBottom, TConsonanceWindow::RowsFor(plotHeight).FrameBottom);
    if (c.size.height() > 180) {
      EXPECT_GT(Window().PlotRows().FrameBottom, frame);
    }
    if (c.wide && c.size.width() > 1054) {
      EXPECT_GT(Window().Why->Width(), whyWidth);
    }
    // Nothing reaches out of the client area (it would scroll) or lies over another.
    std::vector<QRect> places;
    for (TControl* control : Window().Controls()) {
      if (!control->Visible()) continue;
      const QRect place = control->Widget().geometry();
      EXPECT_TRUE(QRect(QPoint(0, 0), c.size).contains(place)) << control->Name();
      for (const QRect& other : places) EXPECT_FALSE(place.intersects(other)) << control->Name();
      places.push_back(place);
    }
  }
  // Narrow, it is no lower than its readouts and toggles need.
  Window().resize(754, 107);
  EXPECT_EQ(Window().ClientHeight(), 146);
  // The curve is drawn at the new height: its white frame reaches down to the new frame's
  // bottom.
  Window().resize(1054, 400);
  const QImage plot = Window().Plot->grab().toImage();
  const int bottom = Window().PlotRows().FrameBottom - 3;
  EXPECT_EQ(PlotPixel(plot, 45, bottom), QColor(Qt::white));
}

TEST_F(DanishConsonanceTest, KeysAndTheWheelZoomAndSwitchToTheIntervalsAxis) {
  form_->START->Click();
  Open();
  ClickCurveAt(PseudoOctaveX);  // the bridge on the pseudo-octave's dip, 476,2
  RunTogetherSequence();
  ASSERT_EQ(Instrument().String2Length, 476.2);
  ASSERT_TRUE(Window().Axis().Board());
  // + zooms in around the chosen dip: it stays under the bridge's line, the stretch narrows.
  const double whole = Window().Axis().SpanCents();
  Key(Qt::Key_Plus);
  EXPECT_FALSE(Window().Axis().Board());
  EXPECT_LT(Window().Axis().SpanCents(), whole / 1.5);
  EXPECT_EQ(Window().MarkerX(), Window().Axis().X(476.2));
  EXPECT_NEAR(Window().MarkerX(), PseudoOctaveX, 1);
  const auto& dips = Window().Curve().Dips();
  const std::size_t octave = std::size_t(
      std::find_if(dips.begin(), dips.end(), [](const RoughnessDip& d) { return d.Steps == 12; }) -
      dips.begin());
  ASSERT_LT(octave, dips.size());
  EXPECT_EQ(Window().Curve().Marks()[octave].X, Window().Axis().X(dips[octave].Length));
  // I: the same stretch as intervals, its dips labelled in cents ("1284 ¢" for 2,1).
  Key(Qt::Key_I);
  EXPECT_EQ(Window().Axis().Kind(), CurveAxis::Scale::Interval);
  const auto& labels = Window().Labels();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const auto& label) { return label.Ratio == "1284 ¢"; }));
  // The axis is told with the bridge's place, and a screen reader hears the new axis as the
  // window's notice.
  EXPECT_NE(Window().Plot->accessibleDescription().toStdString().find("Aksen viser Forhold"),
            std::string::npos)
      << Window().Plot->accessibleDescription().toStdString();
  const auto notice = [this](const std::function<bool(const QString&)>& is) {
    const auto widgets = Window().findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(),
                       [&](const QWidget* w) { return is(w->accessibleName()); });
  };
  const auto noticed = [&](const QString& text) {
    return notice([&](const QString& name) { return name == text; });
  };
  EXPECT_TRUE(notice([](const QString& name) {
    return name.startsWith("Forhold ") && name.endsWith(QString::fromUtf8(" ¢)"));
  }));
  // The wheel, turned towards the pupil, zooms out around the place under the pointer; 0
  // shows the whole board, still as intervals; I back to the bridge's own axis.
  const double span = Window().Axis().SpanCents();
  const QPoint at = QPoint(PseudoOctaveX, 60) - Window().Plot->pos();
  QWheelEvent wheel(at, Window().Plot->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Window().Plot, &wheel);
  EXPECT_GT(Window().Axis().SpanCents(), span * 1.5);
  Key(Qt::Key_Plus);
  Key(Qt::Key_Plus);
  Key(Qt::Key_0);
  EXPECT_TRUE(Window().Axis().Whole());
  Key(Qt::Key_I);
  EXPECT_TRUE(Window().Axis().Board());
  EXPECT_TRUE(noticed(QString::fromUtf8("Hele brættet, som klodsen står")));
  EXPECT_EQ(Window().MarkerX(), PseudoOctaveX);

  // Zoomed in, a click on a dip takes it, and → to a dip beyond the shown stretch brings
  // the stretch to it.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Plus);
  const CurveAxis zoomed = Window().Axis();
  ClickCurveAt(zoomed.X(dips[octave].Length) + 1);
  RunTogetherSequence();
  EXPECT_EQ(Instrument().String2Length, dips[octave].Length);
  for (std::size_t i = 0; i < dips.size() && Window().Axis() == zoomed; ++i) Key(Qt::Key_Right);
  ASSERT_TRUE(Window().Highlighted().has_value());
  EXPECT_FALSE(zoomed.Shows(dips[*Window().Highlighted()].Length));
  EXPECT_TRUE(Window().Axis().Shows(dips[*Window().Highlighted()].Length));
}

// The curve's point stands below the block that plays it only where the axis is the board
// and the two windows' insides share their left edge; elsewhere (the window moved aside,
// zoomed) the bridge's line says it is the block.
TEST_F(ConsonanceTest, WhereTheCurveDoesNotStandBelowTheBoardTheLineIsLabelled) {
  form_->START->Click();
  Open();
  const auto labelled = [this] {
    const QImage plot = Window().Plot->grab().toImage();
    int red = 0;
    for (int x = Window().MarkerX() + 3; x < Window().MarkerX() + 40; ++x)
      for (int y = 9; y < 22; ++y)
        red += PlotPixel(plot, x, y).red() > 200 && PlotPixel(plot, x, y).green() < 90;
    return red > 0;
  };
  const QPoint inside = form_->mapToGlobal(QPoint(0, 0));
  const auto standAt = [this](int globalX) {
    Window().move(Window().pos() + QPoint(globalX - Window().mapToGlobal(QPoint(0, 0)).x(), 0));
    QApplication::processEvents();
  };
  standAt(inside.x());
  ASSERT_EQ(Window().mapToGlobal(QPoint(0, 0)).x(), inside.x());
  EXPECT_TRUE(Window().LinesUpWithBoard());
  EXPECT_FALSE(labelled());
  standAt(inside.x() + 120);
  EXPECT_FALSE(Window().LinesUpWithBoard());
  EXPECT_TRUE(labelled());
  standAt(inside.x());
  Key(Qt::Key_Plus);  // zoomed: no longer the board's axis
  EXPECT_FALSE(Window().LinesUpWithBoard());
  EXPECT_TRUE(labelled());
  Key(Qt::Key_0);
  EXPECT_TRUE(Window().LinesUpWithBoard());
  EXPECT_FALSE(labelled());
}

TEST_F(DanishConsonanceTest, BesideTheCurveThePartialsThatBeatWhereTheBridgeStands) {
  form_->START->Click();
  Open();
  // On the pseudo-octave's dip: the pair that meets there first.
  ClickCurveAt(PseudoOctaveX);
  EXPECT_TRUE(Window().Explain.Enabled());  // told once the bridge rests
  Window().Explain.Fire();
  ASSERT_GE(Window().Why->Lines().size(), 2u);
  EXPECT_EQ(Window().Why->Lines()[0], "Ved klodsen:");
  EXPECT_EQ(Window().Why->Lines()[1], "Dal: streng 2's 1. = streng 1's 2. mødes");
  RunTogetherSequence();
  // A little sharp of it, string 2 at 470 Hz (length 468,1): its fundamental beats against
  // string 1's second partial, 462 Hz, 8 times a second, the most of all pairs there.
  Instrument().String2Length = 468.1;
  form_->RefreshBridge();
  form_->opdatersojler.Run();
  Window().Explain.Fire();
  std::vector<std::string> lines = Window().Why->Lines();
  const std::vector<BeatingPair> pairs = BeatingPairs(Window().Curve().Roughness(), 470, 3);
  ASSERT_EQ(lines.size(), pairs.size() + 1);
  EXPECT_EQ(lines[1], "462 og 470 Hz: 8 slag pr. sekund, " +
                          std::to_string(std::lround(100 * pairs[0].Share)) + " %");
  // The pointer over the plot: the place under it, until it leaves.
  QTest::mouseMove(Window().Plot, QPoint(PseudoOctaveX, 60) - Window().Plot->pos());
  Window().Explain.Fire();
  lines = Window().Why->Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Under musen, længde 476,2:");
  EXPECT_EQ(lines[1], "Dal: streng 2's 1. = streng 1's 2. mødes");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(Window().Plot, &leave);
  Window().Explain.Fire();
  EXPECT_EQ(Window().Why->Lines()[0], "Ved klodsen:");
  // At the unison every pair of string 1's partials sounds again between string 2's and across
  // the strings: each beat is told once.
  Instrument().String2Length = 1000;
  form_->RefreshBridge();
  form_->opdatersojler.Run();
  Window().Explain.Fire();
  lines = Window().Why->Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Dal: streng 2's 1. = streng 1's 1. mødes");
  std::set<std::string> beats;
  for (std::size_t i = 2; i < lines.size(); ++i)
    EXPECT_TRUE(beats.insert(lines[i].substr(0, lines[i].find(':'))).second) << lines[i];
}

// High up at 440 Hz the bridge's tenths of a length move a folded partial by several hertz.
// Where the nearest place misses a meeting by more than a countable beat (string 2's folded
// 6th partial against string 1's 5th near ratio 8,20) there is no dip, and the pair is told
// as one of those that beat; where a place comes within five beats a second of a meeting
// (string 2's folded 7th against string 1's 5th, at length 146,7) the pair nearly meets.
TEST_F(DanishConsonanceTest, WhereTheBridgeMissesADipsMeetingThePairNearlyMeets) {
  form_->START->Click();
  form_->ScrollBar1->SetPosition(4400);
  Open();
  const struct {
    double length;
    const char* meeting;  // the line after "Ved klodsen:", or none
    const char* beating;  // a line among the beating pairs
  } places[] = {
      // By hand: string 2 at 440000 / 122 = 3606,6 → 3607 Hz; its 6th partial, 6,80 × 3607 =
      // 24527,6 Hz, folds back to 24527,6 − 22050 = 2477,6 Hz; string 1's 5th is 5,65 × 440 =
      // 2486 Hz: 8,4 beats a second.
      {122, nullptr, "2478 og 2486 Hz: 8 slag pr. sekund, 21 %"},
      // 440000 / 146,7 = 2999,3 → 2999 Hz; 8,18 × 2999 = 24531,8 Hz folds to 2481,8 Hz,
      // 4,2 beats a second against 2486 Hz.
      {146.7, "Dal: streng 2's 7. foldet = streng 1's 5. mødes næsten, 4 slag pr. sekund",
       "2992 og 2999 Hz: 7 slag pr. sekund, 28 %"},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.length);
    Instrument().String2Length = place.length;
    form_->RefreshBridge();
    form_->opdatersojler.Run();
    Window().Explain.Fire();
    const std::vector<std::string> lines = Window().Why->Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Ved klodsen:");
    if (place.meeting) {
      EXPECT_EQ(lines[1], place.meeting);
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("Dal:"); }),
              place.meeting ? 1 : 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), place.beating), lines.end());
  }
}

TEST_F(DanishConsonanceTest, TheSpectrumViewMarksThePairsWhyTellsOfBetweenTheirColumns) {
  form_->START->Click();
  QTest::mouseClick(form_->Visfrek, Qt::LeftButton);
  ASSERT_TRUE(form_->Visfrek->Checked());
  Open();
  const auto marks = [this] {
    std::vector<CanvasLine> lines;
    for (const CanvasLine& line : form_->Canvas().Lines())
      if (line.Group == TSpectrumView::MarkGroup) lines.push_back(line);
    return lines;
  };
  // Whether a mark runs from the column of partial a to that of b: one end of a connected run
  // of lines in each column's stripe, each just over the column.
  const auto marked = [this, &marks](std::size_t a, std::size_t b) {
    const auto within = [this](std::size_t i, QPoint p) {
      const TShape& column = *form_->ColumnShapes()[i];
      const bool onTop = p.y() < column.Top() && p.y() >= column.Top() - 3;
      return p.x() >= column.Left() && p.x() < column.Left() + column.Width() && onTop;
    };
    const std::vector<CanvasLine> lines = marks();
    for (std::size_t first = 0; first < lines.size(); ++first) {
      if (!within(a, lines[first].From) && !within(b, lines[first].From)) continue;
      const std::size_t other = within(a, lines[first].From) ? b : a;
      for (std::size_t last = first; last < lines.size(); ++last) {
        if (last > first && lines[last].From != lines[last - 1].To) break;
        if (within(other, lines[last].To)) return true;
      }
    }
    return false;
  };
  // A pair is marked where both its columns show (lie on their axes).
  const auto shown = [this](std::size_t a, std::size_t b) {
    return form_->ColumnShapes()[a]->Visible() && form_->ColumnShapes()[b]->Visible();
  };

  // On the pseudo-octave's dip: string 1's 2nd partial meets string 2's 1st; the mark runs
  // from the top of the one (upper axis) to the top of the other (lower axis).
  ClickCurveAt(PseudoOctaveX);
  EXPECT_TRUE(marks().empty());  // told once the bridge rests
  Window().Explain.Fire();
  const std::vector<PartialPlaces> told = form_->Spectrum().MarkedPairs();
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[0], (PartialPlaces{1, PartialCount + 0}));
  EXPECT_TRUE(marked(1, PartialCount + 0));
  for (const auto& [a, b] : told) EXPECT_EQ(marked(a, b), shown(a, b)) << a << " and " << b;
  RunTogetherSequence();

  // A little sharp of it, at 470 Hz: the pairs that beat most there, as the model tells them,
  // and the marks follow once the bridge rests; while it moves they are gone.
  Instrument().String2Length = 468.1;
  form_->RefreshBridge();
  form_->opdatersojler.Run();
  EXPECT_TRUE(marks().empty());
  EXPECT_TRUE(form_->Spectrum().MarkedPairs().empty());
  Window().Explain.Fire();
  const std::vector<PartialPlaces> beating =
      ToldPairs(nullptr, BeatingPairs(Window().Curve().Roughness(), 470, 3));
  EXPECT_EQ(form_->Spectrum().MarkedPairs(), beating);
  EXPECT_EQ(beating[0], (PartialPlaces{1, PartialCount + 0}));  // 462 and 470 Hz
  for (const auto& [a, b] : beating) EXPECT_EQ(marked(a, b), shown(a, b)) << a << " and " << b;
  // The pointer over the plot tells of another place, but the columns show the bridge's: the
  // marks stay the bridge's.
  QTest::mouseMove(Window().Plot, QPoint(PseudoOctaveX, 60) - Window().Plot->pos());
  Window().Explain.Fire();
  EXPECT_EQ(form_->Spectrum().MarkedPairs(), beating);

  // The string view takes them away, and the window's closing too; the arrowheads stay.
  QTest::mouseClick(form_->Visstreng, Qt::LeftButton);
  EXPECT_TRUE(marks().empty());
  QTest::mouseClick(form_->Visfrek, Qt::LeftButton);
  Window().Explain.Fire();
  EXPECT_FALSE(marks().empty());
  QTest::keyClick(Window().Plot, Qt::Key_Escape);
  ASSERT_FALSE(Window().Visible());
  EXPECT_TRUE(marks().empty());
  EXPECT_TRUE(form_->Spectrum().MarkedPairs().empty());
  EXPECT_FALSE(form_->Canvas().Lines().empty());
}
