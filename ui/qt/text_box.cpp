/*
 * Draws a read-only text box and describes it to screen readers. Setting the text stores it
 * untouched and also splits it into lines; painting and the accessible side both work from those
 * lines, so what is read out matches what is laid out. Lines past the bottom are not drawn but are
 * still read out.
 */
#include "ui/qt/text_box.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace drawmate::qt {

namespace {

// What a screen reader is told: a read-only text box whose text is the one
// on show, as the toolkit's own text boxes tell it.
class AccessibleTextBox final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // Assistive code asks for the text methods through this cast; without the extra case the box
  // would offer only what a plain widget does.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  // There is no cursor and no selection: the box only shows.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The end is exclusive while mid() takes a length: 2 to 5 gives the three characters from offset
  // 2.
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
  using QAccessibleWidget::text;

 private:
  QString Shown() const { return static_cast<const TextBox*>(widget())->ShownText(); }
};

// Qt offers class names to its factories in turn; a null answer leaves the object to the others.
// The name must match the class with its namespaces, so a rename has to be made here too.
QAccessibleInterface* AccessibleFor(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("drawmate::qt::TextBox")) {
    return new AccessibleTextBox(static_cast<TextBox*>(object));
  }
  return nullptr;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QFrame(parent) {
  // A static initialiser runs once, so the factory is installed with the first box and not again
  // for later ones.
  static const bool factory_installed = (QAccessible::installFactory(AccessibleFor), true);
  (void)factory_installed;
  // The frame of the toolkit's own text boxes.
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
}

void TextBox::setText(const QString& text) {
  // Taken before the lines change, because the update event needs the old text as well as the new.
  const QString before = ShownText();
  text_ = text;
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // "1\r\n" becomes "1\n" and splits into "1" and an empty last line, which ShownText() joins back
  // to "1\n".
  lines_ = shown.split(QLatin1Char('\n'));
  update();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, 0, before, ShownText());
    QAccessible::updateAccessibility(&event);
  }
}

QString TextBox::ShownText() const { return lines_.join(QLatin1Char('\n')); }

void TextBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the frame
  QPainter painter(this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  const QRect area = contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  painter.setClipRect(contentsRect());
  QRect line = area;
  const int step = fontMetrics().lineSpacing();
  for (const QString& text : lines_) {
    // A line that starts inside the area is still drawn when its foot falls below; the clip keeps
    // it off the frame.
    if (line.top() > area.bottom()) break;
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    line.translate(0, step);
  }
}

}  // namespace drawmate::qt
