#pragma once

// The instrument's process-wide state and the quantities derived from it.
//
// Every value lives for the whole run and is read and written directly by the window's
// handlers. Before start-up everything is zero except the sound format; start-up gives the
// values their start values (the constants in namespace StartValue) in its own order.

#include <array>
#include <cstdint>
#include <string>

#include "platform/regional.h"

class TShape;
class TPanel;

// The sound format of every tone.
inline constexpr std::int32_t SampleRate = 22050;
inline constexpr std::uint16_t ChannelCount = 1;
inline constexpr char RiffTag[] = "RIFF";
inline constexpr char WaveTag[] = "WAVE";
inline constexpr char FormatTag[] = "fmt ";
inline constexpr char DataTag[] = "data";

inline constexpr int PartialCount = 8;
// Partials are indexed 0..7 here (partial 1, the fundamental, is index 0).
using PartialValues = std::array<double, PartialCount>;
// Component arrays: string 1's partials 1..8 first, then string 2's.
template <class Component>
using PerPartialOfBothStrings = std::array<Component*, 2 * PartialCount>;

struct InstrumentState {
  // The two strings. String 1 is always 1000 length units long.
  double BaseFrequency = 0;       // string 1's frequency in Hz, ScrollBar1's position / 10
  double String2Length = 0;       // string 2's length, 30..1000 (a bridge step may overshoot)
  double SavedString2Length = 0;  // taken when an entry opens; restored after a failed one

  // The partials.
  PartialValues PartialFactors{};     // 2.1^(e/12), e = 0, 12, 19, 24, 28, 31, 34, 36
  PartialValues DefaultAmplitudes{};  // the default preset
  PartialValues PartialAmplitudes{};  // the live amplitudes, 0..1 in steps of 0.01

  // The next tone of Timer2's sequence, and the step counter both sequences share.
  std::int32_t ToneDuration = 0;
  std::int32_t ToneVolume = 0;  // only its low byte reaches the synthesis
  double PlayFrequency1 = 0;
  double PlayFrequency2 = 0;  // always a whole number of Hz
  std::int32_t SequenceStep = 0;

  // The spectrum view.
  std::int32_t SpectrumSpan = 0;  // Hz across the 552-pixel axis
  std::int32_t ColumnScale = 0;   // pixels per unit of amplitude
  std::int32_t AxisLift1 = 0;
  std::int32_t AxisLift2 = 0;
  std::array<std::int32_t, 2> ColumnLifts{};

  // Timer counters and the vibration drawing's geometry.
  std::int32_t Timer1Ticks = 0;
  std::int32_t TimerPileTicks = 0;
  std::int32_t VibrationLeftX = 0;
  std::int32_t VibrationRightX = 0;
  std::int32_t VibrationBridgeX = 0;

  // References to the window's components, filled once at start-up.
  PerPartialOfBothStrings<TShape> ColumnShapes{};
  PerPartialOfBothStrings<TPanel> ColumnLabels{};
  PerPartialOfBothStrings<TPanel> EditorLabels{};
};

// The one instrument of the run.
extern InstrumentState Instrument;

// The values that start-up and the start screen give the state.
namespace StartValue {
inline constexpr double BaseFrequency = 220.0;
inline constexpr double String2Length = 885.0;          // at program start
inline constexpr double WorkingString2Length = 1000.0;  // when the pupil presses START
inline constexpr PartialValues DefaultAmplitudes = {1.0, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0.0};
inline constexpr std::int32_t SpectrumSpan = 1200;
inline constexpr std::int32_t ColumnScale = 60;
inline constexpr std::int32_t AxisLift1 = 30;
inline constexpr std::int32_t AxisLift2 = 5;
inline constexpr std::int32_t ToneDuration = 2000;
inline constexpr std::int32_t ToneVolume = 100;
}  // namespace StartValue

// 1, 2.1, then 2.1 raised to 19/12, 24/12, 28/12, 31/12, 34/12 and 36/12, each power taken in
// extended precision and stored as a double.
PartialValues ComputePartialFactors();

// The derived quantities, for string 2 at length L and the current BaseFrequency.
double String2Frequency(double L);        // BaseFrequency × 1000 / L
std::int64_t PlayedFrequency2(double L);  // Round(BaseFrequency × 1000 / L), whole hertz
// Caption of frek2: the frequency to one decimal, followed by "Hz" ("248.6Hz" at L = 885).
std::string FrequencyText(double L, char separator = DecimalSeparator());
// Caption of streng2: the length to one decimal ("885").
std::string LengthText(double L, char separator = DecimalSeparator());
// Left of the bridge block klods: Round((1000 − L) × 0.554 + 37), exact halves kept exact.
std::int32_t BlockLeft(double L);
