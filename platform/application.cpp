#include "platform/application.h"

#include <fontconfig/fontconfig.h>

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
  // to every window's caption.)
  QCoreApplication::setApplicationName(QString::fromStdString(Title()));
}

// Fontconfig reads its configuration, dozens of XML files, when the first text is laid out.
// It does so here on a thread of its own while Qt connects to the display, which takes longer,
// and the first text finds it ready.
TApplication::TApplication(int& argc, char** argv) : fontSetUp_([] { FcInit(); }), qt_(argc, argv) {
  fontSetUp_.join();
  ApplyToolkitLook();
}

TApplication::~TApplication() = default;

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  return QApplication::exec();
}
