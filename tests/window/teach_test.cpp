// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons that answer back, as the pupil meets them: exercise 1's hunt with "Marker her"
// and "Vis svar", the listening game with its keys, and the scale of the dips played and
// saved. Real clicks and keys through Qt Test; the tones as the sound player receives them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "instrument/curve.h"
#include "instrument/game.h"
#include "instrument/numbers.h"
#include "instrument/scale.h"
#include "instrument/tone.h"
#include "tests/support/window_fixture.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

class TeachTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    QTest::mouseClick(form_->START, Qt::LeftButton);
    form_->Partialtoner->Click();
    form_->PartialtonerGem->Click();
  }
  TAnswers& Answers() { return form_->Answers(); }
  TTeachWindow& Teach() { return form_->Teach(); }
  TConsonanceWindow& Curve() { return form_->Consonance(); }
  // Exercise 1 read and closed: the pupil hunts at the instrument.
  void ReadExercise1() {
    QTest::mouseClick(form_->Opg1, Qt::LeftButton);
    QTest::mouseClick(form_->LukOpg1, Qt::LeftButton);
  }
  void PutBridgeAt(double length) {
    Instrument().String2Length = length;
    form_->RefreshBridge();
  }
  void PressM() {
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_M);
  }
  std::vector<int> TickLefts() {
    std::vector<int> lefts;
    for (TShape* tick : Answers().Ticks)
      if (tick->Visible()) lefts.push_back(tick->Left());
    return lefts;
  }
  // Plays what the teaching window has queued, a tone a tick, as its timer would.
  void PlayQueued() {
    for (int guard = 0; Teach().Playing() && guard < 200; ++guard) Teach().Player.Fire();
    ASSERT_FALSE(Teach().Playing());
  }
  ToneSound ListenTone(std::int32_t duration, double frequency2) {
    return BuildTone(duration, 100, 220, frequency2, Instrument().PartialAmplitudes);
  }
};

TEST_F(TeachTest, NothingNewOnTheScreensUntilExercise1) {
  for (TControl* c : std::initializer_list<TControl*>{Answers().MarkerHer, Answers().VisSvar})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(TickLefts().empty());
  PressM();  // M marks nothing before the hunt
  EXPECT_TRUE(Answers().Marks().Empty());
  EXPECT_FALSE(Teach().Visible());
  EXPECT_TRUE(form_->Konsonanskurve->Visible());
}

