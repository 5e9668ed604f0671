// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lesson files: what is written reads back as the same setting and the same tone, and a file
// that is not a readable lesson is told in one message, whatever was done to it.

#include "instrument/lesson.h"

#include <gtest/gtest.h>

#include <sndfile.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "texts/files.h"

namespace {

InstrumentModel Started() {
  InstrumentModel model;
  model.SetStartValues();
  model.SetStartPartials();
  return model;
}

// A lesson applied to a model as the window's sliders and bridge apply it.
void Apply(const Lesson& lesson, InstrumentModel& model) {
  model.SetBaseFrequencyFromSlider(BaseSliderPosition(lesson));
  model.String2Length = lesson.String2Length;
  const SliderPositions positions = PartialPositions(lesson);
  for (int k = 1; k <= PartialCount; ++k)
    model.SetAmplitudeFromSlider(k, positions[std::size_t(k - 1)]);
  model.SpectrumSpan = lesson.SpectrumSpan;
}

std::vector<std::uint8_t> ListenTone(const InstrumentModel& model) {
  return model.Sound({3000, 100, model.BaseFrequency, double(model.PlayedFrequency2())}).Image;
}

QByteArray StartLesson() {
  return LessonText(LessonOf(Started(), {}));
}

// The start lesson with one key's value replaced (the key written as the file writes it).
QByteArray With(const char* key, const QByteArray& value) {
  QByteArray text = StartLesson();
  const QByteArray quoted = QByteArray("\"") + key + "\": ";
  const qsizetype from = text.indexOf(quoted) + quoted.size();
  const qsizetype to = text.indexOf('\n', from);
  const bool last = text.at(to - 1) != ',';
  text.replace(from, to - from - (last ? 0 : 1), value);
  return text;
}

QByteArray Without(const char* key) {
  QByteArray text = StartLesson();
  const qsizetype from = text.indexOf(QByteArray("  \"") + key + "\"");
  text.remove(from, text.indexOf('\n', from) + 1 - from);
  return text;
}

}  // namespace

TEST(LessonFile, ReadsBackTheSameSettingAndTone) {
  // Settings a lesson can hold: the start, a typed length, a length the curve chose (any
  // double), the ends of every range, each view.
  InstrumentModel model = Started();
  const struct {
    double base, length;
    std::array<int, PartialCount> percents;
    bool columns;
    int span;
    bool curve, ordinary;
  } cases[] = {
      {220, 885, {100, 50, 30, 25, 20, 13, 10, 0}, false, 1200, false, false},
      {220.1, 733.3, {100, 0, 45, 0, 56, 0, 48, 0}, true, 800, true, false},
      {110, 1000 * 220.0 / 462, {100, 100, 11, 18, 15, 0, 0, 0}, false, 2400, true, true},
      {440, 30, {0, 0, 0, 0, 0, 0, 0, 0}, true, 1555, false, true},
      {333.3, 1000, {100, 100, 100, 100, 100, 100, 100, 100}, false, 1200, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " Hz, length " << c.length);
    InstrumentModel saved = Started();
    Apply({c.base, c.length, c.percents, c.columns, c.span, c.curve, c.ordinary}, saved);
    const Lesson lesson = LessonOf(saved, {c.columns, c.curve, c.ordinary});
    EXPECT_EQ(lesson.BaseFrequency, saved.BaseFrequency);
    EXPECT_EQ(lesson.Percents, c.percents);

    const LessonRead read = ReadLesson(LessonText(lesson));
    ASSERT_TRUE(read.Read) << Composed(*read.Problem->Message, read.Problem->Details);
    EXPECT_EQ(*read.Read, lesson);
    Apply(*read.Read, model);
    EXPECT_EQ(model.String2Length, saved.String2Length);
    EXPECT_EQ(model.PartialAmplitudes, saved.PartialAmplitudes);
    EXPECT_EQ(ListenTone(model), ListenTone(saved));
  }
}

