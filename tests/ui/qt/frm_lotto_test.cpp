// The Qt window's own side: its widgets, fonts and pixels, its keys and access
// keys, its menu bar from the keyboard, what it tells assistive technology and
// when it loads the print system. What the window does for the user is in the
// behaviour table (qt_window_driver.cpp), which this window passes like every
// other.
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <QFile>

#include "print/cups/module_printer_device.h"
#include "tests/ui/qt/window_test_support.h"

using namespace drawmate;
using namespace drawmate::testing;

namespace {

// The Ready and Showing states, control by control: empty when `w` is in the
// state, else what is wrong. They return the reason rather than fail inside,
// so that the test stops at the call (VERIFY_STATE) instead of going on.
QString WhyNotReady(const frmLotto& w) {
  const std::string broken = PhaseBreaks(Phase::kReady, EnabledSightOf(w));
  if (!broken.empty()) return QString::fromStdString(broken);
  if (w.MaxID != 0) return QStringLiteral("MaxID is %1").arg(w.MaxID);
  if (w.lblSet.size() != 1) return QStringLiteral("%1 labels").arg(w.lblSet.size());
  if (w.lblSet[0]->isVisible()) return "row 0 is visible";
  if (!w.lblSet[0]->text().isEmpty()) return "row 0 reads " + w.lblSet[0]->text();
  return {};
}

QString WhyNotShowing(const frmLotto& w, int rows) {
  const std::string broken = PhaseBreaks(Phase::kShowing, EnabledSightOf(w));
  if (!broken.empty()) return QString::fromStdString(broken);
  if (w.MaxID != rows) return QStringLiteral("MaxID is %1, not %2").arg(w.MaxID).arg(rows);
  if (w.lblSet.size() != std::size_t(std::max(rows, 1))) {
    return QStringLiteral("%1 labels for %2 rows").arg(w.lblSet.size()).arg(rows);
  }
  return {};
}

struct StyleForTheTest {
  explicit StyleForTheTest(const QString& name) { QApplication::setStyle(name); }
  ~StyleForTheTest() { QApplication::setStyle(before); }
  QString before = QApplication::style()->name();
};

#define VERIFY_STATE(why_not)                       \
  do {                                              \
    const QString reason = (why_not);               \
    QVERIFY2(reason.isEmpty(), qPrintable(reason)); \
  } while (false)

}  // namespace

class FrmLottoTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheDesignsWidgets();
  void controlsStandWhereTheDesignPutsThem_data();
  void controlsStandWhereTheDesignPutsThem();
  void clearDestroysTheLoadedRowsHighestFirst();
  void messageBoxesHaveTheirIconAndOkAlone();
  void keyboard();
  void accessKeys();
  void menuBarFromTheKeyboard_data();
  void menuBarFromTheKeyboard();
  void altInAChordNeverOpensTheMenuBar_data();
  void altInAChordNeverOpensTheMenuBar();
  void countFromTheKeyboard();
  void windowStandsOnThePixelsOfItsPlace();
  void accessibleNamesAndStates();
  void runAndClearLeaveTheWindowLayoutAlone();
  void rowTextIsNeverCutOff();
  void printSystemIsUntouchedUntilTheFirstPrint();
};

