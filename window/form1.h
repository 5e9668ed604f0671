// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: every component of the instrument, created once with the window, handed to
// the subsystems (the string and spectrum views, the partials editor, the lessons), and wired
// to their handlers. The window keeps the handlers of the bridge, the typed entry and the play
// sequences; each asks the model and applies its answer to the components.

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "editor/partials.h"
#include "instrument/livetone.h"
#include "instrument/model.h"
#include "lessons/answers.h"
#include "lessons/lessons.h"
#include "platform/core/streamed.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"
#include "view/columns.h"
#include "view/consonance.h"
#include "view/strings.h"
#include "view/teach.h"
#include "window/help.h"

// The live tone: the renderer's sound, played through the stream.
using LiveTone = StreamedTone<LiveToneRenderer>;

// Ownership. The form owns every component it holds: each is made with `new` as a Qt child of
// the form's client area or of one of its panels, and Qt deletes it with the form. The
// pointers below only name the components; nothing deletes one by hand (the timers and the
// actions are plain members). The subsystems are owned by the optionals at the end, made once
// the components exist. The curve window is owned once, by consonance_: it is a Qt child of
// this window only so that it keeps above it on the desktop. Like every member, consonance_
// is destroyed before the QWidget base deletes its children, which takes the curve window out
// of them before Qt could delete it; being the last subsystem, it goes while the components,
// the model and the other subsystems it refers to still exist.
class TForm1 final : public TForm {
 public:
  TForm1();
  // The curve window's hiding is no longer watched while the window's parts go away.
  ~TForm1() override;

  // The board.
  TShape* Shape1;
  TShape* Shape2;
  TShape* Shape3;
  TShape* Shape4;
  TShape* klods;
  TShape* string1;
  TShape* string2;
  TShape* Akse1;
  TShape* akse2;
  TPanel* Panel1;  // the eraser

  // The spectrum columns and their labels, string 1's partials 1..8 first.
  TShape *sojle11, *sojle12, *sojle13, *sojle14, *sojle15, *sojle16, *sojle17, *sojle18;
  TShape *sojle21, *sojle22, *sojle23, *sojle24, *sojle25, *sojle26, *sojle27, *sojle28;
  TPanel *PLff11, *PLff12, *PLff13, *PLff14, *PLff15, *PLff16, *PLff17, *PLff18;
  TPanel *PLff21, *PLff22, *PLff23, *PLff24, *PLff25, *PLff26, *PLff27, *PLff28;

  // Title and start screen.
  TLabel* Label4;
  TMemo* MemoIntro;
  TButton* START;
  TImage* Image1;
  TButton* HvorforPaaFnasko;

  // Value boxes.
  TPanel* Streng1;
  TPanel* frek1;
  TPanel* Panel2;
  TPanel* Panel4;
  TPanel* streng2;
  TPanel* frek2;

  // Instrument controls.
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;
  TBitBtn* BitBtn3;
  TBitBtn* BitBtn4;
  TButton* Button1;
  TButton* Button2;
  TMemo* Memo1;
  TButton* Partialtoner;
  TLabel* Label1;
  TScrollBar* ScrollBar1;
  TEdit* Edit1;
  TRadioButton* Visstreng;
  TRadioButton* Visfrek;
  TPanel* PLzoom;
  TScrollBar* ScBredde;

  // Exercises: the components of the rows of Exercises, made from the table.
  TButton* Opg1;
  TButton* Opg2;
  TMemo* MemoOpg1;
  TMemo* MemoOpg2;
  TButton* LukOpg1;
  TButton* LukOpg2;
  TPanel* Gem;
  TPanel* Panel3;
  TPanel* Panel6;

  // The partials editor; its preset buttons are made from the table PartialPresets, and
  // these four are among them.
  TPanel* partialtonerPanel;
  TPanel* Panel7;
  TButton* BTDefault;
  TButton* Klarinet;
  TButton* BTflute;
  TButton* BTsinus;
  TScrollBar *SBpar1, *SBpar2, *SBpar3, *SBpar4, *SBpar5, *SBpar6, *SBpar7, *SBpar8;
  TPanel *PLpar1, *PLpar2, *PLpar3, *PLpar4, *PLpar5, *PLpar6, *PLpar7, *PLpar8;
  TPanel *PLf11, *PLf12, *PLf13, *PLf14, *PLf15, *PLf16, *PLf17, *PLf18;
  TPanel *PLf21, *PLf22, *PLf23, *PLf24, *PLf25, *PLf26, *PLf27, *PLf28;
  TButton* PartialtonerGem;

