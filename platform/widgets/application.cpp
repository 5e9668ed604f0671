// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/application.h"

#ifndef _WIN32
#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>
#endif

#include <utility>

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "platform/core/sound.h"
#include "platform/widgets/accessible.h"
#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/modalbox.h"

#ifndef _WIN32
namespace {

// Ends the run when the main window is destroyed from outside (on X11, by another client),
// as its close would: without it the program would run on with no window.
class MainWindowWatch final : public QAbstractNativeEventFilter {
 public:
  explicit MainWindowWatch(const QWidget& window) : window_(window) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.internalWinId() != 0 && destroyed->window == window_.internalWinId())
      QCoreApplication::exit(0);
    return false;
  }

 private:
  const QWidget& window_;
};

// Runs a task once, when the message loop is back from the watched window's first paint (of
// any of its widgets: the window itself may be all covered by them). It watches the
// application's events until then.
class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> task)
      : window_(window), task_(std::move(task)) {
    if (task_) QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { std::exchange(task_, nullptr)(); });
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> task_;
};

}  // namespace
#endif

void UseWidgetServices() {
  static ModalMessageBox box;
  MessageBoxes::SetDefault(box);
  SetBeforeHold(ShowPendingPaints);
  InstallAccessibility();
}

void UseLanguage(const std::string& language, const std::string& programTranslations) {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  for (const auto& translator : translators) QCoreApplication::removeTranslator(translator.get());
  translators.clear();
  const auto load = [](const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return;
    QCoreApplication::installTranslator(translator.get());
    translators.push_back(std::move(translator));
  };
  const QString code = QString::fromStdString(language);
  load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  load(QString::fromStdString(programTranslations) + "_" + code, QString());
}

void TApplication::SetTitle(std::string title) {
  SetApplicationTitle(std::move(title));
  // The name the desktop knows the program by. (Not the display name: Qt would append that
  // to every window's caption, " — Strimbel" after the credit line. Without one, Qt answers
  // with this name wherever the display name is asked for.)
  QCoreApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
}

// Fontconfig reads its configuration, dozens of XML files, when the first text is laid out.
// It does so here on a thread of its own while Qt connects to the display, which takes longer,
// and the first text finds it ready.
#ifdef _WIN32
// (Windows' own font database is read by Qt: nothing to set up ahead.)
TApplication::TApplication(int& argc, char** argv) : fontSetUp_([] {}), qt_(argc, argv) {
#else
TApplication::TApplication(int& argc, char** argv) : fontSetUp_([] { FcInit(); }), qt_(argc, argv) {
#endif
  fontSetUp_.join();
  ApplyToolkitLook();
  UseWidgetServices();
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
#ifdef _WIN32
  forms_.front()->Show();
  return QApplication::exec();
#else
  MainWindowWatch watch(*forms_.front());
  qt_.installNativeEventFilter(&watch);
  const FirstFrameWatch firstFrame(*forms_.front(), std::move(afterFirstFrame_));
  forms_.front()->Show();
  const int status = QApplication::exec();
  qt_.removeNativeEventFilter(&watch);
  return status;
#endif
}
