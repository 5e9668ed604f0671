// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the form: the focus ring, the shortcuts, what Tab reaches and in which
// order.

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>

#include "platform/widgets/form.h"
#include "platform/widgets/form_parts.h"

void TForm::FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(0, 64, 192), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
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
