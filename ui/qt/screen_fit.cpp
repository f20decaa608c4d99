#include "ui/qt/screen_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <algorithm>
#include <string>

#include "ui/core/font_fit.h"
#include "ui/core/widest_text.h"
#include "ui/qt/own_font.h"
#include "ui/qt/widget_twips.h"

namespace drawmate::qt {

namespace {

// A text's width in `font`, as the window's layout measures it.
TextWidth WidthIn(const QFont& font) {
  return [metrics = QFontMetrics(font)](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
}

}  // namespace

std::vector<TextRoom> ScreenFit::TextRooms() const {
  std::vector<TextRoom> rooms;
  for (const ControlDesign& design : kControlDesigns) {
    if (!ShowsText(design)) continue;
    QWidget* control = control_(design.id);
    const std::string widest = WidestShownText(design.id, WidthIn(control->font())).value_or("");
    rooms.push_back({control, QString::fromStdString(widest)});
  }
  return rooms;
}

void ScreenFit::ShowInDesktopFonts(double scale) {
  // Each kind of control in its own standard font, where the desktop sets
  // one; all of them smaller together on a screen too small for the window
  // those fonts ask for.
  for (QWidget* w : window_->centralWidget()->findChildren<QWidget*>()) {
    QFont font = QApplication::font(w);
    if (scale < 1) {
      if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
      } else {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
      }
    }
    w->setFont(NotInherited(font));
  }
}

void ScreenFit::FitTo(PixelExtent frame) {
  // Once fitted, the fonts ask the same; a frame that still leaves the window
  // the ratio it has changes nothing.
  if (font_asks_ > 0 &&
      LayoutTwipsPerPixel(font_asks_, TwipsPerPixelThatFitsTheScreen(window_, frame)) ==
          TwipsPerPixelOf(window_)) {
    return;
  }
  ShowInDesktopFonts(1);
  const double font_asks = FittingTwipsPerPixel(TextRooms());
  font_asks_ = font_asks;
  const double ratio =
      LayoutTwipsPerPixel(font_asks, TwipsPerPixelThatFitsTheScreen(window_, frame));
  // Each scale is shown to be measured, so the fonts stay at the last one
  // measured: the first at which every text is whole, else the smallest tried.
  (void)WholeFontScale(FontScaleAt(font_asks, ratio), [this, ratio](double scale) {
    ShowInDesktopFonts(scale);
    return TwipsPerPixelTextNeeds(TextRooms()) >= ratio;
  });
  SetTwipsPerPixel(window_, ratio);

  QWidget* client = window_->centralWidget();
  client->setFixedSize(TwipsToPixels(window_, kWindowDesign.client_width),
                       TwipsToPixels(window_, kWindowDesign.client_height));
  for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsPlacedInTwips(c)) PlaceAgainInTwips(c);
  }
}

PixelExtent EstimatedFrame(const QMainWindow* window) {
  const PixelExtent frame = FrameAsTheStyleDrawsIt(window);
  return {frame.width, frame.height + window->menuBar()->sizeHint().height()};
}

PixelExtent FrameAround(const QMainWindow* window) {
  const QSize frame = window->frameGeometry().size() - window->centralWidget()->size();
  return {frame.width(), frame.height()};
}

}  // namespace drawmate::qt
