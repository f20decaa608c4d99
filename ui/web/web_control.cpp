/*
 * Each setter stores the new state, then passes it to the page under the element's name, so most
 * getters answer without asking the DOM. The constructors only fill the fields: the element itself
 * has to be made by a separate page call, in the same starting state.
 */
#include "ui/web/web_control.h"

#include <utility>

#include "ui/web/page_calls.h"

namespace drawmate::web {

WebControl::WebControl(std::string name, const ControlDesign& design)
    : name_(std::move(name)),
      enabled_(design.enabled),
      visible_(design.visible),
      caption_(design.caption),
      left_(design.place.left),
      top_(design.place.top) {}

// Copies the model's present caption and place, not its design's, but starts hidden even when the
// model is visible.
WebControl::WebControl(std::string name, const WebControl& model)
    : name_(std::move(name)),
      enabled_(model.enabled_),
      visible_(false),
      caption_(model.caption_),
      left_(model.left_),
      top_(model.top_) {}

void WebControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  dm_set_enabled(name_.c_str(), enabled ? 1 : 0);
}

void WebControl::SetVisible(bool visible) {
  visible_ = visible;
  dm_set_visible(name_.c_str(), visible ? 1 : 0);
}

void WebControl::SetCaption(const std::string& caption) {
  caption_ = caption;
  dm_set_caption(name_.c_str(), caption_.c_str());
}

void WebControl::SetLeft(double twips) {
  left_ = twips;
  // The page call takes both coordinates, so the stored top goes along unchanged.
  dm_set_place(name_.c_str(), left_, top_);
}

void WebControl::SetTop(double twips) {
  top_ = twips;
  dm_set_place(name_.c_str(), left_, top_);
}

// Asked of the page each time, since no field here holds it.
int WebControl::Value() const { return dm_value(name_.c_str()); }

void WebControl::SetValue(int value) { dm_set_value(name_.c_str(), value); }

void WebControl::SetFocus() { dm_set_focus(name_.c_str()); }

void WebMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  dm_menu_set_enabled(name_.c_str(), enabled ? 1 : 0);
}

void WebMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  dm_menu_set_checked(name_.c_str(), checked ? 1 : 0);
}

}  // namespace drawmate::web
