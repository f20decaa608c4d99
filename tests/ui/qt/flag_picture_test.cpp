// The picture and the icon the program paints are its built-in pixels, and
// the picture comes out whole however the area to paint is cut up.
#include <QPainter>
#include <QTest>

#include "ui/qt/client_area.h"
#include "ui/qt/flag_picture.h"

using namespace drawmate;

class FlagPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureIsTheFlagInThePaintedFormat();
  void rowsFromAnyTopAreThoseOfThePicture();
  void iconIs32By32WithTransparentBands();
  void backgroundPaintsThePictureAsItIs();
  void backgroundPaintsOnlyTheAreaAskedFor();
};

void FlagPictureTest::pictureIsTheFlagInThePaintedFormat() {
  const QImage picture = qt::FlagPicture();
  QCOMPARE(picture.size(), QSize(qt::kFlagPictureWidth, qt::kFlagPictureHeight));
  QCOMPARE(picture.format(), QImage::Format_RGB32);
  // The saltire's red near the top-left corner, the white field at the left,
  // the black frame at the edges.
  QVERIFY(qRed(picture.pixel(100, 65)) > 150 && qGreen(picture.pixel(100, 65)) < 60);
  QCOMPARE(picture.pixel(40, 110), qRgb(255, 255, 255));
  QCOMPARE(picture.pixel(0, 200), qRgb(0, 0, 0));
  QCOMPARE(picture.pixel(631, 411), qRgb(0, 0, 0));
}

void FlagPictureTest::rowsFromAnyTopAreThoseOfThePicture() {
  const QImage picture = qt::FlagPicture();
  QImage band(qt::kFlagPictureWidth, 7, QImage::Format_RGB32);
  for (int top : {0, 1, 150, 203, qt::kFlagPictureHeight - 7}) {
    band.fill(Qt::green);
    qt::FlagRows(top, 7, band);
    QCOMPARE(band, picture.copy(0, top, qt::kFlagPictureWidth, 7));
  }
  band.fill(Qt::green);
  qt::FlagRows(qt::kFlagPictureHeight - 1, 1, band);  // the last row, into the first only
  QCOMPARE(band.copy(0, 0, qt::kFlagPictureWidth, 1),
           picture.copy(0, qt::kFlagPictureHeight - 1, qt::kFlagPictureWidth, 1));
  QCOMPARE(band.pixel(300, 1), QColor(Qt::green).rgb());
}

void FlagPictureTest::iconIs32By32WithTransparentBands() {
  const QImage icon = qt::ProgramIcon().pixmap(32, 32).toImage();
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(qAlpha(icon.pixel(16, 0)), 0);
  QCOMPARE(qAlpha(icon.pixel(16, 31)), 0);
  QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
}

void FlagPictureTest::backgroundPaintsThePictureAsItIs() {
  const QImage picture = qt::FlagPicture();
  qt::ClientArea background;
  background.setFixedSize(qt::kFlagPictureWidth, qt::kFlagPictureHeight);
  QCOMPARE(background.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
  QCOMPARE(background.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

// An area cut up as controls over the picture cut it: parts that start and
// end inside bands of rows, one row high, at the edges, and holes.
void FlagPictureTest::backgroundPaintsOnlyTheAreaAskedFor() {
  const QImage picture = qt::FlagPicture();
  qt::ClientArea background;
  background.setFixedSize(qt::kFlagPictureWidth, qt::kFlagPictureHeight);
  QRegion area = QRegion(0, 0, qt::kFlagPictureWidth, qt::kFlagPictureHeight) -
                 QRegion(20, 5, 300, 390) - QRegion(400, 17, 100, 33);
  area = area.intersected(QRegion(0, 3, qt::kFlagPictureWidth, 405)) + QRect(50, 200, 1, 1) +
         QRect(0, 411, qt::kFlagPictureWidth, 1);
  QImage painted(background.size(), QImage::Format_RGB32);
  painted.fill(Qt::green);
  // The part of the widget rendered lands with its corner at the offset.
  background.render(&painted, area.boundingRect().topLeft(), area);
  for (int y = 0; y < qt::kFlagPictureHeight; ++y) {
    for (int x = 0; x < qt::kFlagPictureWidth; ++x) {
      const QRgb expected = area.contains(QPoint(x, y)) ? picture.pixel(x, y) : qRgb(0, 255, 0);
      if (painted.pixel(x, y) != expected)
        QFAIL(qPrintable(
            QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(painted.pixel(x, y), 0, 16)));
    }
  }
}

QTEST_MAIN(FlagPictureTest)
#include "flag_picture_test.moc"
