// A multi-line text box that keeps its Text exactly as set (line breaks as
// CR LF included) and shows it centred.
#pragma once

#include <QTextEdit>

namespace drawmate {

class TextBox final : public QTextEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

 private:
  QString text_;
};

}  // namespace drawmate
