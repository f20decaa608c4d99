// The count's text box shows its text as the toolkit's multi-line text box
// did, pixel for pixel, and keeps the text exactly as set.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "tests/ui/qt/window_test_support.h"
#include "ui/qt/text_box.h"

using drawmate::qt::TextBox;

namespace {

// Both boxes as the window sets its count's box up: white, black text kept
// when disabled, 33 x 24 pixels, in the standard control font.
void SetUpLikeTheWindow(QWidget* w) {
  QPalette palette = w->palette();
  // The two widgets may paint their background from different roles, so every candidate turns
  // white. Naming one role twice does no harm.
  for (auto role : {w->backgroundRole(), QPalette::Window, QPalette::Base}) {
    palette.setColor(role, Qt::white);
  }
  // Set group by group because a disabled widget takes its colours from the Disabled group, which
  // would otherwise turn the text grey once the box is disabled below.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, Qt::black);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  w->setPalette(palette);
  w->setAutoFillBackground(true);
  w->setFixedSize(33, 24);
  w->setEnabled(false);
}

// The multi-line text box the count was shown in before, set up as it was.
class MultiLineEditor : public QTextEdit {
 public:
  MultiLineEditor() {
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a bar allowed, a second line that does not fit could bring one up and cover part of the
    // 33 pixels.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Taken from TextBox itself, so both keep the same margin if the constant changes.
    document()->setDocumentMargin(TextBox::kMargin);
    setReadOnly(true);
  }
  void Show(QString text) {
    // Works on its own copy of the text. "1\r\n" becomes "1\n", which makes two lines, the second
    // one empty.
    setPlainText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    QTextCursor cursor(document());
    // Alignment belongs to each block, so the whole document is selected: for "7\r\n8" a bare
    // cursor would centre only one of the two lines. This follows setPlainText because the blocks
    // to be centred are made there.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
  }
};

}  // namespace

// The old editor serves as a living reference: the tests of looks and of screen reading set up
// both boxes alike, give them the same text and compare the results, so no stored pictures are
// needed and the font may differ between machines.
class TextBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheTextAsAMultiLineEditorDid_data();
  void showsTheTextAsAMultiLineEditorDid();
  void keepsTheTextExactlyAsSet();
  void screenReadersReadTheTextAsTheEditorGaveIt();
};

void TextBoxTest::showsTheTextAsAMultiLineEditorDid_data() {
  // The texts cover a closing line break, a leading space that shifts the centred digits, two
  // digits, and a second line with text of its own.
  QTest::addColumn<QString>("text");
  QTest::newRow("start") << QStringLiteral("1\r\n");
  QTest::newRow("one") << QStringLiteral(" 1");
  QTest::newRow("twenty") << QStringLiteral(" 20");
  QTest::newRow("second line below sight") << QStringLiteral("7\r\n8");
}

void TextBoxTest::showsTheTextAsAMultiLineEditorDid() {
  QFETCH(QString, text);
  MultiLineEditor editor;
  SetUpLikeTheWindow(&editor);
  editor.Show(text);
  TextBox box;
  SetUpLikeTheWindow(&box);
  box.setText(text);
  // grab paints a widget that was never shown. Both pictures get one format, so the comparison is
  // about colours and not about how they are stored.
  const QImage expected = editor.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), expected.size());
  QCOMPARE(drawmate::testing::DifferingPixels(shown, expected, QStringLiteral("text_box")), 0);
}

void TextBoxTest::keepsTheTextExactlyAsSet() {
  TextBox box;
  QCOMPARE(box.text(), QString());
  // The empty text comes last, to prove that a box that held something can be emptied again.
  for (const QString& text : {QStringLiteral("1\r\n"), QStringLiteral(" 20"), QString()}) {
    box.setText(text);
    QCOMPARE(box.text(), text);
  }
}

void TextBoxTest::screenReadersReadTheTextAsTheEditorGaveIt() {
  for (const QString& text : {QStringLiteral("1\r\n"), QStringLiteral(" 20")}) {
    MultiLineEditor editor;
    SetUpLikeTheWindow(&editor);
    editor.Show(text);
    TextBox box;
    SetUpLikeTheWindow(&box);
    box.setText(text);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(&editor);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(expected && told && told->textInterface());
    QCOMPARE(told->role(), expected->role());
    // These two are required outright rather than compared with the editor, as SetUpLikeTheWindow
    // disables both boxes.
    QVERIFY(told->state().readOnly && told->state().disabled);
    QAccessibleTextInterface* read = told->textInterface();
    // The editor holds the break of "1\r\n" as one character, so it counts 2. TextBox must tell
    // tools 2 as well, although its text() keeps all 3.
    const int count = expected->textInterface()->characterCount();
    QCOMPARE(read->characterCount(), count);
    QCOMPARE(read->text(0, count), expected->textInterface()->text(0, count));
  }
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
