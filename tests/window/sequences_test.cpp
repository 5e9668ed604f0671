// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play sequences tick by tick: the locked controls, the drawings and the tones asked for.

#include <gtest/gtest.h>

#include <set>

#include "instrument/state.h"
#include "instrument/tone.h"
#include "tests/support/window_fixture.h"

namespace {

// The lockable controls by name: those that are locked now, and all of them.
using Names = std::set<std::string>;
Names Locked(const TForm1& form) {
  Names locked;
  for (const TControl* control : form.LockableControls())
    if (!control->Enabled()) locked.insert(control->Name());
  return locked;
}

const Names None;
const Names BridgeAndListen = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "Button1", "Button2"};
const Names TheRest = {"PartialtonerGem", "Visstreng",  "Visfrek",
                       "Partialtoner",    "ScrollBar1", "ScBredde"};
const Names Everything = [] {
  Names all = BridgeAndListen;
  all.insert(TheRest.begin(), TheRest.end());
  return all;
}();
const Names LengtheningArrows = {"BitBtn2", "BitBtn4"};  // locked at 1000

// A tone the recorder heard, as the model describes it.
using Heard = Tone;

}  // namespace

class SequenceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowWindow();  // a hidden window's components send no hide events
    LeaveTheStartScreen();
    sound_.images.clear();
    vibrating_ = &CountRuns(form_->SvingStreng);
    vibrating1_ = &CountRuns(form_->SvingStreng1);
    vibrating2_ = &CountRuns(form_->SvingStreng2);
    resting_ = &CountRuns(form_->StopStreng);
    erasing_ = 0;
    // Every erase step shows and hides the eraser panel.
    form_->Panel1->Widget().installEventFilter(&eraseCounter_);
  }

  // How often each drawing action has run so far: one "S" per run of both strings vibrating,
  // then one "1" or "2" per run of one string vibrating, then one "R" per run at rest.
  std::string Drawn() const {
    return std::string(*vibrating_, 'S') + std::string(*vibrating1_, '1') +
           std::string(*vibrating2_, '2') + std::string(*resting_, 'R');
  }

  void ExpectTones(const std::vector<Heard>& tones) {
    ASSERT_EQ(sound_.images.size(), tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
      const Heard& t = tones[i];
      EXPECT_EQ(sound_.images[i], ToneImage(t.Duration, t.Volume, t.Frequency1, t.Frequency2,
                                            Instrument().PartialAmplitudes))
          << "tone " << i << ": " << t.Duration << " ms, " << t.Frequency1 << " / " << t.Frequency2
          << " Hz";
    }
  }

  int *vibrating_, *vibrating1_, *vibrating2_, *resting_;
  int erasing_;
  struct EraseCounter : QObject {
    int* count;
    explicit EraseCounter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Hide) ++*count;
      return false;
    }
  } eraseCounter_{&erasing_};
};

TEST_F(SequenceTest, TogetherInTheStringView) {
  TForm1& f = *form_;
  Instrument().String2Length = 500;
  f.Button1->Click();
  EXPECT_EQ(Locked(f), None);
  EXPECT_TRUE(f.Timer2.Enabled());
  EXPECT_TRUE(f.string1->Visible());

  const struct {
    Names locks;
    const char* drawn;
    std::size_t tones;
  } ticks[] = {
      {Everything, "", 0},  // 0: lock everything
      {TheRest, "S", 0},    // 1: both strings vibrating
      {TheRest, "S", 1},    // 2: the tone
      {None, "S", 1},       // 3: unlock
      {None, "SR", 1},      // 4: at rest, stop
  };
  for (int tick = 0; tick < 5; ++tick) {
    SCOPED_TRACE(tick);
    f.Timer2.Fire();
    EXPECT_EQ(Locked(f), ticks[tick].locks);
    EXPECT_EQ(Drawn(), ticks[tick].drawn);
    EXPECT_EQ(sound_.images.size(), ticks[tick].tones);
  }
  ExpectTones({{3000, 100, 220, 440}});
  EXPECT_FALSE(f.Timer2.Enabled());
  EXPECT_EQ(Instrument().SequenceStep, 5);
  EXPECT_TRUE(f.string1->Visible());
  EXPECT_TRUE(f.string2->Visible());

  f.Button1->Click();  // again: a new sequence from step 0
  EXPECT_EQ(Instrument().SequenceStep, 0);
  EXPECT_TRUE(f.Timer2.Enabled());
}

TEST_F(SequenceTest, TogetherInTheSpectrumViewPlaysWithinTheClick) {
  TForm1& f = *form_;
  f.Visfrek->SetChecked(true);
  const std::string drawnBefore = Drawn();
  Names locksWhileSounding;
  sound_.whilePlaying = [&] { locksWhileSounding = Locked(f); };
  f.Button1->Click();
  ExpectTones({{3000, 100, 220, 220}});
  EXPECT_EQ(locksWhileSounding, Everything);
  EXPECT_EQ(Locked(f), LengtheningArrows);  // at 1000 the lengthening pair stays locked
  EXPECT_FALSE(f.Timer2.Enabled());
  EXPECT_EQ(Drawn(), drawnBefore);
}

