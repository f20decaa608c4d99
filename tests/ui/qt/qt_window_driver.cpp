// The behaviour table on the Qt window, worked with the mouse on its buttons
// and on the scroll bar's arrows, its menu actions, keys, another window, the
// application's clipboard and its close box; an assistive tool's presses as
// the accessibility actions and value that the screen reader's bus reaches.
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QStyleOptionSlider>
#include <array>

#include "tests/ui/core/window_conformance.h"
#include "tests/ui/qt/window_test_support.h"

namespace drawmate::testing {
namespace {

// What the user does runs inside Act, which closes a message box if one opens and records it in
// messages_ until TakeMessages hands it over; the questions about controls, rows and menus read
// the live widgets at the moment they are asked. After Close there is no window any more, so no
// method that works through window_ may follow it.
class QtWindowDriver final : public WindowDriver {
 public:
  explicit QtWindowDriver(WindowWorld& world)
      : window_(std::make_unique<qt::frmLotto>(world.source, world.printer, world.platform)) {
    // Shown and active before the first step of a test: Press and Focus go by the application's
    // focus widget, and there is none until one of its windows is active.
    window_->show();
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_.get());
  }

  void Click(ControlId id) override {
    Act([&] { QTest::mouseClick(WidgetOf(id), Qt::LeftButton); });
  }
  void Choose(MenuId id) override {
    Act([&] { ActionOf(id)->trigger(); });
  }
  void Arrow(int step) override {
    // Only the sign of step counts: 1 and 5 both make one click on the arrow that adds, while 0
    // and negative values make one on the arrow that subtracts. The style is asked where the arrow
    // lies, so the click hits it at any size, and the rectangle is in the bar's own coordinates,
    // as mouseClick expects.
    QScrollBar* bar = window_->hsbHowMany;
    const QStyleOptionSlider option = ScrollBarOption();
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option,
        step > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
    Act([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center()); });
  }
  // As the thumb moves under a dragging mouse; a disabled bar is never dragged.
  void Drag(int value) override {
    QScrollBar* bar = window_->hsbHowMany;
    if (!bar->isEnabled()) return;
    // The slider has to be down before it is moved, or the bar would not report the move as a drag
    // through sliderMoved. It stays down until Release, so several calls in a row make one long
    // drag.
    bar->setSliderDown(true);
    Act([&] { bar->setSliderPosition(value); });
  }
  void Release() override {
    // When a disabled bar ignored the drag, its slider was never down, and letting go emits no
    // sliderReleased.
    Act([&] { window_->hsbHowMany->setSliderDown(false); });
  }
  // Closed, the program's last window goes: the application deletes it.
  void Close() override {
    // The window may only be deleted once Act has returned, since Act activates it again after a
    // message box.
    Act([&] { window_->close(); });
    window_.reset();
  }

