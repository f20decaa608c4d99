/*
 * Drives the window through a full run of each game and measures every caption on the way against
 * the room its control has for it. One check, shared by all the texts, keeps the first failure and
 * the tightest fit, and later failures never overwrite the first. The count is set to 20 before
 * any run, since both runs are expected to give 20 rows. A separate function writes the theme
 * settings for a program that has yet to start.
 */
#include "tests/ui/qt/text_room.h"

#include <QDir>
#include <QFile>
#include <QStyleOptionButton>

#include "tests/ui/qt/window_test_support.h"

namespace drawmate::testing {

TextRoomSeen RunAndMeasureEveryText(qt::frmLotto& w) {
  TextRoomSeen seen;
  auto fits = [&](QWidget* c, const QString& text, QRect room) {
    // Measured with mnemonics in mind, so the "&" before a shortcut letter adds no width.
    const QSize needed = c->fontMetrics().size(Qt::TextShowMnemonic, text);
    if ((needed.width() > room.width() || needed.height() > room.height()) && seen.cut.isEmpty()) {
      seen.cut = QStringLiteral("%1: %2 needs %3x%4, has %5x%6")
                     .arg(c->objectName(), text)
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height());
    }
    // Widths alone count here: 90 in a room of 100 gives 0.9, and anything above 1 is cut. The
    // cast keeps the division from dropping the fraction.
    seen.tightest = std::max(seen.tightest, double(needed.width()) / room.width());
  };
  QWidget* client = w.centralWidget();
  for (QAbstractButton* b : client->findChildren<QAbstractButton*>()) {
    QStyleOptionButton option;
    option.initFrom(b);
    // Whatever is not a push button is measured as an option button.
    const bool push = qobject_cast<QPushButton*>(b) != nullptr;
    fits(b, b->text(),
         b->style()->subElementRect(
             push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, b));
  }
  fits(w.lblHowMany, w.lblHowMany->text(), w.lblHowMany->contentsRect());
  SetCount(w, 20);
  // One pixel less on every side than the contents: a room of 31 x 22 counts as 29 x 20.
  fits(w.txtHowMany, w.txtHowMany->text(), w.txtHowMany->contentsRect().adjusted(1, 1, -1, -1));
  for (GameKind kind : {GameKind::Lotto, GameKind::Fantasy5}) {
    Click(kind == GameKind::Lotto ? w.opt6 : w.opt5);
    Click(w.cmdDoQuickPick);
    // A wrong number of rows is noted, and the rows that did appear are still measured.
    if (w.lblSet.size() != 20 && seen.cut.isEmpty()) seen.cut = QStringLiteral("no run of 20");
    for (QLabel* row : w.lblSet) {
      if (!IsValidGame(kind, NumbersOfCaption(row->text())) && seen.cut.isEmpty()) {
        seen.cut = QStringLiteral("not a game: ") + row->text();
      }
      // A bordered label indents its text by half an "x", and keeps as much
      // room after it.
      const int indent = row->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
      // The indent is taken off both sides: an "x" 7 pixels wide gives 3, so the row has 6 pixels
      // less.
      fits(row, row->text(), row->contentsRect().adjusted(indent, 0, -indent, 0));
    }
    Click(w.cmdClear);
  }
  return seen;
}

bool WriteThemeSettings(const QString& config_home, bool dark, int points) {
  QDir(config_home).mkpath(QStringLiteral("qt6ct"));
  QFile conf(config_home + QStringLiteral("/qt6ct/qt6ct.conf"));
  // Opening for writing empties an older file, so no earlier setting survives. It also fails when
  // the folder could not be made, which is how that failure reaches the caller.
  if (!conf.open(QIODevice::WriteOnly)) return false;
  conf.write("[Appearance]\nstyle=Fusion\n");
  conf.write(dark ? "custom_palette=true\n" : "custom_palette=false\n");
  // Written in both cases; custom_palette above decides whether the scheme is used.
  conf.write("color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n");
  conf.write(QStringLiteral("[Fonts]\ngeneral=\"Sans Serif,%1,-1,5,50,0,0,0,0,0\"\n")
                 .arg(points)
                 .toUtf8());
  return true;
}

}  // namespace drawmate::testing
