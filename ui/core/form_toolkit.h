// What the window's handlers need of a window toolkit, and nothing more: a
// handle on each control and menu item, the label array of result rows, the
// window's outer size and place, a modal message box, a busy cursor and the
// clipboard. The Qt and the Win32 windows each implement it over their own
// widgets; the tests implement it over plain values.
//
//   Control& clear = toolkit.Find(ControlId::cmdClear);
//   clear.SetEnabled(true);
//   Control& row = toolkit.LoadRow(1);        // a hidden copy of row 0
//   toolkit.ShowMessage(AboutMessage());
#pragma once

#include <string>

#include "ui/core/window_design.h"
#include "ui/core/window_platform.h"

namespace drawmate {

// One control of the window. Places are in twips from the client area's
// top-left corner. A control answers what its kind has (a button has no
// Value); the handlers ask each kind only for what it has.
class Control {
 public:
  virtual ~Control() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // A button's or label's Caption, a text box's Text; UTF-8.
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual double Left() const = 0;
  virtual void SetLeft(double twips) = 0;
  virtual double Top() const = 0;
  virtual void SetTop(double twips) = 0;
  // An option button: 1 when selected, else 0. A scroll bar: where its thumb
  // stands, also while it is being dragged.
  virtual int Value() const = 0;
  // Selects (1) or clears (0) an option button, moves a scroll bar's thumb.
  // Only the lock uses it, to put back what a locked control was made to change.
  virtual void SetValue(int value) = 0;
  virtual void SetFocus() = 0;
};

class MenuItem {
 public:
  virtual ~MenuItem() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
};

// A message box's contents; the box is modal and has the OK button alone.
struct Message {
  enum class Icon { kInformation, kWarning };
  std::string prompt;
  std::string title;
  Icon icon = Icon::kInformation;
  friend bool operator==(const Message&, const Message&) = default;
};

class FormToolkit {
 public:
  virtual ~FormToolkit() = default;

  // The design's controls; ControlId::lblSet is element 0 of the label array.
  virtual Control& Find(ControlId id) = 0;
  virtual MenuItem& Find(MenuId id) = 0;

  // The label array lblSet. Element 0 always exists; Load creates element k as
  // a hidden copy of element 0 (its size, Left, Top, colours, border, state),
  // Unload destroys it.
  virtual Control& Row(int k) = 0;
  virtual Control& LoadRow(int k) = 0;
  virtual void UnloadRow(int k) = 0;

  // The window's outer size (frame, title and menu bar included) and its place
  // on the screen, in twips.
  virtual TwipSize WindowOuterSize() const = 0;
  // How many twips make a pixel of this window: 15 on the reference screen.
  virtual double TwipsPerPixel() const = 0;
  virtual void SetWindowTop(float twips) = 0;
  virtual void SetWindowLeft(float twips) = 0;

  // Shows the box and returns when the user has closed it.
  virtual void ShowMessage(const Message& message) = 0;
  // The busy pointer while the print system is at work.
  virtual void ShowBusy(bool busy) = 0;
  // Puts `text` on the clipboard in place of what it held. Its lines end in
  // "\n"; a toolkit turns that into its system's own line end.
  virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace drawmate
