#include "platform/application.h"

#include "platform/form.h"
#include "platform/look.h"

namespace {
std::string& Title() {
  static std::string title;
  return title;
}
}  // namespace

const std::string& ApplicationTitle() {
  return Title();
}

void SetApplicationTitle(std::string title) {
  Title() = std::move(title);
  // The name the desktop knows the program by. (Not the display name: Qt would append that
  // to every window's caption, " — Strimbel" after the credit line. Without one, Qt answers
  // with this name wherever the display name is asked for.)
  QCoreApplication::setApplicationName(QString::fromStdString(Title()));
}

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  ApplyToolkitLook();
}

TApplication::~TApplication() = default;

void TApplication::SetVersion(const std::string& version) {
  QCoreApplication::setApplicationVersion(QString::fromStdString(version));
}

void TApplication::SetDesktopFileName(const std::string& name) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  return QApplication::exec();
}
