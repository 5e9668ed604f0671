// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen at the scale factor this process was started with (QT_SCALE_FACTOR, one
// process per scale, read as the program reads it): every control is painted whole, at the
// scale asked for where Qt can paint it and at scale 1 otherwise, with one warning then; and
// on every screen no component lies over another but where the layout places it so.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QByteArray>
#include <QFontMetrics>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "platform/widgets/look.h"
#include "platform/widgets/session.h"
#include "platform/widgets/timer.h"
#include "tests/support/window_fixture.h"
#include "texts/texts.h"

namespace {

std::string asked;    // QT_SCALE_FACTOR as the process was started
std::string warning;  // what the start-up said about it

class ScaledWindow : public WindowTest {
 protected:
  // The pixels of a control's rectangle that are not the window's grey, in the window's picture
  // at its device pixel ratio.
  int PaintedPixels(const QImage& shot, const TControl& control) const {
    const qreal scale = shot.devicePixelRatio();
    const QRect area(control.Widget().parentWidget()->mapTo(form_.get(), control.Widget().pos()),
                     control.Widget().size());
    int painted = 0;
    for (int y = int(area.top() * scale); y < int((area.bottom() + 1) * scale); ++y)
      for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x)
        if (shot.valid(x, y) && shot.pixelColor(x, y) != QColor(240, 240, 240)) ++painted;
    return painted;
  }
};

}  // namespace

TEST_F(ScaledWindow, PaintsEveryControlOfTheStartScreen) {
  SCOPED_TRACE("QT_SCALE_FACTOR=" + asked);
  const double factor = QByteArray::fromStdString(asked).toDouble();
  const bool usable = factor >= 1 && factor <= 16;
  EXPECT_EQ(warning.empty(), usable) << warning;
  ShowWindow();
  RunGreeting();
  EXPECT_NEAR(form_->devicePixelRatio(), usable ? factor : 1.0, 1e-4);
  const QImage shot = form_->grab().toImage();
  EXPECT_EQ(shot.width(), std::lround(form_->width() * form_->devicePixelRatio()));
  for (const char* name : {"START", "MemoIntro", "Partialtoner", "Label1", "Label4",
                           "HvorforPaaFnasko", "Visstreng", "Edit1", "ScrollBar1"}) {
    const TControl& control = Component(name);
    ASSERT_TRUE(control.Visible()) << name;
    // The far corner too: a control drawn at the wrong scale is cut or misplaced.
    EXPECT_GT(PaintedPixels(shot, control), 4) << name << " is not painted";
  }
  // START's red caption, where START lies at this scale.
  const TControl& start = Component("START");
  const qreal scale = shot.devicePixelRatio();
  int red = 0;
  for (int y = int(start.Top() * scale); y < int((start.Top() + start.Height()) * scale); ++y)
    for (int x = int(start.Left() * scale); x < int((start.Left() + start.Width()) * scale); ++x)
      if (QColor c = shot.pixelColor(x, y); c.red() > 200 && c.green() < 80) ++red;
  EXPECT_GT(red, 20) << "START's caption is not where START is";
}

// Where a screen reader (and a magnifier following the focus) is told each control is: on the
// screen in the screen's own pixels, where it is drawn, for the kinds the program describes
// itself and those Qt describes (the memo, the field, the radio button, the window) alike. A
// radio button tells its indicator and caption, which start where it does.
TEST_F(ScaledWindow, TellsScreenReadersWhereControlsAreDrawn) {
  SCOPED_TRACE("QT_SCALE_FACTOR=" + asked);
  ShowWindow();
  RunGreeting();
  form_->START->Click();
  const qreal scale = form_->devicePixelRatio();
  const auto drawn = [scale](const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)) * scale, widget.size() * scale);
  };
  const struct {
    const char* name;
    bool whole;  // the whole widget, not a part of it
  } controls[] = {{"Button1", true}, {"ScrollBar1", true}, {"klods", true},
                  {"Memo1", true},   {"Edit1", true},      {"Visstreng", false}};
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    QWidget& widget = Component(c.name).Widget();
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(iface, nullptr);
    const QRect told = iface->rect(), place = drawn(widget);
    EXPECT_EQ(told.topLeft(), place.topLeft());
    EXPECT_TRUE(place.contains(told)) << told.width() << "x" << told.height();
    if (c.whole) {
      EXPECT_EQ(told.size(), place.size());
    }
    // A screen reader's mouse review asks what is at a point of the screen: the control there.
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(form_.get());
    for (QAccessibleInterface* inner = at; inner != nullptr;
         inner = inner->childAt(told.center().x(), told.center().y()))
      at = inner;
    ASSERT_NE(at, nullptr);
    const auto* found = qobject_cast<const QWidget*>(at->object());
    EXPECT_TRUE(found == &widget || widget.isAncestorOf(found))
        << (found != nullptr ? found->objectName().toStdString() : "nothing");
  }
  const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  EXPECT_EQ(window->rect(), drawn(*form_));
  // The field's characters lie inside it; a point of the screen finds the character there.
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(&Component("Edit1").Widget())->textInterface();
  ASSERT_NE(text, nullptr);
  const QRect first = text->characterRect(0);
  EXPECT_TRUE(drawn(Component("Edit1").Widget()).contains(first)) << first.x() << "," << first.y();
  EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
}

