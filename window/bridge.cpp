// Moving the bridge block with the four arrow buttons: one unit per click, or one unit per
// timer tick while a double arrow is held.

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "window/form1.h"

void TForm1::RefreshBridge() {
  const double L = Instrument.String2Length;
  klods->SetLeft(BlockLeft(L));
  streng2->SetCaption(LengthText(L));
  frek2->SetCaption(FrequencyText(L));
}

void TForm1::StepRight() {
  double& L = Instrument.String2Length;
  if (L <= 30) return;
  L = double(Round(L - 1));
  RefreshBridge();
  BitBtn2->SetEnabled(true);
  BitBtn4->SetEnabled(true);
}

void TForm1::StepLeft() {
  double& L = Instrument.String2Length;
  if (L >= 1000) return;
  L = double(Round(L + 1));
  RefreshBridge();
}

void TForm1::BitBtn3Click() {
  if (Instrument.String2Length == 30) {
    BitBtn1->SetEnabled(false);
    BitBtn3->SetEnabled(false);
  }
  StepRight();
  opdatersojler->Click();
}

void TForm1::BitBtn4Click() {
  StepLeft();
  if (Instrument.String2Length == 1000) {
    BitBtn2->SetEnabled(false);
    BitBtn4->SetEnabled(false);
  }
  opdatersojler->Click();
}

void TForm1::Timer3Timer() {
  if (Instrument.String2Length > 30) {
    StepRight();
    opdatersojler->Click();
  }
  if (Instrument.String2Length == 30) {
    BitBtn1->SetEnabled(false);
    BitBtn3->SetEnabled(false);
    Timer3.SetEnabled(false);
  }
}

void TForm1::Timer4Timer() {
  if (Instrument.String2Length < 1000) {
    StepLeft();
    opdatersojler->Click();
  }
  if (Instrument.String2Length == 1000) {
    BitBtn2->SetEnabled(false);
    BitBtn4->SetEnabled(false);
    Timer4.SetEnabled(false);
  }
}

void TForm1::BitBtn1MouseDown() {
  Timer3.SetEnabled(true);
}
void TForm1::BitBtn1MouseUp() {
  Timer3.SetEnabled(false);
}
void TForm1::BitBtn2MouseDown() {
  Timer4.SetEnabled(true);
}
void TForm1::BitBtn2MouseUp() {
  Timer4.SetEnabled(false);
}
