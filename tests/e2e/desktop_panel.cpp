// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop's panel: a dock window along the top or the bottom edge of the screen that
// reserves its strip (_NET_WM_STRUT_PARTIAL), as a desktop's task bar does, so that the window
// manager leaves the strip out of the work area it gives the other windows. It stays until it
// is killed. Usage: desktop_panel top|bottom HEIGHT

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const bool top = argc == 3 && std::strcmp(argv[1], "top") == 0;
  const int height = argc == 3 ? std::atoi(argv[2]) : 0;
  if (argc != 3 || (!top && std::strcmp(argv[1], "bottom") != 0) || height <= 0) {
    std::fprintf(stderr, "usage: desktop_panel top|bottom HEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "desktop_panel: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int width = DisplayWidth(display, screen);
  const int y = top ? 0 : DisplayHeight(display, screen) - height;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = 0x3c4650;  // a dark grey-blue strip, as a panel looks
  const Window panel =
      XCreateWindow(display, RootWindow(display, screen), 0, y, unsigned(width), unsigned(height),
                    0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
  const auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
  const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
  XChangeProperty(display, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dock), 1);
  // left, right, top, bottom, then the start and end of each strip along its edge.
  long strut[12] = {};
  strut[top ? 2 : 3] = height;
  strut[top ? 9 : 11] = width - 1;
  XChangeProperty(display, panel, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut), 12);
  XChangeProperty(display, panel, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut), 4);
  XSizeHints hints{};
  hints.flags = PPosition | PSize;
  hints.x = 0;
  hints.y = y;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(display, panel, &hints);
  XStoreName(display, panel, "desktop panel");
  XMapWindow(display, panel);
  XFlush(display);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
  }
}
