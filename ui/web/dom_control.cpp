/*
 * Passes changes to a control or menu item on to the page, which knows it by name. Enabled,
 * visible, caption and place are also kept here, so they can be read without asking the page; the
 * scroll value is not. The constructors only fill these fields, so the page's element has to be
 * created separately.
 */
#include "ui/web/dom_control.h"

#include <utility>

#include "ui/web/page_calls.h"

namespace drawmate::web {

DomControl::DomControl(std::string name, const ControlDesign& design)
    : name_(std::move(name)),
      enabled_(design.enabled),
      visible_(design.visible),
      caption_(design.caption),
      left_(design.place.left),
      top_(design.place.top) {}

// Copies the model's present state, not its design, but starts hidden whatever the model shows.
DomControl::DomControl(std::string name, const DomControl& model)
    : name_(std::move(name)),
      enabled_(model.enabled_),
      visible_(false),
      caption_(model.caption_),
      left_(model.left_),
      top_(model.top_) {}

void DomControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  dm_set_enabled(name_.c_str(), enabled ? 1 : 0);
}

void DomControl::SetVisible(bool visible) {
  visible_ = visible;
  dm_set_visible(name_.c_str(), visible ? 1 : 0);
}

void DomControl::SetCaption(const std::string& caption) {
  caption_ = caption;
  dm_set_caption(name_.c_str(), caption_.c_str());
}

void DomControl::SetLeft(double twips) {
  left_ = twips;
  // The page takes both coordinates together, so the kept top goes along unchanged.
  dm_set_place(name_.c_str(), left_, top_);
}

void DomControl::SetTop(double twips) {
  top_ = twips;
  dm_set_place(name_.c_str(), left_, top_);
}

// Asked of the page on each call, as no copy is held here.
int DomControl::Value() const { return dm_value(name_.c_str()); }

void DomControl::SetValue(int value) { dm_set_value(name_.c_str(), value); }

void DomControl::SetFocus() { dm_set_focus(name_.c_str()); }

void DomMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  dm_menu_set_enabled(name_.c_str(), enabled ? 1 : 0);
}

void DomMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  dm_menu_set_checked(name_.c_str(), checked ? 1 : 0);
}

}  // namespace drawmate::web
