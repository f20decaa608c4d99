// The window on a high-density screen (run with QT_SCALE_FACTOR=2 or
// QT_FONT_DPI=192): the same layout at twice the device pixels, at the designed
// twips-to-pixels ratio, the picture filling the client area, and no text cut off.
#include <QTest>

#include "tests/ui/qt/window_test_support.h"

using namespace drawmate;
using namespace drawmate::testing;

class HighDensityTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutDoublesAndThePictureFillsTheClientArea();
  void noTextIsCutOff();
};

void HighDensityTest::layoutDoublesAndThePictureFillsTheClientArea() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  QCOMPARE(w.devicePixelRatio(), 2.0);
  QCOMPARE(qt::TwipsPerPixelOf(&w), kTwipsPerPixel);
  const QSize client = w.centralWidget()->size() * w.devicePixelRatio();
  QCOMPARE(client, QSize(1264, 824));
  // Every control at twice its place and size.
  for (QWidget* c : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect design(TwipsToPixels(qt::LeftInTwips(c), kTwipsPerPixel),
                       TwipsToPixels(qt::TopInTwips(c), kTwipsPerPixel), c->width(), c->height());
    QCOMPARE(c->geometry(), design);
    const QRect device(c->geometry().topLeft() * 2, c->geometry().size() * 2);
    QVERIFY2(QRect(QPoint(0, 0), client).contains(device), qPrintable(c->objectName()));
  }

  const QImage picture = w.centralWidget()->grab().toImage();
  QCOMPARE(picture.size(), client);
  auto at = [&](int x, int y) { return QColor(picture.pixel(x, y)); };
  // Red saltire near the top-left corner and near the bottom-right one, white
  // field at the left, black frame on all four edges.
  QVERIFY(at(2 * 100, 2 * 65).red() > 150 && at(2 * 100, 2 * 65).green() < 60);
  QVERIFY(at(2 * 550, 2 * 358).red() > 150 && at(2 * 550, 2 * 358).green() < 60);
  QCOMPARE(at(2 * 40, 2 * 110), QColor(Qt::white));
  for (const QPoint& edge : {QPoint(0, 412), QPoint(1263, 412), QPoint(632, 0), QPoint(632, 823)}) {
    QVERIFY2(at(edge.x(), edge.y()).lightness() < 60,
             qPrintable(QStringLiteral("edge %1,%2").arg(edge.x()).arg(edge.y())));
  }
}

void HighDensityTest::noTextIsCutOff() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  while (w.hsbHowMany->value() < 20) w.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepAdd);
  Click(w.cmdDoQuickPick);
  for (QLabel* row : w.lblSet) {
    const int needed = QFontMetrics(row->font()).horizontalAdvance(row->text());
    QVERIFY2(needed <= row->contentsRect().width(), qPrintable(row->text()));
  }
  for (QAbstractButton* b : w.centralWidget()->findChildren<QAbstractButton*>()) {
    QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
    QVERIFY2(b->sizeHint().height() <= b->height() + 4, qPrintable(b->text()));
  }
  const int caption = QFontMetrics(w.lblHowMany->font()).horizontalAdvance(w.lblHowMany->text());
  QVERIFY(caption <= w.lblHowMany->contentsRect().width());
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
