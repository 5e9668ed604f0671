// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the form: the focus ring, the shortcuts, what Tab reaches and in which
// order.

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/widgets/form.h"
#include "platform/widgets/form_parts.h"

// Draws the ring around the focused component and decides where the keyboard can go on the form.
// KeyboardChain builds the order anew for each move: it drops what Reachable rejects and sorts the
// rest by ReadingPlaceOf and ReadBefore. MoveFocus then steps through that chain, whether Qt asks
// through focusNextPrevChild or MoveFocusOnFrom does. Shortcuts lie in one list per key, tried in
// turn until an action returns true; a pressed one also sets keyboardUsed_, on which the ring and
// the hints depend.
void TForm::FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(0, 64, 192), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 1));
  // The blue pen covers the outer two pixels and the white one, centred at 2.5, the third:
  // together the 3 pixels of Gap, so the ring ends where the component begins.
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
  // The focused widget may sit deep inside panels, so its corner is mapped to the client area. One
  // at (10, 20) of 50 by 20 gets a ring at (7, 17) of 56 by 26.
  const QRect area(focus->mapTo(client_, QPoint(0, 0)), focus->size());
  focusRing_->setGeometry(
      area.adjusted(-FocusRing::Gap, -FocusRing::Gap, FocusRing::Gap, FocusRing::Gap));
  focusRing_->raise();
  focusRing_->show();
}

void TForm::ShowHintOfFocus(QWidget* focus) {
  if (!keyboardUsed_ || focus == nullptr || !client_->isAncestorOf(focus)) return;
  if (focus->toolTip().isEmpty()) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(focus->mapToGlobal(QPoint(0, focus->height() + FocusRing::Gap + 1)),
                     focus->toolTip(), focus);
}

namespace {
// The component that the keys being handled would have clicked, but found covered; and the
// one they found shown, uncovered and disabled.
const TControl* coveredByKeys = nullptr;
const TControl* disabledByKeys = nullptr;
}  // namespace

void TForm::AddShortcut(const QKeySequence& keys, TControl& control) {
  AddShortcut(keys, std::function<bool()>([this, &control] {
                if (!Reachable(control)) {
                  const bool covered = Covered(control);
                  if (covered && control.Widget().isEnabled()) coveredByKeys = &control;
                  if (!covered && !control.Widget().isEnabled() &&
                      control.Widget().isVisibleTo(client_) && disabledByKeys == nullptr)
                    disabledByKeys = &control;
                  return false;
                }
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
      const TControl* const before = std::exchange(coveredByKeys, nullptr);
      const TControl* const disabledBefore = std::exchange(disabledByKeys, nullptr);
      for (const auto& run : actions)
        if (run()) {
          coveredByKeys = before;
          disabledByKeys = disabledBefore;
          return;
        }
      // Nothing ran: where a covered component was the reason, its window says so (a shared
      // key's, the window's it belongs to); else where a disabled one was.
      const TControl* const covered = std::exchange(coveredByKeys, before);
      const TControl* const disabled = std::exchange(disabledByKeys, disabledBefore);
      if (covered != nullptr && before == nullptr) {
        TForm& owner = covered->Parent().Owner();
        if (owner.OnShortcutCovered) owner.OnShortcutCovered(*covered);
      } else if (covered == nullptr && disabled != nullptr && before == nullptr &&
                 disabledBefore == nullptr) {
        TForm& owner = disabled->Parent().Owner();
        if (owner.OnShortcutDisabled) owner.OnShortcutDisabled(*disabled);
      }
    });
  }
  actions.push_back(std::move(action));
}

