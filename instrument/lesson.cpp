// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/lesson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>
#include <string_view>

#include "texts/files.h"

namespace {

// A number as the file writes it: the shortest text that reads back as the same double, with
// a dot whatever the regional settings say.
QByteArray Number(double value) {
  return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

const char* Switch(bool on) {
  return on ? "true" : "false";
}

// The result keeps the address of `message`, not a copy, so the string must outlive the result; a
// temporary passed here would leave the pointer dangling.
LessonRead Problem(const std::string& message, std::vector<std::string> details = {}) {
  return {std::nullopt, LessonProblem{&message, std::move(details)}};
}

// A value as the file has it, for a message: its JSON, cut short where it is long.
std::string Found(const QJsonValue& value) {
  // A JSON document holds an array or an object at its top, so a bare value is wrapped in an array
  // first: 2.5 is written "[2.5]" and the brackets are then cut off.
  QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  json = json.mid(1, json.size() - 2);  // without the array's brackets
  constexpr qsizetype Longest = 40;
  if (json.size() > Longest) json = json.left(Longest) + "…";
  return json.toStdString();
}

// Infinity equals its own floor, so finiteness needs its own test.
bool Whole(double value) {
  return std::isfinite(value) && value == std::floor(value);
}

// The keys of a lesson, checked one after the other: the first that is wrong is told.
class Checker {
 public:
  explicit Checker(const QJsonObject& object) : object_(object) {}

  // The key's value when it is there and what `fits` accepts; else the problem is kept.
  template <typename Fits>
  std::optional<QJsonValue> Take(const char* key, const std::string& wants, Fits fits) {
    // Once a problem is kept, later calls return empty without looking at their key. The first
    // problem therefore stays, and a caller can take all the keys in a row and ask Problem() once
    // at the end.
    if (problem_) return std::nullopt;
    const QJsonValue value = object_.value(QLatin1String(key));
    // Only an absent key is undefined. A key that is there with the value null goes on to `fits`
    // and is told as a bad value.
    if (value.isUndefined()) {
      problem_ = LessonProblem{&Text::LessonMissing, {key, wants}};
      return std::nullopt;
    }
    if (!fits(value)) {
      problem_ = LessonProblem{&Text::LessonBadValue, {key, wants, Found(value)}};
      return std::nullopt;
    }
    return value;
  }
  std::optional<double> Number(const char* key, const std::string& wants, double low, double high,
                               bool whole = false) {
    const auto value = Take(key, wants, [&](const QJsonValue& v) {
      const double x = v.toDouble();
      return v.isDouble() && std::isfinite(x) && low <= x && x <= high && (!whole || Whole(x));
    });
    return value ? std::optional(value->toDouble()) : std::nullopt;
  }
  std::optional<bool> Boolean(const char* key) {
    const auto value =
        Take(key, Text::LessonWantsSwitch, [](const QJsonValue& v) { return v.isBool(); });
    return value ? std::optional(value->toBool()) : std::nullopt;
  }
  const std::optional<LessonProblem>& Problem() const { return problem_; }

 private:
  // A reference, not a copy: the object must live as long as the checker.
  const QJsonObject& object_;
  std::optional<LessonProblem> problem_;
};

}  // namespace

Lesson LessonOf(const InstrumentModel& model, const LessonView& view) {
  Lesson lesson;
  lesson.BaseFrequency = model.BaseFrequency;
  lesson.String2Length = model.String2Length;
  // Rounded, not cut off: 0.29 × 100 comes out just under 29 in doubles and would be stored as 28.
  for (std::size_t k = 0; k < PartialCount; ++k)
    lesson.Percents[k] = int(std::lround(model.PartialAmplitudes[k] * 100));
  lesson.Stretch = model.Stretch();
  lesson.Columns = view.Columns;
  lesson.SpectrumSpan = model.SpectrumSpan;
  lesson.CurveOpen = view.CurveOpen;
  lesson.OrdinaryString = view.OrdinaryString;
  return lesson;
}

SliderPositions PartialPositions(const Lesson& lesson) {
  SliderPositions positions{};
  // The slider runs the other way from the percentage: 30 % is position 70.
  for (std::size_t k = 0; k < PartialCount; ++k) positions[k] = 100 - lesson.Percents[k];
  return positions;
}

int BaseSliderPosition(const Lesson& lesson) {
  // The slider counts tenths of a hertz, so 110.5 Hz is position 1105.
  return int(std::lround(lesson.BaseFrequency * 10));
}

QByteArray LessonText(const Lesson& lesson) {
  QByteArray partials;
  for (const int percent : lesson.Percents)
    partials += (partials.isEmpty() ? "" : ", ") + QByteArray::number(percent);
  // The comparison is exact and decides both the version and whether the key is written.
  // ReadLesson leaves Lesson's default stretch in place where the key is absent, so leaving it out
  // loses nothing.
  const bool stretched = lesson.Stretch != DefaultStretch;
  const QByteArray stretch = stretched ? "  \"stretch\": " + Number(lesson.Stretch) + ",\n" : "";
  // The order of the keys is set by this text; a QJsonObject would sort them by name.
  return "{\n"
         "  \"format\": \"" +
         QByteArray(LessonFormat) +
         "\",\n"
         "  \"version\": " +
         QByteArray::number(stretched ? LessonVersion : LessonVersionWithoutStretch) +
         ",\n"
         "  \"baseFrequency\": " +
         Number(lesson.BaseFrequency) +
         ",\n"
         "  \"string2Length\": " +
         Number(lesson.String2Length) +
         ",\n"
         "  \"partials\": [" +
         partials + "],\n" + stretch + "  \"view\": \"" + (lesson.Columns ? "columns" : "strings") +
         "\",\n"
         "  \"zoom\": " +
         QByteArray::number(lesson.SpectrumSpan) +
         ",\n"
         "  \"curve\": " +
         Switch(lesson.CurveOpen) +
         ",\n"
         "  \"ordinaryString\": " +
         Switch(lesson.OrdinaryString) + "\n}\n";
}

// The checks build on each other: size, encoding, JSON syntax, the format's name, the version,
// then the values. The lesson is filled in only after all of them have passed, so a failure never
// returns a half-read one.
LessonRead ReadLesson(const QByteArray& bytes) {
  if (bytes.size() > LessonSizeLimit)
    return Problem(Text::LessonTooLarge,
                   {std::to_string(bytes.size()), std::to_string(LessonSizeLimit)});
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The decoder does its work when its result is converted to a QString, so hasError has an answer
  // only after this line.
  const QString text = utf8(bytes);
  // A zero byte is valid UTF-8 and the decoder lets it through, hence the separate test.
  if (bytes.contains('\0') || utf8.hasError()) return Problem(Text::LessonNotText);

  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    // An error where the text ends (blanks aside) is a file cut short, as by a full disk.
    qsizetype end = bytes.size();
    while (end > 0 && QChar::isSpace(uchar(bytes[end - 1]))) --end;
    // For an empty or all-blank file `end` is 0, so it too is told as cut short.
    if (error.offset >= end) return Problem(Text::LessonTruncated);
    // The line it goes wrong on, for a teacher who opens the file in an editor.
    const qsizetype line = bytes.left(error.offset).count('\n') + 1;
    return Problem(Text::LessonNotJson, {std::to_string(line)});
  }
  if (!document.isObject()) return Problem(Text::LessonNotOurs);
  const QJsonObject object = document.object();
  // A missing format, or one that is not a string, reads as an empty string and so does not match
  // either.
  if (object.value("format").toString() != QLatin1String(LessonFormat))
    return Problem(Text::LessonNotOurs);

