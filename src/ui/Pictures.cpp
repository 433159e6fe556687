#include "ui/Pictures.h"

#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include "i18n/Cp1252.h"

// The pictures live in the windows' static library, so the linker keeps them only when asked.
static void LoadPictureResources() {
  static const bool loaded = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)loaded;
}

namespace tarvo::ui {

namespace {

QPixmap RenderSvg(const QString& resource, QSize size) {
  LoadPictureResources();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace

QString DisplayText(std::string_view cp1252) {
  const QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\n' || c == u'\r') {
      // A pair of different break characters is one break; a repeated one is two.
      const QChar other = c == u'\n' ? u'\r' : u'\n';
      if (i + 1 < text.size() && text[i + 1] == other) ++i;
      shown += u'\n';
    } else {
      shown += c;
    }
  }
  return shown;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(RenderSvg(QStringLiteral(":/pictures/icon.svg"), QSize(side, side)));
  return icon;
}

QPixmap BannerPicture(QSize size) {
  return RenderSvg(QStringLiteral(":/pictures/banner.svg"), size);
}

QPixmap AboutPicture() {
  return RenderSvg(QStringLiteral(":/pictures/about.svg"), QSize(277, 96));
}

QPixmap SplashPicture() {
  return RenderSvg(QStringLiteral(":/pictures/splash.svg"), QSize(300, 200));
}

QIcon OkGlyph() {
  QIcon icon;
  for (int side : {16, 24, 32})
    icon.addPixmap(RenderSvg(QStringLiteral(":/pictures/ok.svg"), QSize(side, side)));
  return icon;
}

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}

QFont MessageFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("DejaVu Serif")});
  font.setPixelSize(13);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

}  // namespace tarvo::ui