  // The entry panel.
  TPanel* NyFrekStreng;
  TImage* Portrix;
  TLabel* NyFrekStrengTekst;
  TEdit* NyFrekFelt;
  TButton* FrekLuk;
  TEdit* NyStrengFelt;
  TButton* StrengLuk;
  TEdit* NyFrekTekst;
  TEdit* NyStrengTekst;

  // The explanation panel.
  TPanel* fnaskoforklaring;
  TImage* Image2;
  TButton* LukFnasko;

  // The button that opens the consonance curve window.
  TButton* Konsonanskurve;
  // The button that opens the keyboard help (F1).
  TButton* Hjaelp;

  // The named actions: no widgets, run by name, each wired to its handler.
  TAction GivPlads{"GivPlads"};
  TAction Button33{"Button33"};
  TAction SvingStreng{"SvingStreng"};
  TAction StopStreng{"StopStreng"};
  TAction SvingStreng1{"SvingStreng1"};
  TAction SvingStreng2{"SvingStreng2"};
  TAction disabled{"disabled"};
  TAction Enabled{"Enabled"};
  TAction opdatersojler{"opdatersojler"};
  TAction KnapPil{"KnapPil"};
  std::array<TAction*, 10> Actions();

  // Timers.
  TTimer Timer1;
  TTimer Timer2;
  TTimer Timer3;
  TTimer Timer4;
  TTimer Timer6;
  TTimer TimerPile;
  TTimer LiveFade;  // a listen button waits for the live tone to fade out

  // The instrument the window shows.
  InstrumentModel& Model() { return model_; }
  // The subsystems, with the handlers of their components.
  TStringView& Strings() { return *strings_; }
  TSpectrumView& Spectrum() { return *spectrum_; }
  TPartialsEditor& Editor() { return *editor_; }
  TLessons& Lessons() { return *lessons_; }
  TConsonanceWindow& Consonance() { return *consonance_; }
  THelpWindow& Help() { return *help_; }
  // The screen the pupil is on, the one on top (instrument/screens.h), and its keyboard help
  // (window/access.cpp).
  const ScreenRow& TopScreen() const;
  HelpScreen CurrentScreen() const;
  void ShowHelp();

  // The component families, by partial: string 1's first, then string 2's.
  std::array<TScrollBar*, PartialCount> PartialSliders() const;
  std::array<TPanel*, PartialCount> PartialValueLabels() const;
  std::array<TShape*, ColumnCount> ColumnShapes() const;
  std::array<TPanel*, ColumnCount> ColumnLabels() const;
  std::array<TPanel*, ColumnCount> EditorLabels() const;
  // The button of a preset, by its name in PartialPresets.
  TButton* PresetButton(std::string_view name) const;
  // The exercises' buttons, in the order of Exercises.
  std::vector<TButton*> ExerciseButtons() const;
  // A screen of the main window opened or closed (instrument/screens.h).
  void ScreenChange();

  // Start-up (window/startup.cpp).
  void FormCreate();
  void GivPladsClick();

  // The start-up greeting (window/greeting.cpp).
  void Greet();
  void Button33Click();

  // What the model's changes show (window/bridge.cpp): the boxes and the block, then
  // opdatersojler.
  void InstrumentChanged(ModelChanges changed);
  // The bridge (window/bridge.cpp).
  void RefreshBridge();
  void BitBtn1MouseDown() { Hold(BridgeDirection::Shorter, true); }
  void BitBtn1MouseUp() { Hold(BridgeDirection::Shorter, false); }
  void BitBtn2MouseDown() { Hold(BridgeDirection::Longer, true); }
  void BitBtn2MouseUp() { Hold(BridgeDirection::Longer, false); }
  void BitBtn3Click();
  void BitBtn4Click();
  // A key on the focused bridge block: ← → one place, Page Up / Page Down ten, Home / End to
  // the ends, each a click of the single arrow of its direction while that can be clicked.
  bool BridgeKey(int key);
  void Timer3Timer() { HeldStep(BridgeDirection::Shorter); }
  void Timer4Timer() { HeldStep(BridgeDirection::Longer); }

