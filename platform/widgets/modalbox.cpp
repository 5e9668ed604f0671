// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/modalbox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/widgets/form.h"

void ModalMessageBox::Show(const std::string& caption, const std::string& text) {
  // Centred on the main window every time: while one box closes and the next opens there is
  // no active window to centre on.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok, MainForm());
  box.exec();
}

void ShowNotice(const std::string& caption, const std::string& text) {
  // Queued to the application's thread: a sound stream of its own may report from elsewhere.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [caption, text] {
        auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(caption),
                                    QString::fromStdString(text), QMessageBox::Ok, MainForm());
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The pupil's keyboard stays where it was (START during the greeting): a notice is read
        // when the pupil turns to it, it never takes the focus from the main window.
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->show();
      },
      Qt::QueuedConnection);
}
