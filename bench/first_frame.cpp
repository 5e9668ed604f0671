// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a program takes to show its window, measured from outside on the real X path and
// at the X server's own pace, for bench/startup.sh: starts the program (the clock runs from
// just before the fork), and waits for the X server to report that its top-level window whose
// name begins with TITLE was mapped, and then (DAMAGE extension) that the program has put
// pictures into that window covering at least half its area: the first frame. Watching
// events instead of asking again and again has no steps of its own; and the watcher's own
// connection keeps the X server from resetting between runs, as a desktop's clients do.
//
// At the first frame it also reads how much processor time the program's main thread, the one
// that builds and paints the window, has had by then (the kernel's own count in nanoseconds,
// /proc/PID/task/PID/schedstat): on a shared machine the wall times wait for whatever else
// runs, this figure much less so. (Helper threads are not counted: what they do runs beside.)
//
// Usage: first_frame TITLE PROGRAM [ARGUMENT …]
// Prints "mapped MS frame MS window ID pid PID cpu MS" and leaves the program running (stdout
// and stderr its own, as given).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "x_events.h"

namespace {

using Clock = std::chrono::steady_clock;

using XEvents::NextEvent;

// A window's name: _NET_WM_NAME (UTF-8) where it has one, else WM_NAME.
std::string Name(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items,
                         &after, &data) == Success &&
      data != nullptr && type == utf8)
    name.assign(reinterpret_cast<const char*>(data), items);
  if (data != nullptr) XFree(data);
  if (name.empty()) {
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) != 0 && plain != nullptr) name = plain;
    if (plain != nullptr) XFree(plain);
  }
  return name;
}

// The processor time in milliseconds that the process's main thread has had so far: the first
// figure of its schedstat, its time on a processor in nanoseconds; -1 where it cannot be read.
double MainThreadMs(pid_t process) {
  const std::string id = std::to_string(process);
  std::ifstream schedstat("/proc/" + id + "/task/" + id + "/schedstat");
  double nanoseconds = 0;
  return schedstat >> nanoseconds ? nanoseconds / 1e6 : -1;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;  // a window that is gone again before it is looked at
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_frame TITLE PROGRAM [ARGUMENT …]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_frame: the X server lacks DAMAGE\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::string title = argv[1];
  // Every top-level window is watched from its creation on, so that no picture put into it
  // before its map is seen here can be missed.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("first_frame: fork");
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    std::perror("first_frame: exec");
    _exit(127);
  }

  const auto ms = [start](Clock::time_point at) {
    return std::chrono::duration<double, std::milli>(at - start).count();
  };
  const auto deadline = start + std::chrono::seconds(20);
  std::set<Window> watched;
  Window window = None;
  int width = 0, height = 0;
  long painted = 0;
  double mapped = 0;
  XEvent event;
  while (NextEvent(display, event, deadline)) {
    const auto at = Clock::now();
    if (event.type == CreateNotify) {
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
      watched.insert(event.xcreatewindow.window);
    } else if (event.type == MapNotify && window == None && watched.count(event.xmap.window) &&
               Name(display, event.xmap.window).rfind(title, 0) == 0) {
      window = event.xmap.window;
      mapped = ms(at);
      XWindowAttributes attributes;
      XGetWindowAttributes(display, window, &attributes);
      width = attributes.width;
      height = attributes.height;
    } else if (event.type == damageEvent + XDamageNotify && window != None) {
      // The first frame may come in a few rectangles: their areas are summed.
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (damage.drawable != window) continue;
      painted += long(damage.area.width) * long(damage.area.height);
      if (2 * painted < long(width) * long(height)) continue;
      const double cpu = MainThreadMs(child);
      std::printf("mapped %.1f frame %.1f window %lu pid %d cpu %.1f\n", mapped, ms(at), window,
                  int(child), cpu);
      return 0;
    }
  }
  std::fprintf(stderr, "first_frame: no window named %s… with a picture within 20 s\n",
               title.c_str());
  return 1;
}
