// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells which keys the X server's keyboard holds down: their key codes, a line each, and
// nothing when every key is up. A test that types into the program checks with it that each
// key it pressed has been released as well. Usage: held_keys

#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "held_keys: cannot open the display\n");
    return 1;
  }
  char keys[32] = {};
  XQueryKeymap(display, keys);
  XCloseDisplay(display);
  for (int code = 0; code < 256; ++code)
    if ((keys[code / 8] & (1 << (code % 8))) != 0) std::printf("%d\n", code);
  return 0;
}
