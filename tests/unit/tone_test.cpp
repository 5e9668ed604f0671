// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/tone.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "instrument/numbers.h"

namespace {

// Amplitudes as the editor makes them from slider positions: (100 − position) / 100.
PartialValues FromPositions(std::array<int, 8> positions) {
  PartialValues amplitudes{};
  // The scale runs downwards: position 0 is full strength and 100 is silence, so 55 gives 0.45.
  for (int k = 0; k < 8; ++k) amplitudes[k] = (100 - positions[k]) / 100.0;
  return amplitudes;
}

const PartialValues Default = StartValue::DefaultAmplitudes;
const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};
const PartialValues Sine = FromPositions({0, 100, 100, 100, 100, 100, 100, 100});
// Only the odd partials sound here: 1, 0.45, 0.56 and 0.48 for the 1st, 3rd, 5th and 7th.
const PartialValues Clarinet = FromPositions({0, 100, 55, 100, 44, 100, 52, 100});
const PartialValues Flute = FromPositions({0, 0, 89, 82, 85, 100, 100, 100});

// Copies the bytes because a field may lie at an unaligned offset, such as 42. The value comes out
// in the host's byte order, which matches WAV's on little-endian machines; the caller keeps at + 4
// within the image.
std::uint32_t Read32(const std::vector<std::uint8_t>& image, std::size_t at) {
  std::uint32_t value;
  std::memcpy(&value, image.data() + at, 4);
  return value;
}

// Drops the header, leaving one byte per sample; the image must be at least a header long.
std::vector<std::uint8_t> Samples(const std::vector<std::uint8_t>& image) {
  return {image.begin() + WaveHeaderSize, image.end()};
}

}  // namespace

// At 22050 samples per second 500 ms make 11025 one-byte samples. The RIFF size at offset 4 leaves
// out its own first 8 bytes, hence 46 − 8 = 38 plus the samples; the data size at 42 counts the
// samples alone. Duration 0 gives a bare header.
TEST(ToneImage, SizesFollowTheDuration) {
  const struct {
    std::int32_t duration, samples;
  } cases[] = {{0, 0}, {500, 11025}, {1500, 33075}, {2000, 44100}, {3000, 66150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    const auto image = ToneImage(c.duration, 100, 220, 249, Default);
    EXPECT_EQ(ToneSampleCount(c.duration), c.samples);
    EXPECT_EQ(image.size(), 46u + c.samples);  // no pad byte after an odd count
    EXPECT_EQ(Read32(image, 4), 38u + c.samples);
    EXPECT_EQ(Read32(image, 42), std::uint32_t(c.samples));
  }
}

// The format chunk is 18 bytes long, with a two-byte count of extra bytes at its end, which makes
// the header 46 bytes and not the common 44.
TEST(ToneImage, HeaderByteForByte) {
  const auto image = ToneImage(2000, 100, 220, 249, Default);
  const std::uint8_t header[46] = {
      'R',  'I',  'F',  'F',  0x6A, 0xAC, 0x00, 0x00,                     // 44138
      'W',  'A',  'V',  'E',  'f',  'm',  't',  ' ',  18, 0, 0, 0, 1, 0,  // PCM
      1,    0,                                                            // one channel
      0x22, 0x56, 0x00, 0x00,                           // 22050 samples per second
      0x22, 0x56, 0x00, 0x00,                           // 22050 bytes per second
      1,    0,    8,    0,    0,    0,                  // block align, bits, extra bytes
      'd',  'a',  't',  'a',  0x44, 0xAC, 0x00, 0x00};  // 44100
  ASSERT_EQ(image.size(), 44146u);
  EXPECT_TRUE(std::equal(header, header + 46, image.begin()));
}

TEST(ToneImage, GreetingStartsAsTheFormulaSays) {
  const auto image = ToneImage(2000, 100, 220, 249, Default);
  const std::vector<std::uint8_t> first(image.begin() + 46, image.begin() + 54);
  EXPECT_EQ(first, (std::vector<std::uint8_t>{127, 136, 144, 150, 154, 156, 156, 155}));
  // With the default amplitudes every sample lies well inside the byte range.
  const auto samples = Samples(image);
  // 78 and 176 lie 49 below and 49 above the middle level 127.
  EXPECT_GE(*std::min_element(samples.begin(), samples.end()), 78);
  EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 176);
}

