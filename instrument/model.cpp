// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/model.h"

#include <algorithm>
#include <stdexcept>

#include "instrument/numbers.h"
#include "instrument/tone.h"

namespace {

// The unlock frees the shortening pair above 2 units (not 30: at the right end the first press
// on either button finds the limit and locks the pair itself) and the lengthening pair below
// the full length.
constexpr double ShortestUnlocked = 2.0;

// A whole number of tenths as a length, or nothing when the value cannot be rounded.
std::optional<double> Tenths(double value) {
  // The factor of ten comes before the rounding, so 733.34 becomes 7333 and then 733.3. NaN and
  // infinity give nothing, as does a value too large for 64 bits.
  const std::optional<std::int64_t> tenths = RoundToInt64(value * 10);
  if (!tenths) return std::nullopt;
  return double(*tenths) / 10;
}

// Both ends belong to the range. Callers pass a length already rounded to tenths, so 29.96 counts
// as 30 and is let through.
bool OutOfRange(double L) {
  return L < ShortestLength || L > FullLength;
}

using enum Cue;

}  // namespace

int InstrumentModel::Listen(Listener listener) {
  hearing_.listeners.emplace_back(hearing_.nextHandle, std::move(listener));
  return hearing_.nextHandle++;
}

void InstrumentModel::Forget(int handle) {
  std::erase_if(hearing_.listeners, [handle](const auto& l) { return l.first == handle; });
}

void InstrumentModel::Tell(ModelChanges changes) {
  if (hearing_.bursts > 0) {
    hearing_.pending |= changes;
    return;
  }
  // Those who listen now are told, each unless it has been forgotten meanwhile: a listener may
  // listen or forget while it is told (one that listens now hears the next change).
  std::vector<int> handles;
  for (const auto& [handle, listener] : hearing_.listeners) handles.push_back(handle);
  for (const int handle : handles) {
    const auto found = std::find_if(hearing_.listeners.begin(), hearing_.listeners.end(),
                                    [handle](const auto& l) { return l.first == handle; });
    if (found == hearing_.listeners.end()) continue;
    const Listener listener = found->second;  // a copy: the list may change while it runs
    listener(changes);
  }
}

void InstrumentModel::EndBurst() {
  if (--hearing_.bursts > 0 || !hearing_.pending.Any()) return;
  Tell(std::exchange(hearing_.pending, ModelChanges()));
}

void InstrumentModel::SetStartValues() {
  String2Length = StartValue::String2Length;
  BaseFrequency = StartValue::BaseFrequency;
  AxisLift1 = StartValue::AxisLift1;
  AxisLift2 = StartValue::AxisLift2;
  ColumnLifts = {AxisLift1, AxisLift2};
  SpectrumSpan = StartValue::SpectrumSpan;
  ColumnScale = StartValue::ColumnScale;
  DefaultAmplitudes = StartValue::DefaultAmplitudes;
  Tell(ModelChange::Bridge | ModelChange::BaseFrequency | ModelChange::Zoom);
}

void InstrumentModel::SetStartPartials() {
  ApplyStretch(DefaultStretch);
  PartialAmplitudes = DefaultAmplitudes;
  Tell(ModelChange::Partials);
}

bool InstrumentModel::ApplyStretch(double stretch) {
  const double stretched = StretchOf(
      std::clamp(StretchHundredths(stretch), LowestStretchHundredths, HighestStretchHundredths));
  const bool moved = stretched != stretch_;
  stretch_ = stretched;
  PartialFactors = PartialFactorsOf(stretch_);
  return moved;
}

// A new stretch moves every partial: the views follow it as they follow the partial sliders.
void InstrumentModel::SetStretch(double stretch) {
  if (ApplyStretch(stretch)) Tell(ModelChange::Partials);
}

std::int64_t InstrumentModel::PlayedFrequency2() const {
  // The leading :: is needed, since inside the class the member of the same name hides the free
  // function.
  return ::PlayedFrequency2(BaseFrequency, String2Length);
}

BridgeView InstrumentModel::Bridge(char separator) const {
  const double L = String2Length;
  return {BlockLeft(L), LengthText(L, separator), FrequencyText(BaseFrequency, L, separator)};
}

