// The Qt window's own side: its widgets, fonts and pixels, what it tells
// assistive technology and when it loads the print system; its keys are in
// keyboard_test.cpp. What the window does for the user is in the behaviour
// table (qt_window_driver.cpp), which this window passes like every other.
#include <QFile>
#include <QMenuBar>
#include <QTest>

#include "print/cups/module_printer_device.h"
#include "tests/ui/qt/window_test_support.h"

using namespace drawmate;
using namespace drawmate::testing;

// Tests the window by driving its real widgets and reading back texts, geometry, accessibility
// data and events. Qt Test runs the private slots in declaration order, and a slot with a _data
// twin runs once per row of that twin's table. The tests that use WindowUnderTest build a fresh
// one each, so no window state passes between them. The print system test builds its own window
// instead and looks at libraries mapped into the whole process, so no test that runs before it may
// load them.
class FrmLottoTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheDesignsWidgets();
  void controlsStandWhereTheDesignPutsThem_data();
  void controlsStandWhereTheDesignPutsThem();
  void clearDestroysTheLoadedRowsHighestFirst();
  void messageBoxesHaveTheirIconAndOkAlone();
  void windowStandsOnThePixelsOfItsPlace();
  void accessibleNamesAndStates();
  void runAndClearLeaveTheWindowLayoutAlone();
  void rowTextIsNeverCutOff();
  void printSystemIsUntouchedUntilTheFirstPrint();
};

void FrmLottoTest::startsWithTheDesignsWidgets() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  QCOMPARE(w.windowTitle(), QStringLiteral("Drawmate Zuvivad for Windows 95"));
  QCOMPARE(w.centralWidget()->size(), QSize(632, 412));
  // Equal minimum and maximum sizes leave the user nothing to resize.
  QCOMPARE(w.minimumSize(), w.maximumSize());  // fixed border
  QCOMPARE(w.font().family(), QStringLiteral("System"));
  QCOMPARE(w.font().pointSizeF(), 9.75);
  QCOMPARE(w.font().weight(), QFont::Bold);
  QVERIFY(!w.windowIcon().isNull());
  // value(0) gives an invalid size when the icon has none, so an empty list fails the comparison
  // instead of being indexed past its end.
  QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(32, 32));

  QCOMPARE(w.hsbHowMany->minimum(), 1);
  QCOMPARE(w.hsbHowMany->maximum(), 20);
  QCOMPARE(w.hsbHowMany->singleStep(), 1);
  // A page step of 1 makes a page move count the same as an arrow: from 19, Page Up goes to 18.
  QCOMPARE(w.hsbHowMany->pageStep(), 1);

  const std::pair<QPushButton*, const char*> captions[] = {{w.cmdDoQuickPick, "Do &Quick Picks"},
                                                           {w.cmdPrint, "&Print"},
                                                           {w.cmdClear, "&Clear"},
                                                           {w.cmdExit, "E&xit"}};
  // text() keeps the '&' that marks the access key, so this checks the keys along with the words.
  for (const auto& [button, caption] : captions) QCOMPARE(button->text(), QString(caption));
  QCOMPARE(w.opt6->text(), QStringLiteral("&Lotto"));
  QCOMPARE(w.opt5->text(), QStringLiteral("Fantasy &5"));
  QCOMPARE(w.opt4->text(), QStringLiteral("Pick &4"));
  QCOMPARE(w.opt3->text(), QStringLiteral("Pick &3"));
  QCOMPARE(w.lblHowMany->text(), QStringLiteral("How &Many Games?"));

  // The menu tree.
  const QList<QAction*> top = w.menuBar()->actions();
  // A failed QCOMPARE returns from the test, so the indexing below runs only when both entries
  // exist.
  QCOMPARE(top.size(), 2);
  QCOMPARE(top[0]->text(), QStringLiteral("Drawmate"));
  QCOMPARE(top[1]->text(), QStringLiteral("Help"));
  const QList<QAction*> drawmate = w.mnuDrawmate->actions();
  QCOMPARE(drawmate.size(), 3);
  QCOMPARE(drawmate[0]->menu(), w.mnuPrintOptions);
  QCOMPARE(drawmate[0]->text(), QStringLiteral("Printing Options"));
  QVERIFY(drawmate[1]->isSeparator());
  QCOMPARE(drawmate[2], w.mnuExit);
  QCOMPARE(w.mnuExit->text(), QStringLiteral("E&xit"));
  // The parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the comma inside the braces.
  QCOMPARE(w.mnuPrintOptions->actions(), (QList<QAction*>{w.mnuPrintOff, w.mnuPrintOn}));
  QCOMPARE(w.mnuHelp->actions(), QList<QAction*>{w.mnuAbout});
  QCOMPARE(w.mnuAbout->text(), QStringLiteral("&About Drawmate"));

  // Every control carries its design name.
  for (const char* name : {"cmdDoQuickPick", "cmdPrint", "cmdClear", "cmdExit", "opt6", "opt5",
                           "opt4", "opt3", "lblHowMany", "txtHowMany", "lblSet", "hsbHowMany"}) {
    // findChild searches by objectName through all descendants; the name doubles as the failure
    // message, so a missing control is reported by name.
    QVERIFY2(w.findChild<QWidget*>(name), name);
  }
  for (const char* name : {"mnuPrintOff", "mnuPrintOn", "mnuSeparator", "mnuExit", "mnuAbout"}) {
    QVERIFY2(w.findChild<QAction*>(name), name);
  }
}