TEST_F(TeachTest, TheHuntMarksWithMAndTheAnswerOpensTheCurve) {
  ReadExercise1();
  EXPECT_TRUE(Answers().MarkerHer->Visible());
  EXPECT_TRUE(Answers().VisSvar->Visible());
  // The curve stays closed while the pupil listens.
  EXPECT_FALSE(form_->Konsonanskurve->Visible());
  QTest::keyClick(form_.get(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_FALSE(Curve().Visible());

  // Marks at the unison, the pseudo-octave and the ordinary octave (out of order); M again on
  // a mark removes it.
  const struct {
    double length;
    std::vector<int> ticks;  // the ticks' Lefts after the key, left to right
    const char* told;
  } steps[] = {
      // A tick 3 wide is centred on the place of its length: BlockLeft(L) + 4 − 1.
      {1000, {40}, "Mærke sat ved længde 1000 (1 i alt)"},
      {476.2, {40, 330}, "Mærke sat ved længde 476.2 (2 i alt)"},
      {500, {40, 317, 330}, "Mærke sat ved længde 500 (3 i alt)"},
      {1000, {317, 330}, "Mærket ved længde 1000 er fjernet (2 i alt)"},
      {1000, {40, 317, 330}, "Mærke sat ved længde 1000 (3 i alt)"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.length);
    PutBridgeAt(s.length);
    PressM();
    EXPECT_EQ(TickLefts(), s.ticks);
    EXPECT_EQ(Answers().MarkerHer->accessibleDescription().toStdString(), s.told);
  }
  EXPECT_EQ(Answers().Ticks[1]->accessibleName().toStdString(), "Mærke 2: længde 500");
  // An exercise's text covers the board and its ticks.
  form_->Opg2->Click();
  EXPECT_TRUE(TickLefts().empty());
  EXPECT_FALSE(Answers().MarkerHer->Visible());
  form_->LukOpg2->Click();
  EXPECT_EQ(TickLefts().size(), 3u);

  QTest::mouseClick(Answers().VisSvar, Qt::LeftButton);
  EXPECT_FALSE(Answers().MarkerHer->Visible());
  EXPECT_TRUE(Curve().Visible());
  EXPECT_TRUE(form_->Konsonanskurve->Visible());
  ASSERT_TRUE(Teach().Visible());
  EXPECT_EQ(Teach().CurrentPage(), TTeachWindow::Page::Answer);
  EXPECT_EQ(Teach().focusWidget(), Teach().AnswerList);  // a screen reader reads the answer
  // The answer is read a line at a time with the arrow keys, from its first line on.
  EXPECT_EQ(Teach().AnswerList->textCursor().blockNumber(), 0);
  QTest::keyClick(Teach().AnswerList, Qt::Key_Down);
  EXPECT_EQ(Teach().AnswerList->textCursor().blockNumber(), 1);
  EXPECT_EQ(Curve().Pins(), (std::vector<CurvePin>{{1000, "1"}, {500, "2"}, {476.2, "3"}}));
  const std::vector<std::string> lines = Teach().AnswerList->Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Et mærke har fundet en dal, når det ligger højst 10 cent fra den.");
  EXPECT_EQ(lines[1].rfind("Mærke 1 ved længde 1000: fundet! 0 cent over dalen ved 1.00 (prim)", 0),
            0u)
      << lines[1];
  EXPECT_EQ(lines[2].rfind("Mærke 2 ved længde 500: ikke fundet – ", 0), 0u) << lines[2];
  EXPECT_TRUE(Contains(lines[2], "under den nærmeste dal ved 2.10 (pseudo-oktav)")) << lines[2];
  EXPECT_TRUE(Contains(lines[3], "fundet!") && Contains(lines[3], "streng 2's 1. = streng 1's 2."))
      << lines[3];
  EXPECT_TRUE(Contains(lines[4], "Ikke markeret: dalen ved 1.36 (kvart)")) << lines[4];

  // From the curve window the pupil goes on marking, and the answer follows.
  PutBridgeAt(733.3);
  QApplication::setActiveWindow(&Curve());
  QTest::keyClick(Curve().Plot, Qt::Key_M);
  EXPECT_EQ(Answers().Marks().Lengths().size(), 4u);
  EXPECT_EQ(Curve().Pins().size(), 4u);
  EXPECT_TRUE(Contains(Teach().AnswerList->Lines()[2], "Mærke 2 ved længde 733.3: fundet!"));
}

TEST_F(TeachTest, TheGameIsPlayedWithItsKeysAndSaysTheThreshold) {
  Teach().SetSeed(2027);
  QApplication::setActiveWindow(form_.get());
  QTest::keyClick(form_.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(Teach().Visible());
  EXPECT_EQ(Teach().CurrentPage(), TTeachWindow::Page::Game);
  EXPECT_FALSE(Teach().ButtonA->Enabled());
  QTest::mouseClick(Teach().NewGame, Qt::LeftButton);

  // The rounds of the seed, on the curve of the listen tones.
  ListeningGame expected(RoughnessCurve(220, Instrument().PartialFactors,
                                        Instrument().PartialAmplitudes, ListenToneSampling()),
                         2027);
  for (int round = 0; round < GameRounds; ++round) {
    SCOPED_TRACE(round);
    const GameRound r = Teach().Game()->Current();
    ASSERT_EQ(r.A.Frequency, expected.Current().A.Frequency);
    ASSERT_EQ(r.B.Frequency, expected.Current().B.Frequency);
    // A, a breath of silence, B: the listen tones of the two places.
    sound_.images.clear();
    PlayQueued();
    ASSERT_EQ(sound_.images.size(), 3u);
    EXPECT_EQ(sound_.images[0], ListenTone(1000, double(r.A.Frequency)).Image);
    EXPECT_EQ(sound_.images[2], ListenTone(1000, double(r.B.Frequency)).Image);
    EXPECT_TRUE(std::all_of(sound_.images[1].begin() + WaveHeaderSize, sound_.images[1].end(),
                            [](std::uint8_t b) { return b == 127; }));
    EXPECT_EQ(Teach().GameText->Lines().back(), "Runde " + std::to_string(round + 1) +
                                                    " af 10: hvilken lyder mest ru, A eller B? "
                                                    "(tast 1 eller 2)");
    // Right in the first seven rounds, wrong after: the key the pupil presses.
    const bool right = round < 7;
    const Rougher chosen = right == (r.Answer() == Rougher::A) ? Rougher::A : Rougher::B;
    QApplication::setActiveWindow(&Teach());
    QTest::keyClick(Teach().ButtonA, chosen == Rougher::A ? Qt::Key_1 : Qt::Key_2);
    expected.Answer(chosen);
    ASSERT_EQ(Teach().Game()->Results().size(), std::size_t(round + 1));
    EXPECT_EQ(Teach().Game()->Results().back().Right, right);
    const std::vector<std::string> lines = Teach().GameText->Lines();
    const std::string told = lines[lines.size() - 2];  // the round after it, or the end, below
    EXPECT_EQ(told.rfind(right ? "Rigtigt! A: længde " : "Forkert. A: længde ", 0), 0u) << told;
    // The curve shows both places.
    ASSERT_EQ(Curve().Pins().size(), 2u);
    EXPECT_EQ(Curve().Pins()[0].Length, r.A.Length);
    EXPECT_EQ(Curve().Pins()[1].Length, r.B.Length);
    EXPECT_EQ(Curve().Pins()[0].Label,
              "A " + GeneralFormat(RoundToTenths(r.A.Level * 100), '.') + " %");
  }
  ASSERT_TRUE(Teach().Game()->Finished());
  const std::string last = Teach().GameText->Lines().back();
  EXPECT_EQ(last.rfind("Du kan høre forskel ned til ", 0), 0u) << last;
  EXPECT_TRUE(Contains(last, "(7 rigtige af 10)")) << last;
  ASSERT_TRUE(expected.Threshold());
  EXPECT_TRUE(Contains(last, GeneralFormat(RoundToTenths(*expected.Threshold() * 100), '.') +
                                 " % af kurvens højeste ruhed"))
      << last;
  EXPECT_FALSE(Teach().ButtonA->Enabled());
  sound_.images.clear();
  QTest::keyClick(Teach().NewGame, Qt::Key_1);  // no round to answer: nothing happens
  EXPECT_EQ(Teach().Game()->Results().size(), 10u);
}

TEST_F(TeachTest, TheScaleIsPlayedUpAndDownAndSaved) {
  QApplication::setActiveWindow(form_.get());
  QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(Teach().Visible());
  EXPECT_EQ(Teach().CurrentPage(), TTeachWindow::Page::Scale);
  const std::vector<ScaleStep>& steps = Teach().Scale();
  ASSERT_EQ(steps.size(), 10u);  // the default timbre at 220 Hz
  const std::vector<std::string> table = Teach().ScaleTable->Lines();
  ASSERT_EQ(table.size(), steps.size() + 1);
  EXPECT_EQ(table[5],
            "2.10   1284.5 cent   længde 476.2   462 Hz   streng 2's 1. = streng 1's "
            "2.   pseudo-oktav");

  QTest::mouseClick(Teach().PlayScale, Qt::LeftButton);
  EXPECT_EQ(Teach().PlayScale->Caption(), "Stop");
  sound_.images.clear();
  PlayQueued();
  EXPECT_EQ(Teach().PlayScale->Caption(), "Spil skalaen");
  ASSERT_EQ(sound_.images.size(), 2 * (2 * steps.size() - 1));
  const std::size_t half = sound_.images.size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    const std::size_t step = i < steps.size() ? i : 2 * steps.size() - 2 - i;
    EXPECT_EQ(sound_.images[i], ListenTone(ScaleNoteDuration, double(steps[step].Frequency)).Image)
        << i;
    EXPECT_EQ(sound_.images[half + i],
              ScaleNoteSound({steps[step].Frequency, true}, 220, Instrument().PartialAmplitudes,
                             100, ToneFactors)
                  .Image)
        << i;
  }
  // Stop ends it at once.
  QTest::mouseClick(Teach().PlayScale, Qt::LeftButton);
  Teach().Player.Fire();
  QTest::mouseClick(Teach().PlayScale, Qt::LeftButton);
  EXPECT_FALSE(Teach().Playing());
  EXPECT_EQ(Teach().PlayScale->Caption(), "Spil skalaen");

  // Saved where the pupil says; a folder that cannot be written is told.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString asked;
  QString answer = folder.filePath("skala.scl");
  Teach().AskSavePath = [&](const QString& suggested, const QString&) -> std::optional<QString> {
    asked = suggested;
    return answer;
  };
  QTest::mouseClick(Teach().ExportScala, Qt::LeftButton);
  EXPECT_EQ(asked, "strimbel-220.scl");
  QFile scl(answer);
  ASSERT_TRUE(scl.open(QIODevice::ReadOnly));
  EXPECT_EQ(scl.readAll().toStdString(),
            ScalaText(steps, "Strimbel: dalene i konsonanskurven, grundtone 220 Hz"));
  answer = folder.filePath("skala.csv");
  QTest::mouseClick(Teach().ExportCsv, Qt::LeftButton);
  QFile csv(answer);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const std::string text = csv.readAll().toStdString();
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF"
                       "forhold,cent,længde,frekvens,streng 2's partialtone,streng 1's "
                       "partialtone\r\n1.000,0.0,1000.0,220,1,1\r\n",
                       0),
            0u)
      << text;
  answer = folder.filePath("no/such/folder/skala.csv");
  QTest::mouseClick(Teach().ExportCsv, Qt::LeftButton);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0].rfind("Filen kunne ikke gemmes: ", 0), 0u);
  Teach().AskSavePath = [](const QString&, const QString&) { return std::optional<QString>(); };
  QTest::mouseClick(Teach().ExportCsv, Qt::LeftButton);  // cancelled: nothing
  EXPECT_EQ(messages_.texts.size(), 1u);

  // A new timbre: the table follows.
  form_->PresetButton("BTsinus")->Click();
  EXPECT_LT(Teach().Scale().size(), steps.size() + 1);
}

