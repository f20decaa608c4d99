// Drawmate Zuvivad: quick picks for the draw games of the Zuvivad Lottery.
#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/lottery_random_source.h"
#include "print/cups/module_printer_device.h"
#include "ui/qt/accessibility_bus.h"
#include "ui/qt/flag_picture.h"
#include "ui/qt/frm_lotto.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/start_up_style.h"
#include "ui/qt/utf8_locale.h"

namespace {

constexpr const char* kNoDisplay =
    "drawmate-zuvivad: no display to show the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n";

// Until the application exists, the platform's complaints about a missing
// display become one line of ours and a plain exit, not a crash dump.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::_Exit(1);
  }
  if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool SomeDisplayIsNamed() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!SomeDisplayIsNamed()) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  drawmate::qt::ReadTextAsUtf8();
  QCoreApplication::setApplicationName(QString::fromUtf8(drawmate::kApplicationTitle));
  // The menu bar is the window's own: asking the session bus for a global
  // menu at every start costs more than it ever gives this one small window.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  drawmate::qt::LeaveTheAccessibilityBusToQt();
  const QtMessageHandler standard = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(standard);
  // No display name: the toolkit would append it to every window title, and
  // the titles show exactly as designed. The application name and the desktop
  // file name already tell the desktop which program runs.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.drawmate.Zuvivad"));
  QGuiApplication::setWindowIcon(drawmate::qt::ProgramIcon());
  QApplication::setStyle(new drawmate::qt::StartUpStyle);

  // Printing is touched only when the user first prints.
  drawmate::LotteryRandomSource source;
  // The module is found from where the running program really is (the system
  // resolves it), so only the installed module is ever loaded.
  drawmate::ModulePrinterDevice printer(drawmate::ModulePrinterDevice::InstalledModulePath(
      QCoreApplication::applicationDirPath().toStdString()));
  drawmate::qt::QtPlatform platform;
  drawmate::qt::frmLotto window(source, printer, platform);
  window.show();
  window.findChild<QWidget*>(drawmate::DesignOf(drawmate::kFirstFocus).name)
      ->setFocus(Qt::ActiveWindowFocusReason);
  return app.exec();
}
