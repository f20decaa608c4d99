#include "ui/qt/qt_control.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/qt/text_box.h"
#include "ui/qt/widget_twips.h"

namespace drawmate::qt {

std::string QtControl::Caption() const {
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) return button->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget_)) return label->text().toStdString();
  if (auto* box = dynamic_cast<TextBox*>(widget_)) return box->text().toStdString();
  return {};
}

void QtControl::SetCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) button->setText(text);
  if (auto* box = dynamic_cast<TextBox*>(widget_)) box->setText(text);
  if (auto* label = qobject_cast<QLabel*>(widget_)) {
    label->setText(text);
    if (row_ >= 0) {
      // A screen reader reads the numbers as the name; which game it is comes
      // with them, as the printed page numbers it.
      label->setAccessibleDescription(text.isEmpty() ? QString()
                                                     : QStringLiteral("Game %1").arg(row_ + 1));
    }
  }
}

double QtControl::Left() const { return LeftInTwips(widget_); }
void QtControl::SetLeft(double twips) { SetLeftInTwips(widget_, twips); }
double QtControl::Top() const { return TopInTwips(widget_); }
void QtControl::SetTop(double twips) { SetTopInTwips(widget_, twips); }

int QtControl::Value() const {
  if (auto* option = qobject_cast<QRadioButton*>(widget_)) return option->isChecked() ? 1 : 0;
  // While the thumb is dragged, its position is the value it gives.
  if (auto* bar = qobject_cast<QScrollBar*>(widget_)) return bar->sliderPosition();
  return 0;
}

void QtControl::SetValue(int value) {
  if (auto* option = qobject_cast<QRadioButton*>(widget_)) option->setChecked(value != 0);
  if (auto* bar = qobject_cast<QScrollBar*>(widget_)) bar->setValue(value);
}

}  // namespace drawmate::qt