  Checker check(object);
  // The upper bound lies far above LessonVersion so that a newer version passes this check and
  // gets its own message below, not that of a bad value.
  const auto version = check.Number("version", Text::LessonWantsVersion, 1, 1e9, true);
  // Asked before the other keys are taken, so a newer file is told as newer even where its other
  // keys differ. A version that is missing or wrong is kept in the checker and told at the end.
  if (version && *version > LessonVersion)
    return Problem(Text::LessonNewer,
                   {Found(object.value("version")), std::to_string(LessonVersion)});
  // The base must be in whole tenths: 110.5 gives 1105 and passes, 110.55 gives 1105.5 and does
  // not. The small tolerance is for tenths that a double cannot hold exactly.
  const auto base = check.Take("baseFrequency", Text::LessonWantsBase, [](const QJsonValue& v) {
    const double tenths = v.toDouble() * 10;
    return v.isDouble() && LowestBase <= v.toDouble() && v.toDouble() <= HighestBase &&
           std::abs(tenths - std::round(tenths)) < 1e-6;
  });
  const auto length =
      check.Number("string2Length", Text::LessonWantsLength, ShortestLength, FullLength);
  // Exactly PartialCount entries, each a whole number from 0 to 100; one bad entry refuses the
  // whole array.
  const auto partials = check.Take("partials", Text::LessonWantsPartials, [](const QJsonValue& v) {
    if (!v.isArray() || v.toArray().size() != PartialCount) return false;
    for (const QJsonValue& percent : v.toArray())
      if (!percent.isDouble() || !Whole(percent.toDouble()) || percent.toDouble() < 0 ||
          percent.toDouble() > 100)
        return false;
    return true;
  });
  // Anything but a string reads as an empty one here and matches neither name.
  const auto view = check.Take("view", Text::LessonWantsView, [](const QJsonValue& v) {
    return v.toString() == "strings" || v.toString() == "columns";
  });
  const auto zoom = check.Number("zoom", Text::LessonWantsZoom, NarrowestSpan, WidestSpan, true);
  // The stretch, which a lesson of version 1 has not: the instrument's own then.
  std::optional<QJsonValue> stretch;
  // Take would report an absent key as a problem, so it is called only when the key is there. The
  // version is not consulted: a stretch in a file of version 1 is read as well.
  if (object.contains("stretch"))
    stretch = check.Take("stretch", Text::LessonWantsStretch, [](const QJsonValue& v) {
      const double hundredths = v.toDouble() * 100;
      // The bounds have slack because 2.2 × 100 is 220.00000000000003 in doubles. The last test
      // wants whole hundredths, so 2.105 is refused.
      return v.isDouble() && LowestStretchHundredths - 1e-6 <= hundredths &&
             hundredths <= HighestStretchHundredths + 1e-6 &&
             std::abs(hundredths - std::round(hundredths)) < 1e-6;
    });
  const auto curve = check.Boolean("curve");
  const auto ordinary = check.Boolean("ordinaryString");
  // Past this line every value taken above is present, apart from the optional stretch; the
  // dereferences below rely on it.
  if (check.Problem()) return {std::nullopt, check.Problem()};

