/*
 * Compares what a window shows and did with what a step expects, and writes each difference as a
 * line of text. FindingsAfter is the way in: it reads the window through the WindowDriver and the
 * printer and platform through the WindowWorld, and calls a check for each field the step has set.
 * The checks share one Findings, so a step reports all that is wrong with it and not just the
 * first thing. SightOf must be taken before the step, since its result is what "unchanged" is
 * measured against.
 */
#include "tests/ui/core/window_conformance_checks.h"

#include <algorithm>
#include <variant>

#include "base/narrow.h"
#include "engine/pick_text.h"
#include "print/line_text.h"
#include "tests/support/game_checks.h"

namespace drawmate::testing {

// The text has a space before the number, as in " 20", so it can be joined straight onto a word:
// "[Game" and 1 give "[Game 1".
std::string CountText(int count) { return NumberText(Narrow<std::int16_t>(count)); }

namespace {

// The menu items that can be chosen. CheckDesign and SightOf both go through this list, so an item
// left out of it would be neither held to its design nor noticed when it changes.
constexpr MenuId kCommands[] = {MenuId::mnuPrintOff, MenuId::mnuPrintOn, MenuId::mnuExit,
                                MenuId::mnuAbout};

// Keeps the printed lines in order and passes over the other kinds of step, so an index into the
// result counts lines of text only.
std::vector<PrintedLine> LinesOf(const HeldDocument& document) {
  std::vector<PrintedLine> lines;
  for (const PrintStep& s : document.steps) {
    if (const auto* line = std::get_if<PrintedLine>(&s)) lines.push_back(*line);
  }
  return lines;
}

// What is wrong after a step, one line for each thing; empty when all holds.
class Findings {
 public:
  // The text is built by the caller even when the check holds, so whatever goes into it must be
  // valid to read in both cases.
  void Expect(bool holds, const std::string& what) {
    if (!holds) text_ += "\n  " + what;
  }
  // Lines of findings as PhaseBreaks writes them.
  void Add(const std::string& lines) { text_ += lines; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// PhaseBreaks gets three lookups in place of the driver. They borrow d, so they are good only for
// the length of this call.
void CheckPhase(Phase phase, WindowDriver& d, Findings& f) {
  f.Add(PhaseBreaks(phase, {.control = [&d](ControlId id) { return d.Seen(id).enabled; },
                            .menu = [&d](MenuId id) { return d.MenuEnabled(id); },
                            .checked = [&d](MenuId id) { return d.MenuChecked(id); }}));
}

void CheckRows(int rows, std::optional<GameKind> games, WindowDriver& d, Findings& f) {
  f.Expect(d.MaxID() == rows, "MaxID is " + std::to_string(d.MaxID()));
  // One label remains even when there are no rows: 0 rows and 1 row both want one label, 20 rows
  // want twenty.
  f.Expect(d.RowCount() == std::max(rows, 1), std::to_string(d.RowCount()) + " labels");
  // Stops here because the loop below would otherwise ask for rows that may not exist.
  if (d.RowCount() != std::max(rows, 1)) return;
  if (rows == 0) {
    f.Expect(!d.Row(0).visible && d.Row(0).caption.empty(), "row 0 is on show");
  }
  for (int k = 0; k < rows; ++k) {
    const ControlSeen row = d.Row(k);
    const std::string which = "row " + std::to_string(k) + " (" + row.caption + ")";
    f.Expect(row.visible && !row.enabled, which + " is hidden or takes input");
    if (games) f.Expect(IsValidGame(*games, NumbersOfCaption(row.caption)), which + " is no game");
    const TwipPoint place = RowPlace(k);
    // Compared in pixels, with the expected place turned from twips by the driver itself, so that
    // both sides are rounded to the same screen.
    f.Expect(d.RowPixels(k) == PixelPoint{d.Pixels(place.left), d.Pixels(place.top)},
             which + " stands elsewhere");
  }
}

void CheckDesign(WindowDriver& d, Findings& f) {
  for (const ControlDesign& design : kControlDesigns) {
    const ControlSeen seen = d.Seen(design.id);
    const std::string name = design.name;
    f.Expect(seen.enabled == design.enabled, name + " enabled");
    f.Expect(seen.visible == design.visible, name + " visible");
    // A scroll bar has no caption to compare. The others are compared without their access keys,
    // which is why one caption is checked below with its "&" in place.
    if (design.kind != ControlKind::kScrollBar) {
      f.Expect(WithoutAccessKey(seen.caption) == WithoutAccessKey(design.caption),
               name + " reads " + seen.caption);
    }
  }
  f.Expect(d.Seen(ControlId::cmdDoQuickPick).caption == "Do &Quick Picks",
           "Do Quick Picks has lost its access key");
  for (MenuId id : kCommands) {
    f.Expect(d.MenuEnabled(id), std::string(DesignOf(id).name) + " is disabled");
    f.Expect(d.MenuChecked(id) == DesignOf(id).checked, std::string(DesignOf(id).name) + " check");
  }
}

void CheckPrinted(WindowDriver& d, const RecordingPrinter& printer, Findings& f) {
  if (printer.printed.empty()) {
    f.Expect(false, "nothing was printed");
    return;
  }
  const std::vector<PrintedLine> lines = LinesOf(printer.printed.back());
  const auto games = static_cast<std::size_t>(d.MaxID());
  // Three lines of heading, then a line and a blank one for each game: 3 games make 9 lines. Game
  // k, from 0, is at 3 + 2k and its blank line at 4 + 2k, so k = 2 is at 7 and 8. A wrong total
  // ends the check before those indices are used.
  f.Expect(lines.size() == 3 + 2 * games, std::to_string(lines.size()) + " printed lines");
  if (lines.size() != 3 + 2 * games) return;
  f.Expect(!lines[0].items.empty() && lines[0].items[0].text == kPrintHeaderTitle,
           "the header's title");
  for (std::size_t k = 0; k < games; ++k) {
    const PrintedLine& game = lines[3 + 2 * k];
    std::vector<int> numbers;
    // Item 0 is the game's number; the picks are at 2, 4 and so on, with the items between them
    // passed over.
    for (std::size_t i = 2; i < game.items.size(); i += 2)
      numbers.push_back(std::stoi(game.items[i].text));
    const int row = static_cast<int>(k);
    f.Expect(!game.items.empty() && game.items[0].text == "[Game" + CountText(row + 1),
             "game " + std::to_string(k + 1) + "'s number");
    f.Expect(numbers == NumbersOfCaption(d.Row(row).caption),
             "game " + std::to_string(k + 1) + " is not the row on show");
    f.Expect(lines[4 + 2 * k].items.empty(), "no blank line after game " + std::to_string(k + 1));
  }
}

// The clipboard holds the rows on show, top to bottom, each as its game's
// printed line and each ending in the system's line end.
void CheckCopied(WindowDriver& d, Findings& f) {
  const std::string text = d.ClipboardText();
  const std::string end = d.LineEnd();
  std::vector<std::string> lines;
  // Cuts the text at each line end: "a\r\nb\r\n" gives "a" and "b". Empty text gives no lines,
  // which the count below then reports if rows are on show.
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t at = text.find(end, from);
    if (at == std::string::npos) {
      f.Expect(false, "the clipboard's last line has no line end: " + text.substr(from));
      return;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + end.size();
  }
  f.Expect(int(lines.size()) == d.MaxID(), std::to_string(lines.size()) + " lines copied");
  // Goes only as far as both sides reach, so a wrong number of lines is reported once and the
  // lines present are still compared.
  for (int k = 0; k < std::min(int(lines.size()), d.MaxID()); ++k) {
    PickSet set;
    for (int n : NumbersOfCaption(d.Row(k).caption)) set.numbers.push_back(Narrow<std::int16_t>(n));
    // Builds the expected line from the row's caption with the printer's own functions, so that
    // copy and print cannot drift apart.
    const std::string printed = LineText({PrintLineItems(Narrow<std::int16_t>(k + 1), set)});
    f.Expect(lines[std::size_t(k)] == printed,
             "copied line " + std::to_string(k + 1) + " reads \"" + lines[std::size_t(k)] + "\"");
  }
}

void CheckCentred(WindowDriver& d, const WindowWorld& world, Findings& f) {
  const TwipSize outer = d.OuterSize();
  const TwipSize screen = world.platform.ScreenSizeInTwips(d.TwipsPerPixel());
  // For a length of 9200 on a screen of 19200 this gives 9600 - 4600 = 5000; a window longer than
  // the screen gets 0. The places are compared exactly, so the sum stays in double and is cut to
  // float once, at the end.
  auto edge = [](double screen_length, double window_length) {
    return window_length > screen_length
               ? 0.0F
               : static_cast<float>(screen_length / 2.0 - window_length / 2.0);
  };
  const TwipPoint place = d.WindowPlace();
  f.Expect(place.left == edge(screen.width, outer.width), "Left " + std::to_string(place.left));
  f.Expect(place.top == edge(screen.height, outer.height), "Top " + std::to_string(place.top));
}

}  // namespace

// Takes in controls, rows and menu items, but neither the clipboard nor the print job; a step that
// cares about those must name them.
Sight SightOf(WindowDriver& d) {
  Sight s;
  for (const ControlDesign& design : kControlDesigns) s.controls.push_back(d.Seen(design.id));
  for (int k = 0; k < d.RowCount(); ++k) s.rows.push_back(d.Row(k));
  for (MenuId id : kCommands) {
    s.menus.push_back(d.MenuEnabled(id));
    s.menus.push_back(d.MenuChecked(id));
  }
  return s;
}

std::string FindingsAfter(const Step& step, const Before& before, WindowDriver& d,
                          const WindowWorld& world, bool window_gone) {
  const Expected& e = step.expected;
  Findings f;
  // A window that is gone is not asked for its messages, so a step that expects one fails then.
  const std::vector<Message> messages = window_gone ? std::vector<Message>{} : d.TakeMessages();
  const std::vector<Message> wanted =
      e.message ? std::vector<Message>{*e.message} : std::vector<Message>{};
  f.Expect(messages == wanted, std::to_string(messages.size()) + " message boxes, or other ones" +
                                   (messages.empty() ? "" : ": " + messages[0].prompt));
  if (e.printed) f.Expect(int(world.printer.printed.size()) == *e.printed, "documents printed");
  if (e.printer_calls) f.Expect(world.printer.calls == *e.printer_calls, "documents handed over");
  if (e.ended) f.Expect(world.platform.ended == *e.ended, "times the program ended");
  f.Expect(world.platform.ended_while_waiting == 0,
           "the program ended while it waited on the printer");
  // The document held before the step is used because the job may no longer hold it once it has
  // been printed.
  if (e.printed_what_was_held) {
    f.Expect(before.held && !world.printer.printed.empty() &&
                 world.printer.printed.back() == *before.held,
             "the printed document is not the one held");
  }
  // What comes before this needs only the world; all that follows asks the driver about a live
  // window. Put a new check on the side it belongs to.
  if (window_gone) return f.text();

  if (e.phase) CheckPhase(*e.phase, d, f);
  // The expected game is looked at only together with rows; a step that sets games alone checks
  // nothing by it.
  if (e.rows) CheckRows(*e.rows, e.games, d, f);
  if (e.chosen) {
    // Looks at every option and not just the chosen one, so two options on at once are found as
    // well.
    for (GameKind kind : kAllGameKinds) {
      f.Expect(d.Seen(OptionOf(kind)).value == (kind == *e.chosen),
               "the option of " + std::string(GameKindName(kind)));
    }
  }
  if (e.count)
    f.Expect(d.Seen(ControlId::hsbHowMany).value == *e.count, "the scroll bar's position");
  if (e.count_text) {
    f.Expect(d.Seen(ControlId::txtHowMany).caption == *e.count_text,
             "the count reads \"" + d.Seen(ControlId::txtHowMany).caption + "\"");
  }
  if (e.printing) {
    f.Expect(d.MenuChecked(MenuId::mnuPrintOn) == *e.printing &&
                 d.MenuChecked(MenuId::mnuPrintOff) == !*e.printing,
             "the check marks of the Printing items");
  }
  if (e.focus) {
    const std::optional<ControlId> focus = d.Focus();
    f.Expect(focus == e.focus,
             std::string("the focus is on ") + (focus ? DesignOf(*focus).name : "no control"));
  }
  if (e.holding) f.Expect(d.JobDocument().holding() == *e.holding, "the print document's hold");
  if (e.printed_as_shown) CheckPrinted(d, world.printer, f);
  if (e.as_designed) CheckDesign(d, f);
  if (e.unchanged) f.Expect(SightOf(d) == before.sight, "what the window shows changed");
  if (e.centred) CheckCentred(d, world, f);
  if (e.clipboard) {
    const std::string held = d.ClipboardText();
    f.Expect(held == *e.clipboard, "the clipboard holds \"" + held + "\"");
  }
  if (e.copied_as_shown) CheckCopied(d, f);
  return f.text();
}

}  // namespace drawmate::testing
