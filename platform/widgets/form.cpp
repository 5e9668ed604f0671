// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include "platform/widgets/form_parts.h"

// The form: its client area, its components by name, its colour and font, and the presses
// it ends. The canvas is in canvas.cpp, the keyboard and focus in keyboard.cpp, the place on
// the screen in placement.cpp.

void TForm::Client::resizeEvent(QResizeEvent*) {
  form_.layer_->setGeometry(rect());
}

namespace {
std::vector<TForm*>& AllForms() {
  static std::vector<TForm*> forms;
  return forms;
}
}  // namespace

TForm* MainForm() {
  return AllForms().empty() ? nullptr : AllForms().front();
}

TForm::TForm()
    : client_(new Client(*this)),
      layer_(new CanvasLayer(*client_, *this)),
      focusRing_(new FocusRing(*client_)),
      notice_(new QWidget(client_)),
      noticeDelay_(new QTimer(this)),
      paintLater_(new QTimer(this)) {
  AllForms().push_back(this);
  // The keyboard's focus belongs to the components, never to the window's scrolling frame.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setWidget(client_);
  canvas_ = std::make_unique<TCanvas>(*layer_);
  nonWindowedCeiling_ = layer_;
  layer_->raise();
  // The notice is read by a screen reader only (AccessibleNotice): it has no size to be seen.
  notice_->setObjectName("Notice");
  notice_->setGeometry(0, 0, 0, 0);
  notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice_->hide();
  noticeDelay_->setSingleShot(true);
  noticeDelay_->setInterval(NoticeDelay);
  connect(noticeDelay_, &QTimer::timeout, this, [this] { ShowNotice(); });
  paintLater_->setSingleShot(true);
  connect(paintLater_, &QTimer::timeout, this, [this] { RepaintPostponed(); });
  SetColor(clBtnFace);
  SetFont(TFont{});
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      PlaceFocusRing();
      ShowHintOfFocus(now);
    });
  }
}

void TForm::SetPaintInterval(int milliseconds) {
  paintInterval_ = milliseconds;
  sincePaint_.invalidate();
}

bool TForm::event(QEvent* event) {
  // Qt asks for a repaint of the window with one UpdateRequest for all the changes since the
  // last one, and asks again only once it has painted: one held back keeps the changes that
  // follow with it.
  if (event->type() == QEvent::UpdateRequest && paintInterval_ > 0) {
    if (sincePaint_.isValid() && sincePaint_.elapsed() < paintInterval_) {
      if (!paintLater_->isActive())
        paintLater_->start(static_cast<int>(paintInterval_ - sincePaint_.elapsed()));
      return true;
    }
    paintLater_->stop();
    sincePaint_.start();
  }
  return QScrollArea::event(event);
}

void TForm::RepaintPostponed() {
  paintLater_->stop();
  sincePaint_.invalidate();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(this, &request);
}

void TForm::PaintPostponed() {
  for (TForm* form : AllForms())
    if (form->paintLater_->isActive()) form->RepaintPostponed();
}

void TForm::SetAccessibleDescription(const std::string& description) {
  // Qt tells a screen reader of the change itself.
  setAccessibleDescription(QString::fromStdString(description));
}

TForm::~TForm() {
  // The widgets below go after this, and their going moves the focus: no ring is placed then.
  disconnect(focusWatch_);
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
  std::erase(AllForms(), this);
}

QWidget& TForm::Host() {
  return *client_;
}

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  // A screen reader reads the caption without the run of blanks that spaces it on screen.
  setAccessibleName(QString::fromStdString(caption).simplified());
}

void TForm::SetColor(TColor color) {
  color_ = color;
  for (QWidget* widget :
       {static_cast<QWidget*>(this), viewport(), static_cast<QWidget*>(client_)}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
  }
}

void TForm::SetFont(const TFont& font) {
  client_->setFont(ToQFont(font));
  QPalette palette = client_->palette();
  palette.setColor(QPalette::WindowText, font.Color);
  client_->setPalette(palette);
}

TControl* TForm::FindComponent(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

void TForm::ComponentAdded(TControl& control) {
  components_.push_back(&control);
  byName_[control.Name()] = &control;
  ComponentMoved();
}

void TForm::ComponentMoved() {
  // Many components move in one handler: fit the client area once, when it is done.
  if (fitPending_) return;
  fitPending_ = true;
  QTimer::singleShot(0, this, [this] { FitClientArea(); });
}

void TForm::ComponentHidden(TControl& control, const QRect& area) {
  if (control.Windowed() && &control.Parent() == this) canvas_->Erase(area);
}

void TForm::PressEnded(TControl& control) {
  if (pressed_ == &control) pressed_ = nullptr;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Tab, the arrows and the keys that act show where the focus is; typing text does not.
      if (const int key = static_cast<QKeyEvent*>(event)->key();
          key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space ||
          key == Qt::Key_Return || key == Qt::Key_Enter ||
          (key >= Qt::Key_Left && key <= Qt::Key_Down) || key == Qt::Key_PageUp ||
          key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End)
        KeyboardUsed(true);
      break;
    case QEvent::MouseButtonPress:
      KeyboardUsed(false);
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (keyboardUsed_ && watched->isWidgetType() && watched != focusRing_) {
        QWidget* focus = QApplication::focusWidget();
        const auto* widget = static_cast<QWidget*>(watched);
        if (focus != nullptr && (widget == focus || widget->isAncestorOf(focus))) PlaceFocusRing();
      }
      break;
    default:
      break;
  }
  // Tab and Shift+Tab leave a locked component that kept the focus.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      !static_cast<QWidget*>(watched)->isEnabled() && watched == focusWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
      MoveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  // A key release of Space ends a press made with Space, as a mouse release does.
  if (event->type() == QEvent::KeyRelease && pressed_ != nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && !key->isAutoRepeat() &&
        (watched != &pressed_->Widget() || !pressed_->Widget().isEnabled())) {
      TControl& control = *pressed_;
      pressed_ = nullptr;
      if (control.OnMouseUp) control.OnMouseUp();
    }
  }
  // A disabled component does not get its release, nor does one the pointer has left without
  // its grab: the press ends all the same, with the component's own release handler.
  if (event->type() == QEvent::MouseButtonRelease && pressed_ != nullptr &&
      (watched != &pressed_->Widget() || !pressed_->Widget().isEnabled())) {
    TControl& control = *pressed_;
    pressed_ = nullptr;
    if (control.OnMouseUp) control.OnMouseUp();
  }
  return QScrollArea::eventFilter(watched, event);
}
