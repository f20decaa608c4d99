// The window's handlers' view of a Qt widget or menu action: a Control or
// MenuItem handle over it, with places kept in twips (see twips.h).
//
//   QtControl clear(cmdClear);
//   clear.SetEnabled(true);          // cmdClear->setEnabled(true)
//   QtMenuItem on(mnuPrintOn);
//   on.Checked();
#pragma once

#include <QAction>
#include <QWidget>

#include "ui/core/form_toolkit.h"

namespace drawmate::qt {

class QtControl final : public Control {
 public:
  // `row` is the element's index when the widget is a result row, so that it
  // can tell assistive tools which game it shows; -1 for other controls.
  explicit QtControl(QWidget* widget, int row = -1) : widget_(widget), row_(row) {}

  QWidget* widget() const { return widget_; }

  bool Enabled() const override { return widget_->isEnabled(); }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  bool Visible() const override { return widget_->isVisibleTo(widget_->parentWidget()); }
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  double Left() const override;
  void SetLeft(double twips) override;
  double Top() const override;
  void SetTop(double twips) override;
  int Value() const override;
  void SetValue(int value) override;
  void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }

 private:
  QWidget* widget_;
  int row_;
};

class QtMenuItem final : public MenuItem {
 public:
  explicit QtMenuItem(QAction* action) : action_(action) {}

  bool Enabled() const override { return action_->isEnabled(); }
  void SetEnabled(bool enabled) override { action_->setEnabled(enabled); }
  bool Checked() const override { return action_->isChecked(); }
  void SetChecked(bool checked) override { action_->setChecked(checked); }

 private:
  QAction* action_;
};

}  // namespace drawmate::qt
