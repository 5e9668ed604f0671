// The start screen, the two exercises and the explanation panel.

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "lessons/texts.h"
#include "platform/regional.h"
#include "window/form1.h"

void TForm1::FormClick() {}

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
void TForm1::Opg1Click() {}
void TForm1::LukOpg1Click() {}
void TForm1::Opg2Click() {}
void TForm1::LukOpg2Click() {}
void TForm1::HvorforPaaFnaskoClick() {}
void TForm1::LukFnaskoClick() {}
