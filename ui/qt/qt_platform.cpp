#include "ui/qt/qt_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "ui/qt/answering_wait.h"

namespace drawmate::qt {

TwipSize QtPlatform::ScreenSizeInTwips(double twips_per_pixel) const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->size().width() * twips_per_pixel, screen->size().height() * twips_per_pixel};
}

void QtPlatform::WaitAnswering(const std::function<void()>& work) { qt::WaitAnswering(work); }

void QtPlatform::EndProgram() {
  // At once: no event loop, no destructors, so no Terminate notification.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace drawmate::qt
