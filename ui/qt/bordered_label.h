// A label in a single plain border of its text colour, as the window's
// bordered labels (the count's caption, the result rows) show it. It looks as
// a label with the toolkit's plain box frame, pixel for pixel, but draws the
// border as four filled strips, which are cheaper than the pen outline the
// toolkit strokes.
//
//   auto* row = new BorderedLabel(QStringLiteral(" 7  -  23"), client);
//   row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);   // text indented as in a framed label
#pragma once

#include <QLabel>

class QPainter;

namespace drawmate::qt {

class BorderedLabel final : public QLabel {
 public:
  explicit BorderedLabel(const QString& text, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A framed label indents its text from the frame by half an "x".
  void IndentAsFramed();
  bool DrawsItsOwnText() const;
  void DrawText(QPainter& painter) const;
};

}  // namespace drawmate::qt
