// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The instrument without its window: the state of the strings, the partials and the spectrum
// view, and the rules a lesson applies to it. The window owns one model and asks it what to
// show; every quantity is computed here once and shown alike everywhere.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "instrument/state.h"
#include "instrument/tone.h"
#include "texts/texts.h"

// The two directions of the bridge: the right arrows shorten string 2, the left ones lengthen it.
enum class BridgeDirection { Shorter, Longer };
// The keys of the bridge block move it by steps of one place: Page Up / Page Down ten,
// Home / End as many as the whole range has (they stop at its end).
inline constexpr int BridgePageSteps = 10;
inline constexpr int BridgeSteps = int(FullLength - ShortestLength);

// What an arrow does to the arrows of one direction: nothing, frees them or locks them.
enum class ArrowChange { Keep, Free, Lock };
// What a press on an arrow did: whether the bridge moved, what became of each pair of arrows
// (the right pair shortens, the left pair lengthens), and whether a held arrow's repeat ends.
struct BridgeMove {
  bool Moved = false;
  ArrowChange Shorter = ArrowChange::Keep, Longer = ArrowChange::Keep;
  bool HoldEnds = false;
  ArrowChange Of(BridgeDirection direction) const {
    return direction == BridgeDirection::Shorter ? Shorter : Longer;
  }
};

// What the bridge block and the two value boxes of string 2 show.
struct BridgeView {
  std::int32_t BlockLeft;
  std::string Length;     // streng2
  std::string Frequency;  // frek2
};

// A typed length or frequency, checked: accepted (the length is now in force), or not, and then
// the pupil is told why and the entry stays open with nothing changed: rejected (a number out of
// range), not a number (nor empty, nor with the other decimal mark: the message shows one of
// the entry's kind, LengthExample or FrequencyExample), or a frequency of zero (no length
// sounds at it).
struct TypedEntry {
  enum class Outcome { Accepted, Rejected, NotANumber, ZeroFrequency };
  Outcome Result;
  double Length = 0;     // the accepted length
  double Frequency = 0;  // the typed frequency, for a frequency entry
};

// The numbers that the message for an entry that is not a number shows as an example: a length
// with its decimal, and the pseudo-octave's frequency over 220 Hz.
inline constexpr double LengthExample = 733.3;
inline constexpr double FrequencyExample = 462;

// One spectrum column and its label, by string and partial.
struct ColumnPlace {
  int Left, Top, Height;
  int LabelLeft, LabelTop;
  bool OnAxis;  // it lies on the axis; the spectrum view shows only those
  std::string Caption;
};
inline constexpr int ColumnCount = 2 * PartialCount;  // string 1's partials 1..8, then string 2's

// The spectrum view's two axes: the Top of each before its lift, the pixels across them, and
// the last column Left that still lies on them.
inline constexpr std::array<int, 2> AxisRows = {177, 245};
inline constexpr int AxisPixels = 552;
inline constexpr int LastColumnOnAxis = 570;

using SliderPositions = std::array<int, PartialCount>;

// The presets of the partials editor, one row each: the name of its button, its caption (a
// text of texts/texts.h) and the slider positions it sets (position 0 = 100 %). The default
// preset has none: it brings back the stored default amplitudes. The window makes a button of
// each row, in this order, one under the other, in the editor's panel, and wires it to the
// editor's PresetClick with its row.
struct PartialPreset {
  std::string_view Button;
  const std::string* Caption;
  std::optional<SliderPositions> Positions;
};
inline const std::array<PartialPreset, 4> PartialPresets = {{
    {"BTDefault", &Text::PresetDefault, std::nullopt},
    {"Klarinet", &Text::PresetClarinet, SliderPositions{0, 100, 55, 100, 44, 100, 52, 100}},
    {"BTflute", &Text::PresetFlute, SliderPositions{0, 0, 89, 82, 85, 100, 100, 100}},
    {"BTsinus", &Text::PresetSine, SliderPositions{0, 100, 100, 100, 100, 100, 100, 100}},
}};
// The row of a preset button, by the button's name; a name that no row has throws.
const PartialPreset& PresetOf(std::string_view button);

// A tone to play: both strings, `Duration` ms, at `Volume` (0 is a silence).
struct Tone {
  std::int32_t Duration;
  std::uint8_t Volume;
  double Frequency1, Frequency2;
  bool operator==(const Tone&) const = default;
};

// What a step of a play sequence does, in order. A sequence is a timer that runs one step a
// tick; the window carries the cues out on its components.
enum class Cue {
  Lock,                   // the instrument controls are locked (the `disabled` action)
  Unlock,                 // and unlocked (the `Enabled` action)
  UnlockOffStartScreen,   // unlocked, unless the start screen is shown
  UnlockBridgeAndListen,  // the bridge arrows within their limits and the two listen buttons
  StringViewOnly,         // the rest of the step happens in the string view only
  Erase,                  // the erase step over the board
  DrawBoth,               // both strings vibrating (`SvingStreng`)
  DrawString1,            // string 1 vibrating (`SvingStreng1`)
  DrawString2,            // string 2 vibrating (`SvingStreng2`)
  DrawAtRest,             // both strings at rest (`StopStreng`)
  ShowStrings,            // the string shapes shown again
  Play,                   // the step's tone
  End,                    // the sequence's timer stops
  FocusStartOnStartScreen,
};