  // Typed entry and base frequency (window/entry.cpp).
  void streng2Click();
  void frek2Click();
  void StrengLukClick();
  void FrekLukClick();
  void frek1Click();
  void ScrollBar1Change();

  // Play sequences and locking (window/sequences.cpp).
  // The controls the window locks while a tone sounds: those that are Lockable(), in the
  // order they were made.
  std::vector<TControl*> LockableControls() const;
  void disabledClick();
  void EnabledClick();
  void Button1Click();
  void Button2Click();
  // The sequences' timers: a tick of Timer2 is a step of the together sequence, a tick of
  // Timer6 one of the singly-then-together sequence.
  void Timer2Timer() { SequenceTick(SequenceOf("Button1")); }
  void Timer6Timer() { SequenceTick(SequenceOf("Button2")); }
  // Any sequence of PlaySequences: started by its button as Button2 starts its own, and run
  // a step a tick of its timer (a sequence added to the table without a handler of its own is
  // wired to SequenceTick with its row).
  void StartSequence(const PlaySequence& sequence);
  void SequenceTick(const PlaySequence& sequence);
  TTimer& SequenceTimer(const PlaySequence& sequence);
  TButton& SequenceButton(const PlaySequence& sequence) const;
  // A tone of the sequences: the model's sound of it played through the platform (it returns
  // when the tone has been heard), or its refusal told to the pupil (when the message has been
  // closed).
  void ToneBuilder(const Tone& tone);

  // The consonance curve (window/consonance.cpp).
  bool ConsonanceLengthChosen(double length);

  // The lessons that answer back (window/teach.cpp): exercise 1's marks and answer, the
  // listening game and the scale of the dips.
  TAnswers& Answers() { return *answers_; }
  TTeachWindow& Teach() { return *teach_; }
  void WireTeaching();
  // A tone of the game or the scale: played as the listen tones are, or its refusal told.
  void PlayTeachingTone(const ToneSound& sound);

  // The live tone (window/live.cpp): both strings sounding while the pupil drags on the curve
  // or holds the tone, following every change.
  const LiveTone& Live() const { return live_; }
  // The one place that tells the live tone what sounds now; every change of the bridge, the
  // base frequency and the partials ends here (through opdatersojler).
  void SoundNow();
  void ConsonanceDragTo(double length);
  void ConsonanceDragEnd();
  void HoldToneClick();
  void LiveFadeTimer();
  // The live tone's device did not come back: "Hold tonen" goes off, and the pupil is told.
  void LiveGivenUp();
  // A listen button pressed while the live tone sounds: true when the live tone fades out
  // first, and the button is clicked again once the device is free.
  bool ListenAfterLiveTone(TButton& button);

  // What the teacher keeps (window/lessonfile.cpp): a lesson saved and opened, the tones, the
  // curve, pictures and a worksheet exported, from the file menu (F10, the menu key, a right click)
  // and Ctrl+S / Ctrl+O. Each acts where a click on the instrument could: not on the start screen,
  // not while a tone locks the controls; opening also not where a panel covers the controls.
  bool CanKeepNow() const;
  bool CanOpenNow() const;
  void SaveLessonClick();
  void OpenLessonClick();
  void ExportSoundClick();
  void ExportHeldToneClick();
  void ExportCurveClick();
  void ExportBoardClick();
  void ExportCurvePictureClick();
  void ExportWorksheetClick();
  // Opens a lesson: applied as the controls would set it, or what is wrong with it told in one
  // message with nothing changed. True when it was applied.
  bool OpenLesson(const QString& path);
  // The lesson given on the command line, opened when START is pressed.
  void OpenAtStart(const QString& path) { lessonAtStart_ = path; }
  void OpenLessonGivenAtStart();
  // The file menu at a place on the screen.
  void ShowFileMenu(QPoint where);
  // Where the file dialogs open: the folder last used (the one of the lesson opened last), at
  // first the documents folder.
  QString FileFolder() const { return fileFolder_; }
  void SetFileFolder(const QString& folder) { fileFolder_ = folder; }

