#include "ui/win32/control_styles.h"

namespace drawmate::win32 {

bool DrawnByTheWindow(const ControlDesign& d) {
  return d.kind == ControlKind::kLabel && d.readable_when_disabled;
}

DWORD StyleOf(const ControlDesign& d) {
  DWORD style = WS_CHILD;
  if (d.visible) style |= WS_VISIBLE;
  if (d.tab_stop) style |= WS_TABSTOP;
  if (!d.enabled) style |= WS_DISABLED;
  if (d.border) style |= WS_BORDER;
  const bool centred = d.align == TextAlign::kCentre;
  switch (d.kind) {
    case ControlKind::kCommandButton:
      style |= d.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      // The first button starts the window's first group for the arrow keys.
      if (d.tab_index == 0) style |= WS_GROUP;
      break;
    case ControlKind::kOptionButton:
      style |= BS_AUTORADIOBUTTON;
      if (d.id == ControlId::opt6) style |= WS_GROUP;  // the option group starts here
      break;
    case ControlKind::kLabel:
      // Row captions are plain text: no "&" in them is an access key. The
      // count's label shows its key (Alt+M, which the window's keys take to
      // the count). A disabled static draws its text grey; one that must stay
      // readable is drawn by the window (DrawLabel).
      style |= WS_GROUP;
      if (AccessKeyOf(d.caption) == '\0') style |= SS_NOPREFIX;
      if (DrawnByTheWindow(d)) {
        style |= SS_OWNERDRAW;
      } else {
        style |= centred ? SS_CENTER | SS_CENTERIMAGE : SS_LEFT | SS_CENTERIMAGE;
      }
      break;
    case ControlKind::kTextBox:
      style |= ES_READONLY | WS_BORDER | (d.multi_line ? ES_MULTILINE : 0) |
               (centred ? ES_CENTER : ES_LEFT);
      break;
    case ControlKind::kScrollBar:
      style |= SBS_HORZ;
      break;
  }
  return style;
}

std::string CaptionOf(const ControlDesign& d) {
  if (d.named_by && d.kind == ControlKind::kScrollBar) {
    return WithoutAccessKey(DesignOf(*d.named_by).caption);
  }
  return d.caption;
}

}  // namespace drawmate::win32
