// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The instrument's rules without a window: the bridge, typed numbers, the spectrum columns,
// the presets and the play sequences.

#include "instrument/model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "instrument/tone.h"

namespace {

// The instrument as the window's creation leaves it, at a given length.
InstrumentModel Started(double length = StartValue::String2Length) {
  InstrumentModel model;
  model.SetStartValues();
  model.SetStartPartials();
  model.String2Length = length;
  return model;
}

constexpr auto Shorter = BridgeDirection::Shorter;
constexpr auto Longer = BridgeDirection::Longer;

}  // namespace

TEST(Bridge, StepsStopAtTheLimits) {
  const struct {
    double from;
    BridgeDirection direction;
    bool moved;
    double to;
    bool atLimit;
  } cases[] = {
      {1000, Shorter, true, 999, false},
      {1000, Longer, false, 1000, true},  // the left end
      {999, Longer, true, 1000, true},
      {31, Shorter, true, 30, true},
      {30, Shorter, false, 30, true},   // the right end
      {29, Shorter, false, 29, false},  // beyond it: no further, though not at it
      {29, Longer, true, 30, false},
      {733.3, Shorter, true, 732, false},  // a typed length steps to a whole unit
      {733.5, Longer, true, 734, false},   // 734.5 rounds to the even neighbour
      {1000.5, Longer, false, 1000.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.direction == Shorter ? " shorter" : " longer"));
    InstrumentModel model = Started(c.from);
    EXPECT_EQ(model.StepBridge(c.direction), c.moved);
    EXPECT_EQ(model.String2Length, c.to);
    EXPECT_EQ(model.AtLimit(c.direction), c.atLimit);
  }
}

// What each press on an arrow does to the length and to the two pairs of arrows, at the
// limits and beside them.
TEST(Bridge, WhatAnArrowDoesToTheArrows) {
  enum Press { Click, Tick };
  constexpr auto Keep = ArrowChange::Keep, Free = ArrowChange::Free, Lock = ArrowChange::Lock;
  const struct {
    double from;
    Press press;
    BridgeDirection direction;
    double to;
    BridgeMove move;
  } cases[] = {
      {500, Click, Shorter, 499, {true, Keep, Free, false}},
      {31, Click, Shorter, 30, {true, Keep, Free, false}},  // locks one click later
      {30, Click, Shorter, 30, {false, Lock, Keep, false}},
      {29, Click, Shorter, 29, {false, Keep, Keep, false}},  // beyond the end: never at it
      {31, Tick, Shorter, 30, {true, Lock, Free, true}},
      {30, Tick, Shorter, 30, {false, Lock, Keep, true}},
      // A step to the left frees the right arrows, also off the right end.
      {500, Click, Longer, 501, {true, Free, Keep, false}},
      {30, Click, Longer, 31, {true, Free, Keep, false}},
      {30, Tick, Longer, 31, {true, Free, Keep, false}},
      {29, Tick, Longer, 30, {true, Free, Keep, false}},
      {999, Click, Longer, 1000, {true, Free, Lock, false}},
      {1000, Click, Longer, 1000, {false, Keep, Lock, false}},
      {999, Tick, Longer, 1000, {true, Free, Lock, true}},
      {1000, Tick, Longer, 1000, {false, Keep, Lock, true}},
      {999.7, Tick, Longer, 1001, {true, Free, Keep, false}},
      {1001, Click, Longer, 1001, {false, Keep, Keep, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.press == Click ? " click " : " tick ")
                                    << (c.direction == Shorter ? "shorter" : "longer"));
    InstrumentModel model = Started(c.from);
    const BridgeMove move =
        c.press == Click ? model.ClickArrow(c.direction) : model.HoldTick(c.direction);
    EXPECT_EQ(model.String2Length, c.to);
    EXPECT_EQ(move.Moved, c.move.Moved);
    EXPECT_EQ(move.Shorter, c.move.Shorter);
    EXPECT_EQ(move.Longer, c.move.Longer);
    EXPECT_EQ(move.HoldEnds, c.move.HoldEnds);
  }
}