 private:
  void OfferFiles();
  // A file dialog asking where to save (or which file to open), offering files of the kinds
  // given (a text of texts/files.h and its suffix): the chosen path (empty when cancelled) and
  // the kind chosen.
  struct FileKind {
    const std::string& Kind;
    const char* Suffix;
  };
  struct ChosenFile {
    QString Path;
    std::size_t Kind = 0;
  };
  ChosenFile ChooseFile(bool save, const std::string& caption, const std::string& name,
                        const std::vector<FileKind>& kinds);
  // The setting, as it is written under a picture, in the window's language.
  QStringList SettingLines() const;
  void SavePicture(QWidget& widget, const QRect& area, const QStringList& lines,
                   const std::string& caption, const std::string& name);
  void SaveBytes(const QString& path, const QByteArray& bytes);
  void contextMenuEvent(QContextMenuEvent* event) override;
  void CreateComponents();
  void CreateSubsystems();
  void WireEvents();
  void DescribeForKeysAndScreenReaders();
  void DescribeTheBoard();
  std::string BridgeWords() const;
  // After a move by the arrow buttons or their shortcuts, a screen reader hears the new length
  // once; on the focused bridge block it hears the value change itself.
  void TellTheNewLength();

  // The bridge's arrows of a direction (the double one first), the timer that repeats a held
  // double arrow, and what a click or a tick did, applied to the components.
  std::array<TBitBtn*, 2> Arrows(BridgeDirection direction) const;
  TTimer& HoldTimer(BridgeDirection direction);
  void SetArrowsEnabled(BridgeDirection direction, bool enabled);
  void ApplyBridgeMove(const BridgeMove& move);
  void Hold(BridgeDirection direction, bool held);
  void HeldStep(BridgeDirection direction);

  void ShowBaseFrequencyControls(bool show);
  void CloseEntry();
  // Escape in an open entry: it closes with nothing changed.
  void EntryEscape();

  void EnableBridgeAndListen();
  bool ListenSequenceRunning() const;
  // Once a performance is over, tells of the keys that did nothing while it locked their
  // controls (window/access.cpp).
  void TellKeysThatWaited();
  bool LiveWanted() const;
  void DrawLive(bool sounding);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void RunStep(const PlayStep& step, TTimer& timer);

  InstrumentModel model_;
  std::vector<TButton*> presetButtons_;  // in the order of PartialPresets
  // The timers of the sequences that have none among the members above.
  std::map<std::string_view, std::unique_ptr<TTimer>> moreSequenceTimers_;
  std::optional<TStringView> strings_;
  std::optional<TSpectrumView> spectrum_;
  std::optional<TPartialsEditor> editor_;
  std::optional<TLessons> lessons_;
  std::optional<TConsonanceWindow> consonance_;
  std::optional<THelpWindow> help_;
  std::optional<TAnswers> answers_;
  std::optional<TTeachWindow> teach_;
  LiveTone live_;
  bool liveDrag_ = false;   // the pupil drags on the curve
  bool liveDrawn_ = false;  // the strings are drawn vibrating for the live tone
  TButton* listenAfterFade_ = nullptr;
  int fadeTicks_ = 0;
  bool curveWatched_ = true;  // until the window goes away
  bool keysWaited_ = false;   // a key found its control locked by the performance
  QString lessonAtStart_;
  QString fileFolder_;
};

// The second window: created at start-up and never shown.
class TForm2 final : public TForm {
 public:
  TForm2();
};

// The listening game's seed from the command line (--seed): every game of the run is drawn
// from it. Set before the window is made.
void UseGameSeed(std::uint32_t seed);

// From now on the first tone of the run that cannot be played brings a notice that says so.
void TellOfSilence();

extern TForm1* Form1;
extern TForm2* Form2;