// The middle level is 127, although 128 is the usual midpoint of unsigned 8-bit WAV samples.
// Volume 0 must give it throughout whatever the amplitudes, and an audible tone must start from
// it.
TEST(ToneImage, SilenceAndFirstSampleAreAtLevel127) {
  for (const PartialValues& amplitudes : {Default, AllUp, Flute}) {
    const auto silence = Samples(ToneImage(500, 0, 220, 7333, amplitudes));
    ASSERT_EQ(silence.size(), 11025u);
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](auto b) { return b == 127; }));
    EXPECT_EQ(ToneImage(500, 100, 300, 1234.5, amplitudes)[46], 127);
  }
}

TEST(ToneImage, LoudTonesSaturateInsteadOfWrapping) {
  // All eight partials at full strength on two equal strings: |v| passes 127 now and then.
  const auto samples = Samples(ToneImage(500, 100, 220, 220, AllUp));
  int high = 0, low = 0;
  for (std::int32_t L = 0; L < std::int32_t(samples.size()); ++L) {
    // The unclamped, signed value before the level is added. A v of 130 would make 257, which must
    // be stored as 255; cut down to a byte it would wrap to 1.
    const std::int32_t v = ToneSampleValue(L, 100, 220, 220, AllUp);
    if (v + 127 > 255) {
      ++high;
      ASSERT_EQ(samples[L], 255) << L;
    } else if (v + 127 < 0) {
      ++low;
      ASSERT_EQ(samples[L], 0) << L;
    } else {
      ASSERT_EQ(samples[L], v + 127) << L;  // inside the range: exactly the formula
    }
  }
  // Both ends must have been reached, or the loop would have passed without testing any clamping.
  EXPECT_GT(high, 0);
  EXPECT_GT(low, 0);
}

// The plain formula is the yardstick, and whole images are compared, header included. The pairs
// take in equal strings, fractional frequencies, the highest frequency BuildTone accepts (13230)
// and zero; volume 255 is the largest the type holds and drives far more samples into saturation.
TEST(ToneImage, FastBuilderMatchesThePlainFormula) {
  const std::pair<double, double> pairs[] = {
      {220, 249},  {220, 220},   {220, 440},     {220.1, 731},   {110, 3667},
      {440, 7333}, {440, 13230}, {13230, 13230}, {331.7, 12999}, {0, 0}};
  const PartialValues sets[] = {Default, Sine, Clarinet, Flute, AllUp};
  for (const auto& [f1, f2] : pairs)
    for (const PartialValues& amplitudes : sets)
      for (std::uint8_t volume : {std::uint8_t(100), std::uint8_t(255)}) {
        SCOPED_TRACE(testing::Message()
                     << f1 << " / " << f2 << " Hz, volume " << int(volume) << ", first amplitudes "
                     << amplitudes[0] << " " << amplitudes[1] << " " << amplitudes[2]);
        ASSERT_EQ(ToneImage(3000, volume, f1, f2, amplitudes),
                  ToneImageReference(3000, volume, f1, f2, amplitudes));
      }
}

TEST(ToneImage, FastBuilderMatchesOnRandomSettings) {
  // A fixed seed repeats the same cases on every run with the same standard library, so a failing
  // case number can be found again.
  std::mt19937 random(20261222);
  // Frequencies and lengths are drawn in tenths: 110.0 to 440.0 Hz and 30.0 to 1000.0.
  std::uniform_int_distribution<int> position(0, 100), tenthHz(1100, 4400), length(300, 10000);
  for (int i = 0; i < 40; ++i) {
    PartialValues amplitudes{};
    for (double& a : amplitudes) a = (100 - position(random)) / 100.0;
    const double f1 = tenthHz(random) / 10.0;
    // The second string is rounded to whole hertz, as the played frequency is: 220 Hz at length
    // 885 gives 248.59, so 249. Short lengths can go past 13230, which ToneImage is expected to
    // build all the same.
    const double f2 = double(Round(f1 * 1000 / (length(random) / 10.0)));
    SCOPED_TRACE(testing::Message() << f1 << " / " << f2 << " Hz, case " << i);
    ASSERT_EQ(ToneImage(1500, 100, f1, f2, amplitudes),
              ToneImageReference(1500, 100, f1, f2, amplitudes));
  }
}

