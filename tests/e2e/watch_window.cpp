// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches X11 windows as any other client may: prints "listening" once it is, then a line for
// each key press a window receives ("key WINDOW CODE") and for each move or resize
// ("configure WINDOW X Y WIDTH HEIGHT"), until it is ended. A test waits for the line it needs
// rather than for a time. Usage: watch_window WINDOW-ID...

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: watch_window WINDOW-ID...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "watch_window: cannot open the display\n");
    return 1;
  }
  for (int i = 1; i < argc; ++i)
    XSelectInput(display, std::strtoul(argv[i], nullptr, 0), KeyPressMask | StructureNotifyMask);
  XSync(display, False);
  std::printf("listening\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress)
      std::printf("key %lu %u\n", event.xkey.window, event.xkey.keycode);
    else if (event.type == ConfigureNotify)
      std::printf("configure %lu %d %d %d %d\n", event.xconfigure.window, event.xconfigure.x,
                  event.xconfigure.y, event.xconfigure.width, event.xconfigure.height);
    std::fflush(stdout);
  }
}
