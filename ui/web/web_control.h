// A control and a menu item of the page's window: the program holds their
// state and the DOM shows it. What the user changes (an option's selection,
// the count) is read back from the page.
//
//   WebControl exit("cmdExit", design);
//   exit.SetEnabled(false);        // the button's disabled attribute
#pragma once

#include <string>

#include "ui/core/form_toolkit.h"

namespace drawmate::web {

class WebControl final : public Control {
 public:
  // `name` is its element's id; `design` gives its starting state.
  WebControl(std::string name, const ControlDesign& design);
  // A row of the label array made as a hidden copy of `model`, element 0.
  WebControl(std::string name, const WebControl& model);

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  double Left() const override { return left_; }
  void SetLeft(double twips) override;
  double Top() const override { return top_; }
  void SetTop(double twips) override;
  int Value() const override;
  void SetValue(int value) override;
  void SetFocus() override;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  bool enabled_;
  bool visible_;
  std::string caption_;
  double left_;
  double top_;
};

class WebMenuItem final : public MenuItem {
 public:
  explicit WebMenuItem(const MenuDesign& design) : name_(design.name), checked_(design.checked) {}

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override;

 private:
  std::string name_;
  bool enabled_ = true;
  bool checked_;
};

}  // namespace drawmate::web