void FrmLottoTest::controlsStandWhereTheDesignPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  for (const ControlDesign& design : kControlDesigns) {
    const TwipRect& place = design.place;
    // The QRect only carries four twip values to the test, which converts them. Naming the row
    // after the control makes a failure say which one is misplaced.
    QTest::newRow(design.name) << QString(design.name)
                               << QRect(place.left, place.top, place.width, place.height);
  }
}

void FrmLottoTest::controlsStandWhereTheDesignPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  WindowUnderTest t;
  const QWidget* c = t.window->findChild<QWidget*>(name);
  QVERIFY(c);
  // geometry() is relative to the parent, so the pixel check below means a place in the client
  // area only if this holds.
  QCOMPARE(c->parentWidget(), t.window->centralWidget());
  QCOMPARE(qt::LeftInTwips(c), double(twips.left()));
  QCOMPARE(qt::TopInTwips(c), double(twips.top()));
  // Left, top, width and height are converted one by one, so the expected width does not depend on
  // how the left edge rounds.
  QCOMPARE(c->geometry(), QRect(TwipsToPixels(twips.left(), kTwipsPerPixel),
                                TwipsToPixels(twips.top(), kTwipsPerPixel),
                                TwipsToPixels(twips.width(), kTwipsPerPixel),
                                TwipsToPixels(twips.height(), kTwipsPerPixel)));
}

