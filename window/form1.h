#pragma once

// The main window: every component of the instrument, created once with the window, and the
// handlers of their events. The handlers are defined in the folder of the subsystem they
// belong to (view/, editor/, lessons/, instrument/, window/).

#include <array>

#include "platform/form.h"
#include "platform/timer.h"

class TForm1 final : public TForm {
 public:
  TForm1();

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

  // Exercises.
  TButton* Opg1;
  TButton* Opg2;
  TMemo* MemoOpg1;
  TMemo* MemoOpg2;
  TButton* LukOpg1;
  TButton* LukOpg2;
  TPanel* Gem;
  TPanel* Panel3;
  TPanel* Panel6;

  // The partials editor.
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

  // Hidden buttons that carry the named actions.
  TButton* GivPlads;
  TButton* Button33;
  TButton* SvingStreng;
  TButton* StopStreng;
  TButton* SvingStreng1;
  TButton* SvingStreng2;
  TButton* disabled;
  TButton* Enabled;
  TButton* opdatersojler;
  TButton* KnapPil;

  // Timers.
  TTimer Timer1;
  TTimer Timer2;
  TTimer Timer3;
  TTimer Timer4;
  TTimer Timer6;
  TTimer TimerPile;

  // The erase step: showing the eraser panel over the board and hiding it at once wipes what
  // was drawn on the canvas there.
  void EraseStep();

  // The sliders and value labels of the editor, by partial.
  std::array<TScrollBar*, 8> PartialSliders() const;
  std::array<TPanel*, 8> PartialValueLabels() const;

  // Start-up (window/startup.cpp).
  void FormCreate();
  void GivPladsClick();

  // The lessons (lessons/lessons.cpp).
  void ShowExerciseMasks(bool show);
  void ShowTheBoardAgain();
  void FormClick();
  void STARTClick();
  void Opg1Click();
  void LukOpg1Click();
  void Opg2Click();
  void LukOpg2Click();
  void HvorforPaaFnaskoClick();
  void LukFnaskoClick();

  // The start-up greeting (window/greeting.cpp).
  void Greet();
  void Button33Click();

  // The bridge (window/bridge.cpp).
  void RefreshBridge();
  void StepRight();
  void StepLeft();
  void BitBtn1MouseDown();
  void BitBtn1MouseUp();
  void BitBtn2MouseDown();
  void BitBtn2MouseUp();
  void BitBtn3Click();
  void BitBtn4Click();
  void Timer3Timer();
  void Timer4Timer();

  // Typed entry and base frequency (window/entry.cpp).
  void ShowBaseFrequencyControls(bool show);
  void CloseEntry();
  void streng2Click();
  void frek2Click();
  void StrengLukClick();
  void FrekLukClick();
  void frek1Click();
  void ScrollBar1Change();

  // Play sequences and locking (instrument/sequences.cpp).
  std::array<TControl*, 12> LockableControls() const;
  void EnableBridgeAndListen();
  void ArmTogetherTone(std::int32_t duration);
  bool ListenSequenceRunning() const;
  void disabledClick();
  void EnabledClick();
  void Button1Click();
  void Button2Click();
  void Timer2Timer();
  void Timer6Timer();

  // String drawing (view/strings.cpp).
  void DrawString1Vibrating(double centre, double scale);
  void DrawString2Vibrating(double firstCentre, double centre, double scale);
  void PlaceVibratingSpan();
  void SvingStrengClick();
  void SvingStreng1Click();
  void SvingStreng2Click();
  void StopStrengClick();
  void Timer1Timer();

  // Spectrum columns (view/columns.cpp).
  void DrawArrowhead(int y);
  void opdatersojlerClick();
  void KnapPilClick();
  void VisstrengClick();
  void VisfrekClick();
  void ScBreddeChange();
  void TimerPileTimer();

  // The partials editor (editor/partials.cpp).
  void PartialtonerClick();
  void PartialtonerGemClick();
  void SBparChange(int partial);  // what each of the eight does, for partial 1..8
  void SBpar1Change() { SBparChange(1); }
  void SBpar2Change() { SBparChange(2); }
  void SBpar3Change() { SBparChange(3); }
  void SBpar4Change() { SBparChange(4); }
  void SBpar5Change() { SBparChange(5); }
  void SBpar6Change() { SBparChange(6); }
  void SBpar7Change() { SBparChange(7); }
  void SBpar8Change() { SBparChange(8); }
  void SetPartialSliders(const std::array<int, 8>& positions);
  void SetPartialSlidersFromDefaults();
  void BTDefaultClick();
  void KlarinetClick();
  void BTfluteClick();
  void BTsinusClick();

 private:
  void CreateComponents();
  void WireEvents();
};

// The second window: created at start-up and never shown.
class TForm2 final : public TForm {
 public:
  TForm2();
};

extern TForm1* Form1;
extern TForm2* Form2;
