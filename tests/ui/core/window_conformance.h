// One table of the window's behaviour, for every toolkit: what a user does,
// and what the user can see after it (which controls are enabled, visible and
// what they say, the rows, the check marks, the focus, the message boxes, the
// job held or printed, the clipboard). Each toolkit's suite runs the whole
// table through a WindowDriver of its own, which works its window as a user
// would (a click on a button, a menu command, the scroll bar's arrows and
// thumb, a key, another program, the close box) and reads what the window
// shows.
//
//   // in a toolkit's suite:
//   std::unique_ptr<WindowDriver> MakeWindowDriver(WindowWorld& world) { ... }
//   INSTANTIATE_TEST_SUITE_P(Qt, WindowConformance, ConformanceCases(), ConformanceCaseName);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "print/print_job.h"
#include "tests/support/window_world.h"
#include "tests/ui/core/window_phase.h"
#include "ui/core/form_toolkit.h"

namespace drawmate::testing {

// A control as the user sees it. The caption is the text as the toolkit holds
// it (an access key may still carry its "&").
struct ControlSeen {
  bool enabled = false;
  bool visible = false;
  std::string caption;
  int value = 0;  // an option: 1 when chosen; the scroll bar: its position
  friend bool operator==(const ControlSeen&, const ControlSeen&) = default;
};

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The keys the table presses, each pressed and let go with the modifier it names.
enum class Keystroke {
  kTab,
  kLeft,
  kRight,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kAltM,
  kAlt5,  // the access key of Fantasy 5
  kCtrlC,
  kCtrlInsert,
  kEnter,
  kEscape
};

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  // What the user does. A disabled control or menu item takes nothing.
  virtual void Click(ControlId id) = 0;
  virtual void Choose(MenuId id) = 0;
  // The scroll bar's right (+1) or left (-1) arrow, once.
  virtual void Arrow(int step) = 0;
  // The scroll bar's thumb held and moved to `value`; Release lets it go.
  virtual void Drag(int value) = 0;
  virtual void Release() = 0;
  // The close box of the window's frame: the window is gone after it.
  virtual void Close() = 0;
  // A key on the keyboard, to the control with the focus.
  virtual void Press(Keystroke key) = 0;
  // The user goes to another window of the desktop, then comes back to this one.
  virtual void SwitchAwayAndBack() = 0;
  // Another program puts `text` on the clipboard.
  virtual void PutOnClipboard(const std::string& text) = 0;

  // What an assistive tool does, which reaches a control whatever its state,
  // disabled included, by every way such a tool has on the system (a message
  // straight to the control or the window, an accessibility action): it
  // presses a button or an option, sets the scroll bar's value, chooses a
  // menu item.
  virtual void ToolPresses(ControlId id) = 0;
  virtual void ToolSetsCount(int value) = 0;
  virtual void ToolChooses(MenuId id) = 0;

  // What the user sees.
  virtual ControlSeen Seen(ControlId id) = 0;
  virtual int RowCount() = 0;  // the label array, row 0 included
  virtual ControlSeen Row(int k) = 0;
  virtual PixelPoint RowPixels(int k) = 0;  // where row k stands in the client area
  virtual double TwipsPerPixel() = 0;       // the window's own ratio
  virtual int Pixels(double twips) = 0;     // at that ratio
  virtual bool MenuEnabled(MenuId id) = 0;
  virtual bool MenuChecked(MenuId id) = 0;
  virtual std::optional<ControlId> Focus() = 0;
  // The message boxes shown since the last call; each was closed with OK.
  virtual std::vector<Message> TakeMessages() = 0;
  virtual TwipSize OuterSize() = 0;
  // Where Form_Load put the window on the screen, in twips.
  virtual TwipPoint WindowPlace() = 0;
  // The clipboard's text as the system holds it, and the line end it holds
  // text with ("\r\n" on Windows).
  virtual std::string ClipboardText() = 0;
  virtual std::string LineEnd() = 0;

  // The handlers behind the window.
  virtual int MaxID() = 0;
  virtual const PrintDocument& JobDocument() = 0;  // the print job's document
};

// Each toolkit's suite defines it: its window in `world`, shown and active.
std::unique_ptr<WindowDriver> MakeWindowDriver(WindowWorld& world);

struct Action {
  enum class Kind {
    kNothing,
    kClick,
    kChoose,
    kArrow,
    kDrag,
    kRelease,
    kClose,
    kPress,
    kSwitchAway,
    kPutOnClipboard,
    kRefuse,
    kAccept,
    kToolPress,
    kToolSetCount,
    kToolChoose,
    kMeanwhile
  };
  Kind kind = Kind::kNothing;
  ControlId control = ControlId::cmdDoQuickPick;
  MenuId menu = MenuId::mnuAbout;
  Keystroke key = Keystroke::kTab;
  int number = 0;
  std::string reason = {};          // the printer's refusal
  std::string clipboard_text = {};  // what another program puts on the clipboard
  // kMeanwhile: what an assistive tool does while the next print waits on the
  // printer (the user's own input is held back then).
  std::vector<Action> meanwhile = {};
};

// What must hold after an action; what is left out is not looked at, except
// the message boxes: a step that names none must show none.
struct Expected {
  std::optional<Phase> phase = std::nullopt;
  std::optional<int> rows = std::nullopt;         // MaxID, and as many valid rows at their places
  std::optional<GameKind> games = std::nullopt;   // the game of the rows on show
  std::optional<GameKind> chosen = std::nullopt;  // the option selected
  std::optional<int> count = std::nullopt;        // the scroll bar's position
  std::optional<std::string> count_text = std::nullopt;
  std::optional<bool> printing = std::nullopt;  // the check marks of Printing On and Off
  std::optional<ControlId> focus = std::nullopt;
  std::optional<Message> message = std::nullopt;
  std::optional<bool> holding = std::nullopt;       // the print document holds a run
  std::optional<int> printed = std::nullopt;        // documents the printer took
  std::optional<int> printer_calls = std::nullopt;  // documents handed to it, refused ones too
  bool printed_as_shown = false;  // the last document: the header and the rows on show
  bool printed_what_was_held = false;
  std::optional<int> ended = std::nullopt;  // times the program was ended
  bool as_designed = false;                 // every control and menu item as the design starts it
  bool unchanged = false;                   // nothing the user sees changed
  bool centred = false;                     // Form_Load's place for the screen and the outer size

  std::optional<std::string> clipboard = std::nullopt;  // the clipboard's text, exactly
  bool copied_as_shown = false;  // the rows on show, a printed line each, on the clipboard
};

struct Step {
  Action action;
  Expected expected;
};

struct ConformanceCase {
  std::string name;
  std::vector<Step> steps = {};
  TwipSize screen = {19200, 14400};  // {0, 0}: exactly as large as the window

  friend void PrintTo(const ConformanceCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<ConformanceCase>& ConformanceCaseList();
inline auto ConformanceCases() { return ::testing::ValuesIn(ConformanceCaseList()); }
std::string ConformanceCaseName(const ::testing::TestParamInfo<ConformanceCase>& info);

class WindowConformance : public ::testing::TestWithParam<ConformanceCase> {};

}  // namespace drawmate::testing