TEST_F(SequenceTest, SinglyThenTogetherInTheStringView) {
  TForm1& f = *form_;
  Instrument().String2Length = 500;
  f.Button2->Click();
  EXPECT_TRUE(f.Timer6.Enabled());
  const char* drawnAfter[] = {"",     "1",    "1",     "1R",    "1R",     "12R",   "12R",
                              "12RR", "12RR", "S12RR", "S12RR", "S12RRR", "S12RRR"};
  const int erasedAfter[] = {0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12};
  for (int tick = 0; tick < 13; ++tick) {
    SCOPED_TRACE(tick);
    f.string1->Hide();
    f.Timer6.Fire();
    EXPECT_EQ(Drawn(), drawnAfter[tick]);
    EXPECT_EQ(erasing_, erasedAfter[tick]);  // each drawn step: its own erase step and the action's
    EXPECT_EQ(Locked(f), tick < 12 ? Everything : None);
    if (tick == 11) {
      EXPECT_TRUE(f.string1->Visible() && f.string2->Visible());
    }
  }
  ExpectTones({{1500, 100, 220, 220},
               {500, 0, 220, 440},
               {1500, 100, 440, 440},
               {500, 0, 220, 440},
               {3000, 100, 220, 440}});
  EXPECT_FALSE(f.Timer6.Enabled());
  EXPECT_EQ(Instrument().SequenceStep, 13);
}

TEST_F(SequenceTest, SinglyThenTogetherInTheSpectrumViewDrawsNothing) {
  TForm1& f = *form_;
  f.Visfrek->SetChecked(true);
  Instrument().String2Length = 500;
  const int erasedBefore = erasing_;
  f.Button2->Click();
  EXPECT_FALSE(f.string1->Visible());
  for (int tick = 0; tick < 13; ++tick) f.Timer6.Fire();
  EXPECT_EQ(Drawn(), "");
  EXPECT_EQ(erasing_, erasedBefore);
  EXPECT_FALSE(f.string1->Visible());  // the spectrum view keeps the strings hidden
  ExpectTones({{1500, 100, 220, 220},
               {500, 0, 220, 440},
               {1500, 100, 440, 440},
               {500, 0, 220, 440},
               {3000, 100, 220, 440}});
  EXPECT_EQ(Locked(f), None);
}

TEST_F(SequenceTest, RefusedTonesShowOneMessageEachAndKeepTheOrder) {
  TForm1& f = *form_;
  Instrument().BaseFrequency = 440;
  Instrument().String2Length = 30;  // string 2 at 14667 Hz, above the limit
  std::vector<int> steps;
  messages_.whileOpen = [&] {
    steps.push_back(Instrument().SequenceStep);
    for (int i = 0; i < 3; ++i) f.Timer6.Fire();  // the timer falls due while the box is open
  };
  f.Button2->Click();
  for (int tick = 0; tick < 13; ++tick) f.Timer6.Fire();
  EXPECT_EQ(steps, (std::vector<int>{4, 6, 8, 10}));
  const std::string both = "Sample rate of 22050 is too Low to play a tone of 440Hz or 14667Hz";
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{
                both, "Sample rate of 22050 is too Low to play a tone of 14667Hz or 14667Hz", both,
                both}));
  EXPECT_EQ(messages_.captions, std::vector<std::string>(4, "Strimbel"));
  ExpectTones({{1500, 100, 440, 440}});  // string 1 alone still sounds
  EXPECT_EQ(Drawn(), "S12RRR");
  EXPECT_EQ(Locked(f), None);  // unlocked at step 12: 30 is above 2
  EXPECT_EQ(Instrument().SequenceStep, 13);
}

TEST_F(SequenceTest, TheUnlockFollowsTheLengthLimits) {
  TForm1& f = *form_;
  Instrument().String2Length = 1000;
  f.disabled.Run();
  f.Enabled.Run();
  EXPECT_EQ(Locked(f), LengtheningArrows);
  f.disabled.Run();
  Instrument().String2Length = 30;
  f.Enabled.Run();
  EXPECT_EQ(Locked(f), None);
}

// Each sequence of the list is started by its button, runs on its timer to its end and
// leaves the controls free.
TEST_F(SequenceTest, EveryRegisteredSequenceRunsFromItsButtonToItsEnd) {
  Instrument().String2Length = 500;  // both arrow pairs free
  for (const PlaySequence& sequence : PlaySequences()) {
    SCOPED_TRACE(std::string(sequence.Button));
    TControl& button = Component(std::string(sequence.Button));
    EXPECT_TRUE(button.Lockable());
    button.Click();
    TTimer& timer = form_->SequenceTimer(sequence);
    ASSERT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), sequence.Interval);
    for (std::size_t tick = 0; tick < sequence.Steps.size() && timer.Enabled(); ++tick)
      timer.Fire();
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(Locked(*form_), None);
  }
}

