#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/form.h"

namespace {

class ModalMessageBox final : public MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text) override {
    // Centred on the main window every time: while one box closes and the next opens there
    // is no active window to centre on.
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, MainForm());
    box.exec();
  }
};

ModalMessageBox& RealBox() {
  static ModalMessageBox box;
  return box;
}

MessageBoxService*& Current() {
  static MessageBoxService* current = &RealBox();
  return current;
}

}  // namespace

MessageBoxService* InstallMessageBox(MessageBoxService* service) {
  MessageBoxService* previous = Current();
  Current() = service != nullptr ? service : &RealBox();
  return previous;
}

void ShowMessage(const std::string& text) {
  Current()->Show(ApplicationTitle(), text);
}
