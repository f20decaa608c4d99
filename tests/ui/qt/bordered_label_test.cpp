// The window's bordered labels look as labels in the toolkit's plain box
// frame did, pixel for pixel, enabled or not, with their text indented from
// the border as a framed label's. Run at QT_SCALE_FACTOR 1, 1.5, 2 and 3 for
// screens of every density.
#include <QApplication>
#include <QTest>

#include "tests/ui/qt/window_test_support.h"
#include "ui/qt/bordered_label.h"

using drawmate::qt::BorderedLabel;

namespace {

// As the window sets its result rows up: white, black text kept when
// disabled, 217 x 25 pixels.
void SetUpLikeTheWindow(QLabel* label, Qt::Alignment alignment, bool enabled, qreal points) {
  QPalette palette = label->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, Qt::white);
    palette.setColor(group, QPalette::WindowText, Qt::black);
  }
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  QFont font = label->font();
  font.setPointSizeF(points);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setFixedSize(217, 25);
  label->setEnabled(enabled);
}

}  // namespace

class BorderedLabelTest : public QObject {
  Q_OBJECT
 private slots:
  void looksAsALabelInAPlainBoxFrame_data();
  void looksAsALabelInAPlainBoxFrame();
};

void BorderedLabelTest::looksAsALabelInAPlainBoxFrame_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<qreal>("points");
  const int left = Qt::AlignLeft | Qt::AlignVCenter;
  const int centre = Qt::AlignCenter;
  QTest::newRow("row") << left << false << qreal(9);
  QTest::newRow("row enabled") << left << true << qreal(9);
  QTest::newRow("caption centred") << centre << false << qreal(9);
  QTest::newRow("row in a large font") << left << false << qreal(16);
  QTest::newRow("caption in a large font, enabled") << centre << true << qreal(11);
}

void BorderedLabelTest::looksAsALabelInAPlainBoxFrame() {
  QFETCH(int, alignment);
  QFETCH(bool, enabled);
  QFETCH(qreal, points);
  const QString text = QStringLiteral(" 7  -  23  -  41  -  2  -  49  -  15");
  QLabel framed(text);
  framed.setFrameStyle(QFrame::Box | QFrame::Plain);
  SetUpLikeTheWindow(&framed, Qt::Alignment(alignment), enabled, points);
  BorderedLabel bordered(text);
  SetUpLikeTheWindow(&bordered, Qt::Alignment(alignment), enabled, points);

  QCOMPARE(bordered.contentsRect(), framed.contentsRect());
  const QImage expected = framed.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = bordered.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), expected.size());
  QCOMPARE(drawmate::testing::DifferingPixels(shown, expected, QStringLiteral("bordered_label")),
           0);
}

QTEST_MAIN(BorderedLabelTest)
#include "bordered_label_test.moc"