TEST(LessonFile, TheTextIsTheDocumentedOne) {
  // docs/lesson-file.md shows this file; a change here is a change of the format.
  EXPECT_EQ(StartLesson().toStdString(),
            "{\n"
            "  \"format\": \"dk.strimbel.lesson\",\n"
            "  \"version\": 1,\n"
            "  \"baseFrequency\": 220,\n"
            "  \"string2Length\": 885,\n"
            "  \"partials\": [100, 50, 30, 25, 20, 13, 10, 0],\n"
            "  \"view\": \"strings\",\n"
            "  \"zoom\": 1200,\n"
            "  \"curve\": false,\n"
            "  \"ordinaryString\": false\n"
            "}\n");
}

// The stretch of the partial series: a lesson at the instrument's own 2,10 is the file of
// version 1 byte for byte, as every Strimbel reads it (and a file without the key is at
// 2,10); at another stretch the key comes after the partials and the file is of version 2, so
// that a Strimbel without the stretch tells it is newer instead of playing it unstretched.
TEST(LessonFile, TheStretchIsKeptFromVersion2) {
  const struct {
    double stretch;
    int version;
    const char* line;  // the stretch's line, or none
  } cases[] = {{2.1, 1, nullptr},
               {2.0, 2, "  \"stretch\": 2,\n"},
               {2.2, 2, "  \"stretch\": 2.2,\n"},
               {2.05, 2, "  \"stretch\": 2.05,\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stretch);
    InstrumentModel saved = Started();
    saved.SetStretch(c.stretch);
    const QByteArray text = LessonText(LessonOf(saved, {}));
    EXPECT_TRUE(text.contains("\"version\": " + QByteArray::number(c.version) + ",\n"));
    if (c.line == nullptr) {
      EXPECT_EQ(text, StartLesson());
      EXPECT_FALSE(text.contains("stretch"));
    } else {
      EXPECT_TRUE(text.contains(QByteArray("[100, 50, 30, 25, 20, 13, 10, 0],\n") + c.line))
          << text.toStdString();
    }
    const LessonRead read = ReadLesson(text);
    ASSERT_TRUE(read.Read) << Composed(*read.Problem->Message, read.Problem->Details);
    EXPECT_EQ(read.Read->Stretch, c.stretch);
    InstrumentModel opened = Started();
    opened.SetStretch(read.Read->Stretch);
    EXPECT_EQ(ListenTone(opened), ListenTone(saved));
  }
  // A version 1 file, as every earlier Strimbel wrote it, is at the instrument's own stretch;
  // one of version 1 that has the key is read with it.
  const LessonRead old = ReadLesson(StartLesson());
  ASSERT_TRUE(old.Read);
  EXPECT_EQ(old.Read->Stretch, DefaultStretch);
  const LessonRead keyed =
      ReadLesson(QByteArray(StartLesson()).replace("],\n", "],\n  \"stretch\": 2.03,\n"));
  ASSERT_TRUE(keyed.Read);
  EXPECT_EQ(keyed.Read->Stretch, 2.03);
}

TEST(LessonFile, ABadFileSaysWhatIsWrong) {
  const QByteArray start = StartLesson();
  const struct {
    const char* what;
    QByteArray bytes;
    const std::string* message;
    std::vector<std::string> details;
  } cases[] = {
      {"another JSON file", R"({"name": "x", "version": 1})", &Text::LessonNotOurs, {}},
      {"a list", "[1, 2, 3]\n", &Text::LessonNotOurs, {}},
      {"another format", With("format", "\"dk.strimbel.other\""), &Text::LessonNotOurs, {}},
      {"a newer version", With("version", "3"), &Text::LessonNewer, {"3", "2"}},
      {"version 0",
       With("version", "0"),
       &Text::LessonBadValue,
       {"version", Text::LessonWantsVersion, "0"}},
      {"version as text",
       With("version", "\"1\""),
       &Text::LessonBadValue,
       {"version", Text::LessonWantsVersion, "\"1\""}},
      {"no version",
       Without("version"),
       &Text::LessonMissing,
       {"version", Text::LessonWantsVersion}},
      {"base too low",
       With("baseFrequency", "109.9"),
       &Text::LessonBadValue,
       {"baseFrequency", Text::LessonWantsBase, "109.9"}},
      {"base between tenths",
       With("baseFrequency", "220.15"),
       &Text::LessonBadValue,
       {"baseFrequency", Text::LessonWantsBase, "220.15"}},
      {"base as text",
       With("baseFrequency", "\"220\""),
       &Text::LessonBadValue,
       {"baseFrequency", Text::LessonWantsBase, "\"220\""}},
      {"length too short",
       With("string2Length", "29.99"),
       &Text::LessonBadValue,
       {"string2Length", Text::LessonWantsLength, "29.99"}},
      {"length too long",
       With("string2Length", "1e300"),
       &Text::LessonBadValue,
       {"string2Length", Text::LessonWantsLength, "1e+300"}},
      {"no length",
       Without("string2Length"),
       &Text::LessonMissing,
       {"string2Length", Text::LessonWantsLength}},
      {"seven partials",
       With("partials", "[100, 50, 30, 25, 20, 13, 10]"),
       &Text::LessonBadValue,
       {"partials", Text::LessonWantsPartials, "[100,50,30,25,20,13,10]"}},
      {"a partial above 100",
       With("partials", "[101, 50, 30, 25, 20, 13, 10, 0]"),
       &Text::LessonBadValue,
       {"partials", Text::LessonWantsPartials, "[101,50,30,25,20,13,10,0]"}},
      {"a partial of 12.5",
       With("partials", "[100, 12.5, 30, 25, 20, 13, 10, 0]"),
       &Text::LessonBadValue,
       {"partials", Text::LessonWantsPartials, "[100,12.5,30,25,20,13,10,0]"}},
      {"a view of its own",
       With("view", "\"both\""),
       &Text::LessonBadValue,
       {"view", Text::LessonWantsView, "\"both\""}},
      {"zoom out of range",
       With("zoom", "2401"),
       &Text::LessonBadValue,
       {"zoom", Text::LessonWantsZoom, "2401"}},
      {"curve as a number",
       With("curve", "1"),
       &Text::LessonBadValue,
       {"curve", Text::LessonWantsSwitch, "1"}},
      {"no ordinary string",
       Without("ordinaryString").replace("false,\n}", "false\n}"),
       &Text::LessonMissing,
       {"ordinaryString", Text::LessonWantsSwitch}},
      {"a stretch below the control's",
       QByteArray(start).replace("],\n", "],\n  \"stretch\": 1.99,\n"),
       &Text::LessonBadValue,
       {"stretch", Text::LessonWantsStretch, "1.99"}},
      {"a stretch between hundredths",
       QByteArray(start).replace("],\n", "],\n  \"stretch\": 2.105,\n"),
       &Text::LessonBadValue,
       {"stretch", Text::LessonWantsStretch, "2.105"}},
      {"a stretch as text",
       QByteArray(start).replace("],\n", "],\n  \"stretch\": \"2.1\",\n"),
       &Text::LessonBadValue,
       {"stretch", Text::LessonWantsStretch, "\"2.1\""}},
      {"a long value cut short",
       With("view", '"' + QByteArray(100, 'x') + '"'),
       &Text::LessonBadValue,
       {"view", Text::LessonWantsView, '"' + std::string(39, 'x') + "…"}},
      {"cut short", start.left(start.size() / 2), &Text::LessonTruncated, {}},
      {"cut short before blanks", start.left(40) + "\n\n  ", &Text::LessonTruncated, {}},
      {"empty", "", &Text::LessonTruncated, {}},
      {"a broken middle",
       QByteArray(start).replace("\"zoom\": 1200,", "\"zoom\": 12 00,"),
       &Text::LessonNotJson,
       {"8"}},
      {"a broken first line", "{ x\n" + start, &Text::LessonNotJson, {"1"}},
      {"a NUL byte", QByteArray(start).replace(' ', '\0'), &Text::LessonNotText, {}},
      {"not UTF-8", QByteArray(start).replace("strings", "str\xff\xfe"), &Text::LessonNotText, {}},
      {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), &Text::LessonNotText, {}},
      {"too large",
       QByteArray(LessonSizeLimit + 1, ' '),
       &Text::LessonTooLarge,
       {"65537", "65536"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LessonRead read = ReadLesson(c.bytes);
    EXPECT_FALSE(read.Read);
    ASSERT_TRUE(read.Problem);
    EXPECT_EQ(read.Problem->Message, c.message) << *read.Problem->Message;
    EXPECT_EQ(read.Problem->Details, c.details);
  }
}

TEST(LessonFile, AFileThatIsNoLessonIsToldBeforeItIsRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString huge = folder.filePath("huge.strimbel");
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(100 * 1024 * 1024));  // 100 MB of nothing, without writing it
  }
  const QString good = folder.filePath("good.strimbel");
  ASSERT_EQ(SaveFileAtomically(good, StartLesson()), "");
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.strimbel"));

  const struct {
    const char* what;
    QString path;
    const std::string* message;  // nothing: it reads
  } cases[] = {
      {"a lesson", good, nullptr},
      {"100 MB", huge, &Text::LessonTooLarge},
      {"a folder", folder.filePath("folder.strimbel"), &Text::LessonIsFolder},
      {"no such file", folder.filePath("none.strimbel"), &Text::LessonUnreadable},
      {"a device that fails to read", "/proc/self/mem", &Text::LessonUnreadable},
      {"a device without end", "/dev/zero", &Text::LessonTooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LessonRead read = ReadLessonFile(c.path);
    if (c.message == nullptr) {
      ASSERT_TRUE(read.Read);
      EXPECT_EQ(*read.Read, LessonOf(Started(), {}));
    } else {
      ASSERT_TRUE(read.Problem);
      EXPECT_EQ(read.Problem->Message, c.message) << *read.Problem->Message;
      EXPECT_FALSE(read.Read);
    }
  }
  // The reason the system gives is in the message.
  EXPECT_EQ(ReadLessonFile(folder.filePath("none.strimbel")).Problem->Details,
            std::vector<std::string>{"No such file or directory"});
  EXPECT_EQ(ReadLessonFile(huge).Problem->Details,
            (std::vector<std::string>{"104857600", "65536"}));
}

TEST(LessonFile, SavingReplacesTheOldFileWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath("lesson.strimbel");
  InstrumentModel model = Started();
  ASSERT_EQ(SaveFileAtomically(path, LessonText(LessonOf(model, {}))), "");
  model.String2Length = 476.2;
  ASSERT_EQ(SaveFileAtomically(path, LessonText(LessonOf(model, {true, true, false}))), "");
  EXPECT_EQ(ReadLessonFile(path).Read->String2Length, 476.2);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lesson.strimbel"});
  // Where it cannot be written the reason comes back, and nothing is left behind.
  EXPECT_NE(SaveFileAtomically(folder.filePath("no/such/folder.strimbel"), "x"), "");
  EXPECT_NE(SaveFileAtomically(folder.path(), "x"), "");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lesson.strimbel"});
}

TEST(LessonFile, MangledFilesAreToldOrReadWithinTheirRanges) {
  // Lessons damaged as disks, mail programs and hands damage them, from a fixed seed: each is
  // either a lesson whose every value lies in its range, or one message naming what is wrong.
  std::mt19937 random(20270103);
  InstrumentModel model = Started();
  model.String2Length = 733.3;
  model.BaseFrequency = 261.6;
  const QByteArray original = LessonText(LessonOf(model, {true, true, true}));
  const QByteArray alphabet = "0123456789.,-+eE\"[]{}: \ntruefalsn\x00\xff\xc3\xa6";
  const auto anywhere = [&](qsizetype size) {
    return qsizetype(std::uniform_int_distribution<qsizetype>(0, size)(random));
  };
  int told = 0, read = 0;
  for (int round = 0; round < 4000; ++round) {
    QByteArray bytes = original;
    const int changes = 1 + int(random() % 4);
    for (int change = 0; change < changes; ++change) {
      const qsizetype at = anywhere(bytes.size() - 1);
      switch (random() % 6) {
        case 0:  // a byte changed
          bytes[at] = alphabet[qsizetype(random() % std::size_t(alphabet.size()))];
          break;
        case 1:  // a stretch lost
          bytes.remove(at, anywhere(8));
          break;
        case 2:  // a byte added
          bytes.insert(at, alphabet[qsizetype(random() % std::size_t(alphabet.size()))]);
          break;
        case 3:  // cut short
          bytes.truncate(at);
          break;
        case 4:  // a stretch twice
          bytes.insert(at, bytes.mid(at, anywhere(12)));
          break;
        case 5:  // a bit flipped
          bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
          break;
      }
      if (bytes.isEmpty()) break;
    }
    const LessonRead result = ReadLesson(bytes);
    ASSERT_NE(bool(result.Read), bool(result.Problem)) << bytes.toStdString();
    if (result.Problem) {
      ++told;
      const std::string message = Composed(*result.Problem->Message, [&] {
        std::vector<std::string> all{"f.strimbel"};
        for (const auto& d : result.Problem->Details) all.push_back(d);
        return all;
      }());
      // Every place of the message is filled, and nothing else is said.
      EXPECT_EQ(message.find('%'), std::string::npos) << message;
      EXPECT_NE(message.find("f.strimbel"), std::string::npos) << message;
    } else {
      ++read;
      const Lesson& lesson = *result.Read;
      EXPECT_GE(lesson.BaseFrequency, LowestBase);
      EXPECT_LE(lesson.BaseFrequency, HighestBase);
      EXPECT_GE(lesson.String2Length, ShortestLength);
      EXPECT_LE(lesson.String2Length, FullLength);
      for (const int percent : lesson.Percents) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
      }
      EXPECT_GE(lesson.SpectrumSpan, NarrowestSpan);
      EXPECT_LE(lesson.SpectrumSpan, WidestSpan);
      EXPECT_EQ(ReadLesson(LessonText(lesson)).Read, lesson);
    }
  }
  // The damage reached both ways (a blank more or a digit changed still reads).
  EXPECT_GT(told, 1000);
  EXPECT_GT(read, 10);
}

