// The window reads no font file it does not show. Its controls and its menu
// bar show in the toolkit's standard fonts; a control that measured its text
// in the window's own font even once would have a second font file read and
// kept in memory from then on. A program of its own, so that nothing else has
// loaded a font before it looks.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/ui/qt/window_test_support.h"

namespace {

// The font files this process has mapped: a face, once loaded, stays mapped.
QSet<QString> MappedFontFiles() {
  static const QSet<QString> kFontSuffixes = {"ttf", "otf", "ttc", "pfa", "pfb", "pcf", "gz"};
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QSet<QString> files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype path = line.indexOf('/');
    if (path < 0) continue;
    const QString file = QString::fromLocal8Bit(line.mid(path));
    if (kFontSuffixes.contains(QFileInfo(file).suffix().toLower())) files.insert(file);
  }
  return files;
}

}  // namespace

class WindowFontsTest : public QObject {
  Q_OBJECT
 private slots:
  void windowReadsOnlyTheFontFilesItShows();
};

void WindowFontsTest::windowReadsOnlyTheFontFilesItShows() {
  QVERIFY2(QFile::exists(QStringLiteral("/proc/self/maps")), "this check reads /proc/self/maps");
  // Text in the standard fonts of labels and menus, drawn first: the files
  // that the window may read.
  {
    QWidget standard;
    auto* layout = new QVBoxLayout(&standard);
    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("&Drawmate 0123456789"));
    layout->setMenuBar(bar);
    layout->addWidget(new QLabel(QStringLiteral("How Many Games? 0123456789 -")));
    standard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&standard));
    standard.grab();
  }
  const QSet<QString> shown_by_standard_text = MappedFontFiles();
  QVERIFY2(!shown_by_standard_text.isEmpty(), "the standard font reads no file to be mapped");

  drawmate::testing::WindowUnderTest t;
  QVERIFY(t.active);
  t.window->grab();
  drawmate::testing::SetCount(*t.window, 20);
  drawmate::testing::Click(t.window->cmdDoQuickPick);
  t.window->grab();
  drawmate::testing::Click(t.window->cmdClear);
  t.window->grab();

  const QSet<QString> more = MappedFontFiles() - shown_by_standard_text;
  QVERIFY2(more.isEmpty(), qPrintable(QStringLiteral("the window also read: ") +
                                      QStringList(more.begin(), more.end()).join(", ")));
}

QTEST_MAIN(WindowFontsTest)
#include "window_fonts_test.moc"
