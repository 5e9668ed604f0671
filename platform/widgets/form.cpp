// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// The part of the segment from a to b (as fractions 0..1 of its length) inside the rectangle,
// by Liang–Barsky clipping; empty when the segment misses it.
std::pair<double, double> InsideFraction(QPointF a, QPointF b, const QRectF& r) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return {1.0, 0.0};
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0.0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
  }
  return {t0, t1};
}

// The point at fraction t of the segment from a to b, rounded away from the erased area:
// towards a (`keep`) for the piece before it, towards b for the piece after it.
QPoint At(QPoint a, QPoint b, double t, QPoint keep) {
  const auto outward = [](double v, int side) {
    return int(side < v ? std::floor(v) : side > v ? std::ceil(v) : v);
  };
  return QPoint(outward(a.x() + (b.x() - a.x()) * t, keep.x()),
                outward(a.y() + (b.y() - a.y()) * t, keep.y()));
}

QRect Bounds(const CanvasLine& line) {
  const int pad = line.Width / 2 + 1;
  return QRect(line.From, line.To).normalized().adjusted(-pad, -pad, pad, pad);
}

}  // namespace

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
  void paintEvent(QPaintEvent* event) override {
    form_.Canvas().Painted(event->region());
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRect area = event->rect();
    for (const CanvasLine& line : form_.Canvas().Lines()) {
      if (!Bounds(line).intersects(area)) continue;
      painter.setPen(QPen(line.Color, line.Width, Qt::SolidLine,
                          line.Width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
      painter.drawLine(line.From, line.To);
    }
  }

 private:
  TForm& form_;
};

void TForm::Client::resizeEvent(QResizeEvent*) {
  form_.layer_->setGeometry(rect());
}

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
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 64, 192), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
  }
};

namespace {
std::vector<TCanvas*>& AllCanvases() {
  static std::vector<TCanvas*> canvases;
  return canvases;
}
}  // namespace

TCanvas::TCanvas(QWidget& layer) : layer_(layer) {
  AllCanvases().push_back(this);
}

TCanvas::~TCanvas() {
  std::erase(AllCanvases(), this);
}

void TCanvas::Invalidate(const QRect& area) {
  pending_ += area;
  layer_.update(area);
}

void TCanvas::PaintNow() {
  if (pending_.isEmpty()) return;
  layer_.repaint(pending_);
  pending_ = QRegion();
}

void ShowPendingPaints() {
  for (TCanvas* canvas : AllCanvases()) canvas->PaintNow();
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void TCanvas::LineTo(int x, int y) {
  const CanvasLine line{position_, QPoint(x, y), Pen.Width, Pen.Color};
  // The same line drawn again only comes to the top: the list stays as long as the picture.
  const auto again = std::find(lines_.begin(), lines_.end(), line);
  if (again != lines_.end()) lines_.erase(again);
  lines_.push_back(line);
  position_ = line.To;
  Invalidate(Bounds(line));
}

void TCanvas::Erase(const QRect& area) {
  // The area's pixels reach half a pixel beyond their centres.
  const QRectF box(area.left() - 0.5, area.top() - 0.5, area.width(), area.height());
  std::vector<CanvasLine> kept;
  for (const CanvasLine& line : lines_) {
    const auto [t0, t1] = InsideFraction(line.From, line.To, box);
    if (t0 > t1) {
      kept.push_back(line);
      continue;
    }
    if (t0 > 0.0)
      kept.push_back({line.From, At(line.From, line.To, t0, line.From), line.Width, line.Color});
    if (t1 < 1.0)
      kept.push_back({At(line.From, line.To, t1, line.To), line.To, line.Width, line.Color});
  }
  lines_ = std::move(kept);
  Invalidate(area);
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
      focusRing_(new FocusRing(*client_)) {
  AllForms().push_back(this);
  // The keyboard's focus belongs to the components, never to the window's scrolling frame.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setWidget(client_);
  canvas_ = std::make_unique<TCanvas>(*layer_);
  nonWindowedCeiling_ = layer_;
  layer_->raise();
  SetColor(clBtnFace);
  SetFont(TFont{});
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { PlaceFocusRing(); });
  }
}

QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
  };
  return QPoint(fit(frame.left(), frame.width(), available.left(), available.width()),
                fit(frame.top(), frame.height(), available.top(), available.height()));
}

QPoint PlaceBeside(const QRect& other, const QSize& size, const QRect& available) {
  const QPoint below(other.left(), other.bottom() + 1);
  const QPoint above(other.left(), other.top() - size.height());
  const auto fits = [&](QPoint at) {
    return at.y() >= available.top() && at.y() + size.height() <= available.bottom() + 1;
  };
  const QPoint at = fits(below) || !fits(above) ? below : above;
  return PlaceOnScreen(QRect(at, size), available);
}

