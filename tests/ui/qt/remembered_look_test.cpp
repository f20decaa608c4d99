// Controls that keep pictures of their looks show the same pixels as the
// toolkit's own controls in the same state, when a look is drawn and when it
// comes back from its picture; a look painted again comes from its picture,
// and one the style may draw differently the next time is never kept. Run at
// QT_SCALE_FACTOR 1, 1.5, 2 and 3 for screens of every density.
#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <vector>

#include "tests/ui/qt/window_test_support.h"
#include "ui/qt/remembered_look.h"

using drawmate::qt::RememberedPushButton;
using drawmate::qt::RememberedRadioButton;
using drawmate::qt::RememberedScrollBar;

namespace {

// Counts the controls the style draws whole, and is otherwise the style it
// wraps.
class CountingStyle final : public QProxyStyle {
 public:
  explicit CountingStyle(QStyle* base) : QProxyStyle(base) {}
  mutable int drawn = 0;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    drawn += element == CE_PushButton || element == CE_RadioButton;
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    ++drawn;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
};

// A style of no known name, which draws as Fusion does.
class UnknownStyle final : public QCommonStyle {};

// One kind of control: made plain or remembering, and set to a state.
struct Kind {
  std::function<QWidget*(QWidget*)> plain;
  std::function<QWidget*(QWidget*)> remembering;
  QSize size;
};

Kind PushButtons() {
  return {[](QWidget* p) { return new QPushButton(QStringLiteral("&Do Quick Picks"), p); },
          [](QWidget* p) { return new RememberedPushButton(QStringLiteral("&Do Quick Picks"), p); },
          {113, 33}};
}
Kind OptionButtons() {
  // Each on its own: side by side, two option buttons would take turns.
  auto set_up = [](QRadioButton* button) {
    button->setAutoExclusive(false);
    return button;
  };
  return {
      [=](QWidget* p) { return set_up(new QRadioButton(QStringLiteral("Fantasy 5"), p)); },
      [=](QWidget* p) { return set_up(new RememberedRadioButton(QStringLiteral("Fantasy 5"), p)); },
      {97, 25}};
}
Kind ScrollBars() {
  auto set_up = [](QScrollBar* bar) {
    bar->setRange(1, 20);
    return bar;
  };
  return {[=](QWidget* p) { return set_up(new QScrollBar(Qt::Horizontal, p)); },
          [=](QWidget* p) { return set_up(new RememberedScrollBar(Qt::Horizontal, p)); },
          {185, 25}};
}

// Sets a control to one of the states a test goes through.
using State = std::function<void(QWidget*)>;

void Locked(QWidget* w) { w->setEnabled(false); }
void Checked(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setCheckable(true);
    button->setChecked(true);
  }
  if (auto* bar = qobject_cast<QScrollBar*>(w)) bar->setValue(20);
}
void Renamed(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(QStringLiteral("Pick 3"));
  if (auto* bar = qobject_cast<QScrollBar*>(w)) bar->setValue(7);
}
void Dark(QWidget* w) {
  QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::WindowText, Qt::white);
  w->setPalette(dark);
}
void Larger(QWidget* w) {
  QFont font = w->font();
  font.setPointSizeF(font.pointSizeF() * 1.4);
  w->setFont(font);
}
void Default(QWidget* w) {
  if (auto* button = qobject_cast<QPushButton*>(w)) button->setDefault(true);
}

// The pixels of each control of a window drawn once.
struct Shot {
  explicit Shot(QWidget& window) : image(window.grab().toImage()) {}
  QImage Of(const QWidget* w) const {
    const qreal ratio = image.devicePixelRatio();
    const QRect device(QPointF(QPointF(w->pos()) * ratio).toPoint(),
                       QSizeF(QSizeF(w->size()) * ratio).toSize());
    return image.copy(device).convertToFormat(QImage::Format_RGB32);
  }
  QImage image;
};

}  // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(State)

class RememberedLookTest : public QObject {
  Q_OBJECT
 private slots:
  void looksComeBackAsTheToolkitDrawsThem_data();
  void looksComeBackAsTheToolkitDrawsThem();
  void aLookPaintedAgainComesFromItsPicture_data();
  void aLookPaintedAgainComesFromItsPicture();
  void looksThatMayChangeAreDrawnEveryTime_data();
  void looksThatMayChangeAreDrawnEveryTime();
};

void RememberedLookTest::looksComeBackAsTheToolkitDrawsThem_data() {
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<State>("state");
  const std::pair<const char*, Kind> kinds[] = {{"push button", PushButtons()},
                                                {"option button", OptionButtons()},
                                                {"scroll bar", ScrollBars()}};
  const std::pair<const char*, State> states[] = {{"locked", Locked},
                                                  {"checked or at the end", Checked},
                                                  {"renamed or moved", Renamed},
                                                  {"dark", Dark},
                                                  {"larger font", Larger},
                                                  {"default button", Default}};
  for (const auto& [kind_name, kind] : kinds) {
    for (const auto& [state_name, state] : states) {
      QTest::addRow("%s, %s", kind_name, state_name) << kind << state;
    }
  }
}

