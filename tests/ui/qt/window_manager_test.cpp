// The window under a real window manager (openbox on a virtual display), as
// it stands with the frame the manager reports: centred, inside the screen's
// work area whatever the screen and the desktop font, every text whole, its
// titles exactly as designed, and the focus back on its control when the
// manager activates it again. The screen comes from DRAWMATE_TEST_SCREEN
// ("1024x600", or "1920x1080" with QT_SCALE_FACTOR=3: a small screen of
// 640 x 360 logical pixels), the desktop font from DRAWMATE_TEST_FONT_POINTS
// (through the theme plugin; the toolkit's own 9 points when unset).
// DRAWMATE_SCREENSHOT names a file to save the whole screen to, with twenty
// Lotto games on show.
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>

#include "tests/support/longest_reason.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_manager.h"
#include "tests/ui/qt/text_room.h"
#include "tests/ui/qt/window_test_support.h"
#include "ui/qt/qt_platform.h"

using namespace drawmate;
using namespace drawmate::testing;

namespace {

std::string g_display;
const int kFontPoints = qEnvironmentVariableIntValue("DRAWMATE_TEST_FONT_POINTS");

// The screen in device pixels, as the window manager counts them.
QSize DeviceScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

// The work area (the screen less the manager's panels) in device pixels.
QRect DeviceWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRectF area = screen->availableGeometry();
  const qreal ratio = screen->devicePixelRatio();
  return QRectF(area.topLeft() * ratio, area.size() * ratio).toRect();
}

// Empty when the frame is inside the work area; otherwise where it stands.
QString OutsideTheWorkArea(const ScreenRect& frame) {
  const QRect outer(frame.x, frame.y, frame.width, frame.height);
  const QRect area = DeviceWorkArea();
  if (area.contains(outer)) return {};
  return QStringLiteral("%1x%2+%3+%4 is not inside the work area %5x%6+%7+%8")
      .arg(outer.width())
      .arg(outer.height())
      .arg(outer.x())
      .arg(outer.y())
      .arg(area.width())
      .arg(area.height())
      .arg(area.x())
      .arg(area.y());
}

// Per axis: centred on the screen, and inside the work area.
QString WhereItShouldBe(const ScreenRect& frame) {
  const QSize screen = DeviceScreen();
  const int tolerance = qCeil(QGuiApplication::primaryScreen()->devicePixelRatio());
  auto off = [&](int at, int size, int room) {
    const int wanted = (room - size) / 2;
    return std::abs(at - wanted) <= tolerance
               ? QString()
               : QStringLiteral("at %1, wanted %2; ").arg(at).arg(wanted);
  };
  return off(frame.x, frame.width, screen.width()) + off(frame.y, frame.height, screen.height()) +
         OutsideTheWorkArea(frame);
}

// Whether the title fits the frame's title bar: the manager's bold title
// font, beside the icon and the three buttons (about one bar high each).
QString TitleFits(const QString& title, const ScreenRect& frame) {
  QFont font(QStringLiteral("Sans"));
  font.setPointSize(8);
  font.setBold(true);
  const int needed = QFontMetrics(font).horizontalAdvance(title) + 5 * frame.title_bar;
  return needed <= frame.width ? QString()
                               : QStringLiteral("%1 needs %2 pixels, the frame is %3 wide")
                                     .arg(title)
                                     .arg(needed)
                                     .arg(frame.width);
}

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT
 private slots:
  void centredWithTheFrameAndTitledAsDesigned();
  void everyTextIsWholeOnThisScreen();
  void messageBoxesAreInsideTheWorkAreaTitledWhole_data();
  void messageBoxesAreInsideTheWorkAreaTitledWhole();
  void focusComesBackWhenTheWindowIsActiveAgain();
};

void WindowManagerTest::centredWithTheFrameAndTitledAsDesigned() {
  RecordingPrinter printer;
  FrozenClock clock(0);
  LotteryRandomSource source(clock, {1, 2, 3, 4});
  qt::QtPlatform desktop;  // the real screen; Exit is never pressed here
  qt::frmLotto w(source, printer, desktop);
  w.show();
  std::optional<ScreenRect> frame;
  QString wrong = QStringLiteral("not framed");
  const bool framed = QTest::qWaitFor(
      [&] {
        return (frame = FrameOf(w.winId(), g_display)) &&
               (wrong = WhereItShouldBe(*frame)).isEmpty();
      },
      10000);
  if (!framed || !frame) QFAIL(qPrintable(wrong));
  QCOMPARE(QString::fromStdString(TitleOf(w.winId(), g_display)),
           QStringLiteral("Drawmate Zuvivad for Windows 95"));
  QVERIFY(frame->title_bar > 0);
  QVERIFY2(TitleFits(w.windowTitle(), *frame).isEmpty(),
           qPrintable(TitleFits(w.windowTitle(), *frame)));
  // The design, unchanged, wherever the standard font fits.
  const QSize screen = QGuiApplication::primaryScreen()->size();
  if (kFontPoints == 0 && screen.width() >= 1024 && screen.height() >= 768) {
    QCOMPARE(qt::TwipsPerPixelOf(&w), kTwipsPerPixel);
    QCOMPARE(w.centralWidget()->size(), QSize(632, 412));
  }
  const QString shot = qEnvironmentVariable("DRAWMATE_SCREENSHOT");
  if (shot.isEmpty()) return;
  SetCount(w, 20);
  Click(w.cmdDoQuickPick);
  QTest::qWait(300);  // the rows and the manager's frame drawn
  QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
}

