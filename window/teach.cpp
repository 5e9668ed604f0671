// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons that answer back, wired into the window: exercise 1 opens the hunt for the
// consonances, "Vis svar" opens the curve and the answer, the listening game and the scale
// play through the listen tones' player, and the teaching window follows the instrument.

#include <optional>

#include "platform/core/messagebox.h"
#include "platform/core/sound.h"
#include "window/form1.h"

namespace {
std::optional<std::uint32_t> gameSeed;
}  // namespace

void UseGameSeed(std::uint32_t seed) {
  gameSeed = seed;
}

void TForm1::PlayTeachingTone(const ToneSound& sound) {
  if (sound.Refused()) {
    ShowMessage(sound.Refusal);
    return;
  }
  winmm::sndPlaySoundA(sound.Image.data(), winmm::SND_MEMORY);
}

void TForm1::WireTeaching() {
  answers_.emplace(*this, model_);
  teach_.emplace(*this, model_);
  TAnswers& answers = *answers_;
  TTeachWindow& teach = *teach_;
  TConsonanceWindow& consonance = *consonance_;
  teach.SetSeed(gameSeed);

  // Exercise 1 opens the hunt; the screens that cover the instrument hide its buttons
  // (ScreenChange), and while it lasts the curve stays closed.
  const auto opened = Opg1->OnClick;
  Opg1->OnClick = [opened, &answers] {
    opened();
    answers.StartHunt();
  };
  consonance.WatchHunt([&answers] { return answers.Hunting(); });
  answers.OnHuntChanged = [&consonance] { consonance.ScreenChange(); };

  answers.OnMarksChanged = [&answers, &teach] { teach.SetMarks(answers.Marks().Lengths()); };
  answers.OnShowAnswer = [&answers, &teach, &consonance] {
    teach.SetMarks(answers.Marks().Lengths());
    consonance.ShowWithoutFocus();
    teach.ShowPage(TTeachWindow::Page::Answer);
  };
  // From the curve window the pupil goes on marking.
  consonance.AddShortcut(QKeySequence(Qt::Key_M), [this, &answers] {
    if (!START->Visible()) answers.MarkerHerClick();
  });

  teach.OnPlay = [this](const ToneSound& sound) { PlayTeachingTone(sound); };
  // A held tone sounds again once the tones are over; while it is held the game's places are
  // heard on it, and the scale's tones wait for it to fade, as a listen button does.
  teach.OnPlayed = [this] { SoundNow(); };
  teach.LiveHeld = [this] { return live_.Asked(); };
  teach.OnGlide = [this](double length) { model_.MoveBridgeTo(length); };
  teach.PlayScale->OnClick = [this, &teach] {
    if (teach.Playing() || !ListenAfterLiveTone(*teach.PlayScale)) teach.PlayScaleClick();
  };
  teach.OnPins = [&consonance](const std::vector<CurvePin>& pins) { consonance.SetPins(pins); };
  // After an answer of the game the curve shows both places, where it may be seen.
  teach.OnShowCurve = [this, &consonance] {
    if (Konsonanskurve->Visible()) consonance.ShowWithoutFocus();
  };

  // The game and the scale from the main window and the curve's, once START has been pressed.
  for (TForm* form : std::initializer_list<TForm*>{this, &consonance, &teach}) {
    form->AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this, &teach] {
      if (!START->Visible()) teach.ShowPage(TTeachWindow::Page::Game);
    });
    form->AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), [this, &teach] {
      if (!START->Visible()) teach.ShowPage(TTeachWindow::Page::Scale);
    });
  }

  // The pages follow a new base frequency, timbre or stretch (not every step of the bridge).
  model_.Listen([&teach](ModelChanges changed) {
    if (changed.Has(ModelChange::BaseFrequency) || changed.Has(ModelChange::Partials))
      teach.InstrumentChanged();
  });
}