namespace {

// Whether a component shows something of its own that another one lying over it would hide:
// a control, a text or a picture; not a shape (the board draws its strings and pegs with
// shapes that lie over one another), nor a panel without a caption, whose children are what it
// shows.
bool HasContent(const TControl& control) {
  if (dynamic_cast<const TShape*>(&control) != nullptr) return false;
  const auto* panel = dynamic_cast<const TPanel*>(&control);
  return panel == nullptr || !panel->Caption().empty();
}

// Every pair of components of the window that are shown, both within sight (no component
// covers either as the keyboard sees it: what an open panel covers is out of sight as a whole),
// and lie partly over one another, by name, the earlier made first.
std::set<std::string> Overlaps(const TForm& form) {
  const QWidget* client = form.Components().front()->Widget().parentWidget();
  std::vector<const TControl*> shown;
  for (const TControl* control : form.Components())
    if (control->Widget().isVisible() && HasContent(*control) && !form.Covered(*control))
      shown.push_back(control);
  const auto place = [client](const TControl& control) {
    const QWidget& widget = control.Widget();
    return QRect(widget.parentWidget()->mapTo(client, widget.pos()), widget.size());
  };
  std::set<std::string> found;
  // A caption wider than its button is cut, or drawn over its neighbour.
  for (const TControl* control : shown)
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control->Widget()))
      if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width())
        found.insert(control->Name() + " cuts its caption");
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QWidget& a = shown[i]->Widget();
      const QWidget& b = shown[j]->Widget();
      if (a.isAncestorOf(&b) || b.isAncestorOf(&a)) continue;
      if (place(*shown[i]).intersects(place(*shown[j])))
        found.insert(shown[i]->Name() + " / " + shown[j]->Name());
    }
  return found;
}

}  // namespace

// Nothing the program adds to the window lies over another component, on any screen and at
// any scale, and no button's caption is wider than the button. What lies over what is the
// layout's own, the same at every scale (places are in the window's pixels): the exercises'
// texts over the bridge buttons (the second exercise's reaches them), the radio buttons' one
// shared row of pixels, the introduction over "Hvor kommer frekvenserne fra?", that button over
// the right edge of the editor's "Tilbage" (17 pixels at scale 1, 34 at 2; "Tilbage" stays
// clear), and "Luk" over the left edge of the explanation picture.
TEST_F(ScaledWindow, NoComponentLiesOverAnotherOnAnyScreen) {
  SCOPED_TRACE("QT_SCALE_FACTOR=" + asked);
  ShowWindow();
  RunGreeting();
  TForm1& f = *form_;
  const std::string radios = "Visfrek / Visstreng";
  const auto look = [&](const char* screen, std::set<std::string> layouts) {
    EXPECT_EQ(Overlaps(f), layouts) << "on the " << screen << " screen";
  };
  look("start", {"MemoIntro / HvorforPaaFnasko", "MemoIntro / START", radios});
  f.START->Click();
  look("instrument", {radios});
  f.Partialtoner->Click();
  look("editor", {"PartialtonerGem / HvorforPaaFnasko", radios});
  f.PartialtonerGem->Click();
  f.Opg1->Click();
  look("exercise 1", {"MemoOpg1 / LukOpg1"});
  f.LukOpg1->Click();
  ASSERT_TRUE(Component("MarkerHer").Visible());
  look("hunt", {radios});
  f.Opg2->Click();
  look("exercise 2",
       {"BitBtn3 / LukOpg2", "MemoOpg2 / BitBtn1", "MemoOpg2 / BitBtn2", "MemoOpg2 / BitBtn3",
        "MemoOpg2 / BitBtn4", "MemoOpg2 / Button1", "MemoOpg2 / LukOpg2", radios});
  f.LukOpg2->Click();
  f.Visfrek->Click();
  look("spectrum", {radios});
  f.Visstreng->Click();
  f.streng2->Click();
  ASSERT_TRUE(f.NyFrekStreng->Visible());
  look("entry", {});
  QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
  ASSERT_FALSE(f.NyFrekStreng->Visible());
  f.HvorforPaaFnasko->Click();
  look("explanation", {"Image2 / LukFnasko"});
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (const char* value = std::getenv("QT_SCALE_FACTOR")) asked = value;
  testing::InitGoogleTest(&argc, argv);
  testing::internal::CaptureStderr();
  DropUnusableScaleFactor();
  warning = testing::internal::GetCapturedStderr();
  QApplication application(argc, argv);
  ApplyToolkitLook();
  UseWidgetServices();
  UseLanguage("da", ":/translations/strimbel");
  SetApplicationTitle(Text::ApplicationTitle);
  TTimer::SetHandDriven(true);
  return RUN_ALL_TESTS();
}