void TForm::SetSecondaryOf(TForm& main) {
  setParent(&main, Qt::Window);
  setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm::SetAccessibleDescription(const std::string& description) {
  // Qt tells a screen reader of the change itself.
  setAccessibleDescription(QString::fromStdString(description));
}

void TForm::Show() {
  const QScreen* screen = QGuiApplication::screenAt(pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr)
    move(PlaceOnScreen(QRect(Left(), Top(), Width(), Height()), screen->availableGeometry()));
  show();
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

bool TForm::FocusRingShown() const {
  return focusRing_->isVisible();
}

void TForm::KeyboardUsed(bool used) {
  if (used == keyboardUsed_) return;
  keyboardUsed_ = used;
  PlaceFocusRing();
}

void TForm::PlaceFocusRing() {
  QWidget* focus = QApplication::focusWidget();
  const bool show = keyboardUsed_ && focus != nullptr && client_->isAncestorOf(focus) &&
                    focus->isVisible() && focus != layer_;
  if (!show) {
    focusRing_->hide();
    return;
  }
  const QRect area(focus->mapTo(client_, QPoint(0, 0)), focus->size());
  focusRing_->setGeometry(
      area.adjusted(-FocusRing::Gap, -FocusRing::Gap, FocusRing::Gap, FocusRing::Gap));
  focusRing_->raise();
  focusRing_->show();
}

void TForm::AddShortcut(const QKeySequence& keys, TControl& control) {
  AddShortcut(keys, std::function<bool()>([this, &control] {
                if (!Reachable(control)) return false;
                control.Click();
                return true;
              }));
}

void TForm::AddShortcut(const QKeySequence& keys, std::function<void()> action) {
  AddShortcut(keys, std::function<bool()>([action = std::move(action)] {
                action();
                return true;
              }));
}

void TForm::AddShortcut(const QKeySequence& keys, std::function<bool()> action) {
  std::vector<std::function<bool()>>& actions = shortcuts_[keys.toString()];
  if (actions.empty()) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, &actions] {
      KeyboardUsed(true);
      for (const auto& run : actions)
        if (run()) return;
    });
  }
  actions.push_back(std::move(action));
}

void TForm::ShareShortcuts(TForm& other, std::initializer_list<QKeySequence> keys) {
  for (const QKeySequence& key : keys)
    AddShortcut(key, std::function<bool()>([&other, name = key.toString()] {
                  const auto found = other.shortcuts_.find(name);
                  if (found == other.shortcuts_.end()) return false;
                  for (const auto& run : found->second)
                    if (run()) return true;
                  return false;
                }));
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

namespace {
// A radio button that another, checked button of its group stands for.
bool StoodForByItsGroup(const TControl& control) {
  const auto* radio = dynamic_cast<const QRadioButton*>(&control.Widget());
  if (radio == nullptr || radio->isChecked() || !radio->autoExclusive()) return false;
  for (const QRadioButton* other :
       radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (other != radio && other->isChecked()) return true;
  return false;
}
}  // namespace

bool TForm::Reachable(const TControl& control) const {
  const QWidget& widget = control.Widget();
  if (!widget.isVisibleTo(client_) || !widget.isEnabled()) return false;
  const QWidget* top = client_->childAt(widget.mapTo(client_, widget.rect().center()));
  return top == &widget || widget.isAncestorOf(top);
}

std::vector<TControl*> TForm::KeyboardChain() const {
  struct Place {
    QPoint at;
    TControl* control;
  };
  std::vector<Place> places;
  for (TControl* control : components_) {
    const QWidget& widget = control->Widget();
    if ((widget.focusPolicy() & Qt::TabFocus) == 0 || StoodForByItsGroup(*control) ||
        !Reachable(*control))
      continue;
    places.push_back({widget.mapTo(client_, QPoint(0, 0)), control});
  }
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
  });
  std::vector<TControl*> chain;
  for (const Place& place : places) chain.push_back(place.control);
  return chain;
}

void TForm::MoveFocusOnFrom(const TControl& control) {
  const QWidget* focus = focusWidget();
  if (focus == &control.Widget() || control.Widget().isAncestorOf(focus)) focusNextPrevChild(true);
}

bool TForm::focusNextPrevChild(bool next) {
  const std::vector<TControl*> chain = KeyboardChain();
  if (chain.empty()) return false;
  // Where the focus is now, also when that component has just left the chain, and also while
  // the window is not the active one (the focus it will have when it is).
  const QWidget* focus = focusWidget();
  const auto before = [&](const TControl* control) {
    const QPoint a = control->Widget().mapTo(client_, QPoint(0, 0));
    const QPoint b = focus->mapTo(client_, QPoint(0, 0));
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
  };
  std::ptrdiff_t at = -1;
  if (focus != nullptr && client_->isAncestorOf(focus)) {
    const auto same = std::find_if(chain.begin(), chain.end(), [&](const TControl* control) {
      return &control->Widget() == focus || control->Widget().isAncestorOf(focus);
    });
    if (same != chain.end()) {
      at = same - chain.begin();
    } else {
      // Between the last component before it and the first after it.
      const auto after = std::find_if_not(chain.begin(), chain.end(), before);
      at = (after - chain.begin()) - (next ? 1 : 0);
    }
  } else if (!next) {
    at = 0;
  }
  const std::ptrdiff_t n = std::ptrdiff_t(chain.size());
  const std::ptrdiff_t to = ((next ? at + 1 : at - 1) % n + n) % n;
  chain[std::size_t(to)]->Widget().setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TForm::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitClientArea();
}

void TForm::FitClientArea() {
  fitPending_ = false;
  // The client area is at least the window's inside and reaches the farthest visible
  // component; the window scrolls where it is smaller than that. The frame allowance is fixed
  // while real frames differ, so a component sized flush with the window's outer size may
  // reach a pixel beyond the inside: that pixel is clipped rather than scrolled to.
  constexpr int Clipped = 1;
  QRect extent(0, 0, 0, 0);
  for (TControl* control : Controls())
    if (control->Visible()) extent |= control->Widget().geometry();
  const QSize inside = size();
  int w = std::max(extent.right() + 1, 0), h = std::max(extent.bottom() + 1, 0);
  if (w <= inside.width() + Clipped) w = std::min(w, inside.width());
  if (h <= inside.height() + Clipped) h = std::min(h, inside.height());
  const bool horizontal = w > inside.width();
  const bool vertical = h > inside.height();
  const int barW = vertical ? verticalScrollBar()->sizeHint().width() : 0;
  const int barH = horizontal ? horizontalScrollBar()->sizeHint().height() : 0;
  client_->resize(std::max(w, inside.width() - barW), std::max(h, inside.height() - barH));
}