void FrmLottoTest::startsWithTheDesignsWidgets() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  QCOMPARE(w.windowTitle(), QStringLiteral("Drawmate Zuvivad for Windows 95"));
  QCOMPARE(w.centralWidget()->size(), QSize(632, 412));
  QCOMPARE(w.minimumSize(), w.maximumSize());  // fixed border
  QCOMPARE(w.font().family(), QStringLiteral("System"));
  QCOMPARE(w.font().pointSizeF(), 9.75);
  QCOMPARE(w.font().weight(), QFont::Bold);
  QVERIFY(!w.windowIcon().isNull());
  QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(32, 32));

  QCOMPARE(w.hsbHowMany->minimum(), 1);
  QCOMPARE(w.hsbHowMany->maximum(), 20);
  QCOMPARE(w.hsbHowMany->singleStep(), 1);
  QCOMPARE(w.hsbHowMany->pageStep(), 1);

  const std::pair<QPushButton*, const char*> captions[] = {{w.cmdDoQuickPick, "Do &Quick Picks"},
                                                           {w.cmdPrint, "&Print"},
                                                           {w.cmdClear, "&Clear"},
                                                           {w.cmdExit, "E&xit"}};
  for (const auto& [button, caption] : captions) QCOMPARE(button->text(), QString(caption));
  QCOMPARE(w.opt6->text(), QStringLiteral("&Lotto"));
  QCOMPARE(w.opt5->text(), QStringLiteral("Fantasy &5"));
  QCOMPARE(w.opt4->text(), QStringLiteral("Pick &4"));
  QCOMPARE(w.opt3->text(), QStringLiteral("Pick &3"));
  QCOMPARE(w.lblHowMany->text(), QStringLiteral("How &Many Games?"));

  // The menu tree.
  const QList<QAction*> top = w.menuBar()->actions();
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
  QCOMPARE(w.mnuPrintOptions->actions(), (QList<QAction*>{w.mnuPrintOff, w.mnuPrintOn}));
  QCOMPARE(w.mnuHelp->actions(), QList<QAction*>{w.mnuAbout});
  QCOMPARE(w.mnuAbout->text(), QStringLiteral("&About Drawmate"));

  // Every control carries its design name.
  for (const char* name : {"cmdDoQuickPick", "cmdPrint", "cmdClear", "cmdExit", "opt6", "opt5",
                           "opt4", "opt3", "lblHowMany", "txtHowMany", "lblSet", "hsbHowMany"}) {
    QVERIFY2(w.findChild<QWidget*>(name), name);
  }
  for (const char* name : {"mnuPrintOff", "mnuPrintOn", "mnuSeparator", "mnuExit", "mnuAbout"}) {
    QVERIFY2(w.findChild<QAction*>(name), name);
  }
}

void FrmLottoTest::controlsStandWhereTheDesignPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::newRow("cmdDoQuickPick") << "cmdDoQuickPick" << QRect(360, 5520, 1695, 495);
  QTest::newRow("cmdPrint") << "cmdPrint" << QRect(2760, 5520, 1695, 495);
  QTest::newRow("cmdClear") << "cmdClear" << QRect(5160, 5520, 1695, 495);
  QTest::newRow("cmdExit") << "cmdExit" << QRect(7560, 5520, 1695, 495);
  QTest::newRow("opt6") << "opt6" << QRect(240, 2160, 1455, 375);
  QTest::newRow("opt5") << "opt5" << QRect(240, 2640, 1455, 375);
  QTest::newRow("opt4") << "opt4" << QRect(240, 3120, 1455, 375);
  QTest::newRow("opt3") << "opt3" << QRect(240, 3600, 1455, 375);
  QTest::newRow("lblHowMany") << "lblHowMany" << QRect(1920, 120, 2055, 375);
  QTest::newRow("txtHowMany") << "txtHowMany" << QRect(4200, 120, 495, 360);
  QTest::newRow("lblSet") << "lblSet" << QRect(1800, 720, 3255, 375);
  QTest::newRow("hsbHowMany") << "hsbHowMany" << QRect(4920, 120, 2775, 375);
}

void FrmLottoTest::controlsStandWhereTheDesignPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  WindowUnderTest t;
  const QWidget* c = t.window->findChild<QWidget*>(name);
  QVERIFY(c);
  QCOMPARE(c->parentWidget(), t.window->centralWidget());
  QCOMPARE(LeftInTwips(c), double(twips.left()));
  QCOMPARE(TopInTwips(c), double(twips.top()));
  QCOMPARE(c->geometry(), QRect(TwipsToPixels(twips.left(), kTwipsPerPixel),
                                TwipsToPixels(twips.top(), kTwipsPerPixel),
                                TwipsToPixels(twips.width(), kTwipsPerPixel),
                                TwipsToPixels(twips.height(), kTwipsPerPixel)));
}

