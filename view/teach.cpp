// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/teach.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QSaveFile>
#include <cmath>
#include <random>

#include "instrument/curve.h"
#include "instrument/interval_names.h"
#include "instrument/numbers.h"
#include "platform/core/messagebox.h"
#include "platform/core/regional.h"
#include "texts/translate.h"

namespace {

// Builds a window with three pages over one instrument model and runs their lessons. An instrument
// change marks the pages stale; Refresh then rebuilds scale_ from a fresh curve, and the table,
// the playing and both exports read that scale_, while ShowAnswer judges the stored marks again.
// The game goes from NewGameClick through ShowRound and PlayRound to Answer, which starts the next
// round or tells the result. Whatever is to sound goes into queue_, and PlayerTimer takes out one
// step a tick and hands it to OnPlay or OnGlide. The owner hooks up those callbacks, and each is
// tested before it is called.
constexpr int WindowWidth = 600, WindowHeight = 300;
constexpr int PageTop = 30, PageHeight = WindowHeight - PageTop;
// The memo fills what the button row leaves, with 6 pixels free below: 270 - 36 - 6 = 228.
constexpr int MemoTop = 36, MemoHeight = PageHeight - MemoTop - 6;
// A round's two places sound for a second each, a breath apart.
constexpr std::int32_t PlaceDuration = 1000, Breath = 400;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A fraction of 0.256 is scaled to 25.6 before the rounding, so one decimal of the percentage is
// kept.
std::string Percent(double fraction, char separator) {
  return GeneralFormat(RoundToTenths(fraction * 100), separator);
}

// Passed as a function to IntervalName and MeetingName, which build their names from parts.
std::string Translated(const char* part) {
  return Tr(part);
}

std::string MeetingOf(int partial2, int partial1, bool folded) {
  return MeetingName(partial2, partial1, folded, Translated);
}

// A dip in words: its ratio and its interval, or the pair that meets where it has none.
std::string DipWords(const DipAsPlayed& dip, const Octaves& octaves, char separator) {
  const std::string name = dip.Steps ? IntervalName(*dip.Steps, Translated, octaves)
                                     : MeetingOf(dip.Partial2, dip.Partial1, dip.Folded);
  // Both texts go into one arg call, so a percent sign inside the first could not be taken for a
  // place marker of the second.
  return Q(Tr(Text::AnswerDip)).arg(Q(RatioText(dip.Length, separator)), Q(name)).toStdString();
}

}  // namespace