// Where a sequence's tone takes a frequency from.
enum class Pitch { Base, String2 };
struct ToneStep {
  std::int32_t Duration;
  std::uint8_t Volume;
  Pitch Frequency1, Frequency2;
};
struct PlayStep {
  std::vector<Cue> Cues;
  std::optional<ToneStep> OwnTone = std::nullopt;  // none: the armed tone (ArmTogetherTone)
};

// A play sequence, one of PlaySequences: the listen button that starts it, the timer that
// runs it a step a tick at its interval, and its steps. Past its last step a tick runs the
// last one again, which does nothing more.
struct PlaySequence {
  std::string_view Button;
  std::string_view Timer;
  std::int32_t Interval;  // ms
  std::vector<PlayStep> Steps;
  const PlayStep& Step(std::int32_t step) const;
};
// Every sequence the window offers. The window makes a timer for each one that has none of
// its own, starts it by its button, and locks and frees that button with the bridge's.
const std::vector<PlaySequence>& PlaySequences();
// The sequence a listen button starts; there is one for every name the window's handlers use.
const PlaySequence& SequenceOf(std::string_view button);

// What an operation of the model changed, as its listeners are told: the bridge (string 2's
// length), the base frequency, the partial amplitudes, the spectrum's zoom. The play state
// (the armed tone, the sequences' step counter, the length kept for an entry) is the
// sequences' and the entry's bookkeeping, which no view shows: it is not told.
enum class ModelChange : unsigned { Bridge = 1, BaseFrequency = 2, Partials = 4, Zoom = 8 };
class ModelChanges {
 public:
  constexpr ModelChanges() = default;
  constexpr ModelChanges(ModelChange change) : bits_(unsigned(change)) {}
  constexpr bool Has(ModelChange change) const { return (bits_ & unsigned(change)) != 0; }
  constexpr bool Any() const { return bits_ != 0; }
  constexpr ModelChanges& operator|=(ModelChanges other) {
    bits_ |= other.bits_;
    return *this;
  }
  friend constexpr ModelChanges operator|(ModelChanges a, ModelChanges b) { return a |= b; }
  constexpr bool operator==(const ModelChanges&) const = default;

 private:
  unsigned bits_ = 0;
};
constexpr ModelChanges operator|(ModelChange a, ModelChange b) {
  return ModelChanges(a) | ModelChanges(b);
}

class InstrumentModel {
 public:
  // --- The state: plain values, read directly. The program changes them only through the
  // operations below, which tell the listeners (tests/layers/check_model_writes.py holds the
  // window and the views to that); a test may set them directly to stage a case.

  double BaseFrequency = 0;       // string 1's frequency in Hz, the base slider's position / 10
  double String2Length = 0;       // string 2's length, 30..1000 (a bridge step may overshoot)
  double SavedString2Length = 0;  // taken when an entry opens; shown again after a rejected one

  PartialValues PartialFactors{};     // Stretch^(e/12), e = 0, 12, 19, 24, 28, 31, 34, 36
  PartialValues DefaultAmplitudes{};  // the default preset
  PartialValues PartialAmplitudes{};  // the live amplitudes, 0..1 in steps of 0.01

  // The next tone of the together sequence, and the step counter both sequences share.
  std::int32_t ToneDuration = 0;
  std::int32_t ToneVolume = 0;  // only its low byte reaches the synthesis
  double PlayFrequency1 = 0;
  double PlayFrequency2 = 0;  // always a whole number of Hz
  std::int32_t SequenceStep = 0;

  // The spectrum view.
  std::int32_t SpectrumSpan = 0;  // Hz across the axis
  std::int32_t ColumnScale = 0;   // pixels per unit of amplitude
  std::int32_t AxisLift1 = 0;
  std::int32_t AxisLift2 = 0;
  std::array<std::int32_t, 2> ColumnLifts{};

  // --- Listeners.

  // Every operation that sets the bridge, the base frequency, the amplitudes or the zoom tells
  // each listener once, when it is done, what it set: also where the value it wrote is the one
  // already in force (an arrow clicked at its limit, a slider's amplitude written again, a
  // typed length that is the length in force), for the views show the instrument as every
  // such change leaves it. An operation that its rules refuse (a typed number out of range, a
  // held arrow at its limit, an entry closed with nothing to undo) sets nothing and tells no
  // one. Listeners are told in the order they listened; one added while the model tells hears
  // the next change.
  using Listener = std::function<void(ModelChanges)>;
  int Listen(Listener listener);  // the handle that Forget takes
  void Forget(int handle);
  // While a burst is open, what its operations change is gathered and told once, when the last
  // open burst closes (the window's creation, a lesson applied control by control); a burst in
  // which nothing changed tells no one.
  class Burst {
   public:
    explicit Burst(InstrumentModel& model) : model_(model) { ++model_.hearing_.bursts; }
    Burst(const Burst&) = delete;
    Burst& operator=(const Burst&) = delete;
    ~Burst() { model_.EndBurst(); }