// Unloaded rows are gone as widgets, not only hidden.
void FrmLottoTest::clearDestroysTheLoadedRowsHighestFirst() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  SetCount(w, 20);
  Click(w.cmdDoQuickPick);
  std::vector<int> destroyed;
  for (std::size_t k = 1; k < w.lblSet.size(); ++k) {
    QObject::connect(w.lblSet[k], &QObject::destroyed,
                     [&destroyed, k] { destroyed.push_back(int(k)); });
  }
  Click(w.cmdClear);
  std::vector<int> expected;
  for (int k = 19; k >= 1; --k) expected.push_back(k);
  QCOMPARE(destroyed, expected);
}
// The boxes as Qt shows them: the standard icon, and OK as the one button.
void FrmLottoTest::messageBoxesHaveTheirIconAndOkAlone() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  const BoxSeen about = CloseMessageBoxOpenedBy([&] { w.mnuAbout->trigger(); });
  QVERIFY(about.shown);
  QCOMPARE(about.icon, QMessageBox::Information);
  QCOMPARE(about.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  w.mnuPrintOn->trigger();
  Click(w.cmdDoQuickPick);
  t.printer.refusal = "The printer is stopped.";
  const BoxSeen failed = CloseMessageBoxOpenedBy([&] { Click(w.cmdPrint); });
  QVERIFY(failed.shown);
  QCOMPARE(failed.icon, QMessageBox::Warning);
  QCOMPARE(failed.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
void FrmLottoTest::keyboard() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  // Tab moves between the enabled tab-stop buttons only.
  QCOMPARE(QApplication::focusWidget(), w.cmdDoQuickPick);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.cmdExit);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.cmdDoQuickPick);

  // Enter presses Do Quick Picks.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  VERIFY_STATE(WhyNotShowing(w, 1));
  // Enter while Do Quick Picks is disabled does nothing, wherever the focus is.
  for (QWidget* focus : {static_cast<QWidget*>(w.cmdClear), static_cast<QWidget*>(w.cmdExit)}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Enter);
    VERIFY_STATE(WhyNotShowing(w, 1));
  }
  QCOMPARE(t.platform.ended, 0);
  Click(w.cmdClear);
  QCOMPARE(QApplication::focusWidget(), w.cmdDoQuickPick);

  // With another command button focused, Enter does not press Do Quick Picks.
  w.cmdExit->setFocus();
  QTest::keyClick(w.cmdExit, Qt::Key_Return);
  VERIFY_STATE(WhyNotReady(w));
  QCOMPARE(t.platform.ended, 0);

  // Esc presses Exit.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCOMPARE(t.platform.ended, 1);

  // The disabled controls take no input.
  Click(w.txtHowMany);
  QTest::keyClicks(w.txtHowMany, "7");
  QCOMPARE(w.txtHowMany->text(), QStringLiteral("1\r\n"));
}

void FrmLottoTest::accessKeys() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  const std::pair<Qt::Key, QRadioButton*> options[] = {
      {Qt::Key_5, w.opt5}, {Qt::Key_4, w.opt4}, {Qt::Key_3, w.opt3}, {Qt::Key_L, w.opt6}};
  // A screen reader announces the option when it takes the focus, so by then
  // it must already be the selected one.
  QStringList focused_unselected;
  QObject::connect(qApp, &QApplication::focusChanged, &w, [&](QWidget*, QWidget* now) {
    auto* option = qobject_cast<QRadioButton*>(now);
    if (option && !QAccessible::queryAccessibleInterface(option)->state().checked) {
      focused_unselected << option->objectName();
    }
  });
  for (const auto& key_and_option : options) {
    // A plain name: the wait's lambda captures it, and clang 14 cannot capture
    // a structured binding.
    QRadioButton* const option = key_and_option.second;
    QTest::keyClick(&w, key_and_option.first, Qt::AltModifier);
    WAIT_VERIFY(option->isChecked());
    QCOMPARE(QApplication::focusWidget(), option);
  }
  QCOMPARE(focused_unselected, QStringList());
  QTest::keyClick(&w, Qt::Key_Q, Qt::AltModifier);
  WAIT_COMPARE(w.MaxID, std::int16_t{1});
  // Locked options ignore their access keys.
  QTest::keyClick(&w, Qt::Key_5, Qt::AltModifier);
  QTest::qWait(150);
  QVERIFY(w.opt6->isChecked());
  QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
  WAIT_COMPARE(w.MaxID, std::int16_t{0});
  VERIFY_STATE(WhyNotReady(w));
  QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
  WAIT_COMPARE(t.platform.ended, 1);
}

void FrmLottoTest::menuBarFromTheKeyboard_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<Qt::Key>("key");
  for (const QString& style : QStyleFactory::keys()) {
    QTest::addRow("%s, F10", qPrintable(style)) << style << Qt::Key_F10;
    QTest::addRow("%s, Alt", qPrintable(style)) << style << Qt::Key_Alt;
  }
}

