// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The form's own widgets, which the form's parts (form.cpp, canvas.cpp, keyboard.cpp,
// placement.cpp) share: the client area, the canvas's layer and the focus ring. Only those
// files include this.

#include <QMouseEvent>
#include <QWidget>

#include "platform/widgets/form.h"

// The client area: the components' parent, in the form's colour, and the one place where a
// click on the bare background turns into the form's OnClick.
class TForm::Client final : public QWidget {
 public:
  explicit Client(TForm& form) : form_(form) { setAutoFillBackground(true); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    pressedOnBackground_ = event->button() == Qt::LeftButton && OnBackground(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                       OnBackground(event) && rect().contains(event->position().toPoint());
    pressedOnBackground_ = false;
    if (click && form_.OnClick) form_.OnClick();
  }
  void resizeEvent(QResizeEvent*) override;

 private:
  // A disabled component lets Qt pass its mouse events on to its parent: such a click is
  // still the component's, not the background's.
  bool OnBackground(QMouseEvent* event) const {
    const QPoint at = event->position().toPoint();
    for (TControl* control : form_.Controls())
      if (control->Visible() && control->Widget().geometry().contains(at)) return false;
    return true;
  }

  TForm& form_;
  bool pressedOnBackground_ = false;
};

// Paints the canvas's display list over the whole client area; clicks pass through it.
class TForm::CanvasLayer final : public QWidget {
 public:
  CanvasLayer(QWidget& parent, TForm& form) : QWidget(&parent), form_(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TForm& form_;
};

// A two-pixel ring in a dark blue, lined with white, around the focused component: clear on
// the window's grey, on white fields and on dark pictures alike. Clicks pass through it.
class TForm::FocusRing final : public QWidget {
 public:
  static constexpr int Gap = 3;  // from the component's edge to the ring's outer edge
  explicit FocusRing(QWidget& parent) : QWidget(&parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override;
};
