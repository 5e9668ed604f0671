#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/application.h"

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
