// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window "Strimbel – lyt og lær": the lessons that answer back, on three pages.
// - "Svar": the answer to the pupil's marks (lessons/answers.h), a line each: the nearest
//   dip, how far in cents, found or not, the partials that meet there; then the dips that no
//   mark found.
// - "Hvilken lyder mest ru?": the listening game (instrument/game.h): A and B played one after
//   the other, answered with the buttons or the keys 1 and 2; after each answer the curve
//   shows both places and their roughness; at the end the smallest difference heard.
// - "Dippenes skala": the dips from the unison to two stretched octaves (instrument/scale.h),
//   played up and down on the strings' timbre and then on an ordinary one, and saved as a
//   Scala file or as CSV; beside them "Strækning", the stretch of the partial series (2,00 …
//   2,20), which moves every partial, and with them the scale, the curve and the tone.
// Every control has a Danish name for screen readers, and every line the window adds to its
// answer or its game is told once as it comes.

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "instrument/game.h"
#include "instrument/model.h"
#include "instrument/scale.h"
#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"
#include "view/consonance.h"

class TTeachWindow final : public TForm {
 public:
  enum class Page { Answer, Game, Scale };
  TTeachWindow(TForm& main, InstrumentModel& model);

  // The pages and their components.
  TRadioButton *AnswerPage, *GamePage, *ScalePage;
  TPanel *AnswerPanel, *GamePanel, *ScalePanel;
  TMemo* AnswerList;
  TButton *NewGame, *HearAgain, *ButtonA, *ButtonB;
  TMemo* GameText;
  TButton *PlayScale, *ExportScala, *ExportCsv;
  TLabel* StretchCaption;  // "Strækning"
  TScrollBar* Stretch;     // the series' stretch in hundredths, 200 … 220
  TLabel* StretchValue;    // the stretch in the window's number format, "2,10"
  TMemo* ScaleTable;
  // Plays the queued tones, one a tick, each returning once it has been heard.
  TTimer Player;

  // Shows the window at a page (from the main window's keys, or "Vis svar").
  void ShowPage(Page page);
  Page CurrentPage() const;

  // The answer to these marks, on the curve of the timbre that sounds now.
  void SetMarks(const std::vector<double>& lengths);

  // The game: a new one (from the seed given, or a new seed each time without one).
  void SetSeed(std::optional<std::uint32_t> seed) { seed_ = seed; }
  void NewGameClick();
  void HearAgainClick();
  void Answer(Rougher chosen);
  const std::optional<ListeningGame>& Game() const { return game_; }

  // The scale.
  void PlayScaleClick();
  void ExportScalaClick();
  void ExportCsvClick();
  const std::vector<ScaleStep>& Scale() const { return scale_; }
  // The instrument changed (the base frequency, the amplitudes, the stretch): the pages
  // follow, at once while the window is open, else when it opens.
  void InstrumentChanged();
  // The stretch slider moved: the model takes the new stretch and tells its listeners, so the
  // instrument follows it.
  void StretchChange();
  // Shows the model's stretch on the slider and beside it.
  void ShowStretch();

  void PlayerTimer();
  bool Playing() const { return !queue_.empty(); }
  void StopPlaying();

  // The tone to play, through the same player as the listen tones (or its refusal to tell).
  std::function<void(const ToneSound&)> OnPlay;
  // Everything queued has been played.
  std::function<void()> OnPlayed;
  // While the live tone is held, the game's places are heard on it: the bridge glides to A,
  // rests there, then glides to B.
  std::function<bool()> LiveHeld;
  std::function<void(double length)> OnGlide;
  // The places the curve window is to point out.
  std::function<void(const std::vector<CurvePin>&)> OnPins;
  // The curve window is to show (after an answer of the game: its two places).
  std::function<void()> OnShowCurve;
  // Asks where to save (a suggested file name, a filter): none when the pupil cancels. By
  // default Qt's save dialog; tests answer it themselves.
  std::function<std::optional<QString>(const QString&, const QString&)> AskSavePath;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  ConsonanceCurve CurveNow() const;
  void Refresh();
  void ShowAnswer();
  void ShowRound();
  void PlayRound();
  void SaveFile(const QString& suggested, const QString& filter, const std::string& text);
  void Queue(const ToneSound& sound);
  void QueueGlide(double length, std::int32_t hold);
  void Tell(const std::string& line, std::vector<std::string>& lines, TMemo& memo);

  InstrumentModel& model_;
  std::vector<double> marks_;
  std::optional<std::uint32_t> seed_;
  std::uint32_t nextSeed_ = 0;
  std::optional<ListeningGame> game_;
  std::vector<std::string> gameLines_;
  std::string told_;  // what this step of the game has told a screen reader
  std::vector<ScaleStep> scale_;
  bool stale_ = true;
  // A tone to play, or a glide of the live tone to a length, held for some milliseconds.
  struct Step {
    std::optional<ToneSound> Sound;
    double Length = 0;
    std::int32_t Hold = 0;
  };
  std::deque<Step> queue_;
};
