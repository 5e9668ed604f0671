// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The live tone: both strings sound while the pupil drags on the consonance curve, or for as
// long as "Hold tonen" is on, and every change of the bridge, the base frequency and the
// partials is heard at once. The window only says what sounds; the stream plays it on its
// own thread, so that the window stays alive meanwhile. The listen buttons play as they
// always have: pressed while the live tone sounds, they wait for it to fade out first.

#include <QEvent>
#include <utility>

#include "platform/widgets/modalbox.h"
#include "texts/translate.h"
#include "window/form1.h"

namespace {

// A listen button that waits looks every 10 ms (LiveFade) whether the live tone has faded out,
// and waits this many looks at most.
constexpr int FadeTicksAtMost = 30;

}  // namespace

// The live tone sounds while the curve window is open and the pupil drags on it or holds the
// tone; never while the instrument is locked by a listen sequence or a listen button waits.
bool TForm1::LiveWanted() const {
  if (listenAfterFade_ != nullptr || ListenSequenceRunning() || !Button1->Enabled()) return false;
  const TConsonanceWindow& curve = *consonance_;
  return curve.Visible() && (liveDrag_ || curve.HoldTone->Checked());
}

void TForm1::SoundNow() {
  const bool sounding = LiveWanted();
  if (sounding || live_.Asked())
    live_.Sound({sounding, model_.BaseFrequency, double(model_.PlayedFrequency2()),
                 model_.PartialAmplitudes, model_.SynthesisFactors()});
  consonance_->ShowLiveTone(sounding);
  DrawLive(sounding);
}

// While the live tone sounds, the strings are drawn vibrating (again after every change, for
// the bridge may have moved); when it stops, at rest.
void TForm1::DrawLive(bool sounding) {
  if (!Visstreng->Checked()) {
    liveDrawn_ = false;  // the spectrum view draws no strings
    return;
  }
  if (sounding) {
    SvingStreng.Run();
    liveDrawn_ = true;
  } else if (std::exchange(liveDrawn_, false)) {
    StopStreng.Run();
    string2->Show();
    string1->Show();
  }
}

void TForm1::ConsonanceDragTo(double length) {
  if (!Button1->Enabled() || ListenSequenceRunning() || listenAfterFade_ != nullptr) return;
  if (liveDrag_ && length == model_.String2Length) return;
  liveDrag_ = true;
  model_.MoveBridgeTo(length);  // the views follow, and the live tone (SoundNow) with them
}

void TForm1::ConsonanceDragEnd() {
  liveDrag_ = false;
  SoundNow();
}

void TForm1::HoldToneClick() {
  SoundNow();
}

bool TForm1::ListenAfterLiveTone(TButton& button) {
  if (!live_.Asked() && live_.Quiet()) return false;
  listenAfterFade_ = &button;
  liveDrag_ = false;
  live_.Hush();
  DrawLive(false);
  fadeTicks_ = 0;
  LiveFade.SetEnabled(true);
  return true;
}

void TForm1::LiveFadeTimer() {
  if (!live_.Quiet() && ++fadeTicks_ < FadeTicksAtMost) return;
  LiveFade.SetEnabled(false);
  std::exchange(listenAfterFade_, nullptr)->Click();
}

void TForm1::LiveGivenUp() {
  liveDrag_ = false;
  const bool held = consonance_->HoldTone->Checked();
  consonance_->HoldTone->SetChecked(false);
  SoundNow();
  // (A drag given up was told of by the first notice; only the toggle has something to undo.)
  if (held) ::ShowNotice(Text::ApplicationTitle, Tr(Text::HoldToneGivenUp));
}

TForm1::~TForm1() {
  curveWatched_ = false;
}

// The curve window hidden (closed, or by an exercise): its toggle goes off, and the tone
// with it. (The form's filter sees every event of the application.)
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (curveWatched_ && consonance_ && watched == &*consonance_ && event->type() == QEvent::Hide) {
    liveDrag_ = false;
    consonance_->HoldTone->SetChecked(false);
    SoundNow();
  }
  return TForm::eventFilter(watched, event);
}