   private:
    InstrumentModel& model_;
  };

  // --- Start-up.

  // The values the window's creation gives the instrument: the strings, the spectrum view and
  // the default amplitudes.
  void SetStartValues();
  // The partials as the arrangement gives them: the stretched factors, the default amplitudes.
  void SetStartPartials();

  // --- The stretch of the partial series: partial 2's factor, 2,1 at start (state.h).

  double Stretch() const { return stretch_; }
  // A new stretch (a whole number of hundredths within 2,00 … 2,20): the factors follow, and
  // the listeners are told of new partials when it moved.
  void SetStretch(double stretch);
  void SetStretchFromSlider(int position) { SetStretch(StretchOf(position)); }
  int StretchSliderPosition() const { return StretchHundredths(stretch_); }
  // The factors the tones are synthesized with, and the curve of the heard tone computed with.
  PartialValues SynthesisFactors() const { return ToneFactorsOf(stretch_); }

  // --- String 2 and the bridge.

  std::int64_t PlayedFrequency2() const;  // of the current length, whole hertz
  BridgeView Bridge(char separator) const;
  // One unit in the direction, unless the length is at or beyond that direction's limit.
  bool StepBridge(BridgeDirection direction);
  // The length stands exactly at the direction's limit (30 or 1000).
  bool AtLimit(BridgeDirection direction) const;
  // A click on the single arrow of a direction, and a tick of its held double arrow. Each
  // step that is taken frees the other direction's arrows, for the bridge has left that end:
  // a step left frees the right arrows as a step right frees the left ones. The single right arrow
  // locks its pair when it is pressed at the limit (30); the single left arrow, and each held tick,
  // lock their pair when the step arrives at the limit, and a tick there ends the hold.
  BridgeMove ClickArrow(BridgeDirection direction);
  BridgeMove HoldTick(BridgeDirection direction);
  // The unlock after a tone frees the arrows of a direction while the length lies inside it.
  bool UnlocksBridge(BridgeDirection direction) const;
  // The bridge goes to a length chosen elsewhere: on the curve, by a lesson, by START.
  void MoveBridgeTo(double length);

  // --- Typed entry and the base frequency.

  // An entry opens: the length in force is kept to go back to.
  void OpenEntry() { SavedString2Length = String2Length; }
  // An entry closed with nothing applied: the length kept when it opened is in force again
  // (a change only where the bridge was moved while the entry was open).
  void CancelEntry();
  TypedEntry TypeLength(std::string_view text, char separator);
  TypedEntry TypeFrequency(std::string_view text, char separator);
  // The frequency entry's range: the frequencies of lengths 1000 and 30 (whole hertz).
  std::array<double, 2> FrequencyRange() const;
  // A frequency field's text for length L: the frequency to one decimal.
  std::string FrequencyFieldText(double L, char separator) const;
  void SetBaseFrequencyFromSlider(int position);
  int BaseFrequencySliderPosition() const;

  // --- The spectrum columns.

  std::array<ColumnPlace, ColumnCount> Columns(char separator) const;
  // The Top of an axis (string 0 or 1), lifted above its row.
  int AxisTop(int string) const;
  // The zoom: the Hz across the axis, the zoom slider's position.
  void SetSpectrumSpan(std::int32_t span);

  // --- The partials.

  // A slider's position (0 at the top) as a percentage, and as the partial's amplitude.
  static int Percent(int position) { return 100 - position; }
  void SetAmplitudeFromSlider(int partial, int position);  // partial 1..8
  // The positions a preset sets the sliders to; the default preset first brings back the
  // stored default amplitudes.
  SliderPositions ApplyPreset(const PartialPreset& preset);
  SliderPositions DefaultPositions() const;
  void RestoreDefaultAmplitudes() { DefaultAmplitudes = StartValue::DefaultAmplitudes; }

  // --- Tones and the play sequences.

  // Arms the together sequence's tone: both strings for `duration` ms at full volume.
  void ArmTogetherTone(std::int32_t duration);
  // A sequence starts at its first step; each tick goes on to the next.
  void RestartSequence() { SequenceStep = 0; }
  void NextSequenceStep() { ++SequenceStep; }
  Tone ToneOf(const PlayStep& step) const;
  // The sound of a tone with the live amplitudes, for the window to play (or the refusal to
  // tell).
  ToneSound Sound(const Tone& tone) const;

 private:
  // Tells the listeners what an operation changed, or gathers it while a burst is open.
  void Tell(ModelChanges changes);
  // Sets the stretch and its factors; true when the stretch moved.
  bool ApplyStretch(double stretch);
  void EndBurst();

  // Who listens, and the open bursts. A copy of the model is a new instrument that no one
  // listens to yet.
  struct Hearing {
    Hearing() = default;
    Hearing(const Hearing&) {}
    Hearing& operator=(const Hearing&) { return *this; }
    std::vector<std::pair<int, Listener>> listeners;
    int nextHandle = 0;
    int bursts = 0;
    ModelChanges pending;
  };
  Hearing hearing_;
  double stretch_ = DefaultStretch;
};
