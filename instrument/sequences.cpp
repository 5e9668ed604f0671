// The play sequences and the locking of the controls while the instrument sounds. A sequence
// is a step counter advanced by one timer tick at a time; each step draws, plays or locks.

#include "instrument/state.h"
#include "instrument/tone.h"
#include "window/form1.h"

namespace {

// The unlock frees the shortening pair above 2 units (not 30: at the right end the first press
// on either button finds the limit and locks the pair itself) and the lengthening pair below
// the full length.
constexpr double ShortestUnlocked = 2.0;
constexpr double Longest = 1000.0;

double PlayedFrequency() {
  return double(PlayedFrequency2(Instrument.String2Length));
}

}  // namespace

void TForm1::disabledClick() {
  for (TControl* control : LockableControls()) control->SetEnabled(false);
}

void TForm1::EnableBridgeAndListen() {
  if (Instrument.String2Length > ShortestUnlocked) {
    BitBtn1->SetEnabled(true);
    BitBtn3->SetEnabled(true);
  }
  if (Instrument.String2Length < Longest) {
    BitBtn2->SetEnabled(true);
    BitBtn4->SetEnabled(true);
  }
  Button1->SetEnabled(true);
  Button2->SetEnabled(true);
}

void TForm1::EnabledClick() {
  EnableBridgeAndListen();
  for (TControl* control : std::initializer_list<TControl*>{PartialtonerGem, Visstreng, Visfrek,
                                                            Partialtoner, ScBredde, ScrollBar1})
    control->SetEnabled(true);
}

std::array<TControl*, 12> TForm1::LockableControls() const {
  return {BitBtn1,         BitBtn2,   BitBtn3, BitBtn4,      Button1,    Button2,
          PartialtonerGem, Visstreng, Visfrek, Partialtoner, ScrollBar1, ScBredde};
}

// The next tone of Timer2's sequence: both strings for `duration` ms.
void TForm1::ArmTogetherTone(std::int32_t duration) {
  Instrument.ToneDuration = duration;
  Instrument.PlayFrequency1 = Instrument.BaseFrequency;
  Instrument.PlayFrequency2 = PlayedFrequency();
  Instrument.ToneVolume = 100;
}

// A listen click that reaches a button while a sequence still runs (it was queued while a
// tone held the thread) starts nothing: each sequence is heard whole.
bool TForm1::ListenSequenceRunning() const {
  return Timer2.Enabled() || Timer6.Enabled();
}

void TForm1::Button1Click() {
  if (ListenSequenceRunning()) return;
  disabled->Click();
  if (Visstreng->Checked()) {
    string1->Hide();
    string2->Hide();
    ArmTogetherTone(3000);
    Instrument.SequenceStep = 0;
    Timer2.SetEnabled(true);
    string1->Show();
    string2->Show();
  }
  if (Visfrek->Checked()) {
    ArmTogetherTone(3000);
    ToneBuilder(3000, 100, Instrument.PlayFrequency1, Instrument.PlayFrequency2);
  }
  Enabled->Click();
}

void TForm1::Timer2Timer() {
  const std::int32_t s = Instrument.SequenceStep;
  if (s == 4) {
    StopStreng->Click();
    string2->Show();
    string1->Show();
    Timer2.SetEnabled(false);
    if (START->Visible()) START->SetFocus();
  }
  if (s == 3 && !START->Visible()) Enabled->Click();
  EnableBridgeAndListen();
  if (s == 2)
    ToneBuilder(Instrument.ToneDuration, std::uint8_t(Instrument.ToneVolume & 0xFF),
                Instrument.PlayFrequency1, Instrument.PlayFrequency2);
  if (s == 1) SvingStreng->Click();
  if (s == 0) disabled->Click();
  ++Instrument.SequenceStep;
}

void TForm1::Button2Click() {
  if (ListenSequenceRunning()) return;
  string1->Hide();
  string2->Hide();
  disabled->Click();
  Instrument.SequenceStep = 0;
  Timer6.SetEnabled(true);
  Enabled->Click();
  if (Visstreng->Checked()) {
    string1->Show();
    string2->Show();
  }
}

void TForm1::Timer6Timer() {
  const double base = Instrument.BaseFrequency;
  // The drawn steps happen in the string view only, each after the erase step.
  const auto drawn = [this](TButton* action) {
    if (!Visstreng->Checked()) return false;
    EraseStep();
    action->Click();
    return true;
  };
  disabled->Click();
  switch (Instrument.SequenceStep) {
    case 0:
      disabled->Click();
      break;
    case 1:
      drawn(SvingStreng1);
      break;
    case 2:
      ToneBuilder(1500, 100, base, base);
      break;
    case 3:
      drawn(StopStreng);
      break;
    case 4:
      ToneBuilder(500, 0, base, PlayedFrequency());
      break;
    case 5:
      drawn(SvingStreng2);
      break;
    case 6:
      ToneBuilder(1500, 100, PlayedFrequency(), PlayedFrequency());
      break;
    case 7:
      drawn(StopStreng);
      break;
    case 8:
      ToneBuilder(500, 0, base, PlayedFrequency());
      break;
    case 9:
      drawn(SvingStreng);
      break;
    case 10:
      ToneBuilder(3000, 100, base, PlayedFrequency());
      break;
    case 11:
      if (drawn(StopStreng)) {
        string2->Show();
        string1->Show();
      }
      break;
    case 12:
      Enabled->Click();
      Timer6.SetEnabled(false);
      break;
    default:
      break;
  }
  ++Instrument.SequenceStep;
}