bool InstrumentModel::StepBridge(BridgeDirection direction) {
  double& L = String2Length;
  if (direction == BridgeDirection::Shorter ? L <= ShortestLength : L >= FullLength) return false;
  L = double(Round(direction == BridgeDirection::Shorter ? L - 1 : L + 1));
  Tell(ModelChange::Bridge);
  return true;
}

bool InstrumentModel::AtLimit(BridgeDirection direction) const {
  // The comparison is exact, so a length that overshot to 29 is not at the limit, although
  // StepBridge refuses to shorten it further.
  return String2Length == (direction == BridgeDirection::Shorter ? ShortestLength : FullLength);
}

namespace {

BridgeDirection Opposite(BridgeDirection direction) {
  return direction == BridgeDirection::Shorter ? BridgeDirection::Longer : BridgeDirection::Shorter;
}

void Set(BridgeMove& move, BridgeDirection direction, ArrowChange change) {
  (direction == BridgeDirection::Shorter ? move.Shorter : move.Longer) = change;
}

}  // namespace

BridgeMove InstrumentModel::ClickArrow(BridgeDirection direction) {
  const Burst click(*this);  // its step and its update are one change
  BridgeMove move;
  const bool lockFirst = direction == BridgeDirection::Shorter && AtLimit(direction);
  move.Moved = StepBridge(direction);
  if (move.Moved) Set(move, Opposite(direction), ArrowChange::Free);
  if (lockFirst || (direction == BridgeDirection::Longer && AtLimit(direction)))
    Set(move, direction, ArrowChange::Lock);
  // A click updates the views also where the bridge could not step.
  Tell(ModelChange::Bridge);
  return move;
}

BridgeMove InstrumentModel::HoldTick(BridgeDirection direction) {
  BridgeMove move;
  move.Moved = StepBridge(direction);
  if (move.Moved) Set(move, Opposite(direction), ArrowChange::Free);
  if (AtLimit(direction)) {
    Set(move, direction, ArrowChange::Lock);
    move.HoldEnds = true;
  }
  return move;
}

bool InstrumentModel::UnlocksBridge(BridgeDirection direction) const {
  return direction == BridgeDirection::Shorter ? String2Length > ShortestUnlocked
                                               : String2Length < FullLength;
}

void InstrumentModel::MoveBridgeTo(double length) {
  String2Length = length;
  Tell(ModelChange::Bridge);
}

void InstrumentModel::CancelEntry() {
  if (String2Length == SavedString2Length) return;
  MoveBridgeTo(SavedString2Length);
}

TypedEntry InstrumentModel::TypeLength(std::string_view text, char separator) {
  const std::optional<double> typed = ReadNumber(text, separator);
  if (!typed) return {TypedEntry::Outcome::NotANumber};
  const std::optional<double> L = Tenths(*typed);  // nothing: too large to round
  if (!L || OutOfRange(*L)) return {TypedEntry::Outcome::Rejected};
  MoveBridgeTo(*L);
  return {TypedEntry::Outcome::Accepted, *L};
}

TypedEntry InstrumentModel::TypeFrequency(std::string_view text, char separator) {
  const std::optional<double> f = ReadNumber(text, separator);
  if (!f) return {TypedEntry::Outcome::NotANumber};
  if (*f == 0) return {TypedEntry::Outcome::ZeroFrequency};  // no length sounds at it
  // The length that sounds at f: base × 1000 / f; nothing when too large to round.
  const std::optional<double> L = Tenths(BaseFrequency * FullLength / *f);
  if (!L || OutOfRange(*L)) return {TypedEntry::Outcome::Rejected};
  MoveBridgeTo(*L);
  return {TypedEntry::Outcome::Accepted, *L, *f};
}

std::array<double, 2> InstrumentModel::FrequencyRange() const {
  // The factor 100 / 3 is 1000 / 30, the full length over the shortest. For 220 Hz the upper end
  // is 7333; the lower end is the base itself, unrounded.
  return {BaseFrequency, double(Round(BaseFrequency * 100 / 3))};
}

std::string InstrumentModel::FrequencyFieldText(double L, char separator) const {
  return GeneralFormat(ShownFrequency(BaseFrequency, L), separator);
}

void InstrumentModel::SetBaseFrequencyFromSlider(int position) {
  BaseFrequency = position / 10.0;
  Tell(ModelChange::BaseFrequency);
}

