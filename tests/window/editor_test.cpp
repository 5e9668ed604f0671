// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The partials editor: sliders, presets, opening and closing, and the tones that follow.

#include <gtest/gtest.h>

#include <QTest>

#include "instrument/state.h"
#include "instrument/tone.h"
#include "tests/support/window_fixture.h"

namespace {

using Percent = std::array<int, 8>;

Percent AmplitudesInPercent(const InstrumentModel& model) {
  Percent percent{};
  // Rounding matters because a decimal fraction is seldom exact as a double: 0.29 * 100 comes out
  // just below 29, and a plain cast would make it 28.
  for (int k = 0; k < 8; ++k) percent[k] = int(std::lround(model.PartialAmplitudes[k] * 100));
  return percent;
}

// A preset button, clicked with the mouse.
void ClickPreset(TButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class EditorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LeaveTheStartScreen();
    form_->Partialtoner->Click();
    // The count starts only once the editor is open, so nothing that opening it runs is included
    // in the tests' numbers.
    redraws_ = &CountRuns(form_->opdatersojler);
  }
  Percent Labels() const {
    Percent labels{};
    // std::stoi throws on a caption that does not begin with a number, so an empty label fails the
    // test instead of reading as 0.
    for (int k = 0; k < 8; ++k) labels[k] = std::stoi(form_->PartialValueLabels()[k]->Caption());
    return labels;
  }
  int* redraws_ = nullptr;
};

TEST_F(EditorTest, ASliderSetsItsAmplitude) {
  TScrollBar& slider = *form_->SBpar3;
  // The scale runs downwards: the amplitude is (100 - position) / 100, so position 99 gives 0.01.
  // The third slider belongs to index 2.
  slider.SetPosition(0);  // the top
  EXPECT_EQ(Instrument().PartialAmplitudes[2], 1.0);
  EXPECT_EQ(form_->PLpar3->Caption(), "100");
  slider.SetPosition(100);  // the bottom
  EXPECT_EQ(Instrument().PartialAmplitudes[2], 0.0);
  EXPECT_EQ(form_->PLpar3->Caption(), "0");
  slider.triggerAction(QAbstractSlider::SliderSingleStepSub);  // one arrow click up
  EXPECT_EQ(slider.Position(), 99);
  EXPECT_EQ(Instrument().PartialAmplitudes[2], 0.01);
  EXPECT_EQ(form_->PLpar3->Caption(), "1");
  EXPECT_EQ(*redraws_, 3);
}

TEST_F(EditorTest, Presets) {
  const struct {
    TButton* TForm1::*button;
    const char* caption;
    Percent amplitudes;
    // One redraw for each slider that moves from its Default position. The first partial stays at
    // 100 and the eighth at 0 in every row, which leaves six.
    int redraws;
  } presets[] = {
      {&TForm1::BTsinus, "Sinustone", {100, 0, 0, 0, 0, 0, 0, 0}, 6},
      {&TForm1::Klarinet, "Klarinet", {100, 0, 45, 0, 56, 0, 48, 0}, 6},
      {&TForm1::BTflute, "Fløjte", {100, 100, 11, 18, 15, 0, 0, 0}, 6},
      {&TForm1::BTDefault, "Default", {100, 50, 30, 25, 20, 13, 10, 0}, 0},
  };
  for (const auto& p : presets) {
    SCOPED_TRACE(p.caption);
    TButton* button = (*form_).*p.button;
    EXPECT_EQ(button->Caption(), p.caption);
    // Without this click and the reset after it, a row would count from the preset before it:
    // Default after Fløjte would give 6, not 0.
    ClickPreset(form_->BTDefault);  // from the start-up positions
    *redraws_ = 0;
    ClickPreset(button);
    EXPECT_EQ(AmplitudesInPercent(Instrument()), p.amplitudes);
    EXPECT_EQ(Labels(), p.amplitudes);
    // Stricter than the rounded percentages above: the stored double must be exactly the one that
    // the percentage divided by 100 gives.
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(Instrument().PartialAmplitudes[k], p.amplitudes[k] / 100.0) << k;
    EXPECT_EQ(*redraws_, p.redraws);
    ClickPreset(button);  // again: nothing changes, nothing is redrawn
    EXPECT_EQ(*redraws_, p.redraws);
  }
}

TEST_F(EditorTest, DefaultRestoresTheStartUpTimbre) {
  ClickPreset(form_->Klarinet);
  *redraws_ = 0;
  form_->BTDefault->Click();
  EXPECT_EQ(AmplitudesInPercent(Instrument()), (Percent{100, 50, 30, 25, 20, 13, 10, 0}));
  EXPECT_EQ(form_->SBpar6->Position(), 87);  // 0.13, not exact as a double
  EXPECT_EQ(form_->SBpar3->Position(), 70);  // 0.3 likewise
  EXPECT_EQ(Instrument().PartialAmplitudes, StartValue::DefaultAmplitudes);
  EXPECT_EQ(*redraws_, 6);
}

TEST_F(EditorTest, OpeningAndClosingKeepTheAmplitudes) {
  TForm1& f = *form_;
  EXPECT_TRUE(f.partialtonerPanel->Visible());
  EXPECT_FALSE(f.Partialtoner->Enabled());
  EXPECT_TRUE(f.PartialtonerGem->Visible());
  EXPECT_FALSE(f.Opg1->Visible());
  ClickPreset(f.BTflute);
  // A copy, so that the later comparisons hold the model against the values from before closing
  // and not against itself.
  const PartialValues flute = Instrument().PartialAmplitudes;
  f.PartialtonerGem->Click();
  EXPECT_FALSE(f.partialtonerPanel->Visible());
  EXPECT_TRUE(f.Partialtoner->Enabled());
  EXPECT_FALSE(f.PartialtonerGem->Visible());
  EXPECT_TRUE(f.Opg1->Visible());  // the exercises come up once the editor has been closed
  EXPECT_TRUE(f.Opg2->Visible());
  EXPECT_EQ(Instrument().PartialAmplitudes, flute);
  f.Partialtoner->Click();
  EXPECT_EQ(Instrument().PartialAmplitudes, flute);
  EXPECT_FALSE(f.Opg1->Visible());
  // All six come from the flute preset; closing and reopening the editor add none.
  EXPECT_EQ(*redraws_, 6);
}

TEST_F(EditorTest, TheNextToneUsesThePreset) {
  ClickPreset(form_->Klarinet);
  form_->Visfrek->SetChecked(true);
  sound_.images.clear();  // the greeting
  form_->Button1->Click();
  // Stops the test here if no tone was played, since indexing an empty vector below would be
  // undefined.
  ASSERT_EQ(sound_.images.size(), 1u);
  // Written out by hand and not read from the model, so a preset that failed to reach the model
  // would show up as a different tone.
  const PartialValues clarinet = {1.0, 0.0, 0.45, 0.0, 0.56, 0.0, 0.48, 0.0};
  EXPECT_EQ(sound_.images[0], ToneImage(3000, 100, 220, 220, clarinet));
}