// With "Hold tonen" on, the game's places are heard on the live tone: the bridge glides to A,
// rests, glides to B, and no listen tone is played; the scale's listen tones wait for the live
// tone to fade, and the held tone sounds again after them.
TEST_F(TeachTest, OnTheHeldLiveToneTheGameGlidesAndTheScaleWaits) {
  QTest::mouseClick(form_->Konsonanskurve, Qt::LeftButton);
  QTest::mouseClick(Curve().HoldTone, Qt::LeftButton);
  ASSERT_TRUE(form_->Live().Asked());
  Teach().SetSeed(5);
  Teach().ShowPage(TTeachWindow::Page::Game);
  QTest::mouseClick(Teach().NewGame, Qt::LeftButton);
  const GameRound round = Teach().Game()->Current();
  sound_.images.clear();
  Teach().Player.Fire();
  EXPECT_EQ(Instrument().String2Length, round.A.Length);
  EXPECT_EQ(form_->Live().LastAsked().Frequency2, double(round.A.Frequency));
  EXPECT_EQ(Teach().Player.Interval(), 1400);  // A sounds a second, then a breath
  Teach().Player.Fire();
  EXPECT_EQ(Instrument().String2Length, round.B.Length);
  EXPECT_EQ(form_->Live().LastAsked().Frequency2, double(round.B.Frequency));
  EXPECT_FALSE(Teach().Playing());
  EXPECT_TRUE(sound_.images.empty());
  EXPECT_TRUE(form_->Live().Asked());

  Teach().ShowPage(TTeachWindow::Page::Scale);
  QTest::mouseClick(Teach().PlayScale, Qt::LeftButton);
  EXPECT_FALSE(Teach().Playing());  // the live tone fades out first
  EXPECT_FALSE(form_->Live().Asked());
  form_->LiveFade.Fire();  // still fading: nothing yet
  EXPECT_FALSE(Teach().Playing());
  stream_.PlayOut();  // the fade has been played, the device let go
  form_->LiveFade.Fire();
  ASSERT_TRUE(Teach().Playing());
  PlayQueued();
  EXPECT_EQ(sound_.images.size(), 2 * (2 * Teach().Scale().size() - 1));
  EXPECT_TRUE(form_->Live().Asked());  // held again
}

