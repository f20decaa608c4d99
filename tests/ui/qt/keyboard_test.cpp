// The Qt window from the keyboard: Tab, Enter and Esc, the access keys, the
// menu bar by F10 and Alt under every style, Alt in a chord, and the count's
// keys. What the keys do for the user in every window is in the behaviour
// table (qt_window_driver.cpp); the menu bar's own handling of them is
// ui/qt/menu_keyboard's.
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "tests/ui/qt/window_test_support.h"

using namespace drawmate;
using namespace drawmate::testing;

namespace {

// The Ready and Showing states, control by control: empty when `w` is in the
// state, else what is wrong. They return the reason rather than fail inside,
// so that the test stops at the call (VERIFY_STATE) instead of going on.
QString WhyNotReady(const qt::frmLotto& w) {
  const std::string broken = PhaseBreaks(Phase::kReady, EnabledSightOf(w));
  if (!broken.empty()) return QString::fromStdString(broken);
  if (w.MaxID != 0) return QStringLiteral("MaxID is %1").arg(w.MaxID);
  if (w.lblSet.size() != 1) return QStringLiteral("%1 labels").arg(w.lblSet.size());
  if (w.lblSet[0]->isVisible()) return "row 0 is visible";
  if (!w.lblSet[0]->text().isEmpty()) return "row 0 reads " + w.lblSet[0]->text();
  return {};
}

QString WhyNotShowing(const qt::frmLotto& w, int rows) {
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

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void keyboard();
  void accessKeys();
  void menuBarFromTheKeyboard_data();
  void menuBarFromTheKeyboard();
  void altInAChordNeverOpensTheMenuBar_data();
  void altInAChordNeverOpensTheMenuBar();
  void countFromTheKeyboard();
};

void KeyboardTest::keyboard() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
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

void KeyboardTest::accessKeys() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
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

void KeyboardTest::menuBarFromTheKeyboard_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<Qt::Key>("key");
  for (const QString& style : QStyleFactory::keys()) {
    QTest::addRow("%s, F10", qPrintable(style)) << style << Qt::Key_F10;
    QTest::addRow("%s, Alt", qPrintable(style)) << style << Qt::Key_Alt;
  }
}

void KeyboardTest::menuBarFromTheKeyboard() {
  QFETCH(QString, style);
  QFETCH(Qt::Key, key);
  StyleForTheTest style_for_the_test(style);
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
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

void KeyboardTest::altInAChordNeverOpensTheMenuBar_data() {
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

void KeyboardTest::altInAChordNeverOpensTheMenuBar() {
  QFETCH(KeySteps, steps);
  QFETCH(bool, opens);
  // A style whose bar leaves a lone Alt to the window's own keyboard handling.
  StyleForTheTest style_for_the_test(QStringLiteral("Fusion"));
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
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

void KeyboardTest::countFromTheKeyboard() {
  WindowUnderTest t;
  qt::frmLotto& w = *t.window;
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

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