TEST(Bridge, WhatTheBlockAndTheBoxesShow) {
  const struct {
    double base, length;
    char separator;
    BridgeView view;
  } cases[] = {
      {220, 885, '.', {101, "885", "248.6Hz"}},       {220, 885, ',', {101, "885", "248,6Hz"}},
      {220, 1000, '.', {37, "1000", "220Hz"}},        {220, 30, ',', {574, "30", "7333,3Hz"}},
      {110.5, 733.3, ',', {185, "733,3", "150,7Hz"}},
  };
  for (const auto& c : cases) {
    InstrumentModel model = Started(c.length);
    model.BaseFrequency = c.base;
    const BridgeView view = model.Bridge(c.separator);
    EXPECT_EQ(view.BlockLeft, c.view.BlockLeft) << c.length;
    EXPECT_EQ(view.Length, c.view.Length) << c.length;
    EXPECT_EQ(view.Frequency, c.view.Frequency) << c.length;
  }
}

TEST(Bridge, TheUnlockFreesTheArrowsInsideTheLimits) {
  const struct {
    double length;
    bool shorter, longer;
  } cases[] = {{1000, true, false},
               {999, true, true},
               {30, true, true},
               {2, false, true},
               {2.1, true, true}};
  for (const auto& c : cases) {
    const InstrumentModel model = Started(c.length);
    EXPECT_EQ(model.UnlocksBridge(Shorter), c.shorter) << c.length;
    EXPECT_EQ(model.UnlocksBridge(Longer), c.longer) << c.length;
  }
}

TEST(TypedEntry, LengthsAndFrequencies) {
  using O = TypedEntry::Outcome;
  const struct {
    bool frequency;
    std::string text;
    char separator;
    O outcome;
    double length;  // in force afterwards
  } cases[] = {
      {false, "500", '.', O::Accepted, 500},
      {false, "29.96", '.', O::Accepted, 30},
      {false, "1000.04", '.', O::Accepted, 1000},
      {false, "733,3", ',', O::Accepted, 733.3},
      {false, "29.94", '.', O::Rejected, 885},
      {false, "1000.06", '.', O::Rejected, 885},
      {false, "1e-400", '.', O::Rejected, 885},  // zero: below the range
      {false, "1e20", '.', O::Rejected, 885},    // too large to round: out of range
      {false, "733.3", ',', O::NotANumber, 885},
      {false, "", '.', O::NotANumber, 885},
      {false, "1 000", '.', O::NotANumber, 885},
      {false, "500" + std::string(40000, ' ') + "x", '.', O::NotANumber, 885},
      {true, "440", '.', O::Accepted, 500},
      {true, "300", '.', O::Accepted, 733.3},
      {true, "7345", '.', O::Accepted, 30},
      {true, "219.99", '.', O::Accepted, 1000},
      {true, "7346", '.', O::Rejected, 885},
      {true, "-220", '.', O::Rejected, 885},
      {true, "0", '.', O::ZeroFrequency, 885},
      {true, "1e-400", '.', O::ZeroFrequency, 885},  // zero too: no length sounds at it
      {true, "fire", '.', O::NotANumber, 885},
      {true, "462,0", '.', O::NotANumber, 885},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.frequency ? "frequency " : "length ") << c.text.substr(0, 20));
    InstrumentModel model = Started(700);
    model.OpenEntry();
    model.String2Length = 885;  // whatever is in force: only an accepted entry changes it
    const TypedEntry entry = c.frequency ? model.TypeFrequency(c.text, c.separator)
                                         : model.TypeLength(c.text, c.separator);
    EXPECT_EQ(entry.Result, c.outcome);
    EXPECT_EQ(model.String2Length, c.length);
    if (c.outcome == O::Accepted) {
      EXPECT_EQ(entry.Length, c.length);
    }
  }
}

