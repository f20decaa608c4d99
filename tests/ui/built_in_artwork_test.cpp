// The picture and the icon the program paints are its built-in pixels, used
// where they lie, and they survive their memory being let go.
#include <QResource>
#include <QTest>

#include "ui/built_in_artwork.h"
#include "ui/flag_background.h"

using namespace drawmate;

class BuiltInArtworkTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureIsTheResourceBytesInThePaintedFormat();
  void iconIs32By32WithTransparentBands();
  void backgroundPaintsThePictureAsItIs();
};

void BuiltInArtworkTest::pictureIsTheResourceBytesInThePaintedFormat() {
  const QImage& picture = FlagPicture();
  QCOMPARE(picture.size(), QSize(kFlagPictureWidth, kFlagPictureHeight));
  QCOMPARE(picture.format(), QImage::Format_RGB32);
  const QResource resource(QStringLiteral(":/drawmate/flag.rgb32"));
  QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
  QCOMPARE(resource.size(), picture.sizeInBytes());
  QCOMPARE(static_cast<const void*>(picture.constBits()),
           static_cast<const void*>(resource.data()));  // not a copy
  // The saltire's red near the top-left corner, the white field at the left.
  QVERIFY(qRed(picture.pixel(100, 65)) > 150 && qGreen(picture.pixel(100, 65)) < 60);
  QCOMPARE(picture.pixel(40, 110), qRgb(255, 255, 255));
}

void BuiltInArtworkTest::iconIs32By32WithTransparentBands() {
  const QImage icon = ProgramIcon().pixmap(32, 32).toImage();
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(qAlpha(icon.pixel(16, 0)), 0);
  QCOMPARE(qAlpha(icon.pixel(16, 31)), 0);
  QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
}

void BuiltInArtworkTest::backgroundPaintsThePictureAsItIs() {
  const QImage copy = FlagPicture().copy();
  FlagBackground background;
  background.setFixedSize(kFlagPictureWidth, kFlagPictureHeight);
  QCOMPARE(background.grab().toImage().convertToFormat(QImage::Format_RGB32), copy);
  QCOMPARE(background.grab().toImage().convertToFormat(QImage::Format_RGB32), copy);
}

QTEST_MAIN(BuiltInArtworkTest)
#include "built_in_artwork_test.moc"
