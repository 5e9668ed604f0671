// Start-up: the window's creation handler and the arrangement action GivPlads.

#include "instrument/numbers.h"
#include "instrument/state.h"
#include "lessons/texts.h"
#include "platform/regional.h"
#include "window/form1.h"
#include "window/pictures.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

TForm1::TForm1() {
  // A window starts from a state of zeros; FormCreate gives it its start values.
  Instrument = InstrumentState{};
  SetCaption(Text::WindowCaption);
  SetIcon(Picture::ProgramIcon());
  move(115, 153);
  SetWidth(794);
  SetHeight(551);
  CreateComponents();
  WireEvents();
  OnCreate();
}

TForm2::TForm2() {
  SetCaption("Form2");
  move(192, 114);
  SetWidth(696);
  SetHeight(480);
}

void TForm1::FormCreate() {
  Instrument.String2Length = StartValue::String2Length;
  Instrument.BaseFrequency = StartValue::BaseFrequency;
  MemoIntro->SetBounds(66, 276, 521, 197);
  Instrument.AxisLift1 = StartValue::AxisLift1;
  Instrument.AxisLift2 = StartValue::AxisLift2;
  Instrument.ColumnLifts = {Instrument.AxisLift1, Instrument.AxisLift2};
  Instrument.SpectrumSpan = StartValue::SpectrumSpan;
  Instrument.ColumnScale = StartValue::ColumnScale;
  PartialtonerGem->SetEnabled(false);
  Visstreng->SetEnabled(false);
  Visfrek->SetEnabled(false);
  Partialtoner->SetEnabled(false);
  ScrollBar1->SetEnabled(false);
  Instrument.DefaultAmplitudes = StartValue::DefaultAmplitudes;
  SetWidth(770);
  SetHeight(551);
  Panel1->SetBounds(16, 64, 609, 281);
  Panel1->Hide();
  GivPlads->Click();
  klods->SetTop(225);
  klods->SetLeft(BlockLeft(Instrument.String2Length));
  streng2->SetCaption(LengthText(Instrument.String2Length));
  frek2->SetCaption(FrequencyText(Instrument.String2Length));
  Edit1->SetText(GeneralFormat(Instrument.BaseFrequency, DecimalSeparator()) + "Hz");
  Greet();
}

void TForm1::GivPladsClick() {
  Instrument.PartialFactors = ComputePartialFactors();
  Instrument.PartialAmplitudes = Instrument.DefaultAmplitudes;
  Instrument.EditorLabels = {PLf11, PLf12, PLf13, PLf14, PLf15, PLf16, PLf17, PLf18,
                             PLf21, PLf22, PLf23, PLf24, PLf25, PLf26, PLf27, PLf28};
  for (TPanel* label : Instrument.EditorLabels) label->Hide();
  Instrument.ColumnShapes = {sojle11, sojle12, sojle13, sojle14, sojle15, sojle16,
                             sojle17, sojle18, sojle21, sojle22, sojle23, sojle24,
                             sojle25, sojle26, sojle27, sojle28};
  Instrument.ColumnLabels = {PLff11, PLff12, PLff13, PLff14, PLff15, PLff16, PLff17, PLff18,
                             PLff21, PLff22, PLff23, PLff24, PLff25, PLff26, PLff27, PLff28};

  START->SetLeft(64);
  START->SetTop(472);
  Memo1->SetLeft(150);
  Memo1->SetTop(322);
  string1->SetBounds(40, 157, 552, string1->Height());
  string2->SetBounds(40, 225, 552, string2->Height());
  Akse1->SetBounds(30, 177 - Instrument.AxisLift1, 562, Akse1->Height());
  akse2->SetBounds(30, 245 - Instrument.AxisLift2, 562, akse2->Height());
  Shape1->SetLeft(35);
  Shape1->SetTop(143);
  Shape2->SetLeft(587);
  Shape2->SetTop(143);
  Shape3->SetLeft(35);
  Shape3->SetTop(211);
  Shape4->SetLeft(587);
  Shape4->SetTop(211);
  MemoOpg1->SetBounds(72, 87, 510, 410);
  LukOpg1->SetLeft(500);
  LukOpg1->SetTop(400);
  MemoOpg2->SetBounds(72, 87, 510, 410);
  LukOpg2->SetLeft(500);
  LukOpg2->SetTop(400);
  Panel3->SetBounds(576, 144, 177, 177);
  Panel6->SetBounds(576, 344, 33, 49);
  partialtonerPanel->SetBounds(60, 270, 521, 140);
  PartialtonerGem->SetLeft(536);
  PartialtonerGem->SetTop(326);
  const std::array<TScrollBar*, 8> sliders = PartialSliders();
  const std::array<TPanel*, 8> values = PartialValueLabels();
  for (int k = 1; k <= 8; ++k) {
    sliders[k - 1]->SetLeft(92 + 50 * (k - 1));
    sliders[k - 1]->SetTop(34);
    values[k - 1]->SetLeft(k == 1 ? 80 : 129 + 50 * (k - 2));
    values[k - 1]->SetTop(114);
  }
  for (int r = 1; r <= 2; ++r)
    for (int k = 1; k <= 8; ++k) {
      TPanel* label = Instrument.EditorLabels[std::size_t((r - 1) * 8 + k - 1)];
      label->SetLeft(50 * k + 34);
      label->SetTop(144 + 16 * (r - 1));
    }
  Panel7->SetTop(4);
  NyFrekStreng->SetBounds(0, 100, 750, 410);
  NyFrekFelt->SetLeft(690);
  NyFrekFelt->SetTop(118);
  NyStrengFelt->SetLeft(626);
  NyStrengFelt->SetTop(118);
  NyFrekTekst->SetLeft(416);
  NyFrekTekst->SetTop(120);
  NyStrengTekst->SetLeft(416);
  NyStrengTekst->SetTop(120);
  NyFrekStrengTekst->SetLeft(416);
  NyFrekStrengTekst->SetTop(170);
  StrengLuk->SetLeft(480);
  StrengLuk->SetTop(212);
  FrekLuk->SetLeft(480);
  FrekLuk->SetTop(212);
  Portrix->SetBounds(72, 16, 281, 337);

  for (TPanel* label : Instrument.ColumnLabels) label->Hide();
}
