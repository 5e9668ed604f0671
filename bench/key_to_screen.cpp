// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a pupil waits for the consonance curve after a key press on a slider, measured
// from outside the program on the real X path: presses a key through the XTEST extension, as
// a keyboard does, and waits until the X server reports (DAMAGE extension) that the program
// has put new pixels of its plot into the curve's window; the time between the two is what
// the pupil sees. The plot is the first picture the window receives after the key that
// spans at least half the window's width and a quarter of its height, and it must differ from
// the plot before the key (so a repaint of the old curve does not count).
//
// Usage: key_to_screen FOCUS-WINDOW CURVE-WINDOW KEY-DOWN KEY-UP PRESSES
// The keys alternate (KEY-DOWN, KEY-UP, KEY-DOWN, …, keysym names as "Down"), so that the
// slider returns to where it was; the input focus is given to FOCUS-WINDOW first. Prints one
// line per press with the time in milliseconds, then the median and the largest.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "x_events.h"

namespace {

using Clock = std::chrono::steady_clock;

// The pixels of a rectangle of a window, row by row.
std::vector<unsigned long> Grab(Display* display, Window window, int x, int y, int width,
                                int height) {
  std::vector<unsigned long> pixels;
  XImage* image =
      XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(std::size_t(width) * std::size_t(height));
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) pixels.push_back(XGetPixel(image, column, row));
  XDestroyImage(image);
  return pixels;
}

using XEvents::NextEvent;

// Takes every event until none has come for `quiet`: the window at rest.
void Settle(Display* display, std::chrono::milliseconds quiet) {
  XEvent event;
  while (NextEvent(display, event, Clock::now() + quiet)) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: key_to_screen FOCUS-WINDOW CURVE-WINDOW KEY-DOWN KEY-UP PRESSES\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "key_to_screen: cannot open the display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0, xtest[4];
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
    std::fprintf(stderr, "key_to_screen: the X server lacks DAMAGE or XTEST\n");
    return 1;
  }
  const Window focus = std::strtoul(argv[1], nullptr, 0);
  const Window curve = std::strtoul(argv[2], nullptr, 0);
  const KeyCode keys[2] = {XKeysymToKeycode(display, XStringToKeysym(argv[3])),
                           XKeysymToKeycode(display, XStringToKeysym(argv[4]))};
  const int presses = std::atoi(argv[5]);
  if (keys[0] == 0 || keys[1] == 0 || presses < 1) {
    std::fprintf(stderr, "key_to_screen: unknown key or no presses\n");
    return 2;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, curve, &attributes)) {
    std::fprintf(stderr, "key_to_screen: no window %s\n", argv[2]);
    return 1;
  }
  XDamageCreate(display, curve, XDamageReportRawRectangles);
  XSetInputFocus(display, focus, RevertToParent, CurrentTime);
  XSync(display, False);
  Settle(display, std::chrono::milliseconds(500));

  std::vector<double> times;
  for (int press = 0; press < presses; ++press) {
    // The window as it is before the key.
    const std::vector<unsigned long> before =
        Grab(display, curve, 0, 0, attributes.width, attributes.height);
    const KeyCode key = keys[press % 2];
    const auto start = Clock::now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    const auto deadline = start + std::chrono::seconds(3);
    bool shown = false;
    XEvent event;
    while (!shown && NextEvent(display, event, deadline)) {
      if (event.type != damageEvent + XDamageNotify) continue;
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const auto at = Clock::now();
      const XRectangle& area = damage.area;
      if (area.width * 2 < attributes.width || area.height * 4 < attributes.height ||
          area.x + area.width > attributes.width || area.y + area.height > attributes.height)
        continue;
      const std::vector<unsigned long> now =
          Grab(display, curve, area.x, area.y, area.width, area.height);
      bool changed = false;
      for (int row = 0; row < area.height && !changed; ++row)
        changed = !std::equal(now.begin() + row * area.width, now.begin() + (row + 1) * area.width,
                              before.begin() + (area.y + row) * attributes.width + area.x);
      if (!changed) continue;  // the old curve painted again
      times.push_back(std::chrono::duration<double, std::milli>(at - start).count());
      shown = true;
    }
    if (!shown) {
      std::fprintf(stderr, "key_to_screen: no new plot on screen within 3 s of press %d\n",
                   press + 1);
      return 1;
    }
    std::printf("press %d: new curve on screen after %.2f ms\n", press + 1, times.back());
    // The rest of this press's repaints (the slider, the readouts) before the next one.
    Settle(display, std::chrono::milliseconds(150));
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  std::printf("key → new curve on screen: median %.2f ms, largest %.2f ms over %zu presses\n",
              median, sorted.back(), n);
  XCloseDisplay(display);
  return 0;
}
