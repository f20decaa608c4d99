// The window's text box: keeps its Text exactly as set (line breaks as CR LF
// included) and shows it as a multi-line text box shows it, each line centred
// from the top of a sunken frame, the lines past the box's height out of sight.
// It only shows: it takes no typing and has no editor behind it, which keeps
// the window's start-up light. Screen readers see a read-only text box with
// the text on show.
//
//   TextBox box(parent);
//   box.setText(QStringLiteral("1\r\n"));   // shows "1"; text() gives "1\r\n" back
#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

namespace drawmate::qt {

class TextBox final : public QFrame {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  // The text as it is laid out, each line break as one "\n".
  QString ShownText() const;

  // The space between the frame and the text, as a text box leaves it.
  static constexpr int kMargin = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QStringList lines_;
};

}  // namespace drawmate::qt