// Each pair goes from its first look to another and back; the remembering
// control shows every look as the plain one does, at every step.
void RememberedLookTest::looksComeBackAsTheToolkitDrawsThem() {
  QFETCH(Kind, kind);
  QFETCH(State, state);
  // Side by side, each on whole device pixels at every ratio tested.
  const int second = 20 + (kind.size.width() + 21) / 2 * 2;
  QWidget window;
  window.setFixedSize(second + kind.size.width() + 20, kind.size.height() + 40);
  QWidget* plain = kind.plain(&window);
  QWidget* remembering = kind.remembering(&window);
  for (QWidget* w : {plain, remembering}) w->setFixedSize(kind.size);
  plain->move(20, 20);
  remembering->move(second, 20);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // Back to the first look by a copy of the pair as it was.
  const QPalette palette = remembering->palette();
  const QFont font = remembering->font();
  std::function<void(QWidget*)> undo = [&](QWidget* w) {
    w->setEnabled(true);
    w->setPalette(palette);
    w->setFont(font);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setChecked(false);
      button->setText(qobject_cast<QPushButton*>(w) ? QStringLiteral("&Do Quick Picks")
                                                    : QStringLiteral("Fantasy 5"));
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) button->setDefault(false);
    if (auto* bar = qobject_cast<QScrollBar*>(w)) bar->setValue(1);
  };
  const std::pair<const char*, std::function<void(QWidget*)>> steps[] = {
      {"first look", [](QWidget*) {}},
      {"other look", state},
      {"first look again", undo},
      {"other look again", state},
      {"first look once more", undo}};
  for (const auto& [step, change] : steps) {
    change(plain);
    change(remembering);
    const Shot shot(window);
    const QImage expected = shot.Of(plain);
    const QImage shown = shot.Of(remembering);
    // Drawn on a picture of their own, antialiased edges are composited with
    // what lies beneath them once more, which may round one level the other way.
    const int differing = drawmate::testing::DifferingPixels(
        shown, expected, QStringLiteral("remembered_look"), /*tolerance=*/1);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1: %2 pixels differ").arg(step).arg(differing)));
  }
}

void RememberedLookTest::aLookPaintedAgainComesFromItsPicture_data() {
  QTest::addColumn<Kind>("kind");
  QTest::newRow("push button") << PushButtons();
  QTest::newRow("option button") << OptionButtons();
  QTest::newRow("scroll bar") << ScrollBars();
}

// Locked and unlocked four times over: a look is drawn as usual the first
// time, on its picture the second, and from then on it comes from there.
void RememberedLookTest::aLookPaintedAgainComesFromItsPicture() {
  QFETCH(Kind, kind);
  CountingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  QWidget window;
  window.setFixedSize(kind.size + QSize(40, 40));
  QWidget* control = kind.remembering(&window);
  control->setStyle(&style);
  control->setFixedSize(kind.size);
  control->move(20, 20);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  std::vector<int> drawn;
  for (int round = 0; round < 4; ++round) {
    style.drawn = 0;
    for (bool enabled : {false, true}) {
      control->setEnabled(enabled);
      window.grab();
    }
    drawn.push_back(style.drawn);
  }
  const qreal ratio = window.devicePixelRatioF();
  // On a screen of a fractional ratio, drawn as usual every time.
  const int again = qFuzzyCompare(ratio, qreal(qRound(ratio))) ? 0 : 2;
  QVERIFY2(drawn[0] >= 1, "the locked look was never drawn");
  QCOMPARE(drawn[2], again);
  QCOMPARE(drawn[3], again);
}

void RememberedLookTest::looksThatMayChangeAreDrawnEveryTime_data() {
  QTest::addColumn<QString>("when");
  QTest::newRow("under the pointer") << QStringLiteral("under the pointer");
  QTest::newRow("another style") << QStringLiteral("another style");
}

void RememberedLookTest::looksThatMayChangeAreDrawnEveryTime() {
  QFETCH(QString, when);
  const bool under_the_pointer = when == QLatin1String("under the pointer");
  CountingStyle style(under_the_pointer ? QStyleFactory::create(QStringLiteral("Fusion"))
                                        : new UnknownStyle);
  QWidget window;
  window.setFixedSize(200, 80);
  auto* button = new RememberedPushButton(QStringLiteral("&Clear"), &window);
  button->setStyle(&style);
  button->setGeometry(20, 20, 113, 33);
  if (under_the_pointer) button->setAttribute(Qt::WA_UnderMouse);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  style.drawn = 0;
  for (int round = 0; round < 4; ++round) {
    for (bool enabled : {false, true}) {
      button->setEnabled(enabled);
      window.grab();
    }
  }
  QCOMPARE(style.drawn, 8);
}

QTEST_MAIN(RememberedLookTest)
#include "remembered_look_test.moc"
