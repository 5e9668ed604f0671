// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Test stand-ins for the platform's sound player and message box. Each installs itself for
// its lifetime and records what the program asked of it.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/messagebox.h"
#include "platform/core/sound.h"
#include "platform/core/stream.h"

class SoundRecorder final : public Installed<SoundPlayer> {
 public:
  void Play(std::span<const std::uint8_t> image) override {
    images.emplace_back(image.begin(), image.end());
    if (whilePlaying) whilePlaying();
  }

  std::vector<std::vector<std::uint8_t>> images;
  // Runs while the tone "sounds", before Play returns: lets a test look at the window then.
  std::function<void()> whilePlaying;
};

// Stands in for the live tone's stream: records each wake (whether the source wanted to sound
// then) and opens the "device" as the stream would; PlayOut renders until the source lets the
// device go, as the stream's thread would, but at once.
class StreamRecorder final : public Installed<SoundStream> {
 public:
  void Wake(StreamSource& source) override {
    wakes.push_back(source.Wanted());
    source_ = &source;
    if (!open && source.Wanted()) {
      source.Begin(48000);
      open = true;
    }
  }
  void Shut() override { source_ = nullptr; }
  // The device failed and did not come back: the stream gives the source up.
  void GiveUp() {
    if (source_ != nullptr) source_->Abandon();
  }
  void PlayOut() {
    if (source_ == nullptr || !open) return;
    std::vector<std::int16_t> block(120);
    while (source_->Fill(block)) {
    }
    source_->End();
    open = false;
  }

  std::vector<bool> wakes;
  bool open = false;

 private:
  StreamSource* source_ = nullptr;
};

class MessageRecorder final : public Installed<MessageBoxService> {
 public:
  void Show(const std::string& caption, const std::string& text) override {
    captions.push_back(caption);
    texts.push_back(text);
    if (whileOpen) whileOpen();
  }

  std::vector<std::string> captions;
  std::vector<std::string> texts;
  // Runs while the box is "open", before it returns: lets a test make time pass.
  std::function<void()> whileOpen;
};
