#include "platform/application.h"

#include <QCoreApplication>
#include <QGuiApplication>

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
  if (QCoreApplication::instance() != nullptr)
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(Title()));
}
