// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A tone that sounds for as long as the caller wants it, rendered on a sound stream's thread:
// the caller's thread only says what is to sound now (Sound) and never waits; the stream's
// thread takes the newest wish before each block and has the renderer write it. A device that
// fails is tried again by the stream while the tone is wanted; when the stream gives it up,
// the start is given up until the next start (the caller's further changes do not bring it
// back) and the hook of SetOnGivenUp runs.
//
// The renderer is made on the stream's thread at the device's rate and must offer:
//   using Sound = …;                 a value with `bool Sounding` and ==
//   explicit Renderer(unsigned rate); unsigned Rate() const;
//   void Set(const Sound&);  void Render(std::span<std::int16_t>);  bool Silent() const;
//   void Resume();                   the device ran dry before the next block

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/core/latest.h"
#include "platform/core/stream.h"

template <class Renderer>
class StreamedTone final : public StreamSource {
 public:
  using Wish = typename Renderer::Sound;

  // The device is kept open this long after the tone has faded out, so that the next start
  // sounds at once.
  static constexpr double LingerTime = 1.5;  // seconds

  StreamedTone() = default;
  ~StreamedTone() override {
    // The stream that plays it calls it no more.
    if (stream_ != nullptr) stream_->Shut();
  }
  StreamedTone(const StreamedTone&) = delete;
  StreamedTone& operator=(const StreamedTone&) = delete;

  // What sounds from now on; from the caller's thread. Returns at once.
  void Sound(const Wish& sound) {
    if (sound.Sounding && !asked_) starts_.fetch_add(1);
    asked_ = sound.Sounding;
    lastAsked_ = sound;
    latest_.Put(sound);
    hushed_.store(false);
    wanted_.store(sound.Sounding);
    stream_ = &SoundStreams::Current();
    stream_->Wake(*this);
  }
  // Fades the tone out and lets the device go as soon as the fade has been played, for
  // another sound that is to use the device.
  void Hush() {
    this->Sound(Silence());
    hushed_.store(true);
  }
  // Runs when the stream gives the tone up (the device did not come back), on the stream's
  // thread. Set before the first Sound.
  void SetOnGivenUp(std::function<void()> givenUp) { onGivenUp_ = std::move(givenUp); }
  // What the caller last asked for sounds, and has not been given up.
  bool Sounding() const { return Wanted(); }
  // The caller last asked for a sound (given up or not), and what it asked for.
  bool Asked() const { return asked_; }
  const Wish& LastAsked() const { return lastAsked_; }
  // The device is closed: nothing of the tone is playing or fading.
  bool Quiet() const { return !open_.load(); }

  bool Wanted() const override { return wanted_.load() && abandoned_.load() != starts_.load(); }
  void Begin(unsigned rate) override {
    open_.store(true);
    renderer_.emplace(rate);
    quietFrames_ = 0;
  }
  bool Fill(std::span<std::int16_t> block) override {
    const Wish& latest = latest_.Take();
    renderer_->Set(Wanted() ? latest : Silence());
    renderer_->Render(block);
    if (!renderer_->Silent()) {
      quietFrames_ = 0;
      return true;
    }
    quietFrames_ += block.size();
    return !hushed_.load() && double(quietFrames_) < LingerTime * renderer_->Rate();
  }
  void Abandon() override {
    abandoned_.store(starts_.load());
    if (onGivenUp_) onGivenUp_();
  }
  void Underran() override {
    if (renderer_) renderer_->Resume();
  }
  void End() override { open_.store(false); }

 private:
  static Wish Silence() {
    Wish silence{};
    silence.Sounding = false;
    return silence;
  }

  // The caller's side.
  SoundStream* stream_ = nullptr;  // the one woken last
  std::function<void()> onGivenUp_;
  Latest<Wish> latest_;
  bool asked_ = false;
  Wish lastAsked_{};
  std::atomic<std::uint32_t> starts_ = 0;
  std::atomic<bool> wanted_ = false;
  std::atomic<bool> hushed_ = false;
  // The stream's side.
  std::atomic<std::uint32_t> abandoned_ = 0;  // starts_ when the device last failed
  std::atomic<bool> open_ = false;
  std::optional<Renderer> renderer_;
  std::uint64_t quietFrames_ = 0;
};
