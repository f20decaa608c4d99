#include "ui/window_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "ui/twips.h"

namespace drawmate {

TwipSize DesktopPlatform::ScreenSizeInTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->size().width() * kTwipsPerPixel, screen->size().height() * kTwipsPerPixel};
}

void DesktopPlatform::EndProgram() {
  // At once: no event loop, no destructors, so no Terminate notification.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace drawmate
