// The real ALSA player, pointed at a configuration whose "default" device writes the raw
// samples into a file: the bytes that would reach the loudspeaker, without a sound card.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "instrument/tone.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;

class AlsaPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/strimbel-alsa-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    capture_ = dir_ / "capture.raw";
  }
  void TearDown() override {
    unsetenv("ALSA_CONFIG_PATH");
    fs::remove_all(dir_);
  }

  // Makes the named ALSA configuration the only one this process reads.
  void UseAlsaConfiguration(const std::string& text) {
    const fs::path config = dir_ / "asound.conf";
    std::ofstream(config) << text;
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  }

  void CaptureIntoFile() {
    UseAlsaConfiguration("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" +
                         capture_.string() + "\"\n  format \"raw\"\n}\n");
  }

  std::vector<std::uint8_t> Captured() const {
    std::ifstream in(capture_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
  fs::path capture_;
};

double SecondsToPlay(const std::vector<std::uint8_t>& image) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sndPlaySoundA(image.data(), SND_MEMORY));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(WaveReader, FindsFormatAndSamples) {
  const auto image = ToneImage(1500, 100, 220, 249, StartValue::DefaultAmplitudes);
  const auto wave = ReadWaveImage(image);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->FormatTag, 1);
  EXPECT_EQ(wave->Channels, 1);
  EXPECT_EQ(wave->SamplesPerSecond, 22050u);
  EXPECT_EQ(wave->BitsPerSample, 8);
  EXPECT_EQ(wave->Data.size(), 33075u);
  EXPECT_EQ(wave->Data.data(), image.data() + 46);

  auto broken = image;
  broken[42] = 0xFF;  // a data chunk longer than the image
  EXPECT_FALSE(ReadWaveImage(broken));
  EXPECT_FALSE(ReadWaveImage(std::span(image).first(20)));
  EXPECT_FALSE(sndPlaySoundA(image.data(), 0));  // only in-memory images are played
}

TEST_F(AlsaPlayerTest, PlaysEverySampleAndHoldsForTheTone) {
  CaptureIntoFile();
  const auto image = ToneImage(500, 100, 220, 249, StartValue::DefaultAmplitudes);
  const double seconds = SecondsToPlay(image);
  EXPECT_GE(seconds, 0.5);
  EXPECT_LT(seconds, 1.5);
  EXPECT_EQ(Captured(), std::vector<std::uint8_t>(image.begin() + 46, image.end()));
}

TEST_F(AlsaPlayerTest, WithoutADeviceHoldsAndWarnsOnce) {
  UseAlsaConfiguration("pcm.!default { type hw card 31 }\n");
  const auto image = ToneImage(300, 100, 220, 249, StartValue::DefaultAmplitudes);
  testing::internal::CaptureStderr();
  const double first = SecondsToPlay(image);
  const double second = SecondsToPlay(image);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_GE(first, 0.3);
  EXPECT_GE(second, 0.3);
  EXPECT_EQ(errors,
            "strimbel: cannot open the sound device \"default\" (No such file or directory); "
            "tones are silent\n");
}

TEST_F(AlsaPlayerTest, EmptyToneReturnsAtOnce) {
  CaptureIntoFile();
  const auto image = ToneImage(0, 100, 220, 249, StartValue::DefaultAmplitudes);
  EXPECT_LT(SecondsToPlay(image), 0.1);
  EXPECT_TRUE(Captured().empty());
}