void FrmLottoTest::menuBarFromTheKeyboard() {
  QFETCH(QString, style);
  QFETCH(Qt::Key, key);
  StyleForTheTest style_for_the_test(style);
  WindowUnderTest t;
  frmLotto& w = *t.window;
  QMenuBar* bar = w.menuBar();
  auto open_menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  auto press = [&](Qt::Key k) {
    QWidget* target = open_menu() ? open_menu() : QApplication::focusWidget();
    QTest::keyClick(target, k);
  };
  // The key activates the bar; Down opens its first menu where the style
  // only highlights the bar's first title. A failed check returns from the
  // lambda only: each call is followed by a return from the test.
  auto activate = [&] {
    press(key);
    // A lone Alt counts once the events queued behind its release are in.
    WAIT_COMPARE(bar->activeAction(), w.mnuDrawmate->menuAction());
    if (!open_menu()) press(Qt::Key_Down);
    QCOMPARE(open_menu(), w.mnuDrawmate);
    WAIT_COMPARE(w.mnuDrawmate->activeAction(), w.mnuPrintOptions->menuAction());
  };

  // Printing On, by Right into the submenu, Down and Enter.
  activate();
  if (QTest::currentTestFailed()) return;
  press(Qt::Key_Right);
  WAIT_COMPARE(open_menu(), w.mnuPrintOptions);
  if (w.mnuPrintOptions->activeAction() != w.mnuPrintOff) press(Qt::Key_Down);
  QCOMPARE(w.mnuPrintOptions->activeAction(), w.mnuPrintOff);
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  WAIT_VERIFY(w.IsPrintingOn());
  QVERIFY(!open_menu());

  // About, along the bar to Help.
  activate();
  if (QTest::currentTestFailed()) return;
  press(Qt::Key_Left);  // from the first title round to the last
  WAIT_COMPARE(open_menu(), w.mnuHelp);
  if (w.mnuHelp->activeAction() != w.mnuAbout) press(Qt::Key_Down);
  const BoxSeen box = CloseMessageBoxOpenedBy([&] { press(Qt::Key_Return); });
  QVERIFY(box.shown);
  QCOMPARE(box.title, QStringLiteral("About Drawmate Zuvivad for Windows 95"));
  w.activateWindow();  // the box gone, as a desktop would
  QVERIFY(QTest::qWaitForWindowActive(&w));

  // Esc closes the menu, a second Esc leaves the bar, and only a third one
  // presses Exit.
  activate();
  if (QTest::currentTestFailed()) return;
  press(Qt::Key_Escape);
  QVERIFY(!open_menu());
  QCOMPARE(t.platform.ended, 0);
  press(Qt::Key_Escape);
  QVERIFY(!bar->activeAction());
  QCOMPARE(t.platform.ended, 0);
  QCOMPARE(QApplication::focusWidget(), w.cmdDoQuickPick);
  // The same key again closes what it opened.
  press(key);
  press(key);
  QVERIFY(!open_menu());
  WAIT_VERIFY(!bar->activeAction());
  press(Qt::Key_Escape);
  QCOMPARE(t.platform.ended, 1);

  // The menu captions stay as designed.
  QCOMPARE(w.mnuDrawmate->title(), QStringLiteral("Drawmate"));
  QCOMPARE(w.mnuHelp->title(), QStringLiteral("Help"));
}

// One key event of a chord, as it reaches the window: `via_shortcuts` goes the
// way the platform delivers a press (the shortcut map first, so an access key
// fires and the press itself never arrives); otherwise the event comes as it
// is, as a screen reader hands on the events it held back.
struct KeyStep {
  QEvent::Type type;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool via_shortcuts = false;
};
using KeySteps = QList<KeyStep>;
Q_DECLARE_METATYPE(KeySteps)

