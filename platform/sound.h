#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The flag of sndPlaySoundA that says its first argument is a RIFF/WAVE image in memory.
inline constexpr unsigned SND_MEMORY = 4;

// Plays a RIFF/WAVE image held in memory, synchronously: returns when the sound has been
// heard. Only in-memory images are played (SND_MEMORY); the image's length is read from its
// RIFF header. Returns false for a call it cannot serve.
bool sndPlaySoundA(const void* image, unsigned flags);

// The parts of a RIFF/WAVE image that a player needs: its fmt chunk and its samples.
struct WaveImage {
  std::uint16_t FormatTag = 0;
  std::uint16_t Channels = 0;
  std::uint32_t SamplesPerSecond = 0;
  std::uint16_t BitsPerSample = 0;
  std::span<const std::uint8_t> Data;
};

// Reads the fmt and data chunks of an image; nothing when it is not a well-formed WAVE image.
std::optional<WaveImage> ReadWaveImage(std::span<const std::uint8_t> image);

// Where sndPlaySoundA sends its images. The program uses the ALSA player; tests install a
// recorder. Installing nullptr brings the ALSA player back.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the whole image and returns when it has been heard.
  virtual void Play(std::span<const std::uint8_t> image) = 0;
};
SoundPlayer* InstallSoundPlayer(SoundPlayer* player);

// The real player: unsigned 8-bit PCM through the ALSA "default" device. It always holds the
// caller for the tone's length, also when the device plays faster than real time or cannot be
// opened; in the latter case it warns once per run on stderr.
class AlsaPlayer final : public SoundPlayer {
 public:
  void Play(std::span<const std::uint8_t> image) override;
};