  Lesson lesson;
  // The check lets through values a hair off a tenth; this brings them back onto it.
  lesson.BaseFrequency = std::round(base->toDouble() * 10) / 10;  // as the slider sets it
  lesson.String2Length = *length;
  for (std::size_t k = 0; k < PartialCount; ++k)
    lesson.Percents[k] = partials->toArray()[qsizetype(k)].toInt();
  if (stretch) lesson.Stretch = StretchOf(StretchHundredths(stretch->toDouble()));
  lesson.Columns = view->toString() == "columns";
  lesson.SpectrumSpan = int(*zoom);
  lesson.CurveOpen = *curve;
  lesson.OrdinaryString = *ordinary;
  return {lesson, std::nullopt};
}

LessonRead ReadLessonFile(const QString& path) {
  const QFileInfo info(path);
  // Asked before opening, so that a folder gets its own message and not the system's error for a
  // failed open.
  if (info.isDir()) return Problem(Text::LessonIsFolder);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Problem(Text::LessonUnreadable, {file.errorString().toStdString()});
  // One byte more than the limit tells a file that is too large, also one whose size the
  // system does not know beforehand (a pipe, a device).
  const QByteArray bytes = file.read(LessonSizeLimit + 1);
  // A read that fails midway can still return the bytes it got. The error is asked for first, or
  // those would be parsed and told as a lesson cut short.
  if (file.error() != QFileDevice::NoError)
    return Problem(Text::LessonUnreadable, {file.errorString().toStdString()});
  // A pipe reports size 0, so the larger of the two numbers is told: at least the 65537 bytes that
  // were read.
  if (bytes.size() > LessonSizeLimit)
    return Problem(Text::LessonTooLarge, {std::to_string(std::max(info.size(), bytes.size())),
                                          std::to_string(LessonSizeLimit)});
  return ReadLesson(bytes);
}