void FrmLottoTest::altInAChordNeverOpensTheMenuBar_data() {
  QTest::addColumn<KeySteps>("steps");
  QTest::addColumn<bool>("opens");
  constexpr auto kPress = QEvent::KeyPress;
  constexpr auto kRelease = QEvent::KeyRelease;
  const Qt::KeyboardModifiers none = Qt::NoModifier, alt = Qt::AltModifier;
  const KeyStep alt_down{kPress, Qt::Key_Alt, none}, alt_up{kRelease, Qt::Key_Alt, alt};
  const KeyStep four_down{kPress, Qt::Key_4, alt, true}, four_up{kRelease, Qt::Key_4, alt};
  QTest::newRow("lone Alt") << KeySteps{alt_down, alt_up} << true;
  QTest::newRow("in order") << KeySteps{alt_down, four_down, four_up, alt_up} << false;
  QTest::newRow("Alt let go first")
      << KeySteps{alt_down, four_down, alt_up, {kRelease, Qt::Key_4, none}} << false;
  QTest::newRow("the key fires before Alt's events arrive")
      << KeySteps{four_down, alt_down, four_up, alt_up} << false;
  QTest::newRow("the key fires before Alt's events, let go after")
      << KeySteps{four_down, alt_down, alt_up, {kRelease, Qt::Key_4, none}} << false;
  QTest::newRow("the key arrives after the Alt release")
      << KeySteps{alt_down, alt_up, four_down, {kRelease, Qt::Key_4, none}} << false;
  // The platform's first word of an Alt press comes at once, its press and
  // release events late: here the release of an earlier chord's Alt.
  const KeyStep alt_override{QEvent::ShortcutOverride, Qt::Key_Alt, none};
  QTest::newRow("a screen reader's order")
      << KeySteps{alt_override, four_down, alt_down, four_up, alt_up} << false;
  QTest::newRow("an earlier Alt's release arrives late")
      << KeySteps{alt_override, alt_up, four_down, alt_down, four_up, alt_up} << false;
  QTest::newRow("a key without the Alt it was held with") << KeySteps{{kPress, Qt::Key_Alt, alt},
                                                                      {kPress, Qt::Key_4, none},
                                                                      {kRelease, Qt::Key_4, none},
                                                                      {kRelease, Qt::Key_Alt, none}}
                                                          << false;
}

void FrmLottoTest::altInAChordNeverOpensTheMenuBar() {
  QFETCH(KeySteps, steps);
  QFETCH(bool, opens);
  // A style whose bar leaves a lone Alt to the window's own keyboard handling.
  StyleForTheTest style_for_the_test(QStringLiteral("Fusion"));
  WindowUnderTest t;
  frmLotto& w = *t.window;
  w.cmdDoQuickPick->setFocus();
  // All steps before the event loop runs again, as a burst of held-back
  // events arrives.
  bool fires_access_key = false;
  for (const KeyStep& step : steps) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    fires_access_key = fires_access_key || step.via_shortcuts;
    const QString text = step.key == Qt::Key_4 ? QStringLiteral("4") : QString();
    if (step.via_shortcuts) {
      QTest::sendKeyEvent(QTest::Press, target, step.key, text, step.modifiers);
    } else if (step.type == QEvent::ShortcutOverride) {
      qt_sendShortcutOverrideEvent(target, 0, step.key, step.modifiers, text);
    } else {
      QKeyEvent event(step.type, step.key, step.modifiers, text);
      QApplication::sendEvent(target, &event);
    }
  }
  QTest::qWait(100);
  QCOMPARE(w.menuBar()->activeAction() != nullptr, opens);
  QCOMPARE(QApplication::activePopupWidget() != nullptr, opens);
  // The chord did what it says: Pick 4 chosen, and holding the focus.
  if (fires_access_key) {
    QVERIFY(w.opt4->isChecked());
    QCOMPARE(QApplication::focusWidget(), w.opt4);
  }
}

void FrmLottoTest::countFromTheKeyboard() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  QVERIFY(!w.lblHowMany->isEnabled());
  QCOMPARE(w.lblHowMany->buddy(), w.hsbHowMany);
  QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
  WAIT_COMPARE(QApplication::focusWidget(), w.hsbHowMany);
  // As the desktop's scroll bars take them: Left and Up down, Right and Down up.
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_Right, 2},     {Qt::Key_End, 20}, {Qt::Key_Left, 19}, {Qt::Key_PageUp, 18},
      {Qt::Key_PageDown, 19}, {Qt::Key_Home, 1}, {Qt::Key_Down, 2},  {Qt::Key_Up, 1}};
  for (const auto& [key, count] : steps) {
    QTest::keyClick(w.hsbHowMany, key);
    QVERIFY2(w.hsbHowMany->value() == count, qPrintable(QKeySequence(key).toString()));
  }
  // The count changed by keyboard shows like any other change.
  QCOMPARE(w.txtHowMany->text(), QStringLiteral(" 1"));
  QTest::keyClick(w.hsbHowMany, Qt::Key_End);
  QCOMPARE(w.txtHowMany->text(), QStringLiteral(" 20"));

  // Tab leaves it for a command button, and never comes back to it.
  QTest::keyClick(w.hsbHowMany, Qt::Key_Tab);
  QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != w.hsbHowMany);
  }
  // A click gives it the focus too; Enter still presses Do Quick Picks, for
  // the count just set.
  Click(w.hsbHowMany);
  QCOMPARE(QApplication::focusWidget(), w.hsbHowMany);
  QTest::keyClick(w.hsbHowMany, Qt::Key_Home);
  QTest::keyClick(w.hsbHowMany, Qt::Key_Return);
  VERIFY_STATE(WhyNotShowing(w, 1));
  // Locked during a run: the access key reaches nothing.
  QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
  QTest::qWait(50);
  QVERIFY(QApplication::focusWidget() != w.hsbHowMany);
}