  void Press(Keystroke key) override {
    const auto keys = QtKeyOf(key);
    // A real key goes to whatever holds the focus; the window itself takes it when nothing does.
    // The receiver is settled before Act runs, so a focus change caused by the key cannot redirect
    // it.
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    Act([&] { QTest::keyClick(to, keys.first, keys.second); });
  }
  void SwitchAwayAndBack() override {
    // Lives only for this call. Each activation is waited for, so that the window really loses the
    // focus and gets it back; two requests in a row could otherwise cancel out unseen.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.show();
    other.activateWindow();
    (void)QTest::qWaitForWindowActive(&other);
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_.get());
  }
  void PutOnClipboard(const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }

  // Both actions a button offers a tool, asked for whatever the button's
  // state. A press is an animated click: it lands when the button comes up.
  void ToolPresses(ControlId id) override {
    auto* button = static_cast<QAbstractButton*>(WidgetOf(id));
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(button)->actionInterface();
    // A failed ASSERT returns from this method only; it keeps the null pointer from being used,
    // and the test's own body goes on.
    ASSERT_NE(actions, nullptr) << DesignOf(id).name << " offers no actions";
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
      // The wait belongs inside Act: doAction returns before the click lands, and a message box
      // opened by that later click would otherwise appear when nobody is there to close it.
      Act([&] {
        actions->doAction(action);
        while (button->isDown()) QTest::qWait(10);
      });
    }
  }
  void ToolSetsCount(int value) override {
    QAccessibleValueInterface* count =
        QAccessible::queryAccessibleInterface(window_->hsbHowMany)->valueInterface();
    ASSERT_NE(count, nullptr) << "the scroll bar has no value for assistive tools";
    Act([&] { count->setCurrentValue(value); });
  }
  // A menu item's action triggers it, as a tool's press does.
  void ToolChooses(MenuId id) override {
    Act([&] { ActionOf(id)->trigger(); });
  }

  ControlSeen Seen(ControlId id) override { return SeenOf(WidgetOf(id)); }
  int RowCount() override { return static_cast<int>(window_->lblSet.size()); }
  ControlSeen Row(int k) override { return SeenOf(RowWidget(k)); }
  // The place is relative to the row's parent widget, not to the screen, and in Qt's
  // device-independent pixels.
  PixelPoint RowPixels(int k) override {
    const QPoint at = RowWidget(k)->geometry().topLeft();
    return {at.x(), at.y()};
  }
  double TwipsPerPixel() override { return qt::TwipsPerPixelOf(window_.get()); }
  int Pixels(double twips) override { return TwipsToPixels(window_.get(), twips); }
  bool MenuEnabled(MenuId id) override { return ActionOf(id)->isEnabled(); }
  bool MenuChecked(MenuId id) override { return ActionOf(id)->isChecked(); }
  // Gives nothing both when no widget has the focus and when the one that has it is not among the
  // designed controls, such as the window itself.
  std::optional<ControlId> Focus() override {
    const QWidget* focus = QApplication::focusWidget();
    for (const ControlDesign& d : kControlDesigns) {
      if (focus && focus == WidgetOf(d.id)) return d.id;
    }
    return std::nullopt;
  }
  // Hands over the messages in the order they were shown and leaves the list empty, so each is
  // reported once.
  std::vector<Message> TakeMessages() override { return std::exchange(messages_, {}); }
  TwipSize OuterSize() override {
    // The frame's geometry counts the title bar and borders too. It becomes a QSizeF before it is
    // multiplied, because a QSize times a fraction rounds to whole numbers.
    const QSizeF outer =
        QSizeF(window_->frameGeometry().size()) * qt::TwipsPerPixelOf(window_.get());
    return {outer.width(), outer.height()};
  }
  TwipPoint WindowPlace() override { return {window_->Left(), window_->Top()}; }
  std::string ClipboardText() override {
    return QGuiApplication::clipboard()->text().toStdString();
  }
  std::string LineEnd() override { return "\n"; }
  int MaxID() override { return window_->MaxID; }
  const PrintDocument& JobDocument() override { return window_->printJob().document(); }

 private:
  // Runs what the user does, closing with OK the message box it opens.
  void Act(const std::function<void()>& act) {
    const BoxSeen box = CloseMessageBoxOpenedBy(act);
    // Leaving here matters for Close: a window that has closed cannot become active, and the wait
    // below would run to its full timeout.
    if (!box.shown) return;
    // A window manager activates the window again once its box has gone;
    // the offscreen platform has none to do it.
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_.get());
    // Whatever icon is not a warning counts as information.
    messages_.push_back(
        {box.text.toStdString(), box.title.toStdString(),
         box.icon == QMessageBox::Warning ? Message::Icon::kWarning : Message::Icon::kInformation});
  }

  // kEnter is the main Return key, not the keypad's Enter, which Qt knows as another key.
  static std::pair<Qt::Key, Qt::KeyboardModifiers> QtKeyOf(Keystroke key) {
    switch (key) {
      case Keystroke::kTab:
        return {Qt::Key_Tab, {}};
      case Keystroke::kLeft:
        return {Qt::Key_Left, {}};
      case Keystroke::kRight:
        return {Qt::Key_Right, {}};
      case Keystroke::kUp:
        return {Qt::Key_Up, {}};
      case Keystroke::kDown:
        return {Qt::Key_Down, {}};
      case Keystroke::kPageUp:
        return {Qt::Key_PageUp, {}};
      case Keystroke::kPageDown:
        return {Qt::Key_PageDown, {}};
      case Keystroke::kHome:
        return {Qt::Key_Home, {}};
      case Keystroke::kEnd:
        return {Qt::Key_End, {}};
      case Keystroke::kAltM:
        return {Qt::Key_M, Qt::AltModifier};
      case Keystroke::kAlt5:
        return {Qt::Key_5, Qt::AltModifier};
      case Keystroke::kCtrlC:
        return {Qt::Key_C, Qt::ControlModifier};
      case Keystroke::kCtrlInsert:
        return {Qt::Key_Insert, Qt::ControlModifier};
      case Keystroke::kEnter:
        return {Qt::Key_Return, {}};
      case Keystroke::kEscape:
        return {Qt::Key_Escape, {}};
    }
    return {Qt::Key_unknown, {}};
  }

  QWidget* WidgetOf(ControlId id) const {
    // The id is the index, so the order here must be that of ControlId. A control left out at the
    // end would give a null pointer without any complaint from the compiler. The array is built on
    // each call and reads lblSet[0], so at least one row must exist.
    qt::frmLotto& w = *window_;
    const std::array<QWidget*, kControlCount> widgets = {
        w.cmdDoQuickPick, w.cmdPrint, w.cmdClear,   w.cmdExit,    w.opt6,      w.opt5,
        w.opt4,           w.opt3,     w.lblHowMany, w.txtHowMany, w.lblSet[0], w.hsbHowMany};
    return widgets[static_cast<std::size_t>(id)];
  }
  // Rows count from zero: row 0 is the very label that WidgetOf finds as lblSet[0].
  QLabel* RowWidget(int k) const { return window_->lblSet.at(static_cast<std::size_t>(k)); }
  QAction* ActionOf(MenuId id) const {
    // Actions are found by object name, so each must carry exactly the name in its design; the
    // callers use the result without checking for null.
    return window_->findChild<QAction*>(QString::fromUtf8(DesignOf(id).name));
  }

  static ControlSeen SeenOf(const QWidget* w) {
    // Starts with an empty caption and the value 0, and each kind of control fills in what it has:
    // a chosen option button gives its text and 1, a label only its text, the scroll bar only its
    // value, say 20.
    ControlSeen seen{w->isEnabled(), w->isVisible(), {}, 0};
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      seen.caption = button->text().toStdString();
      seen.value = button->isChecked() ? 1 : 0;
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
      seen.caption = label->text().toStdString();
    } else if (const auto* box = qobject_cast<const qt::TextBox*>(w)) {
      seen.caption = box->text().toStdString();
    } else if (const auto* bar = qobject_cast<const QScrollBar*>(w)) {
      seen.value = bar->value();
    }
    return seen;
  }

  // The bar's own initStyleOption is protected, so its option is put together here from public
  // properties. The style works out the arrows' places from it, so it must describe the bar as it
  // stands at the click.
  QStyleOptionSlider ScrollBarOption() const {
    const QScrollBar* bar = window_->hsbHowMany;
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    // initFrom knows only what every widget has; that the bar lies flat must be added for styles
    // that go by this flag.
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return option;
  }

  // Null once Close has run.
  std::unique_ptr<qt::frmLotto> window_;
  std::vector<Message> messages_;
};

}  // namespace

std::unique_ptr<WindowDriver> MakeWindowDriver(WindowWorld& world) {
  return std::make_unique<QtWindowDriver>(world);
}

// Runs every case of the shared table against this driver; Qt becomes the first part of the tests'
// names.
INSTANTIATE_TEST_SUITE_P(Qt, WindowConformance, ConformanceCases(), ConformanceCaseName);

}  // namespace drawmate::testing