void TForm::ActOncePerPress(const QKeySequence& keys) {
  for (auto* shortcut : findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
    if (shortcut->key() == keys) shortcut->setAutoRepeat(false);
}

void TForm::ShareShortcuts(TForm& other, std::initializer_list<QKeySequence> keys) {
  for (const QKeySequence& key : keys)
    AddShortcut(key, std::function<bool()>([&other, name = key.toString()] {
                  // Looked up at the key press, not here, so actions the other form adds later
                  // count too. The other form must outlive this one's shortcuts.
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
  // With no button of the group checked, none stands for the others and each stays in the chain.
  return false;
}
}  // namespace

bool TForm::Covered(const TControl& control) const {
  const QWidget& widget = control.Widget();
  if (!widget.isVisibleTo(client_)) return false;  // hidden, not covered
  // What lets the mouse through (the canvas, the focus ring) covers nothing.
  const QWidget* top = client_->childAt(widget.mapTo(client_, widget.rect().center()));
  // A child of the control on top still counts as the control itself. A centre outside the client
  // area finds no widget and is not covered, though Reachable rejects it.
  return top != nullptr && top != &widget && !widget.isAncestorOf(top);
}

TForm::ReadingPlace TForm::ReadingPlaceOf(const TControl& control) const {
  const QPoint own = control.ReadingPlace().value_or(control.Widget().mapTo(client_, QPoint(0, 0)));
  // A grouping (an opened editor) is read in one piece, at its own place: its components in
  // their reading order, then those drawn over it (the editor's Back button), before what lies
  // below the grouping's top.
  const QWidget& widget = control.Widget();
  // Starts at the parent, so a grouping panel is not its own group; with nested groupings the
  // innermost decides.
  for (const QWidget* w = widget.parentWidget(); w != nullptr && w != client_;
       w = w->parentWidget())
    if (const auto* panel = dynamic_cast<const TPanel*>(w); panel != nullptr && panel->Grouping())
      return {panel->mapTo(client_, QPoint(0, 0)), false, own};
  const QPoint centre = widget.mapTo(client_, widget.rect().center());
  for (const TControl* other : components_)
    if (const auto* panel = dynamic_cast<const TPanel*>(other);
        panel != nullptr && panel != &control && panel->Grouping() && panel->isVisibleTo(client_) &&
        QRect(panel->mapTo(client_, QPoint(0, 0)), panel->size()).contains(centre))
      return {panel->mapTo(client_, QPoint(0, 0)), true, own};
  return {own, false, own};
}

bool TForm::ReadBefore(const ReadingPlace& a, const ReadingPlace& b) {
  const auto key = [](const ReadingPlace& place) {
    // Compared from left to right, rows before columns. A component at y 200 in a grouping whose
    // top is 50 comes before a lone one at y 60, because 50 is compared with 60 first.
    return std::tuple(place.group.y(), place.group.x(), place.over, place.own.y(), place.own.x());
  };
  return key(a) < key(b);
}

bool TForm::Reachable(const TControl& control) const {
  const QWidget& widget = control.Widget();
  if (!widget.isVisibleTo(client_) || !widget.isEnabled()) return false;
  const QWidget* top = client_->childAt(widget.mapTo(client_, widget.rect().center()));
  return top == &widget || widget.isAncestorOf(top);
}

std::vector<TControl*> TForm::KeyboardChain() const {
  struct Place {
    ReadingPlace at;
    TControl* control;
  };
  std::vector<Place> places;
  for (TControl* control : components_) {
    const QWidget& widget = control->Widget();
    if ((widget.focusPolicy() & Qt::TabFocus) == 0 || StoodForByItsGroup(*control) ||
        !Reachable(*control))
      continue;
    places.push_back({ReadingPlaceOf(*control), control});
  }
  // Stable, so components at the same place keep their order in components_.
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return ReadBefore(a.at, b.at); });
  std::vector<TControl*> chain;
  for (const Place& place : places) chain.push_back(place.control);
  return chain;
}

void TForm::MoveFocusOnFrom(const TControl& control) {
  const QWidget* focus = focusWidget();
  // Does nothing unless the focus is in this control, which may already have left the chain:
  // MoveFocus goes on from its place.
  if (focus == &control.Widget() || control.Widget().isAncestorOf(focus)) MoveFocus(true);
}

void TForm::FocusFirstIn(const TControl& panel) {
  for (TControl* control : KeyboardChain())
    if (panel.Widget().isAncestorOf(&control->Widget())) {
      control->Widget().setFocus(Qt::TabFocusReason);
      return;
    }
}

void TForm::Announce(const std::string& text) {
  notice_->setAccessibleName(QString::fromStdString(text));
  noticeDelay_->start();
}

void TForm::ShowNotice() {
  // Shown anew for every notice: a screen reader speaks a notice when it shows.
  notice_->hide();
  // Showing a widget that is already visible does nothing, hence the hiding first.
  notice_->show();
}

bool TForm::focusNextPrevChild(bool next) {
  // Qt asks this when the focused component is disabled: it keeps the focus.
  const QWidget* focus = focusWidget();
  // True tells Qt the key is dealt with, though the focus stays.
  if (focus != nullptr && client_->isAncestorOf(focus) && !focus->isEnabled() && focus->isVisible())
    return true;
  return MoveFocus(next);
}

bool TForm::MoveFocus(bool next) {
  const std::vector<TControl*> chain = KeyboardChain();
  if (chain.empty()) return false;
  // Where the focus is now, also when that component has just left the chain, and also while
  // the window is not the active one (the focus it will have when it is).
  const QWidget* focus = focusWidget();
  const TControl* focused = nullptr;
  // No break: where components nest, the last match in components_ gives the place.
  for (const TControl* control : components_)
    if (focus != nullptr && (&control->Widget() == focus || control->Widget().isAncestorOf(focus)))
      focused = control;
  const QPoint focusAt = focus != nullptr ? focus->mapTo(client_, QPoint(0, 0)) : QPoint();
  const ReadingPlace b =
      focused != nullptr ? ReadingPlaceOf(*focused) : ReadingPlace{focusAt, false, focusAt};
  const auto before = [&](const TControl* control) {
    return ReadBefore(ReadingPlaceOf(*control), b);
  };
  // The index to step from. Without a focus in the client area, -1 leads forward to the first
  // component, and 0 leads back to the last.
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
      // If the first component after the focus has index 2, forward steps from 1 to 2 and backward
      // from 2 to 1.
      at = (after - chain.begin()) - (next ? 1 : 0);
    }
  } else if (!next) {
    at = 0;
  }
  const std::ptrdiff_t n = std::ptrdiff_t(chain.size());
  // The remainder of a negative number is negative in C++, so n is added: with 4 components, back
  // from 0 gives -1, then 3.
  const std::ptrdiff_t to = ((next ? at + 1 : at - 1) % n + n) % n;
  chain[std::size_t(to)]->Widget().setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}