// Form_Load's place, in twips, lands on the pixel it names.
void FrmLottoTest::windowStandsOnThePixelsOfItsPlace() {
  WindowUnderTest t;
  const frmLotto& w = *t.window;
  QCOMPARE(w.pos(),
           QPoint(TwipsToPixels(w.Left(), kTwipsPerPixel), TwipsToPixels(w.Top(), kTwipsPerPixel)));
}
void FrmLottoTest::accessibleNamesAndStates() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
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
  QCOMPARE(name(w.hsbHowMany), QStringLiteral("How Many Games?"));
  QCOMPARE(name(w.txtHowMany), QStringLiteral("How Many Games?"));
  QVERIFY(state(w.cmdPrint).disabled);
  QVERIFY(!state(w.cmdDoQuickPick).disabled);
  QVERIFY(state(w.cmdDoQuickPick).focused);
  QVERIFY(state(w.opt6).checked);
  QVERIFY(!state(w.opt5).checked);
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
  QVERIFY(!told->text(QAccessible::Name).contains(QStringLiteral("Game 4")));
}

// The rows stand in the client area, which has no layout; a run and a Clear,
// screen-reader notice and all, never make the main window lay itself out
// again, which would cost every run as much as the rows themselves.
void FrmLottoTest::runAndClearLeaveTheWindowLayoutAlone() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  SetCount(w, 20);
  QCoreApplication::processEvents();
  struct LayoutRequests final : QObject {
    int seen = 0;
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
    QCoreApplication::processEvents();
    QCOMPARE(w.MaxID, 20);
    QVERIFY(!notice->isVisible());
    Click(w.cmdClear);
    QCoreApplication::processEvents();
  }
  QCOMPARE(requests.seen, 0);
}

void FrmLottoTest::rowTextIsNeverCutOff() {
  WindowUnderTest t;
  frmLotto& w = *t.window;
  // The widest captions of each game: two-digit numbers throughout.
  for (const char* caption : {" 49  -  48  -  47  -  46  -  45  -  44",
                              " 26  -  25  -  24  -  23  -  22", " 9  -  9  -  9  -  9"}) {
    const QFontMetrics metrics(w.lblSet[0]->font());
    QVERIFY2(metrics.horizontalAdvance(QString(caption)) <= w.lblSet[0]->contentsRect().width(),
             caption);
  }
}

void FrmLottoTest::printSystemIsUntouchedUntilTheFirstPrint() {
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
  TestPlatform platform;
  FrozenClock clock(0);
  LotteryRandomSource source(clock, {5, 6, 7, 8});
  {
    frmLotto w(source, printer, platform);
    w.show();
    w.mnuPrintOn->trigger();
    Click(w.cmdDoQuickPick);
    Click(w.cmdClear);
    Click(w.cmdDoQuickPick);
    Click(w.cmdExit);
    QCOMPARE(platform.ended, 1);
    QVERIFY2(!loaded(), "start-up, runs, Clear and Exit must not touch the print system");

    Click(w.cmdClear);
    Click(w.cmdDoQuickPick);
    const BoxSeen box = CloseMessageBoxOpenedBy([&] { Click(w.cmdPrint); });
    QVERIFY(box.shown);
    QVERIFY2(box.text.contains(QString::fromStdString(ReasonText(PrintFailure::kUnreachable))),
             qPrintable(box.text));
    QVERIFY(loaded());
    QVERIFY(w.printJob().document().holding());
  }
  qunsetenv("CUPS_SERVER");
}

QTEST_MAIN(FrmLottoTest)
#include "frm_lotto_test.moc"
