// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/widgets/drawing.h"

namespace {

// Qt's own SVG icon engine keeps one file per mode and state, whatever size it was added
// for: a second drawing would replace the first at every size. This engine chooses by size.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(std::vector<QString> pictures) : pictures_(std::move(pictures)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (size.isEmpty() || pictures_.empty()) return {};
    const Picture& picture = For(size);
    QSize fitted = picture.size;
    fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return {};
    // One cache key per picture, size and mode: every copy of the icon shares the drawings.
    const QString key = QStringLiteral("DrawnIcon:%1:%2x%3:%4:%5")
                            .arg(picture.resource)
                            .arg(fitted.width())
                            .arg(fitted.height())
                            .arg(int(mode))
                            .arg(int(state));
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn)) return drawn;
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      Drawing(picture.resource).render(&painter, QRectF(QPointF(0, 0), fitted));
    }
    drawn = QPixmap::fromImage(std::move(image));
    // Disabled and selected icons look as the style has them look, as Qt's engines do.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
      if (!styled.isNull()) drawn = styled;
    }
    QPixmapCache::insert(key, drawn);
    return drawn;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (size.isEmpty() || pictures_.empty()) return {};
    QSize fitted = For(size).size;
    fitted.scale(size, Qt::KeepAspectRatio);
    return fitted;
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }
  bool isNull() override { return pictures_.empty(); }

 private:
  struct Picture {
    QString resource;
    QSize size;  // the drawing's own size
  };

  // The smallest drawing that is at least as large as `size`; beyond them all, the largest.
  const Picture& For(const QSize& size) {
    if (sized_.empty()) {
      for (const QString& resource : pictures_)
        sized_.push_back({resource, Drawing(resource).defaultSize()});
      std::sort(sized_.begin(), sized_.end(), [](const Picture& a, const Picture& b) {
        return a.size.width() * a.size.height() < b.size.width() * b.size.height();
      });
    }
    for (const Picture& picture : sized_)
      if (picture.size.width() >= size.width() && picture.size.height() >= size.height())
        return picture;
    return sized_.back();
  }

  std::vector<QString> pictures_;
  std::vector<Picture> sized_;  // read when the first size is asked for
};

}  // namespace

QIcon DrawnIcon(std::vector<QString> pictures) {
  return QIcon(new DrawnIconEngine(std::move(pictures)));
}