// Unloaded rows are gone as widgets, not only hidden.
void FrmLottoTest::clearDestroysTheLoadedRowsHighestFirst() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  SetCount(w, 20);
  Click(w.cmdDoQuickPick);
  std::vector<int> destroyed;
  // Starts at 1 because row 0 belongs to the window for good: Clear empties and hides it but does
  // not unload it.
  for (std::size_t k = 1; k < w.lblSet.size(); ++k) {
    // The signal comes from the QObject destructor, so merely hiding a row would record nothing. k
    // is captured by value to keep each row's own index, while the shared list is captured by
    // reference and fills in the order of destruction.
    QObject::connect(w.lblSet[k], &QObject::destroyed,
                     [&destroyed, k] { destroyed.push_back(int(k)); });
  }
  Click(w.cmdClear);
  std::vector<int> expected;
  // Twenty games load rows 1 to 19 on top of row 0, so the list must read 19, 18, and so on down
  // to 1.
  for (int k = 19; k >= 1; --k) expected.push_back(k);
  QCOMPARE(destroyed, expected);
}
// The boxes as Qt shows them: the standard icon, and OK as the one button.
void FrmLottoTest::messageBoxesHaveTheirIconAndOkAlone() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  const BoxSeen about = CloseMessageBoxOpenedBy([&] { w.mnuAbout->trigger(); });
  QVERIFY(about.shown);
  QCOMPARE(about.icon, QMessageBox::Information);
  QCOMPARE(about.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // The order matters: Print is disabled at the start, and Printing On is itself disabled while
  // games are showing, so it must be chosen before the run.
  w.mnuPrintOn->trigger();
  Click(w.cmdDoQuickPick);
  // Makes the test's printer refuse the job, which turns the click on Print into the warning box.
  t.printer.refusal = "The printer is stopped.";
  const BoxSeen failed = CloseMessageBoxOpenedBy([&] { Click(w.cmdPrint); });
  QVERIFY(failed.shown);
  QCOMPARE(failed.icon, QMessageBox::Warning);
  QCOMPARE(failed.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
// Form_Load's place, in twips, lands on the pixel it names.
void FrmLottoTest::windowStandsOnThePixelsOfItsPlace() {
  WindowUnderTest t;
  const qt::frmLotto& w = *t.window;
  // For a top-level window pos() includes the frame, so the outer corner is compared, not that of
  // the client area.
  QCOMPARE(w.pos(),
           QPoint(TwipsToPixels(w.Left(), kTwipsPerPixel), TwipsToPixels(w.Top(), kTwipsPerPixel)));
}
void FrmLottoTest::accessibleNamesAndStates() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  // Returns "(none)" when an object has no accessible interface, so the comparison fails with a
  // readable text instead of dereferencing null.
  auto name = [](QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QStringLiteral("(none)");
  };
  auto state = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->state(); };
  QCOMPARE(name(w.cmdDoQuickPick), QStringLiteral("Do Quick Picks"));
  QCOMPARE(name(w.cmdPrint), QStringLiteral("Print"));
  QCOMPARE(name(w.cmdClear), QStringLiteral("Clear"));
  QCOMPARE(name(w.cmdExit), QStringLiteral("Exit"));
  QCOMPARE(name(w.opt6), QStringLiteral("Lotto"));
  QCOMPARE(name(w.opt5), QStringLiteral("Fantasy 5"));
  QCOMPARE(name(w.opt4), QStringLiteral("Pick 4"));
  QCOMPARE(name(w.opt3), QStringLiteral("Pick 3"));
  QCOMPARE(name(w.lblHowMany), QStringLiteral("How Many Games?"));
  // The scroll bar and the text box have no caption of their own, so both must report the label's;
  // otherwise a screen reader would give a number without saying what it counts.
  QCOMPARE(name(w.hsbHowMany), QStringLiteral("How Many Games?"));
  QCOMPARE(name(w.txtHowMany), QStringLiteral("How Many Games?"));
  QVERIFY(state(w.cmdPrint).disabled);
  QVERIFY(!state(w.cmdDoQuickPick).disabled);
  QVERIFY(state(w.cmdDoQuickPick).focused);
  QVERIFY(state(w.opt6).checked);
  QVERIFY(!state(w.opt5).checked);
  // This pointer is read again after the count changes to 3, which shows that the interface
  // reports the live value and not a copy from the start.
  QAccessibleValueInterface* count =
      QAccessible::queryAccessibleInterface(w.hsbHowMany)->valueInterface();
  QVERIFY(count);
  QCOMPARE(count->currentValue().toInt(), 1);
  // What the menus tell: captions without '&' and the check marks.
  QAccessibleInterface* options = QAccessible::queryAccessibleInterface(w.mnuPrintOptions);
  QVERIFY(options);
  QCOMPARE(options->childCount(), 2);
  QCOMPARE(options->child(0)->text(QAccessible::Name), QStringLiteral("Printing Off"));
  QVERIFY(options->child(0)->state().checked);
  QVERIFY(!options->child(1)->state().checked);
  QAccessibleInterface* drawmate = QAccessible::queryAccessibleInterface(w.mnuDrawmate);
  // The separator counts as a child too, so Exit is at index 2, after Printing Options and the
  // separator.
  QCOMPARE(drawmate->child(2)->text(QAccessible::Name), QStringLiteral("Exit"));

  SetCount(w, 3);
  Click(w.cmdDoQuickPick);
  QCOMPARE(count->currentValue().toInt(), 3);
  for (std::size_t k = 0; k < 3; ++k) {
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(w.lblSet[k]);
    QCOMPARE(row->text(QAccessible::Name), w.lblSet[k]->text());
    QCOMPARE(row->text(QAccessible::Description), QStringLiteral("Game %1").arg(k + 1));
    QVERIFY(!row->state().invisible);
  }
  QVERIFY(state(w.opt6).disabled);
  QVERIFY(!state(w.cmdClear).disabled);
  QVERIFY(QAccessible::queryAccessibleInterface(w.mnuPrintOptions)->child(1)->state().disabled);

  // The run's end shows a notification that names the games in their order,
  // with the numbers of each as its row shows them; Clear takes it away.
  auto* notice = w.findChild<QWidget*>(QStringLiteral("gamesNotice"));
  QVERIFY(notice);
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
  QCOMPARE(told->role(), QAccessible::Notification);
  QVERIFY(!told->state().invisible);
  QStringList games;
  for (std::size_t k = 0; k < 3; ++k) {
    QStringList numbers;
    // Rebuilds the expected sentence from the row itself, since the drawn numbers are not fixed
    // here: a row reading " 9  -  9  -  9  -  9" becomes "Game 1: 9, 9, 9, 9.", and the games are
    // joined by single spaces.
    for (int n : NumbersOfCaption(w.lblSet[k]->text())) numbers << QString::number(n);
    games << QStringLiteral("Game %1: %2.").arg(k + 1).arg(numbers.join(QStringLiteral(", ")));
  }
  QCOMPARE(told->text(QAccessible::Name), games.join(QLatin1Char(' ')));
  Click(w.cmdClear);
  QVERIFY(told->state().invisible);
  QCOMPARE(told->text(QAccessible::Name), QString());
  // Shown again for the next run, with its games.
  Click(w.cmdDoQuickPick);
  QVERIFY(!told->state().invisible);
  QVERIFY(told->text(QAccessible::Name).startsWith(QStringLiteral("Game 1: ")));
  // The count is still 3 after Clear, so a fourth game would mean that the earlier run's text had
  // been kept and added to.
  QVERIFY(!told->text(QAccessible::Name).contains(QStringLiteral("Game 4")));
}