TEST(TypedEntry, TheFrequencyEntrysTexts) {
  const struct {
    double base;
    std::array<double, 2> range;
    const char* field;  // at length 885
  } cases[] = {{220, {220, 7333}, "248,6"},
               {220.1, {220.1, 7337}, "248,7"},
               {110, {110, 3667}, "124,3"},
               {440, {440, 14667}, "497,2"}};
  for (const auto& c : cases) {
    InstrumentModel model = Started();
    model.BaseFrequency = c.base;
    EXPECT_EQ(model.FrequencyRange(), c.range) << c.base;
    EXPECT_EQ(model.FrequencyFieldText(885, ','), c.field) << c.base;
  }
}

TEST(Columns, PlacesAndCaptions) {
  InstrumentModel model = Started(476.2);  // 462 Hz: string 2's fundamental on string 1's octave
  const auto columns = model.Columns('.');
  const struct {
    int index;
    ColumnPlace place;
  } cases[] = {
      {0, {96, 84, 62, 84, 151, true, "220"}},
      {1, {208, 114, 32, 196, 151, true, "462"}},
      {4, {567, 132, 14, 555, 151, true, "1242.4"}},
      {5, {683, 136, 10, 671, 151, false, "1495.6"}},
      {7, {932, 144, 2, 920, 151, false, "2037.4"}},  // amplitude 0: still 2 pixels high
      {8, {208, 177, 62, 196, 244, true, "462"}},
      {9, {441, 207, 32, 429, 244, true, "970.2"}},
      {10, {683, 219, 20, 671, 244, false, "1495.6"}},  // on string 1's sixth partial
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const ColumnPlace& got = columns[std::size_t(c.index)];
    EXPECT_EQ(got.Left, c.place.Left);
    EXPECT_EQ(got.Top, c.place.Top);
    EXPECT_EQ(got.Height, c.place.Height);
    EXPECT_EQ(got.LabelLeft, c.place.LabelLeft);
    EXPECT_EQ(got.LabelTop, c.place.LabelTop);
    EXPECT_EQ(got.OnAxis, c.place.OnAxis);
    EXPECT_EQ(got.Caption, c.place.Caption);
  }
  EXPECT_EQ(model.AxisTop(0), 147);
  EXPECT_EQ(model.AxisTop(1), 240);
  // The axis ends at Left 570: L = 176 puts string 2's fundamental exactly there.
  model.String2Length = 176;
  EXPECT_TRUE(model.Columns('.')[8].OnAxis);
  model.String2Length = 175.7;
  EXPECT_FALSE(model.Columns('.')[8].OnAxis);
}