int InstrumentModel::BaseFrequencySliderPosition() const {
  // Rounding undoes the division by ten in SetBaseFrequencyFromSlider even if the product falls
  // just short of a whole number, where a bare cast would lose a position.
  return int(Round(BaseFrequency * 10));
}

int InstrumentModel::AxisTop(int string) const {
  return AxisRows[std::size_t(string)] - (string == 0 ? AxisLift1 : AxisLift2);
}

void InstrumentModel::SetSpectrumSpan(std::int32_t span) {
  SpectrumSpan = span;
  Tell(ModelChange::Zoom);
}

std::array<ColumnPlace, ColumnCount> InstrumentModel::Columns(char separator) const {
  // String2Length and SpectrumSpan both divide below and both start at zero, so SetStartValues has
  // to come first; Round accepts finite values only.
  const double f1 = BaseFrequency, L = String2Length;
  std::array<ColumnPlace, ColumnCount> columns;
  for (int k = 0; k < PartialCount; ++k) {
    const double p = PartialFactors[k], a = PartialAmplitudes[k];
    // With a span of 5520 Hz, a partial at 220 Hz gets 22 - 5 = 17. For string 2 at length 500 the
    // same partial lies at 44 - 5 = 39.
    const std::int64_t left[2] = {
        Round(p * f1 * AxisPixels / SpectrumSpan) - 5,
        Round(p * f1 * AxisPixels * FullLength / (SpectrumSpan * L)) - 5,
    };
    const double caption[2] = {double(Round(10 * p * f1)) / 10,
                               double(Round(10 * p * f1 * FullLength / L)) / 10};
    // The added 2 keeps a silent partial visible as a bar two pixels high.
    const int height = int(Round(ColumnScale * a)) + 2;
    for (int string = 0; string < 2; ++string) {
      const std::size_t row = std::size_t(string);
      // String 2's columns follow all of string 1's, so its first partial is at index 8.
      ColumnPlace& column = columns[row * PartialCount + std::size_t(k)];
      column.Left = int(left[string]);
      // For row 177, scale 100, amplitude 0.5 and no lift, Top is 124 and Height 52, so the bar
      // ends at 176. Top and height are rounded separately, which can move that end by a pixel.
      column.Top = int(Round(AxisRows[row] - ColumnScale * a)) - 3 - ColumnLifts[row];
      column.Height = height;
      column.LabelLeft = column.Left - 12;
      column.LabelTop = AxisTop(string) + 4;
      // The test uses the 64-bit position, not the narrowed Left, so a partial far beyond the axis
      // is still told apart.
      column.OnAxis = left[string] <= LastColumnOnAxis;
      column.Caption = GeneralFormat(caption[string], separator);
    }
  }
  return columns;
}

void InstrumentModel::SetAmplitudeFromSlider(int partial, int position) {
  PartialAmplitudes[std::size_t(partial - 1)] = Percent(position) / 100.0;
  Tell(ModelChange::Partials);
}

const PartialPreset& PresetOf(std::string_view button) {
  const auto row = std::find_if(PartialPresets.begin(), PartialPresets.end(),
                                [button](const PartialPreset& p) { return p.Button == button; });
  // An unknown name is a programming error, so it throws instead of falling back to some preset.
  if (row == PartialPresets.end()) throw std::logic_error("no preset " + std::string(button));
  return *row;
}

SliderPositions InstrumentModel::ApplyPreset(const PartialPreset& preset) {
  // PartialAmplitudes stays unchanged in either branch; the returned positions become amplitudes
  // only through SetAmplitudeFromSlider.
  if (preset.Positions) return *preset.Positions;
  // The restore must come first, because DefaultPositions reads the amplitudes it brings back.
  RestoreDefaultAmplitudes();
  return DefaultPositions();
}

SliderPositions InstrumentModel::DefaultPositions() const {
  SliderPositions positions{};
  // This is the inverse of SetAmplitudeFromSlider: amplitude 0.45 gives position 55.
  for (int k = 0; k < PartialCount; ++k)
    positions[std::size_t(k)] = int(Round(100 - DefaultAmplitudes[std::size_t(k)] * 100));
  return positions;
}