// The rows stand in the client area, which has no layout; a run and a Clear,
// screen-reader notice and all, never make the main window lay itself out
// again, which would cost every run as much as the rows themselves.
void FrmLottoTest::runAndClearLeaveTheWindowLayoutAlone() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  SetCount(w, 20);
  // Delivers the layout requests still queued from opening the window and setting the count, so
  // that the filter installed below does not count them.
  QCoreApplication::processEvents();
  struct LayoutRequests final : QObject {
    int seen = 0;
    // Returning false passes the event on, so the window behaves as it would without the filter. A
    // plain virtual override needs no Q_OBJECT, which a local class could not have.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::LayoutRequest) ++seen;
      return false;
    }
  } requests;
  w.installEventFilter(&requests);
  auto* notice = w.findChild<QWidget*>(QStringLiteral("gamesNotice"));
  QVERIFY(notice);
  for (int run = 0; run < 2; ++run) {
    Click(w.cmdDoQuickPick);
    // Layout requests are posted, not sent, so without this pass through the event loop the count
    // would stay at zero whatever the run did.
    QCoreApplication::processEvents();
    // Shows that the run really took place; otherwise zero requests would prove nothing.
    QCOMPARE(w.MaxID, 20);
    // The notice is never drawn on the screen, although its accessible state is not invisible
    // while games are showing.
    QVERIFY(!notice->isVisible());
    Click(w.cmdClear);
    QCoreApplication::processEvents();
  }
  QCOMPARE(requests.seen, 0);
}

void FrmLottoTest::rowTextIsNeverCutOff() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
  // The widest captions of each game: two-digit numbers throughout.
  for (const char* caption : {" 49  -  48  -  47  -  46  -  45  -  44",
                              " 26  -  25  -  24  -  23  -  22", " 9  -  9  -  9  -  9"}) {
    // Row 0 exists before any run, so its font and width can be measured without drawing games.
    const QFontMetrics metrics(w.lblSet[0]->font());
    QVERIFY2(metrics.horizontalAdvance(QString(caption)) <= w.lblSet[0]->contentsRect().width(),
             caption);
  }
}

void FrmLottoTest::printSystemIsUntouchedUntilTheFirstPrint() {
  // Linux lists the files mapped into the process here. If the list could not be read, this would
  // return false and the early checks would pass, but the final check that the libraries are
  // loaded would then fail.
  auto loaded = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    const QByteArray text = maps.readAll();
    return text.contains("libcups.so") || text.contains("libQt6PrintSupport.so");
  };
  QVERIFY(!loaded());
  // The program's own printer, with a print system that is not there.
  qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
  ModulePrinterDevice printer(DRAWMATE_PRINT_MODULE);
  FakePlatform platform;
  FrozenClock clock(0);
  LotteryRandomSource source(clock, {5, 6, 7, 8});
  {
    // Built directly because WindowUnderTest brings its own printer. The block ends the window's
    // life before the variable is unset and before the objects it was given go away.
    qt::frmLotto w(source, printer, platform);
    w.show();
    w.mnuPrintOn->trigger();
    Click(w.cmdDoQuickPick);
    Click(w.cmdClear);
    Click(w.cmdDoQuickPick);
    Click(w.cmdExit);
    // Exit only reaches the fake platform, which counts it, so the window lives on and the test
    // can continue with it.
    QCOMPARE(platform.ended, 1);
    QVERIFY2(!loaded(), "start-up, runs, Clear and Exit must not touch the print system");

    Click(w.cmdClear);
    Click(w.cmdDoQuickPick);
    const BoxSeen box = CloseMessageBoxOpenedBy([&] { Click(w.cmdPrint); });
    QVERIFY(box.shown);
    QVERIFY2(box.text.contains(QString::fromStdString(ReasonText(PrintFailure::kUnreachable))),
             qPrintable(box.text));
    // Also proves that the helper can see these libraries, which gives its earlier negative
    // answers their meaning.
    QVERIFY(loaded());
    QVERIFY(w.printJob().document().holding());
  }
  qunsetenv("CUPS_SERVER");
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(FrmLottoTest)
#include "frm_lotto_test.moc"