// libsndfile reads the image from memory as an independent check that it is a real WAV file.
namespace {
// Holds a reference, so the image must outlive it. The position stays between 0 and the size,
// which the read callback relies on.
struct MemoryFile {
  const std::vector<std::uint8_t>& bytes;
  sf_count_t at = 0;
};
// The callbacks capture nothing, as libsndfile takes plain function pointers; their state arrives
// through the user pointer, which must be a MemoryFile.
SF_VIRTUAL_IO MemoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* user) {
    return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size());
  };
  io.seek = [](sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? file->at
                                                 : sf_count_t(file->bytes.size());
    // Clamping keeps a seek past either end from leaving a position that would make the remaining
    // count in a read negative.
    file->at = std::clamp<sf_count_t>(base + offset, 0, sf_count_t(file->bytes.size()));
    return file->at;
  };
  io.read = [](void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    // Near the end a read is cut to what is left, and at the end it returns 0.
    const sf_count_t n = std::min(count, sf_count_t(file->bytes.size()) - file->at);
    std::memcpy(out, file->bytes.data() + file->at, std::size_t(n));
    file->at += n;
    return n;
  };
  io.write = [](const void*, sf_count_t, void*) { return sf_count_t(0); };
  io.tell = [](void* user) { return static_cast<MemoryFile*>(user)->at; };
  return io;
}
}  // namespace

TEST(ToneImage, IsAWavFileForLibsndfile) {
  for (std::int32_t duration : {500, 1500, 2000}) {
    SCOPED_TRACE(duration);
    const auto image = ToneImage(duration, 100, 220, 249, Default);
    MemoryFile file{image};
    SF_VIRTUAL_IO io = MemoryIo();
    SF_INFO info{};
    // The address of file is what libsndfile hands back to each callback as user.
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 22050);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    EXPECT_EQ(info.frames, ToneSampleCount(duration));
    // The samples it decodes are ours, shifted from unsigned to signed.
    std::vector<short> decoded(std::size_t(info.frames));
    // Counts are in frames; with one channel a frame is one short, so the buffer is just large
    // enough.
    EXPECT_EQ(sf_readf_short(sound, decoded.data(), info.frames), info.frames);
    for (std::size_t i = 0; i < decoded.size(); ++i)
      ASSERT_EQ(decoded[i], (image[46 + i] - 128) * 256) << i;
    sf_close(sound);
  }
}

TEST(BuildTone, GivesTheImageOfTheLiveAmplitudes) {
  const ToneSound sound = BuildTone(1500, 100, 220, 249, Clarinet);
  EXPECT_FALSE(sound.Refused());
  EXPECT_EQ(sound.Image, ToneImage(1500, 100, 220, 249, Clarinet));
}

// The limit itself is allowed: 13230 plays and 13231 does not.
TEST(BuildTone, RefusesFrequenciesAboveTheLimit) {
  const ToneSound atTheLimit = BuildTone(500, 100, 220, 13230, Default);  // played
  EXPECT_FALSE(atTheLimit.Refused());
  EXPECT_EQ(atTheLimit.Image, ToneImage(500, 100, 220, 13230, Default));

  // The message shows whole hertz, so 220.1 appears as 220Hz. The pair 440 and 14667 is what a
  // base of 440 gives at length 30.
  const struct {
    std::uint8_t volume;
    double f1, f2;
    const char* text;
  } refused[] = {
      {100, 220, 13231, "Sample rate of 22050 is too Low to play a tone of 220Hz or 13231Hz"},
      {100, 440, 14667, "Sample rate of 22050 is too Low to play a tone of 440Hz or 14667Hz"},
      {100, 400, 13333, "Sample rate of 22050 is too Low to play a tone of 400Hz or 13333Hz"},
      {100, 220.1, 14000, "Sample rate of 22050 is too Low to play a tone of 220Hz or 14000Hz"},
      // A silence is refused alike.
      {0, 220, 13231, "Sample rate of 22050 is too Low to play a tone of 220Hz or 13231Hz"},
  };
  for (const auto& r : refused) {
    const ToneSound sound = BuildTone(3000, r.volume, r.f1, r.f2, Default);
    // A refusal carries no image, not even a header; the reason is in the text.
    EXPECT_TRUE(sound.Image.empty()) << r.text;
    EXPECT_EQ(sound.Refusal, r.text);
  }
}