void InstrumentModel::ArmTogetherTone(std::int32_t duration) {
  ToneDuration = duration;
  // The frequencies are captured now, so moving the bridge afterwards does not alter the armed
  // tone until it is armed again.
  PlayFrequency1 = BaseFrequency;
  PlayFrequency2 = double(PlayedFrequency2());
  ToneVolume = 100;
}

const PlayStep& PlaySequence::Step(std::int32_t step) const {
  // A negative step gives the first entry and one past the end the last: step 9 of six gives index
  // 5. Steps must not be empty, or the upper bound would fall below the lower.
  return Steps[std::size_t(std::clamp<std::int32_t>(step, 0, std::int32_t(Steps.size()) - 1))];
}

const std::vector<PlaySequence>& PlaySequences() {
  using P = Pitch;
  // The list is built once, on the first call, and lives until the program ends, so references
  // into it stay valid. End stands before the last entry of each sequence, which leaves that entry
  // for late ticks.
  static const std::vector<PlaySequence> sequences = {
      // Both strings together for the armed tone ("Lyt til de to strenge slået an samtidig!",
      // and the greeting). Every tick also frees the bridge and listen buttons, before the
      // tone of step 2 holds the thread.
      {"Button1",
       "Timer2",
       10,
       {
           {{UnlockBridgeAndListen, Lock}},
           {{UnlockBridgeAndListen, DrawBoth}},
           {{UnlockBridgeAndListen, Cue::Play}},
           {{UnlockOffStartScreen, UnlockBridgeAndListen}},
           {{DrawAtRest, ShowStrings, End, FocusStartOnStartScreen, UnlockBridgeAndListen}},
           {{UnlockBridgeAndListen}},
       }},
      // Each string alone, then both ("Anslået enkeltvis og så samtidig"). Every tick locks
      // first; each drawing is in the string view only, after the erase step. Between the two
      // strings alone and both together lies a half-second silence.
      {"Button2",
       "Timer6",
       50,
       {
           {{Lock, Lock}},
           {{Lock, StringViewOnly, Erase, DrawString1}},
           {{Lock, Cue::Play}, ToneStep{1500, 100, P::Base, P::Base}},
           {{Lock, StringViewOnly, Erase, DrawAtRest}},
           {{Lock, Cue::Play}, ToneStep{500, 0, P::Base, P::String2}},
           {{Lock, StringViewOnly, Erase, DrawString2}},
           {{Lock, Cue::Play}, ToneStep{1500, 100, P::String2, P::String2}},
           {{Lock, StringViewOnly, Erase, DrawAtRest}},
           {{Lock, Cue::Play}, ToneStep{500, 0, P::Base, P::String2}},
           {{Lock, StringViewOnly, Erase, DrawBoth}},
           {{Lock, Cue::Play}, ToneStep{3000, 100, P::Base, P::String2}},
           {{Lock, StringViewOnly, Erase, DrawAtRest, ShowStrings}},
           {{Lock, Unlock, End}},
           {{Lock}},
       }},
  };
  return sequences;
}

const PlaySequence& SequenceOf(std::string_view button) {
  const std::vector<PlaySequence>& sequences = PlaySequences();
  const auto found = std::find_if(sequences.begin(), sequences.end(),
                                  [button](const PlaySequence& s) { return s.Button == button; });
  if (found == sequences.end()) throw std::logic_error("no sequence " + std::string(button));
  return *found;
}

Tone InstrumentModel::ToneOf(const PlayStep& step) const {
  // Without a tone of its own the step plays what ArmTogetherTone stored. The mask keeps the low
  // byte of the volume, so 256 would play as 0.
  if (!step.OwnTone)
    return {ToneDuration, std::uint8_t(ToneVolume & 0xFF), PlayFrequency1, PlayFrequency2};
  // A step's own tone looks its frequencies up at the time of the call, so it follows the current
  // base and bridge, unlike the armed tone.
  const auto frequency = [this](Pitch pitch) {
    return pitch == Pitch::Base ? BaseFrequency : double(PlayedFrequency2());
  };
  return {step.OwnTone->Duration, step.OwnTone->Volume, frequency(step.OwnTone->Frequency1),
          frequency(step.OwnTone->Frequency2)};
}

ToneSound InstrumentModel::Sound(const Tone& tone) const {
  return BuildTone(tone.Duration, tone.Volume, tone.Frequency1, tone.Frequency2, PartialAmplitudes,
                   SynthesisFactors());
}
