// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play sequences and the locking of the controls while the instrument sounds. The model
// gives each sequence as a table of steps; a timer runs one step a tick, and the cues of the
// step are carried out here on the components.

#include "platform/core/messagebox.h"
#include "platform/core/sound.h"
#include "window/form1.h"

void TForm1::disabledClick() {
  for (TControl* control : LockableControls()) control->SetEnabled(false);
}

std::vector<TControl*> TForm1::LockableControls() const {
  std::vector<TControl*> lockable;
  for (TControl* control : Components())
    if (control->Lockable()) lockable.push_back(control);
  return lockable;
}

void TForm1::EnableBridgeAndListen() {
  for (BridgeDirection direction : {BridgeDirection::Shorter, BridgeDirection::Longer})
    if (model_.UnlocksBridge(direction)) SetArrowsEnabled(direction, true);
  for (const PlaySequence& sequence : PlaySequences()) SequenceButton(sequence).SetEnabled(true);
}

// Every lockable control comes free again, but the bridge's arrows only where the length
// lies inside their direction's limit.
void TForm1::EnabledClick() {
  EnableBridgeAndListen();
  const auto arrow = [this](const TControl* control) {
    for (BridgeDirection direction : {BridgeDirection::Shorter, BridgeDirection::Longer})
      for (const TBitBtn* a : Arrows(direction))
        if (a == control) return true;
    return false;
  };
  for (TControl* control : LockableControls())
    if (!arrow(control)) control->SetEnabled(true);
  SoundNow();  // a held tone sounds again after a listen
}

// A listen click that reaches a button while a sequence still runs (it was queued while a
// tone held the thread) starts nothing: each sequence is heard whole.
bool TForm1::ListenSequenceRunning() const {
  if (Timer2.Enabled() || Timer6.Enabled()) return true;
  for (const auto& [name, timer] : moreSequenceTimers_)
    if (timer->Enabled()) return true;
  return false;
}

TButton& TForm1::SequenceButton(const PlaySequence& sequence) const {
  return dynamic_cast<TButton&>(*FindComponent(std::string(sequence.Button)));
}

TTimer& TForm1::SequenceTimer(const PlaySequence& sequence) {
  if (sequence.Timer == "Timer2") return Timer2;
  if (sequence.Timer == "Timer6") return Timer6;
  std::unique_ptr<TTimer>& timer = moreSequenceTimers_[sequence.Timer];
  if (!timer) timer = std::make_unique<TTimer>();
  return *timer;
}

void TForm1::Button1Click() {
  if (ListenSequenceRunning() || ListenAfterLiveTone(*Button1)) return;
  disabled.Run();
  if (Visstreng->Checked()) {
    string1->Hide();
    string2->Hide();
    model_.ArmTogetherTone(3000);
    model_.RestartSequence();
    Timer2.SetEnabled(true);
    string1->Show();
    string2->Show();
  }
  if (Visfrek->Checked()) {
    model_.ArmTogetherTone(3000);
    ToneBuilder({3000, 100, model_.PlayFrequency1, model_.PlayFrequency2});
  }
  Enabled.Run();
}

void TForm1::Button2Click() {
  StartSequence(SequenceOf("Button2"));
}

void TForm1::StartSequence(const PlaySequence& sequence) {
  if (ListenSequenceRunning() || ListenAfterLiveTone(SequenceButton(sequence))) return;
  string1->Hide();
  string2->Hide();
  disabled.Run();
  model_.RestartSequence();
  SequenceTimer(sequence).SetEnabled(true);
  Enabled.Run();
  if (Visstreng->Checked()) {
    string1->Show();
    string2->Show();
  }
}

void TForm1::RunStep(const PlayStep& step, TTimer& timer) {
  for (Cue cue : step.Cues) {
    switch (cue) {
      case Cue::Lock:
        disabled.Run();
        break;
      case Cue::Unlock:
        Enabled.Run();
        break;
      case Cue::UnlockOffStartScreen:
        if (!START->Visible()) Enabled.Run();
        break;
      case Cue::UnlockBridgeAndListen:
        EnableBridgeAndListen();
        break;
      case Cue::StringViewOnly:
        if (!Visstreng->Checked()) return;
        break;
      case Cue::Erase:
        EraseStep(*Panel1);
        break;
      case Cue::DrawBoth:
        SvingStreng.Run();
        break;
      case Cue::DrawString1:
        SvingStreng1.Run();
        break;
      case Cue::DrawString2:
        SvingStreng2.Run();
        break;
      case Cue::DrawAtRest:
        StopStreng.Run();
        break;
      case Cue::ShowStrings:
        string2->Show();
        string1->Show();
        break;
      case Cue::Play:
        ToneBuilder(model_.ToneOf(step));
        break;
      case Cue::End:
        timer.SetEnabled(false);
        break;
      case Cue::FocusStartOnStartScreen:
        if (START->Visible()) START->SetFocus();
        break;
    }
  }
}

void TForm1::SequenceTick(const PlaySequence& sequence) {
  RunStep(sequence.Step(model_.SequenceStep), SequenceTimer(sequence));
  model_.NextSequenceStep();
  if (!SequenceTimer(sequence).Enabled()) SoundNow();  // a held tone sounds again after a listen
  if (!ListenSequenceRunning()) TellKeysThatWaited();
}

void TForm1::ToneBuilder(const Tone& tone) {
  const ToneSound sound = model_.Sound(tone);
  if (sound.Refused()) {
    ShowMessage(sound.Refusal);
    return;
  }
  winmm::sndPlaySoundA(sound.Image.data(), winmm::SND_MEMORY);
  // The image is released here, after the synchronous player has returned.
}