TEST(Presets, SliderPositionsAndAmplitudes) {
  InstrumentModel model = Started();
  EXPECT_EQ(model.DefaultPositions(), (SliderPositions{0, 50, 70, 75, 80, 87, 90, 100}));
  EXPECT_EQ(model.ApplyPreset(PresetOf("BTsinus")),
            (SliderPositions{0, 100, 100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(model.ApplyPreset(PresetOf("Klarinet")),
            (SliderPositions{0, 100, 55, 100, 44, 100, 52, 100}));
  EXPECT_EQ(model.ApplyPreset(PresetOf("BTflute")),
            (SliderPositions{0, 0, 89, 82, 85, 100, 100, 100}));
  model.DefaultAmplitudes = {};  // the default preset brings back the stored amplitudes
  EXPECT_EQ(model.ApplyPreset(PresetOf("BTDefault")),
            (SliderPositions{0, 50, 70, 75, 80, 87, 90, 100}));
  EXPECT_EQ(model.DefaultAmplitudes, StartValue::DefaultAmplitudes);
  EXPECT_THROW(PresetOf(""), std::logic_error);
  model.SetAmplitudeFromSlider(3, 55);
  EXPECT_EQ(model.PartialAmplitudes[2], 0.45);
  EXPECT_EQ(InstrumentModel::Percent(55), 45);
  model.DefaultAmplitudes = {};
  model.RestoreDefaultAmplitudes();
  EXPECT_EQ(model.DefaultAmplitudes, StartValue::DefaultAmplitudes);
}

// Each sequence as the cues of its steps, one letter a cue: L lock, U unlock, u unlock off the
// start screen, b free the bridge and listen buttons, v the string view only, e erase, B both
// strings vibrating, 1 and 2 one string, R at rest, S strings shown, P play, E end, F focus
// START on the start screen.
std::string Cues(const PlayStep& step) {
  std::string letters;
  for (Cue cue : step.Cues) letters += "LUubveB12RSPEF"[int(cue)];
  return letters;
}

// The sequences as the window finds them, by the listen button that starts each.
const PlaySequence& Together() {
  return SequenceOf("Button1");
}
const PlaySequence& SinglyThenTogether() {
  return SequenceOf("Button2");
}

TEST(Sequences, TheTogetherSequenceStepByStep) {
  const char* steps[] = {"bL", "bB", "bP", "ub", "RSEFb", "b", "b"};
  for (int s = 0; s < 7; ++s) EXPECT_EQ(Cues(Together().Step(s)), steps[s]) << s;
}

TEST(Sequences, TheSinglyThenTogetherSequenceStepByStep) {
  const char* steps[] = {"LL", "Lve1", "LP", "LveR",  "LP",  "Lve2", "LP", "LveR",
                         "LP", "LveB", "LP", "LveRS", "LUE", "L",    "L"};
  for (int s = 0; s < 15; ++s) EXPECT_EQ(Cues(SinglyThenTogether().Step(s)), steps[s]) << s;
}

TEST(Sequences, TheirTonesFollowTheStrings) {
  InstrumentModel model = Started(500);
  model.ArmTogetherTone(3000);
  EXPECT_EQ(model.ToneOf(Together().Step(2)), (Tone{3000, 100, 220, 440}));
  model.ToneVolume = 0x1FF;  // only the low byte reaches the synthesis
  EXPECT_EQ(model.ToneOf(Together().Step(2)).Volume, 0xFF);
  model.String2Length = 885;  // the armed tone keeps its frequencies
  EXPECT_EQ(model.ToneOf(Together().Step(2)).Frequency2, 440);

  const Tone singly[] = {{1500, 100, 220, 220},
                         {500, 0, 220, 249},
                         {1500, 100, 249, 249},
                         {500, 0, 220, 249},
                         {3000, 100, 220, 249}};
  for (int s = 2, i = 0; s <= 10; s += 2, ++i)
    EXPECT_EQ(model.ToneOf(SinglyThenTogether().Step(s)), singly[i]) << s;
}

// A sequence added to the list ends its timer, frees the controls again and is found by its
// button, or it would leave the instrument locked.
TEST(Sequences, EveryRegisteredSequenceEndsAndUnlocks) {
  for (const PlaySequence& sequence : PlaySequences()) {
    SCOPED_TRACE(std::string(sequence.Button));
    bool ends = false, unlocks = false;
    for (const PlayStep& step : sequence.Steps)
      for (Cue cue : step.Cues) {
        ends = ends || cue == Cue::End;
        unlocks = unlocks || cue == Cue::Unlock || cue == Cue::UnlockOffStartScreen;
      }
    EXPECT_TRUE(ends);
    EXPECT_TRUE(unlocks);
    EXPECT_GT(sequence.Interval, 0);
    EXPECT_EQ(&SequenceOf(sequence.Button), &sequence);
  }
  EXPECT_THROW(SequenceOf(""), std::logic_error);
}

TEST(Sequences, AToneSoundsWithTheLiveAmplitudes) {
  InstrumentModel model = Started();
  model.PartialAmplitudes = {1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
  const ToneSound sound = model.Sound({1500, 100, 220, 249});
  EXPECT_FALSE(sound.Refused());
  EXPECT_EQ(sound.Image, ToneImage(1500, 100, 220, 249, model.PartialAmplitudes));
}

namespace {

// What a model's listener heard: each notification's changes, and the length and base
// frequency in force when it came.
struct Heard {
  std::vector<ModelChanges> changes;
  std::vector<double> lengths, bases;
};

Heard& Overhear(InstrumentModel& model, Heard& heard) {
  model.Listen([&model, &heard](ModelChanges changes) {
    heard.changes.push_back(changes);
    heard.lengths.push_back(model.String2Length);
    heard.bases.push_back(model.BaseFrequency);
  });
  return heard;
}

using C = ModelChange;

// The changes as letters, to compare and print: B bridge, F base frequency, P partials, Z zoom.
std::string Letters(ModelChanges changes) {
  std::string letters;
  for (const auto& [change, letter] :
       {std::pair{C::Bridge, 'B'}, {C::BaseFrequency, 'F'}, {C::Partials, 'P'}, {C::Zoom, 'Z'}})
    if (changes.Has(change)) letters += letter;
  return letters;
}

std::vector<std::string> Letters(const std::vector<ModelChanges>& heard) {
  std::vector<std::string> letters;
  for (const ModelChanges changes : heard) letters.push_back(Letters(changes));
  return letters;
}

}  // namespace

// Every operation tells its listeners once what it set, after it has set it; one that its rules
// refuse, or that sets nothing a view shows, tells no one.
TEST(Listeners, EachOperationTellsOnceWhatItSet) {
  const struct {
    const char* operation;
    double from;  // the length in force before it
    std::function<void(InstrumentModel&)> run;
    const char* told;  // "" for nothing told
  } cases[] = {
      {"a step", 500, [](auto& m) { m.StepBridge(Longer); }, "B"},
      {"a step beyond the limit", 1000, [](auto& m) { m.StepBridge(Longer); }, ""},
      {"a click that steps", 500, [](auto& m) { m.ClickArrow(Shorter); }, "B"},
      // A click updates the views also where the bridge cannot step.
      {"a click at the limit", 1000, [](auto& m) { m.ClickArrow(Longer); }, "B"},
      {"a held tick that steps", 31, [](auto& m) { m.HoldTick(Shorter); }, "B"},
      {"a held tick at the limit", 30, [](auto& m) { m.HoldTick(Shorter); }, ""},
      {"a typed length", 500, [](auto& m) { m.TypeLength("250", '.'); }, "B"},
      {"the length in force typed", 500, [](auto& m) { m.TypeLength("500", '.'); }, "B"},
      {"a typed length out of range", 500, [](auto& m) { m.TypeLength("20", '.'); }, ""},
      {"a typed length that is no number", 500, [](auto& m) { m.TypeLength("x", '.'); }, ""},
      {"a typed frequency", 500, [](auto& m) { m.TypeFrequency("660", '.'); }, "B"},
      {"a typed frequency of 0", 500, [](auto& m) { m.TypeFrequency("0", '.'); }, ""},
      {"a typed frequency out of range", 500, [](auto& m) { m.TypeFrequency("9", '.'); }, ""},
      {"the base frequency's slider", 500, [](auto& m) { m.SetBaseFrequencyFromSlider(3300); },
       "F"},
      {"a partial's slider", 500, [](auto& m) { m.SetAmplitudeFromSlider(3, 55); }, "P"},
      {"a partial's slider where it stands", 500, [](auto& m) { m.SetAmplitudeFromSlider(1, 0); },
       "P"},
      {"the zoom", 500, [](auto& m) { m.SetSpectrumSpan(2400); }, "Z"},
      {"the bridge moved to a length", 500, [](auto& m) { m.MoveBridgeTo(476.2); }, "B"},
      {"an entry opened", 500, [](auto& m) { m.OpenEntry(); }, ""},
      {"an entry closed with nothing to undo", 500,
       [](auto& m) {
         m.OpenEntry();
         m.CancelEntry();
       },
       ""},
      {"the start values", 500, [](auto& m) { m.SetStartValues(); }, "BFZ"},
      {"the start partials", 500, [](auto& m) { m.SetStartPartials(); }, "P"},
      {"a preset's positions", 500, [](auto& m) { m.ApplyPreset(PresetOf("Klarinet")); }, ""},
      {"the default preset's stored amplitudes", 500,
       [](auto& m) { m.ApplyPreset(PresetOf("BTDefault")); }, ""},
      {"a tone armed", 500, [](auto& m) { m.ArmTogetherTone(3000); }, ""},
      {"a sequence's steps", 500,
       [](auto& m) {
         m.RestartSequence();
         m.NextSequenceStep();
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    InstrumentModel model = Started(c.from);
    Heard heard;
    Overhear(model, heard);
    c.run(model);
    const std::vector<std::string> expected =
        *c.told == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.told};
    EXPECT_EQ(Letters(heard.changes), expected);
    // Told once the operation is done: the listener sees the state it left.
    for (const double length : heard.lengths) EXPECT_EQ(length, model.String2Length);
    for (const double base : heard.bases) EXPECT_EQ(base, model.BaseFrequency);
  }
}

// An entry closed with nothing applied tells only where it puts back a length that was moved
// while it was open.
TEST(Listeners, AnEntryClosedPutsBackAMovedBridge) {
  InstrumentModel model = Started(500);
  Heard heard;
  Overhear(model, heard);
  model.OpenEntry();
  model.MoveBridgeTo(476.2);
  model.CancelEntry();
  EXPECT_EQ(Letters(heard.changes), (std::vector<std::string>{"B", "B"}));
  EXPECT_EQ(heard.lengths, (std::vector<double>{476.2, 500}));
}

// The operations of a burst are told once, when the outermost burst closes, as the union of what
// they set; a burst that set nothing tells no one. Between bursts each operation tells again.
TEST(Listeners, ABurstIsToldOnceWhenItCloses) {
  InstrumentModel model = Started(500);
  Heard heard;
  Overhear(model, heard);
  {
    InstrumentModel::Burst lesson(model);
    model.SetBaseFrequencyFromSlider(3300);
    for (int k = 1; k <= PartialCount; ++k) model.SetAmplitudeFromSlider(k, 100);
    {
      InstrumentModel::Burst inner(model);
      model.MoveBridgeTo(250);
      model.SetSpectrumSpan(800);
    }
    model.ClickArrow(Shorter);           // 249
    EXPECT_TRUE(heard.changes.empty());  // nothing told while the burst is open
  }
  EXPECT_EQ(Letters(heard.changes), std::vector<std::string>{"BFPZ"});
  EXPECT_EQ(heard.lengths, std::vector<double>{249});
  EXPECT_EQ(heard.bases, std::vector<double>{330});

  { InstrumentModel::Burst nothing(model); }
  {
    InstrumentModel::Burst refused(model);
    model.HoldTick(Longer);  // 250: it steps
    model.HoldTick(Longer);
  }
  EXPECT_EQ(Letters(heard.changes), (std::vector<std::string>{"BFPZ", "B"}));
  model.SetSpectrumSpan(1200);
  model.SetSpectrumSpan(1300);
  EXPECT_EQ(Letters(heard.changes), (std::vector<std::string>{"BFPZ", "B", "Z", "Z"}));
}

// Listeners are told in the order they listened, until they forget; while the model tells, one
// may forget itself or listen anew (the new listener hears the next change). A copy of the
// model is an instrument no one listens to.
TEST(Listeners, OrderForgettingAndCopies) {
  InstrumentModel model = Started(500);
  std::string told;
  const int first = model.Listen([&](ModelChanges) { told += '1'; });
  int second = -1;
  second = model.Listen([&](ModelChanges) {
    told += '2';
    model.Forget(second);  // once only
    model.Listen([&](ModelChanges) { told += '3'; });
  });
  model.MoveBridgeTo(400);
  EXPECT_EQ(told, "12");
  told.clear();
  model.MoveBridgeTo(300);
  EXPECT_EQ(told, "13");
  told.clear();
  model.Forget(first);
  model.Forget(first);  // forgotten already: nothing happens
  InstrumentModel copy = model;
  copy.MoveBridgeTo(200);
  EXPECT_EQ(told, "");
  model.MoveBridgeTo(100);
  EXPECT_EQ(told, "3");
  EXPECT_EQ(copy.String2Length, 200);
}
