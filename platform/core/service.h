// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A replaceable service of the platform (the sound player, the message box): the program uses
// the default one, and a test installs a stand-in for as long as it lives.

#include <utility>

template <class Service>
class Replaceable {
 public:
  // The service in use: the one installed last, else the default.
  static Service& Current() { return *(installed_ != nullptr ? installed_ : default_); }
  // Puts `service` in use (nullptr: the default again) and returns the one it replaces.
  static Service* Install(Service* service) { return std::exchange(installed_, service); }
  // The service used while none is installed.
  static void SetDefault(Service& service) { default_ = &service; }

 private:
  static inline Service* installed_ = nullptr;
  static inline Service* default_ = nullptr;
};

// A stand-in that is installed for its lifetime, then gives the place back.
template <class Service>
class Installed : public Service {
 public:
  Installed() : previous_(Replaceable<Service>::Install(this)) {}
  ~Installed() override { Replaceable<Service>::Install(previous_); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  Service* previous_;
};