// The controls the window locks while a tone sounds, each by its own property.
TEST_F(SequenceTest, TheLockableControls) {
  Names lockable;
  for (const TControl* control : form_->LockableControls()) lockable.insert(control->Name());
  EXPECT_EQ(lockable, Everything);
}

class GreetingTest : public WindowTest {};

TEST_F(GreetingTest, TheFirstSoundIsTheGreetingOnTheThirdTick) {
  TForm1& f = *form_;
  EXPECT_EQ(Locked(f), Everything);
  f.Timer2.Fire();
  f.Timer2.Fire();
  EXPECT_TRUE(sound_.images.empty());
  f.Timer2.Fire();
  ASSERT_EQ(sound_.images.size(), 1u);
  EXPECT_EQ(sound_.images[0], ToneImage(2000, 100, 220, 249, StartValue::DefaultAmplitudes));
  f.Timer2.Fire();
  f.Timer2.Fire();
  EXPECT_FALSE(f.Timer2.Enabled());
  // With the start screen up only the bridge and listen buttons come back.
  EXPECT_EQ(Locked(f), TheRest);
  EXPECT_EQ(f.focusWidget(), &f.START->Widget());
  EXPECT_TRUE(f.string1->Visible());
  EXPECT_EQ(f.Canvas().Lines().size(), 2u);  // the strings drawn at rest
}

TEST_F(GreetingTest, SlidersLabelsAndAmplitudesAgree) {
  const int positions[] = {0, 50, 70, 75, 80, 87, 90, 100};
  const char* labels[] = {"100", "50", "30", "25", "20", "13", "10", "0"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(form_->PartialSliders()[k]->Position(), positions[k]) << k;
    EXPECT_EQ(form_->PartialValueLabels()[k]->Caption(), labels[k]) << k;
  }
  EXPECT_EQ(Instrument().PartialAmplitudes, StartValue::DefaultAmplitudes);
  EXPECT_EQ(Instrument().ToneDuration, 2000);
  EXPECT_EQ(Instrument().PlayFrequency1, 220.0);
  EXPECT_EQ(Instrument().PlayFrequency2, 249.0);
  EXPECT_EQ(Instrument().ToneVolume, 100);
  EXPECT_EQ(Instrument().SequenceStep, 0);
}

TEST_F(GreetingTest, StartUpUpdatesTheColumnsSevenTimes) {
  // The window's creation, once more from the sliders of the initial layout: six slider
  // changes and the greeting's own update.
  TForm1& f = *form_;
  const int initial[] = {0, 80, 90, 95, 98, 99, 100, 100};
  for (int k = 0; k < 8; ++k) f.PartialSliders()[k]->SetPosition(initial[k]);
  int& updates = CountRuns(f.opdatersojler);
  f.FormCreate();
  EXPECT_EQ(updates, 7);
}

TEST_F(GreetingTest, StartDuringTheGreetingUnlocksAtStepThree) {
  TForm1& f = *form_;
  f.Timer2.Fire();
  f.Timer2.Fire();
  f.START->Click();
  f.Timer2.Fire();  // the tone
  f.Timer2.Fire();  // START is gone: the unlock runs
  EXPECT_EQ(Locked(f), None);
  f.Timer2.Fire();
  EXPECT_NE(f.focusWidget(), &f.START->Widget());
}

// Clicks made while a tone holds the thread are handled after it: here, right after the
// together tone's tick, when the sequence has already unlocked the listen buttons but has not
// ended yet.
TEST_F(SequenceTest, AListenClickDuringTheTogetherToneStartsNothing) {
  TForm1& f = *form_;
  const double base = Instrument().BaseFrequency;
  for (TButton* during : {f.Button1, f.Button2}) {
    SCOPED_TRACE(during->Name());
    sound_.images.clear();
    *vibrating_ = *vibrating1_ = *vibrating2_ = *resting_ = 0;
    f.Button1->Click();
    for (int tick = 0; tick <= 2; ++tick) f.Timer2.Fire();
    ASSERT_TRUE(during->Enabled());
    QTest::mouseClick(&during->Widget(), Qt::LeftButton);
    EXPECT_FALSE(f.Timer6.Enabled());
    while (f.Timer2.Enabled()) f.Timer2.Fire();
    ExpectTones({{3000, 100, base, base}});
    EXPECT_EQ(Drawn(), "SR");
    EXPECT_TRUE(f.string1->Visible());
    EXPECT_TRUE(f.string2->Visible());
  }
}
