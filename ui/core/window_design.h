// The window's design, written once for every toolkit: its caption, size and
// font, the twelve controls with their places and sizes in twips, tab order,
// colours and starting states, the menu tree, and where the result rows go.
// A toolkit binding creates its widgets from these tables and nothing else.
//
//   for (const ControlDesign& c : kControlDesigns) Create(c.kind, c.name, c.place);
//   const ControlDesign& exit = DesignOf(ControlId::cmdExit);   // exit.caption: "E&xit"
//   RowPlace(10);                                               // {5500, 720}
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/twips.h"
#include "engine/game_rules.h"
#include "identity/program_identity.h"

namespace drawmate {

// The controls, in tab order. The enumerators carry the design's names.
enum class ControlId {
  cmdDoQuickPick,
  cmdPrint,
  cmdClear,
  cmdExit,
  opt6,
  opt5,
  opt4,
  opt3,
  lblHowMany,
  txtHowMany,
  lblSet,  // element 0 of the label array of result rows
  hsbHowMany,
};
inline constexpr std::size_t kControlCount = 12;

enum class ControlKind { kCommandButton, kOptionButton, kLabel, kTextBox, kScrollBar };
enum class TextAlign { kLeft, kCentre };

struct Colour {
  std::uint8_t red, green, blue;
  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

struct TwipRect {
  int left, top, width, height;
  friend constexpr bool operator==(const TwipRect&, const TwipRect&) = default;
};

struct ControlDesign {
  ControlId id;
  const char* name;
  ControlKind kind;
  const char* caption;  // "&" marks the access key; a text box's starting Text
  TwipRect place;
  int tab_index;
  bool tab_stop = false;
  std::optional<Colour> back = std::nullopt;  // none: the toolkit's standard colour for the kind
  std::optional<Colour> text = std::nullopt;
  bool enabled = true;
  bool visible = true;
  bool selected = false;  // an option button's starting Value
  TextAlign align = TextAlign::kLeft;
  bool border = false;  // single-line
  bool multi_line = false;
  bool default_button = false;  // Enter presses it
  bool cancel_button = false;   // Esc presses it
  // A display that only shows (the count, the result rows) is disabled so that
  // it takes no input, yet keeps its text colour so the numbers stay readable.
  bool readable_when_disabled = false;
  // The control that names this one to assistive tools, when it has no caption.
  std::optional<ControlId> named_by = std::nullopt;
};

inline constexpr std::array<ControlDesign, kControlCount> kControlDesigns = {{
    {.id = ControlId::cmdDoQuickPick,
     .name = "cmdDoQuickPick",
     .kind = ControlKind::kCommandButton,
     .caption = "Do &Quick Picks",
     .place = {360, 5520, 1695, 495},
     .tab_index = 0,
     .tab_stop = true,
     .default_button = true},
    {.id = ControlId::cmdPrint,
     .name = "cmdPrint",
     .kind = ControlKind::kCommandButton,
     .caption = "&Print",
     .place = {2760, 5520, 1695, 495},
     .tab_index = 1,
     .tab_stop = true,
     .enabled = false},
    {.id = ControlId::cmdClear,
     .name = "cmdClear",
     .kind = ControlKind::kCommandButton,
     .caption = "&Clear",
     .place = {5160, 5520, 1695, 495},
     .tab_index = 2,
     .tab_stop = true,
     .enabled = false},
    {.id = ControlId::cmdExit,
     .name = "cmdExit",
     .kind = ControlKind::kCommandButton,
     .caption = "E&xit",
     .place = {7560, 5520, 1695, 495},
     .tab_index = 3,
     .tab_stop = true,
     .cancel_button = true},
    {.id = ControlId::opt6,
     .name = "opt6",
     .kind = ControlKind::kOptionButton,
     .caption = "&Lotto",
     .place = {240, 2160, 1455, 375},
     .tab_index = 4,
     .back = kWhite,
     .selected = true},
    {.id = ControlId::opt5,
     .name = "opt5",
     .kind = ControlKind::kOptionButton,
     .caption = "Fantasy &5",
     .place = {240, 2640, 1455, 375},
     .tab_index = 5,
     .back = kWhite,
     .text = kBlack},
    {.id = ControlId::opt4,
     .name = "opt4",
     .kind = ControlKind::kOptionButton,
     .caption = "Pick &4",
     .place = {240, 3120, 1455, 375},
     .tab_index = 6,
     .back = kWhite},
    {.id = ControlId::opt3,
     .name = "opt3",
     .kind = ControlKind::kOptionButton,
     .caption = "Pick &3",
     .place = {240, 3600, 1455, 375},
     .tab_index = 7,
     .back = kWhite,
     .text = kBlack},
    {.id = ControlId::lblHowMany,
     .name = "lblHowMany",
     .kind = ControlKind::kLabel,
     .caption = "How &Many Games?",
     .place = {1920, 120, 2055, 375},
     .tab_index = 8,
     .back = kWhite,
     .enabled = false,
     .align = TextAlign::kCentre,
     .border = true},
    {.id = ControlId::txtHowMany,
     .name = "txtHowMany",
     .kind = ControlKind::kTextBox,
     .caption = "1\r\n",
     .place = {4200, 120, 495, 360},
     .tab_index = 9,
     .back = kWhite,
     .text = kBlack,
     .enabled = false,
     .align = TextAlign::kCentre,
     .multi_line = true,
     .readable_when_disabled = true,
     .named_by = ControlId::lblHowMany},
    {.id = ControlId::lblSet,
     .name = "lblSet",
     .kind = ControlKind::kLabel,
     .caption = "",
     .place = {1800, 720, 3255, 375},
     .tab_index = 10,
     .back = kWhite,
     .text = kBlack,
     .enabled = false,
     .visible = false,
     .border = true,
     .readable_when_disabled = true},
    {.id = ControlId::hsbHowMany,
     .name = "hsbHowMany",
     .kind = ControlKind::kScrollBar,
     .caption = "",
     .place = {4920, 120, 2775, 375},
     .tab_index = 11,
     .named_by = ControlId::lblHowMany},
}};

constexpr const ControlDesign& DesignOf(ControlId id) {
  return kControlDesigns[static_cast<std::size_t>(id)];
}

// A caption as a reader names it and as a control that shows no access key
// shows it: without the "&" that marks the key ("&&" stays one "&").
inline std::string WithoutAccessKey(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

// The access key of a caption, as written after its "&"; '\0' when it has none.
inline char AccessKeyOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;  // "&&" is an "&" of the text
  }
  return '\0';
}

// The game options in the order a run tests them, each with the game it chooses.
struct GameOption {
  ControlId option;
  GameKind game;
};
inline constexpr std::array<GameOption, 4> kGameOptions = {{{ControlId::opt6, GameKind::Lotto},
                                                            {ControlId::opt5, GameKind::Fantasy5},
                                                            {ControlId::opt4, GameKind::Pick4},
                                                            {ControlId::opt3, GameKind::Pick3}}};

constexpr ControlId OptionOf(GameKind game) {
  for (const GameOption& o : kGameOptions) {
    if (o.game == game) return o.option;
  }
  return kGameOptions[0].option;
}

// The how-many scroll bar's range and steps.
struct ScrollDesign {
  int min, max, value, small_change, large_change;
};
inline constexpr ScrollDesign kHowManyScroll{1, 20, 1, 1, 1};

// The twips to the pixel the design is drawn at: 1440 to the inch on a screen
// of 96 pixels to the inch.
inline constexpr double kTwipsPerPixel = kTwipsPerInch / 96.0;

// The window itself.
struct WindowDesign {
  const char* caption;
  int client_width, client_height;  // twips
  const char* font_name;
  double font_points;
  int font_weight;
};
inline constexpr WindowDesign kWindowDesign{kWindowCaption, 9480, 6180, "System", 9.75, 700};

// The control that has the focus when the window is first shown.
inline constexpr ControlId kFirstFocus = ControlId::cmdDoQuickPick;

// The menu tree, top-level menus left to right and items top to bottom.
enum class MenuId {
  mnuDrawmate,
  mnuPrintOptions,
  mnuPrintOff,
  mnuPrintOn,
  mnuSeparator,
  mnuExit,
  mnuHelp,
  mnuAbout,
};
inline constexpr std::size_t kMenuCount = 8;

struct MenuDesign {
  MenuId id;
  const char* name;
  const char* caption;
  std::optional<MenuId> parent = std::nullopt;  // none: a top-level menu of the menu bar
  bool opens_menu = false;                      // a menu or submenu rather than a command
  bool separator = false;
  bool checkable = false;
  bool checked = false;
};

inline constexpr std::array<MenuDesign, kMenuCount> kMenuDesigns = {{
    {MenuId::mnuDrawmate, "mnuDrawmate", "Drawmate", std::nullopt, true},
    {MenuId::mnuPrintOptions, "mnuPrintOptions", "Printing Options", MenuId::mnuDrawmate, true},
    {MenuId::mnuPrintOff, "mnuPrintOff", "Printing Off", MenuId::mnuPrintOptions, false, false,
     true, true},
    {MenuId::mnuPrintOn, "mnuPrintOn", "Printing On", MenuId::mnuPrintOptions, false, false, true,
     false},
    {MenuId::mnuSeparator, "mnuSeparator", "-", MenuId::mnuDrawmate, false, true},
    {MenuId::mnuExit, "mnuExit", "E&xit", MenuId::mnuDrawmate},
    {MenuId::mnuHelp, "mnuHelp", "Help", std::nullopt, true},
    {MenuId::mnuAbout, "mnuAbout", "&About Drawmate", MenuId::mnuHelp},
}};

constexpr const MenuDesign& DesignOf(MenuId id) {
  return kMenuDesigns[static_cast<std::size_t>(id)];
}

// The result rows: two columns of ten, each row 480 twips below the one before.
inline constexpr int kRowStep = 480;
inline constexpr int kFirstRowTop = 720;  // row 0 and row 10
inline constexpr int kSecondColumnLeft = 5500;
inline constexpr int kRowsPerColumn = 10;

// Where the row with index k ends up, in twips (for checking; AddRow takes
// each Top from the row before it).
struct TwipPoint {
  double left, top;
  friend constexpr bool operator==(const TwipPoint&, const TwipPoint&) = default;
};
constexpr TwipPoint RowPlace(int k) {
  return {k < kRowsPerColumn ? double(DesignOf(ControlId::lblSet).place.left)
                             : double(kSecondColumnLeft),
          double(kFirstRowTop + kRowStep * (k % kRowsPerColumn))};
}

}  // namespace drawmate