TTeachWindow::TTeachWindow(TForm& main, InstrumentModel& model) : model_(model) {
  SetCaption(Tr(Text::TeachTitle));
  SetWidth(WindowWidth + FrameWidth);
  SetHeight(WindowHeight + FrameHeight);
  SetSecondaryOf(main);

  const auto radio = [this](const char* name, int left, int width, const std::string& caption) {
    auto* r = new TRadioButton(*this, name);
    r->SetBounds(left, 6, width, 17);
    r->SetCaption(caption);
    return r;
  };
  AnswerPage = radio("AnswerPage", 8, 70, Tr(Text::PageAnswer));
  GamePage = radio("GamePage", 86, 200, Tr(Text::PageGame));
  ScalePage = radio("ScalePage", 294, 200, Tr(Text::PageScale));
  // The three panels share the same bounds and start hidden; ShowPage makes one of them visible at
  // a time.
  const auto panel = [this](const char* name) {
    auto* p = new TPanel(*this, name);
    p->SetBounds(0, PageTop, WindowWidth, PageHeight);
    p->SetBevelOuter(TPanel::Bevel::None);
    p->Hide();
    return p;
  };
  const auto button = [](TPanel& parent, const char* name, int left, int width,
                         const std::string& caption) {
    auto* b = new TButton(parent, name);
    b->SetBounds(left, 4, width, 25);
    b->SetCaption(caption);
    return b;
  };
  const auto memo = [](TPanel& parent, const char* name, const std::string& accessible) {
    auto* m = new TMemo(parent, name);
    m->SetBounds(8, MemoTop, WindowWidth - 16, MemoHeight);
    m->SetScrollBar(true);
    m->SetAccessibleName(accessible);
    return m;
  };

  AnswerPanel = panel("AnswerPanel");
  AnswerList = memo(*AnswerPanel, "AnswerList", Tr(Text::NameAnswerList));
  // This page has no button row, so the list takes the row's place as well: from 4 down, 270 - 10
  // = 260 high.
  AnswerList->SetBounds(8, 4, WindowWidth - 16, PageHeight - 10);

  GamePanel = panel("GamePanel");
  NewGame = button(*GamePanel, "NewGame", 8, 90, Tr(Text::NewGame));
  HearAgain = button(*GamePanel, "HearAgain", 104, 90, Tr(Text::HearAgain));
  ButtonA = button(*GamePanel, "ButtonA", 220, 60, Tr(Text::AnswerA));
  ButtonB = button(*GamePanel, "ButtonB", 288, 60, Tr(Text::AnswerB));
  ButtonA->SetAccessibleName(Tr(Text::NameAnswerA));
  ButtonB->SetAccessibleName(Tr(Text::NameAnswerB));
  ButtonA->SetShortcut(QKeySequence(Qt::Key_1));
  ButtonB->SetShortcut(QKeySequence(Qt::Key_2));
  GameText = memo(*GamePanel, "GameText", Tr(Text::NameGameText));
  // Set directly and not through Tell, so nothing is announced while the window is being built.
  // NewGameClick clears it.
  gameLines_ = {Tr(Text::GameIntro)};
  GameText->SetLines(gameLines_);

  ScalePanel = panel("ScalePanel");
  PlayScale = button(*ScalePanel, "PlayScale", 8, 110, Tr(Text::PlayScale));
  PlayScale->SetHint(Tr(Text::HintPlayScale));
  PlayScale->SetShowHint(true);
  ExportScala = button(*ScalePanel, "ExportScala", 126, 150, Tr(Text::ExportScala));
  ExportCsv = button(*ScalePanel, "ExportCsv", 284, 110, Tr(Text::ExportCsv));
  // The stretch, in the free end of the row: its name, the slider (0,01 a step), its value.
  StretchCaption = new TLabel(*ScalePanel, "StretchCaption");
  // The CSV button ends at 284 + 110 = 394. The caption then runs from 400 to 466, the slider from
  // 468 to 560 and the value from 564 to 596, just inside the 600 of the window.
  StretchCaption->SetBounds(400, 9, 66, 14);
  StretchCaption->SetCaption(Tr(Text::StretchCaption));
  Stretch = new TScrollBar(*ScalePanel, "Stretch", Qt::Horizontal);
  Stretch->SetBounds(468, 8, 92, 17);
  Stretch->SetRange(LowestStretchHundredths, HighestStretchHundredths);
  // OnChange is hooked up further down, so this first position does not reach the model.
  Stretch->SetPosition(DefaultStretchHundredths);
  Stretch->SetAccessibleName(Tr(Text::StretchCaption));
  Stretch->SetHint(Tr(Text::HintStretch));
  Stretch->SetShowHint(true);
  Stretch->SetShown({0, 1, 100,
                     [](double stretch) { return RatioValueText(stretch, DecimalSeparator()); },
                     true});
  StretchValue = new TLabel(*ScalePanel, "StretchValue");
  StretchValue->SetBounds(564, 9, 32, 14);
  StretchCaption->SetAccessibleLabelFor(Stretch);
  ScaleTable = memo(*ScalePanel, "ScaleTable", Tr(Text::NameScaleTable));

  AnswerPage->OnClick = [this] { ShowPage(Page::Answer); };
  GamePage->OnClick = [this] { ShowPage(Page::Game); };
  ScalePage->OnClick = [this] { ShowPage(Page::Scale); };
  NewGame->OnClick = [this] { NewGameClick(); };
  HearAgain->OnClick = [this] { HearAgainClick(); };
  ButtonA->OnClick = [this] { Answer(Rougher::A); };
  ButtonB->OnClick = [this] { Answer(Rougher::B); };
  PlayScale->OnClick = [this] { PlayScaleClick(); };
  ExportScala->OnClick = [this] { ExportScalaClick(); };
  ExportCsv->OnClick = [this] { ExportCsvClick(); };
  Stretch->OnChange = [this] { StretchChange(); };
  Player.SetInterval(0);
  Player.SetEnabled(false);
  Player.OnTimer = [this] { PlayerTimer(); };
  AddShortcut(QKeySequence(Qt::Key_Escape), [this] { Hide(); });

  // An empty path is how Qt's dialog reports a cancel; it becomes nullopt here, so that SaveFile
  // has one case to test. Being a plain member, the function can be replaced after construction.
  AskSavePath = [this](const QString& suggested, const QString& filter) -> std::optional<QString> {
    const QString path =
        QFileDialog::getSaveFileName(this, Q(Tr(Text::TeachTitle)), suggested, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
  };
  // There is no round to hear or answer before NewGameClick. ShowPage also reads ButtonA's state
  // to tell whether a game is waiting for an answer.
  HearAgain->SetEnabled(false);
  ButtonA->SetEnabled(false);
  ButtonB->SetEnabled(false);
  ShowStretch();
}

// The label is read back from the model, not from the slider, so it shows the stretch that is
// really in force.
void TTeachWindow::StretchChange() {
  model_.SetStretchFromSlider(Stretch->Position());
  StretchValue->SetCaption(RatioValueText(model_.Stretch(), DecimalSeparator()));
}

void TTeachWindow::ShowStretch() {
  Stretch->SetPosition(model_.StretchSliderPosition());
  StretchValue->SetCaption(RatioValueText(model_.Stretch(), DecimalSeparator()));
}

// Built anew at each call, so the answer, the scale and a new game start from the timbre of that
// moment. Nothing is cached that an instrument change would have to clear.
ConsonanceCurve TTeachWindow::CurveNow() const {
  return ConsonanceCurve(model_.BaseFrequency, model_.PartialFactors, model_.PartialAmplitudes,
                         ListenToneSampling());
}

void TTeachWindow::ShowPage(Page page) {
  // The panels switch before anything else, because CurrentPage reads them and ShowAnswer asks
  // CurrentPage whether it may send its pins.
  AnswerPanel->SetVisible(page == Page::Answer);
  GamePanel->SetVisible(page == Page::Game);
  ScalePanel->SetVisible(page == Page::Scale);
  TRadioButton* radio = page == Page::Answer ? AnswerPage
                        : page == Page::Game ? GamePage
                                             : ScalePage;
  radio->SetChecked(true);
  // Catches up on changes that came while the window was hidden, before the page is seen.
  if (stale_) Refresh();
  // The window manager places it where it covers least: directly below the main window
  // stands the curve, which the answer and the game point at.
  if (!Visible()) Show();
  // A window that is already open may lie behind others, and then Show is not called above.
  raise();
  activateWindow();
  // The focus goes to what the page is about, so that a screen reader reads it first: the
  // answer's lines, the game's next answer or its start, the scale's play button.
  if (page == Page::Answer) {
    ShowAnswer();  // the marks on the curve again, in place of the game's places
    AnswerList->SetFocus();
  } else if (page == Page::Game) {
    (ButtonA->Enabled() ? ButtonA : NewGame)->SetFocus();
  } else {
    PlayScale->SetFocus();
  }
}

TTeachWindow::Page TTeachWindow::CurrentPage() const {
  // The visible panel is the only record of the page. Answer is the fallback when neither of the
  // other two is visible.
  return GamePanel->Visible() ? Page::Game : ScalePanel->Visible() ? Page::Scale : Page::Answer;
}

// The pages are worked out when they are seen: at start-up the instrument has no base
// frequency yet, and the window may never be opened.
void TTeachWindow::InstrumentChanged() {
  stale_ = true;
  if (Visible()) Refresh();
}

void TTeachWindow::Refresh() {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // values. stale_ stays true on this path, so the next ShowPage or InstrumentChanged tries again.
  if (!(model_.BaseFrequency > 0)) return;
  stale_ = false;
  const char separator = DecimalSeparator();
  const ConsonanceCurve curve = CurveNow();
  // From here on the table, PlayScaleClick and the exports all use this same list, so what is
  // heard, shown and saved agree.
  scale_ = DipScale(DipsAsPlayed(curve), curve.Names().Octave());
  std::vector<std::string> rows = {Q(Tr(Text::ScaleIntro))
                                       .arg(Q(SpokenHertz(model_.BaseFrequency, separator)),
                                            Q(IntervalName(24, Translated, curve.Names())),
                                            Q(RatioValueText(curve.Names().Octave(), separator)))
                                       .toStdString()};
  for (const ScaleStep& step : scale_) {
    // A dip without an interval has an empty name; trimmed below removes any blank this leaves at
    // the end of the row.
    const std::string name =
        step.Steps ? IntervalName(*step.Steps, Translated, curve.Names()) : std::string();
    rows.push_back(Q(Tr(Text::ScaleRow))
                       .arg(Q(RatioText(step.Length, separator)),
                            Q(GeneralFormat(RoundToTenths(step.Cents), separator)),
                            Q(LengthText(step.Length, separator)), QString::number(step.Frequency),
                            Q(MeetingOf(step.Partial2, step.Partial1, step.Folded)), Q(name))
                       .trimmed()
                       .toStdString());
  }
  ScaleTable->SetLines(rows);
  // The marks are kept as lengths, but the dips have moved with the instrument, so the answer has
  // to be worked out again too.
  ShowAnswer();
}

// The marks are stored even when there is no base frequency yet. ShowAnswer then returns early,
// and a later Refresh answers them.
void TTeachWindow::SetMarks(const std::vector<double>& lengths) {
  marks_ = lengths;
  ShowAnswer();
}

void TTeachWindow::ShowAnswer() {
  if (!(model_.BaseFrequency > 0)) return;
  const char separator = DecimalSeparator();
  const ConsonanceCurve curve = CurveNow();
  // The names are taken from the local curve, which must therefore live as long as they are used
  // here.
  const Octaves& octaves = curve.Names();
  const std::vector<DipAsPlayed> dips = DipsAsPlayed(curve);
  // The answer refers to dips by their index in this very vector, both in Dip and in Unmarked, so
  // dips must not be sorted or rebuilt before the loops below are done.
  const LessonAnswer answer = AnswerMarks(marks_, dips);
  std::vector<std::string> lines = {
      Q(Tr(Text::AnswerHead)).arg(Q(GeneralFormat(FoundWithinCents, separator))).toStdString()};
  if (marks_.empty()) lines.push_back(Tr(Text::AnswerNoMarks));
  if (dips.empty()) lines.push_back(Tr(Text::AnswerNoDips));
  std::vector<CurvePin> pins;
  for (std::size_t i = 0; i < answer.Marks.size(); ++i) {
    const MarkAnswer& line = answer.Marks[i];
    // Pinned before the test for a dip, so a mark without one still shows on the curve, though it
    // gets no line. The pin's number is the one in the line: the mark at index 0 is 1 in both.
    pins.push_back({line.Length, std::to_string(i + 1)});
    if (!line.Dip) continue;
    const DipAsPlayed& dip = dips[*line.Dip];
    // The sign is put into words: -12.3 cents is written as 12.3 with the text for below. Exactly
    // 0 counts as above.
    const QString cents = Q(GeneralFormat(RoundToTenths(std::abs(line.Cents)), separator));
    const QString side = Q(Tr(line.Cents >= 0 ? Text::AnswerAbove : Text::AnswerBelow));
    lines.push_back(Q(Tr(line.Found ? Text::AnswerFound : Text::AnswerMissed))
                        .arg(QString::number(i + 1), Q(LengthText(line.Length, separator)), cents,
                             side, Q(DipWords(dip, octaves, separator)),
                             Q(MeetingOf(dip.Partial2, dip.Partial1, dip.Folded)))
                        .toStdString());
  }
  // Unmarked dips outside the scale's range are only counted. With two inside it and three
  // outside, the pupil gets two lines and then one line with the number 3.
  int shorter = 0;
  for (std::size_t i : answer.Unmarked)
    if (!InScaleRange(dips[i].Ratio, octaves.Octave()))
      ++shorter;
    else
      lines.push_back(Q(Tr(Text::AnswerUnmarked))
                          .arg(Q(DipWords(dips[i], octaves, separator)),
                               Q(LengthText(dips[i].Length, separator)),
                               Q(MeetingOf(dips[i].Partial2, dips[i].Partial1, dips[i].Folded)))
                          .toStdString());
  if (shorter > 0)
    lines.push_back(Q(Tr(Text::AnswerShorter))
                        .arg(QString::number(shorter), Q(IntervalName(24, Translated, octaves)))
                        .toStdString());
  lines.push_back(Tr(Text::AnswerSource));
  AnswerList->SetLines(lines);
  // Only the answer page may place its pins: a Refresh during the game would otherwise replace the
  // places A and B on the curve.
  if (OnPins && CurrentPage() == Page::Answer) OnPins(pins);
}

// A line added to the game's text; a screen reader hears it with what was told before it in the
// same step (a notice told right after another would take its place).
void TTeachWindow::Tell(const std::string& line, std::vector<std::string>& lines, TMemo& memo) {
  // told_ grows until a caller clears it. Answer clears it and tells the verdict, then ShowRound
  // tells the next round, so the second notice holds both lines.
  lines.push_back(line);
  memo.SetLines(lines);
  // SetLines replaces the whole text, so the cursor is moved to the end afterwards to bring the
  // newest line into view.
  memo.moveCursor(QTextCursor::End);
  told_ += (told_.empty() ? "" : " ") + line;
  Announce(told_);
}

void TTeachWindow::NewGameClick() {
  // A seed that was set gives every new game the same start. Without one, the first game draws a
  // random number and each later game counts one up from it.
  std::uint32_t seed = 0;
  if (seed_) {
    seed = *seed_;
  } else {
    // Zero means that no seed has been drawn. Should the count wrap round to zero, a new one is
    // simply drawn.
    if (nextSeed_ == 0) nextSeed_ = std::random_device()();
    seed = nextSeed_++;
  }
  // Replaces a game still under way, whose result is then never told.
  game_.emplace(CurveNow().Roughness(), seed);
  gameLines_.clear();
  told_.clear();
  HearAgain->SetEnabled(true);
  ButtonA->SetEnabled(true);
  ButtonB->SetEnabled(true);
  // An empty list takes away the marks or the last game's places, which do not belong to the new
  // round.
  if (OnPins) OnPins({});
  // The focus first, then the round: a screen reader speaks the focused button and then the
  // round's notice; the other way round the focus change cuts the notice off (Orca drops
  // speech that a focus change overtakes).
  ButtonA->SetFocus();
  ShowRound();
}

void TTeachWindow::ShowRound() {
  Tell(Q(Tr(Text::GameRound)).arg(game_->RoundNumber() + 1).arg(GameRounds).toStdString(),
       gameLines_, *GameText);
  PlayRound();
}

void TTeachWindow::PlayRound() {
  // HearAgainClick comes here as well, so both a missing and a finished game have to be turned
  // away.
  if (!game_ || game_->Finished()) return;
  queue_.clear();  // an answer given before B was heard: the next round follows at once
  const GameRound& round = game_->Current();
  // On the live tone the pause is part of A's rest: the bridge stays 1000 + 400 = 1400 ms at A
  // before it glides to B.
  if (LiveHeld && LiveHeld()) {
    QueueGlide(round.A.Length, PlaceDuration + Breath);
    QueueGlide(round.B.Length, PlaceDuration);
    return;
  }
  // Without the live tone three steps are queued: A for 1000 ms, a tone of volume 0 for 400 ms as
  // the pause, and B for 1000 ms, 2400 ms in all.
  for (const GamePlace* place : {&round.A, &round.B}) {
    Queue(model_.Sound({PlaceDuration, std::uint8_t(model_.ToneVolume), model_.BaseFrequency,
                        double(place->Frequency)}));
    if (place == &round.A)
      Queue(model_.Sound({Breath, 0, model_.BaseFrequency, double(place->Frequency)}));
  }
}

void TTeachWindow::HearAgainClick() {
  // Ignored while steps are still waiting, whether they belong to the round or to the scale, so
  // repeated clicks do not restart the round.
  if (!Playing()) PlayRound();
}

void TTeachWindow::Answer(Rougher chosen) {
  if (!game_ || game_->Finished()) return;
  const char separator = DecimalSeparator();
  // Copied before the game takes the answer, since the lines and pins below are about this round
  // and Current may then give the next.
  const GameRound round = game_->Current();
  const bool right = game_->Answer(chosen);
  // Starts a new announcement with the verdict; what is told further down is added to it.
  told_.clear();
  Tell(Q(Tr(right ? Text::GameRight : Text::GameWrong))
           .arg(Q(LengthText(round.A.Length, separator)), Q(Percent(round.A.Level, separator)),
                Q(LengthText(round.B.Length, separator)), Q(Percent(round.B.Level, separator)))
           .toStdString(),
       gameLines_, *GameText);
  if (OnPins)
    OnPins({{round.A.Length, Q(Tr(Text::GamePin))
                                 .arg(Q(Tr(Text::AnswerA)), Q(Percent(round.A.Level, separator)))
                                 .toStdString()},
            {round.B.Length, Q(Tr(Text::GamePin))
                                 .arg(Q(Tr(Text::AnswerB)), Q(Percent(round.B.Level, separator)))
                                 .toStdString()}});
  if (OnShowCurve) OnShowCurve();
  if (!game_->Finished()) {
    ShowRound();
    return;
  }
  // Empty when the game found no threshold; the pupil is then told only the number of right
  // answers.
  const std::optional<double> threshold = game_->Threshold();
  Tell(threshold
           ? Q(Tr(Text::GameThreshold))
                 .arg(Q(Percent(*threshold, separator)))
                 .arg(game_->RightAnswers())
                 .arg(GameRounds)
                 .toStdString()
           : Q(Tr(Text::GameNoThreshold)).arg(game_->RightAnswers()).arg(GameRounds).toStdString(),
       gameLines_, *GameText);
  HearAgain->SetEnabled(false);
  ButtonA->SetEnabled(false);
  ButtonB->SetEnabled(false);
  // ButtonA and ButtonB have just been disabled and cannot keep the focus, so it moves to the one
  // useful next step.
  NewGame->SetFocus();
}

// Drops the steps that are waiting. A tone already handed to OnPlay is not cut off here, and
// OnPlayed is not called.
void TTeachWindow::StopPlaying() {
  queue_.clear();
  Player.SetEnabled(false);
  PlayScale->SetCaption(Tr(Text::PlayScale));
}

// A closed window plays nothing more.
void TTeachWindow::hideEvent(QHideEvent* event) {
  // Escape ends up here too, through Hide.
  StopPlaying();
  TForm::hideEvent(event);
}

void TTeachWindow::PlayScaleClick() {
  // The button both starts and stops. Playing looks at the shared queue, so a click while a round
  // of the game is waiting there stops that round.
  if (Playing()) {
    StopPlaying();
    return;
  }
  for (const ScaleNote& note : ScalePlayOrder(scale_))
    Queue(ScaleNoteSound(note, model_.BaseFrequency, model_.PartialAmplitudes,
                         std::uint8_t(model_.ToneVolume), model_.SynthesisFactors()));
  // An empty scale queues nothing, and then the caption must not offer to stop.
  if (Playing()) PlayScale->SetCaption(Tr(Text::StopScale));
}

void TTeachWindow::Queue(const ToneSound& sound) {
  queue_.push_back({sound});
  Player.SetEnabled(true);
}

void TTeachWindow::QueueGlide(double length, std::int32_t hold) {
  // The missing sound is what marks a step as a glide; PlayerTimer then uses its length and hold
  // instead.
  queue_.push_back({std::nullopt, length, hold});
  Player.SetEnabled(true);
}

void TTeachWindow::PlayerTimer() {
  if (queue_.empty()) {
    Player.SetEnabled(false);
    return;
  }
  // Taken out of the queue before any callback runs, so the queue holds only what is still to
  // come. Playing is therefore already false while the last step is carried out.
  const Step step = std::move(queue_.front());
  queue_.pop_front();
  // A refused tone stops what was queued with it: the pupil is told once.
  if (step.Sound && step.Sound->Refused()) queue_.clear();
  // A tone returns once heard, so the next step may follow at once; a glide rests its time.
  Player.SetInterval(step.Sound ? 0 : step.Hold);
  // Done before the last tone is handed over, because OnPlay returns only once it has been heard.
  // The timer is thus off and the caption back as that tone begins.
  if (queue_.empty()) {
    Player.SetEnabled(false);
    PlayScale->SetCaption(Tr(Text::PlayScale));
  }
  if (step.Sound) {
    if (OnPlay) OnPlay(*step.Sound);
  } else if (OnGlide) {
    OnGlide(step.Length);
  }
  // The queue is looked at again after the callback: if steps were added meanwhile, OnPlayed waits
  // until those are done.
  if (queue_.empty() && OnPlayed) OnPlayed();
}

void TTeachWindow::SaveFile(const QString& suggested, const QString& filter,
                            const std::string& text) {
  if (!AskSavePath) return;
  const std::optional<QString> path = AskSavePath(suggested, filter);
  if (!path) return;
  // QSaveFile writes to a temporary file and puts it in place at commit, so a failed export leaves
  // an existing file as it was.
  QSaveFile file(*path);
  // The tests run in order and stop at the first failure. Comparing the sizes also catches a write
  // that took only part of the text.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
    ShowMessage(Q(Tr(Text::ExportFailed)).arg(file.errorString()).toStdString());
  }
}

void TTeachWindow::ExportScalaClick() {
  const std::string description =
      Q(Tr(Text::ScalaDescription)).arg(Q(SpokenHertz(model_.BaseFrequency, '.'))).toStdString();
  // The file name uses a point whatever the regional setting: 110.5 Hz gives strimbel-110.5.scl.
  SaveFile(QString("strimbel-%1.scl").arg(Q(GeneralFormat(model_.BaseFrequency, '.'))),
           Q(Tr(Text::ScalaFilter)), ScalaText(scale_, description));
}

void TTeachWindow::ExportCsvClick() {
  std::array<std::string, 6> header;
  // The column headings are translated at each export. CsvText takes exactly six, so the array and
  // Text::CsvHeader have to change together.
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = Tr(Text::CsvHeader[i]);
  // The name keeps the point, while the numbers inside the file follow the regional separator, as
  // they do in the window.
  SaveFile(QString("strimbel-%1.csv").arg(Q(GeneralFormat(model_.BaseFrequency, '.'))),
           Q(Tr(Text::CsvFilter)), CsvText(scale_, DecimalSeparator(), header));
}