void WindowManagerTest::everyTextIsWholeOnThisScreen() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  const TextRoomSeen seen = RunAndMeasureEveryText(w);
  QVERIFY2(seen.cut.isEmpty(), qPrintable(seen.cut));
}

namespace {

// The frame and the title of the box that `act` opens, as the manager shows
// them; the box is closed once framed. Empty when no box was framed.
struct FramedBox {
  ScreenRect frame;
  QString title;
  QString cut;  // what of its text the box's own area cuts off
};

QString TextCutIn(const QMessageBox& box) {
  const auto* text = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!text) return QStringLiteral("the box has no text label");
  const int needed =
      text->hasHeightForWidth() ? text->heightForWidth(text->width()) : text->sizeHint().height();
  const QRect inside = box.rect();
  if (needed <= text->height() && inside.contains(text->geometry())) return {};
  return QStringLiteral("the text needs %1 pixels at %2 wide, it has %3x%4+%5+%6 in %7x%8")
      .arg(needed)
      .arg(text->width())
      .arg(text->width())
      .arg(text->height())
      .arg(text->x())
      .arg(text->y())
      .arg(inside.width())
      .arg(inside.height());
}
std::optional<FramedBox> FrameOfBoxOpenedBy(const std::function<void()>& act) {
  std::optional<FramedBox> seen;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const std::optional<ScreenRect> frame = FrameOf(box->winId(), g_display);
    if (!frame) return;
    seen = {*frame, QString::fromStdString(TitleOf(box->winId(), g_display)), TextCutIn(*box)};
    box->accept();
  });
  watch.start();
  act();
  return seen;
}

}  // namespace

void WindowManagerTest::messageBoxesAreInsideTheWorkAreaTitledWhole_data() {
  QTest::addColumn<bool>("print_failure");
  QTest::addColumn<QString>("title");
  QTest::newRow("about") << false << QStringLiteral("About Drawmate Zuvivad for Windows 95");
  QTest::newRow("print failure") << true << QStringLiteral("Drawmate Zuvivad");
}

void WindowManagerTest::messageBoxesAreInsideTheWorkAreaTitledWhole() {
  QFETCH(bool, print_failure);
  QFETCH(QString, title);
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  std::function<void()> act = [&w] { w.mnuAbout->trigger(); };
  if (print_failure) {
    t.printer.refusal = LongestReasonText();
    w.mnuPrintOn->trigger();
    Click(w.cmdDoQuickPick);
    act = [&w] { Click(w.cmdPrint); };
  }
  const std::optional<FramedBox> box = FrameOfBoxOpenedBy(act);
  if (!box) QFAIL("The box was never framed.");
  QCOMPARE(box->title, title);
  QVERIFY2(OutsideTheWorkArea(box->frame).isEmpty(), qPrintable(OutsideTheWorkArea(box->frame)));
  QVERIFY2(box->cut.isEmpty(), qPrintable(box->cut));
  QVERIFY2(TitleFits(title, box->frame).isEmpty(), qPrintable(TitleFits(title, box->frame)));
}

// The manager, not the test, activates the window again once its box has
// gone; the user comes back from another window through the manager too.
void WindowManagerTest::focusComesBackWhenTheWindowIsActiveAgain() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  QVERIFY(t.active);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.cmdExit);
  QVERIFY(CloseMessageBoxOpenedBy([&] { w.mnuAbout->trigger(); }).shown);
  WAIT_VERIFY(w.isActiveWindow());
  QCOMPARE(QApplication::focusWidget(), w.cmdExit);

  QWidget other;
  other.setWindowTitle(QStringLiteral("Another program"));
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QCOMPARE(QApplication::focusWidget(), w.cmdExit);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.cmdDoQuickPick);
}

int main(int argc, char** argv) {
  const QByteArray size = qgetenv("DRAWMATE_TEST_SCREEN");
  const qsizetype x = size.indexOf('x');
  std::string why;
  auto display = VirtualDisplay::Start(size.left(x).toInt(), size.mid(x + 1).toInt(), &why);
  std::unique_ptr<WindowManager> manager;
  if (display) manager = WindowManager::Start(display->name(), &why);
  if (!manager) {
    std::printf("SKIP   : WindowManagerTest: %s\n", why.c_str());
    return 0;
  }
  g_display = display->name();
  qputenv("DISPLAY", g_display.c_str());
  QTemporaryDir config_home;
  if (kFontPoints != 0) {
    if (!config_home.isValid() || !WriteThemeSettings(config_home.path(), false, kFontPoints)) {
      return 2;
    }
    qputenv("XDG_CONFIG_HOME", config_home.path().toUtf8());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  WindowManagerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_manager_test.moc"