std::string SaveFileAtomically(const QString& path, const QByteArray& bytes) {
  // The old file stays as it was until commit succeeds, so each early return below leaves it
  // untouched.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
  if (file.write(bytes) != bytes.size()) {
    // Fetched before cancelWriting, which sets an error of its own on the file.
    const std::string why = file.errorString().toStdString();
    file.cancelWriting();
    return why;
  }
  // Success is known only here: the temporary file replaces the old one in this call, which can
  // fail even though every write went well.
  if (!file.commit()) return file.errorString().toStdString();
  return {};
}

ToneSound ListenToneSound(const InstrumentModel& model) {
  // The tone is armed on a copy, so the caller's model stays as it is. Arming comes before ToneOf,
  // which is asked of the armed copy.
  InstrumentModel armed = model;
  armed.ArmTogetherTone(ListenDuration);
  return armed.Sound(armed.ToneOf(PlayStep{}));
}

namespace {

// Lowest byte first, as RIFF wants its numbers: 0x1234 in two bytes is 34 12. Bytes of the value
// beyond `size` are dropped.
void Append(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int byte = 0; byte < size; ++byte) bytes.push_back(std::uint8_t(value >> (8 * byte)));
}

}  // namespace

std::vector<std::uint8_t> LiveToneImage(const InstrumentModel& model, double seconds) {
  LiveToneRenderer renderer(LiveRate);
  const auto total = std::size_t(std::llround(seconds * LiveRate));
  // Capped at the whole length, so that total - fade below cannot wrap around for a very short
  // tone.
  const auto fade = std::min(total, std::size_t(std::llround(LiveFadeTime * LiveRate)));
  std::vector<std::int16_t> samples(total);
  LiveSound sound{true, model.BaseFrequency, double(model.PlayedFrequency2()),
                  model.PartialAmplitudes, model.SynthesisFactors()};
  renderer.Set(sound);
  // The renderer is new and therefore silent, so this first stretch starts each partial at phase 0
  // and holds the fade-in. The second call carries on from the state this one leaves, which keeps
  // the join free of a jump.
  renderer.Render(std::span(samples).first(total - fade));
  sound.Sounding = false;  // turned off: it fades out by the end
  renderer.Set(sound);
  renderer.Render(std::span(samples).last(fade));

  const auto data = std::uint32_t(2 * total);
  std::vector<std::uint8_t> image;
  // 44 is the length of everything written before the samples: 12 bytes of RIFF header, 24 of
  // format chunk, 8 of data chunk header.
  image.reserve(44 + data);
  const auto tag = [&](std::string_view four) {
    for (const char c : four) image.push_back(std::uint8_t(c));
  };
  tag(RiffTag);
  // The RIFF size counts what follows this field: 44 - 8 = 36 bytes of header, then the samples.
  Append(image, 36 + data, 4);
  tag(WaveTag);
  tag(FormatTag);
  Append(image, 16, 4);            // the format chunk's size
  Append(image, 1, 2);             // PCM
  Append(image, 1, 2);             // mono
  Append(image, LiveRate, 4);      // samples a second
  Append(image, 2 * LiveRate, 4);  // bytes a second
  Append(image, 2, 2);             // bytes a sample
  Append(image, 16, 2);            // bits a sample
  tag(DataTag);
  Append(image, data, 4);
  // A negative sample keeps its two's complement bits: -2 becomes 0xFFFE, written FE FF.
  for (const std::int16_t sample : samples) Append(image, std::uint16_t(sample), 2);
  return image;
}

std::string Composed(const std::string& text, const std::vector<std::string>& arguments) {
  // One pass, so that an argument's own "%2" (a file's name may hold one) stays as it is.
  std::string composed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A mark is one digit from 1 to 9 that has an argument. With two arguments "%3" stays as
    // written, and "%12" is the first argument followed by a 2.
    const bool numbered = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                          text[i + 1] <= '9' && std::size_t(text[i + 1] - '1') < arguments.size();
    if (numbered) {
      // The increment steps onto the digit, so that the loop goes on after it; "%2" takes
      // arguments[1].
      composed += arguments[std::size_t(text[++i] - '1')];
    } else {
      composed += text[i];
    }
  }
  return composed;
}
