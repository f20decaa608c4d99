// A scroll bar painted in strips shows the same pixels as one painted in one
// go, in every state the count's scroll bar takes. Run at QT_SCALE_FACTOR 1,
// 1.5, 2 and 3 for screens of every density.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "tests/support/paint_counter.h"
#include "tests/ui/qt/window_test_support.h"
#include "ui/qt/strip_painter.h"

using drawmate::qt::StripPainter;

namespace {

using drawmate::testing::PaintCounter;

QScrollBar* CountBar(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setRange(1, 20);
  bar->setFixedSize(185, 25);
  return bar;
}

}  // namespace

class StripPainterTest : public QObject {
  Q_OBJECT
 private slots:
  void stripsMakeTheWidgetsOwnPixels_data();
  void stripsMakeTheWidgetsOwnPixels();
};

void StripPainterTest::stripsMakeTheWidgetsOwnPixels_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("at 1") << 1 << true;
  QTest::newRow("at 11") << 11 << true;
  QTest::newRow("at 20") << 20 << true;
  QTest::newRow("at 20, locked") << 20 << false;
  QTest::newRow("at 7, locked") << 7 << false;
}

void StripPainterTest::stripsMakeTheWidgetsOwnPixels() {
  QFETCH(int, value);
  QFETCH(bool, enabled);
  // Side by side, each on whole device pixels at every ratio tested, and away
  // from the window's corner, where the pointer rests.
  QWidget window;
  window.setFixedSize(420, 60);
  QScrollBar* whole = CountBar(&window);
  QScrollBar* striped = CountBar(&window);
  whole->move(20, 30);
  striped->move(220, 30);
  new StripPainter(striped);
  PaintCounter counter;
  striped->installEventFilter(&counter);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  for (QScrollBar* bar : {whole, striped}) {
    bar->setValue(value);
    bar->setEnabled(enabled);
  }
  counter.paints = 0;
  const QImage shot = window.grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  // The window's painting reached the striped bar once and it painted in
  // strips; on a screen of a fractional ratio, in one go.
  if (qFuzzyCompare(ratio, qreal(qRound(ratio)))) {
    QVERIFY2(counter.paints > 2, qPrintable(QString::number(counter.paints)));
  } else {
    QCOMPARE(counter.paints, 1);
  }
  auto part = [&](const QWidget* bar) {
    const QRect device(QPointF(bar->pos()).toPoint() * ratio, QSizeF(bar->size() * ratio).toSize());
    return shot.copy(device).convertToFormat(QImage::Format_RGB32);
  };
  const QImage expected = part(whole);
  const QImage shown = part(striped);
  QCOMPARE(shown.size(), expected.size());
  QVERIFY(!shown.isNull());
  QCOMPARE(drawmate::testing::DifferingPixels(shown, expected, QStringLiteral("strip_painter")), 0);
}

QTEST_MAIN(StripPainterTest)
#include "strip_painter_test.moc"
