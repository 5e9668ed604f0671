// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/messagebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>

#include "instrument/tone.h"
#include "platform/core/sound.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "texts/texts.h"
#include "window/form1.h"

TEST(MessageBox, ModalWithTheTitleAndOneOkButton) {
  SetApplicationTitle("Strimbel");
  QString caption, text;
  int buttons = -1;
  bool modal = false;
  // Looks at the box while it is open, then presses its OK button.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    modal = box->isModal();
    buttons = int(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessage("Angiv et tal mellem 30 og 1000.");
  EXPECT_EQ(caption, "Strimbel");
  EXPECT_EQ(text, "Angiv et tal mellem 30 og 1000.");
  EXPECT_TRUE(modal);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // closed when ShowMessage returns
}

// Two boxes one after the other, as a sequence of refusals gives them: each centres on the
// main window, also when no window is active between them.
TEST(MessageBox, EveryBoxCentresOnTheMainWindow) {
  TForm window;
  window.move(150, 100);
  window.resize(754, 512);
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE(box);
    QWidget* parent = nullptr;
    QPoint centre;
    QTimer::singleShot(0, [&] {
      QWidget* open = QApplication::activeModalWidget();
      ASSERT_NE(open, nullptr);
      parent = open->parentWidget();
      centre = open->frameGeometry().center();
      qobject_cast<QMessageBox*>(open)->button(QMessageBox::Ok)->click();
    });
    ShowMessage("Frekvensen falder udenfor det område som Strimbelen kan spille.");
    EXPECT_EQ(parent, &window);
    EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 4);
    QApplication::setActiveWindow(nullptr);
  }
}

// Qt's own texts (a field's context menu, the box's buttons) speak the window's language:
// Danish, and English on request.
TEST(Languages, QtsOwnTextsFollowTheWindowsLanguage) {
  UseLanguage("da", ":/translations/strimbel");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "&Kopiér");
  UseLanguage("en", ":/translations/strimbel");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "&Copy");
  UseLanguage("da", ":/translations/strimbel");
}

namespace {
// A sound device that cannot be opened.
class MissingDevice final : public PcmDevice {
 public:
  int Open(const WaveImage&) override { return -ENOENT; }
  long Write(const std::uint8_t*, std::size_t) override { return -EIO; }
  int Wait(int) override { return -EIO; }
  int Recover(int error) override { return error; }
  int Drain(int) override { return -EIO; }
  void Close() override {}
};
}  // namespace

// The first tone that cannot be played brings a notice, once a run, and the window stays in
// use under it.
TEST(SoundNotice, TheFirstSilentToneBringsOneNotice) {
  TForm window;
  window.Show();
  TellOfSilence();
  MissingDevice missing;
  AlsaPlayer player(missing);
  const std::vector<std::uint8_t> tone =
      ToneImage(20, 100, 220, 249, StartValue::DefaultAmplitudes);
  testing::internal::CaptureStderr();
  player.Play(tone);
  player.Play(tone);
  testing::internal::GetCapturedStderr();
  QCoreApplication::processEvents();
  std::vector<QMessageBox*> notices;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible())
      notices.push_back(box);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->windowTitle(), "Strimbel");
  EXPECT_EQ(notices[0]->text().toStdString(), Text::NoSound);
  EXPECT_FALSE(notices[0]->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(notices[0]->testAttribute(Qt::WA_ShowWithoutActivating));
  notices[0]->button(QMessageBox::Ok)->click();
}
