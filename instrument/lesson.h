// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A lesson file: the setting a teacher keeps and hands to the class (the base frequency, the
// bridge, the eight partials, the view and the curve window), written when the teacher asks
// and read back exactly. The format is a small JSON object, documented in
// docs/lesson-file.md; a file that is not a lesson this program can read says what is wrong
// with it in one message, and reading it changes nothing. The window applies a lesson as the
// pupil's own controls would set it.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "instrument/livetone.h"
#include "instrument/model.h"

// The format's name, its version, and the largest file taken for a lesson: a lesson is a few
// hundred bytes, so anything larger is not one (and is not read into memory).
inline constexpr char LessonFormat[] = "dk.strimbel.lesson";
// The newest version this Strimbel reads and writes. Version 2 adds the stretch of the partial
// series; a lesson at the instrument's own stretch (2,10) is written as version 1, byte for
// byte as before, so that every Strimbel reads it, and one at another stretch as version 2,
// so that a Strimbel without the stretch says it is newer rather than play it unstretched.
inline constexpr int LessonVersion = 2;
inline constexpr int LessonVersionWithoutStretch = 1;
inline constexpr std::int64_t LessonSizeLimit = 64 * 1024;
inline constexpr char LessonSuffix[] = "strimbel";

// The ranges a lesson's values must keep: the base-frequency slider's, the bridge's and the
// zoom slider's.
inline constexpr double LowestBase = 110.0;
inline constexpr double HighestBase = 440.0;
inline constexpr int NarrowestSpan = 800;
inline constexpr int WidestSpan = 2400;

struct Lesson {
  double BaseFrequency = StartValue::BaseFrequency;  // Hz, in tenths, as the slider sets it
  double String2Length = StartValue::String2Length;  // 30..1000, as exact as the bridge stands
  std::array<int, PartialCount> Percents{};          // the partial sliders' values, 0..100
  bool Columns = false;                              // the spectrum view, not the strings
  int SpectrumSpan = StartValue::SpectrumSpan;       // the zoom: Hz across the axis
  bool CurveOpen = false;                            // the consonance curve's window is open
  bool OrdinaryString = false;                       // with the ordinary string's curve
  double Stretch = DefaultStretch;                   // the partial series', 2,00 … 2,20
  bool operator==(const Lesson&) const = default;
};

// What the window shows besides the model's state.
struct LessonView {
  bool Columns = false;
  bool CurveOpen = false;
  bool OrdinaryString = false;
};

// The lesson of what the instrument holds now.
Lesson LessonOf(const InstrumentModel& model, const LessonView& view);
// The slider positions that give a lesson's partials (position 0 at the top is 100 %), and the
// base-frequency slider's position.
SliderPositions PartialPositions(const Lesson& lesson);
int BaseSliderPosition(const Lesson& lesson);

// What is wrong with a file: a text of texts/files.h (in Danish; the window translates it)
// and what goes into its %2, %3 and %4 (%1 is the file's name, which the window adds).
struct LessonProblem {
  const std::string* Message;
  std::vector<std::string> Details;
};
// A lesson read, or what is wrong with the file.
struct LessonRead {
  std::optional<Lesson> Read;
  std::optional<LessonProblem> Problem;
};

// The file's text: UTF-8 JSON, one key a line, ending with a newline.
QByteArray LessonText(const Lesson& lesson);
// A file's bytes read as a lesson.
LessonRead ReadLesson(const QByteArray& bytes);
// A file read as a lesson: a folder, a file that cannot be read or is larger than the limit is
// told before its bytes are read.
LessonRead ReadLessonFile(const QString& path);
// Writes the lesson atomically (a temporary file beside it, renamed over the old one once it is
// whole): empty, or the system's reason why it could not be written.
std::string SaveFileAtomically(const QString& path, const QByteArray& bytes);

// The listen tone of the setting: what "Lyt til de to strenge slået an samtidig!" plays, both
// strings for ListenDuration ms, as its RIFF/WAVE image (or the refusal of a tone too high).
inline constexpr std::int32_t ListenDuration = 3000;
ToneSound ListenToneSound(const InstrumentModel& model);

// The live tone of the setting ("Hold tonen"), `seconds` long at the rate it is asked of the
// device, 16-bit mono, as a RIFF/WAVE image: it fades in at the start and out at the end, as
// the live tone does when it is turned on and off.
inline constexpr double LiveToneSeconds = 5;
std::vector<std::uint8_t> LiveToneImage(const InstrumentModel& model, double seconds);

// A message in Danish, its %1, %2 … replaced by the arguments in order.
std::string Composed(const std::string& text, const std::vector<std::string>& arguments);
