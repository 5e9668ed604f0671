// The start screen, the two exercises and the explanation panel.

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "lessons/texts.h"
#include "platform/regional.h"
#include "window/form1.h"

// A click on the bare background puts the block back where the length says.
void TForm1::FormClick() {
  klods->SetLeft(BlockLeft(Instrument.String2Length));
}

// Leaves the start screen: string 2 gets the full length and the instrument its controls.
void TForm1::STARTClick() {
  for (TControl* control :
       std::initializer_list<TControl*>{Partialtoner, Visstreng, Visfrek, PartialtonerGem})
    control->SetEnabled(true);
  MemoIntro->Hide();
  ScrollBar1->SetEnabled(true);
  ScrollBar1->SetPosition(int(Round(Instrument.BaseFrequency * 10)));
  START->Hide();
  Instrument.String2Length = StartValue::WorkingString2Length;
  klods->SetLeft(BlockLeft(Instrument.String2Length));
  streng2->SetCaption(LengthText(Instrument.String2Length));
  frek2->SetCaption(
      GeneralFormat(double(PlayedFrequency2(Instrument.String2Length)), DecimalSeparator()) + "Hz");
  StopStreng->Click();
  Button2->Show();
  frek2->SetShowHint(true);
  streng2->SetShowHint(true);
}
void TForm1::ShowExerciseMasks(bool show) {
  for (TPanel* mask : {Gem, Panel3, Panel6}) mask->SetVisible(show);
}

void TForm1::Opg1Click() {
  for (int entry = 0; entry < 16; ++entry) {
    Instrument.ColumnShapes[entry]->Hide();
    Instrument.ColumnLabels[entry]->Hide();
  }
  MemoOpg1->Show();
  LukOpg1->Show();
  Opg1->Hide();
  Opg2->Hide();
  ShowExerciseMasks(true);
  Button2->Hide();
  Visstreng->Hide();
  Visfrek->Hide();
}

// After an exercise: the strings in the string view, the columns within the spectrum view.
void TForm1::ShowTheBoardAgain() {
  if (Visstreng->Checked()) {
    string1->Show();
    string2->Show();
  } else {
    opdatersojler->Click();
  }
}

void TForm1::LukOpg1Click() {
  MemoOpg1->Hide();
  LukOpg1->Hide();
  Opg1->Show();
  Opg2->Show();
  ShowExerciseMasks(false);
  Button2->Show();
  ShowTheBoardAgain();
  Visstreng->Show();
  Visfrek->Show();
  Opg1->SetFocus();  // the focus returns to the button that opened the exercise
}

// Exercise 2 is done at the instrument: its text lies under the bridge and listen buttons,
// which stay in use. The instruction memo, which would cover the text's last lines, makes
// way while the exercise is open.
void TForm1::Opg2Click() {
  for (TPanel* label : Instrument.ColumnLabels) label->Hide();
  Memo1->Hide();
  MemoOpg2->Show();
  Opg1->Hide();
  Opg2->Hide();
  LukOpg2->Show();
  ShowExerciseMasks(true);
  Button2->Hide();
}

void TForm1::LukOpg2Click() {
  MemoOpg2->Hide();
  Memo1->Show();
  LukOpg2->Hide();
  Opg1->Show();
  Opg2->Show();
  Gem->Hide();
  Button2->Show();
  Panel3->Hide();
  Panel6->Hide();
  ShowTheBoardAgain();
  Opg2->SetFocus();
}

// The explanation panel covers the window as it is now, but for a narrow margin.
void TForm1::HvorforPaaFnaskoClick() {
  fnaskoforklaring->SetBounds(7, 0, Width() - 30, Height() - 38);
  fnaskoforklaring->Show();
  HvorforPaaFnasko->Hide();
}

void TForm1::LukFnaskoClick() {
  fnaskoforklaring->Hide();
  HvorforPaaFnasko->Show();
  HvorforPaaFnasko->SetFocus();
}