// Closing the window ends what it plays; an answer given before B was heard moves on to the
// next round's tones at once.
TEST_F(TeachTest, ClosingStopsThePlayingAndAnEarlyAnswerMovesOn) {
  Teach().ShowPage(TTeachWindow::Page::Scale);
  QTest::mouseClick(Teach().PlayScale, Qt::LeftButton);
  Teach().Player.Fire();
  ASSERT_TRUE(Teach().Playing());
  QApplication::setActiveWindow(&Teach());
  QTest::keyClick(Teach().PlayScale, Qt::Key_Escape);
  EXPECT_FALSE(Teach().Visible());
  EXPECT_FALSE(Teach().Playing());
  EXPECT_EQ(Teach().PlayScale->Caption(), "Spil skalaen");

  Teach().SetSeed(3);
  Teach().ShowPage(TTeachWindow::Page::Game);
  QTest::mouseClick(Teach().NewGame, Qt::LeftButton);
  sound_.images.clear();
  Teach().Player.Fire();  // A only
  QTest::mouseClick(Teach().ButtonA, Qt::LeftButton);
  const GameRound next = Teach().Game()->Current();
  PlayQueued();
  ASSERT_EQ(sound_.images.size(), 4u);  // A of round 1, then round 2's A, breath and B
  EXPECT_EQ(sound_.images[1], ListenTone(1000, double(next.A.Frequency)).Image);
  EXPECT_EQ(sound_.images[3], ListenTone(1000, double(next.B.Frequency)).Image);
}
