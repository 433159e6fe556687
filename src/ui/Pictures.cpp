/*
 * Draws the program's SVG resources into pixmaps at their shown sizes and provides the shared
 * fonts. Each picture call first registers the resource file, then renders one SVG onto a
 * transparent pixmap of the asked size; icons collect several such sizes so Qt can pick the
 * closest.
 */
#include "ui/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in the windows' static library, so the linker keeps them only when asked.
static void LoadPictureResources() {
  // The static's initializer runs once, on the first call, so the resources are registered a
  // single time however many pictures are drawn.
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
  // A new pixmap's contents are undefined, so it is cleared before the SVG is stretched over it.
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace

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
