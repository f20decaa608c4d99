// The window under a desktop's theme and font, as a user has set them up: the
// theme plugin reads a settings file written here (a light or a dark colour
// scheme, a font of 8 to 24 points), chosen by DRAWMATE_TEST_THEME and
// DRAWMATE_TEST_FONT_POINTS; the build runs every pairing. The window must
// grow with the font and cut nothing off, and every text must read at WCAG
// 2.1 AA contrast, measured from the pixels of the rendered window.
// DRAWMATE_SCREENSHOT names a file to save the window to, with twenty Lotto
// games on show.
#include <QFile>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>

#include "tests/ui/qt/text_room.h"
#include "tests/ui/qt/window_test_support.h"

using namespace drawmate;
using namespace drawmate::testing;

namespace {

const QByteArray kTheme = qgetenv("DRAWMATE_TEST_THEME");
const int kFontPoints = qEnvironmentVariableIntValue("DRAWMATE_TEST_FONT_POINTS");
constexpr int kStandardFontPoints = 9;  // the toolkit's own default, where everything fits

double Luminance(QColor c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double ContrastRatio(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with its background, from the pixels of `area`: the
// most frequent colour is the background, the pixel furthest from it the ink.
// A caption drawn in its background's colour gives 1.
double TextContrast(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  if (counts.empty()) return 0;
  const QColor back(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                    })->first);
  double best = 1;
  for (const auto& [rgb, count] : counts) best = std::max(best, ContrastRatio(QColor(rgb), back));
  return best;
}

QString Plain(QString caption) { return caption.remove(QLatin1Char('&')); }

// Where a control draws its text, in its own coordinates.
QRect TextArea(QWidget* c) {
  QStyleOptionButton option;
  option.initFrom(c);
  auto* button = qobject_cast<QAbstractButton*>(c);
  if (!button) return c->contentsRect();
  option.text = button->text();
  const bool push = qobject_cast<QPushButton*>(c) != nullptr;
  const QRect contents = c->style()->subElementRect(
      push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, c);
  const QSize text = c->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  return QStyle::alignedRect(c->layoutDirection(),
                             push ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter, text,
                             contents) &
         contents;
}

}  // namespace

class DesktopAppearanceTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void layoutGrowsWithTheFontAndCutsNothingOff();
  void everyTextReads();
};

void DesktopAppearanceTest::initTestCase() {
  // The theme plugin must have taken over: else the table tests nothing.
  QCOMPARE(QApplication::font().pointSize(), kFontPoints);
  const QColor window = QApplication::palette().color(QPalette::Window);
  if (kTheme == "dark") {
    QVERIFY2(window.lightness() < 80, "the dark scheme is not in effect");
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(Qt::white));
  } else {
    QVERIFY(window.lightness() > 200);
  }
}

void DesktopAppearanceTest::layoutGrowsWithTheFontAndCutsNothingOff() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  const double ratio = qt::TwipsPerPixelOf(&w);
  QWidget* client = w.centralWidget();
  if (kFontPoints <= kStandardFontPoints) {
    QCOMPARE(ratio, kTwipsPerPixel);
    QCOMPARE(client->size(), QSize(632, 412));
  } else {
    QVERIFY2(ratio < kTwipsPerPixel, qPrintable(QString::number(ratio)));
  }
  // Everything at the one ratio, the window around the client area.
  QCOMPARE(client->size(), QSize(TwipsToPixels(9480, ratio), TwipsToPixels(6180, ratio)));
  QCOMPARE(w.minimumSize(), w.maximumSize());
  for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect design(
        TwipsToPixels(qt::LeftInTwips(c), ratio), TwipsToPixels(qt::TopInTwips(c), ratio),
        TwipsToPixels(qt::WidthInTwips(c), ratio), TwipsToPixels(qt::HeightInTwips(c), ratio));
    QCOMPARE(c->geometry(), design);
    QVERIFY2(client->rect().contains(c->geometry()), qPrintable(c->objectName()));
  }

  // The picture fills the client area: the frame at all four edges, the
  // saltire in the top-left and bottom-right arms, the white field.
  const QImage picture = client->grab().toImage().scaled(632, 412);
  auto at = [&](int x, int y) { return QColor(picture.pixel(x, y)); };
  QVERIFY(at(100, 65).red() > 150 && at(100, 65).green() < 60);
  QVERIFY(at(550, 358).red() > 150 && at(550, 358).green() < 60);
  for (const QPoint& edge : {QPoint(0, 206), QPoint(631, 206), QPoint(316, 0), QPoint(316, 411)}) {
    QVERIFY2(at(edge.x(), edge.y()).lightness() < 80,
             qPrintable(QStringLiteral("edge %1,%2").arg(edge.x()).arg(edge.y())));
  }

  // No caption cut off, and the tightest of them just fits: the window grew
  // no more than the font needs.
  const TextRoomSeen seen = RunAndMeasureEveryText(w);
  QVERIFY2(seen.cut.isEmpty(), qPrintable(seen.cut));
  if (kFontPoints > kStandardFontPoints)
    QVERIFY2(seen.tightest > 0.85, qPrintable(QString::number(seen.tightest)));
}

void DesktopAppearanceTest::everyTextReads() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  auto check = [&](const char* state) {
    const QImage image = w.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    auto measure = [&](QWidget* c, QRect area, const QString& what) {
      const QRect in_window(c->mapTo(&w, area.topLeft()) * dpr, area.size() * dpr);
      const double contrast = TextContrast(image, in_window);
      QVERIFY2(
          contrast >= 4.5,
          qPrintable(QStringLiteral("%1 (%2): %3:1").arg(what, state).arg(contrast, 0, 'f', 2)));
    };
    for (QWidget* c : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      auto* button = qobject_cast<QPushButton*>(c);
      if (button && !button->isEnabled()) continue;  // an inactive command button
      if (!c->isVisible() || c == w.hsbHowMany) continue;
      measure(c, TextArea(c), c->objectName());
    }
    for (QAction* title : w.menuBar()->actions()) {
      measure(w.menuBar(), w.menuBar()->actionGeometry(title), Plain(title->text()));
    }
  };
  check("ready");
  SetCount(w, 20);
  Click(w.cmdDoQuickPick);
  check("twenty games on show");
  const QString shot = qEnvironmentVariable("DRAWMATE_SCREENSHOT");
  if (!shot.isEmpty()) QVERIFY(w.grab().save(shot));

  // The label reads, yet stays disabled for the user and for assistive technology.
  QVERIFY(!w.lblHowMany->isEnabled());
  QVERIFY(QAccessible::queryAccessibleInterface(w.lblHowMany)->state().disabled);
  // The bar is in its menus' standard font, not the window's bold one.
  QCOMPARE(w.menuBar()->font(), QApplication::font("QMenu"));
  QVERIFY(w.menuBar()->font().weight() < QFont::Bold);
}

int main(int argc, char** argv) {
  QTemporaryDir config_home;
  if (!config_home.isValid() ||
      !WriteThemeSettings(config_home.path(), kTheme == "dark", kFontPoints)) {
    return 2;
  }
  qputenv("XDG_CONFIG_HOME", config_home.path().toUtf8());
  qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
  QApplication app(argc, argv);
  DesktopAppearanceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "desktop_appearance_test.moc"