TEST(LessonFile, MessagesAreFilledInOnePass) {
  const struct {
    std::string text;
    std::vector<std::string> arguments;
    std::string composed;
  } cases[] = {
      {"%1 er en mappe.", {"a"}, "a er en mappe."},
      {"%1: %2 %3", {"x%2.strimbel", "b", "c"}, "x%2.strimbel: b c"},  // the name's own %2
      {"%1 og %3", {"a"}, "a og %3"},                                  // nothing for %3
      {"100 %", {"a"}, "100 %"},
  };
  for (const auto& c : cases) EXPECT_EQ(Composed(c.text, c.arguments), c.composed);
}

TEST(LiveToneFile, IsTheHeldToneForLibsndfile) {
  // A sine on both strings at the full length: one 220 Hz tone, faded in and out.
  InstrumentModel model = Started();
  model.String2Length = FullLength;
  model.PartialAmplitudes = {1, 0, 0, 0, 0, 0, 0, 0};
  QTemporaryDir folder;
  const QString path = folder.filePath("held.wav");
  const std::vector<std::uint8_t> image = LiveToneImage(model, LiveToneSeconds);
  ASSERT_EQ(SaveFileAtomically(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                                                qsizetype(image.size()))),
            "");

  SF_INFO info{};
  SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.samplerate, 48000);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  ASSERT_EQ(info.frames, 5 * 48000);
  std::vector<short> samples(std::size_t(info.frames));
  ASSERT_EQ(sf_readf_short(file, samples.data(), info.frames), info.frames);
  sf_close(file);

  // Silent at both ends (no click), loud between, at the strings' frequency: a 220 Hz sine
  // crosses zero 440 times a second.
  EXPECT_LT(std::abs(samples.front()), 200);
  EXPECT_LT(std::abs(samples.back()), 200);
  double energy = 0;
  int crossings = 0;
  for (std::size_t i = 48000; i < 4 * 48000; ++i) {
    energy += double(samples[i]) * samples[i];
    crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  }
  EXPECT_GT(std::sqrt(energy / (3 * 48000)), 3000);
  EXPECT_NEAR(crossings, 3 * 440, 3);
}
