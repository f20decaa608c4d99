// The behaviour table on the web window, in a real Chromium: the mouse on its
// buttons, menus and the scroll bar's arrows and thumb, keys and access keys,
// another tab, the clipboard and the tab's close box, all as trusted input
// through page_bridge.py, one browser for the whole suite. The page has the
// table's world inside it (conformance_page.cpp); what its printer took and
// how often the program ended is copied into the test's world after each
// action, and the printer's refusal is handed to the page before the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "tests/ui/core/window_conformance.h"
#include "tests/ui/web/held_document_text.h"
#include "tests/ui/web/line_process.h"

namespace drawmate::testing {
namespace {

// A tab parts the fields and a line end closes the request, so neither may stand in a field as
// itself. The backslash is doubled to keep a real backslash followed by "t" apart from an escaped
// tab.
std::string Escaped(const std::string& field) {
  std::string out;
  for (char c : field) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Undoes Escaped while splitting at bare tabs. There is always at least one field, even for an
// empty line, so callers may read the first without asking the size.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      fields.emplace_back();
    } else if (line[i] == '\\' && i + 1 < line.size()) {
      const char c = line[++i];
      // Any other character after a backslash stands for itself, which turns a doubled backslash
      // back into one.
      fields.back() += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

// The browser, started once for the suite.
class PageBridge {
 public:
  PageBridge()
      : process_(
            {DRAWMATE_SYSTEM_PYTHON, DRAWMATE_PAGE_BRIDGE, DRAWMATE_WEB_TEST_SITE, "index.html"}) {
    // The bridge speaks first: its greeting is taken here, before any request, or each later
    // answer would be read one request late.
    const std::optional<std::string> hello = process_.Receive();
    if (!hello) {
      skip_reason_ = "the browser bridge did not start";
    } else if (const std::vector<std::string> f = Fields(*hello); f[0] != "ok") {
      // The third field is the reason when there is one; otherwise the whole greeting serves.
      skip_reason_ = f.size() > 2 ? f[2] : *hello;
    }
  }
  ~PageBridge() {
    // Only a bridge that started is told to quit. The process member is destroyed after this,
    // closing the pipes and waiting for the child.
    if (skip_reason_.empty()) Ask({"quit"});
  }

  const std::string& skip_reason() const { return skip_reason_; }

  // The answer's fields after its "ok"; a failure fails the test.
  std::vector<std::string> Ask(const std::vector<std::string>& request) {
    // One request, one answer, in strict turn. The tab is added only once the line has something
    // in it, so the first field must not be empty; later ones may be, as in {"refuse", ""}, which
    // is sent as "refuse" and a tab.
    std::string line;
    for (const std::string& field : request) line += (line.empty() ? "" : "\t") + Escaped(field);
    process_.Send(line);
    const std::optional<std::string> answer = process_.Receive();
    if (!answer) {
      ADD_FAILURE() << "the browser bridge has gone, at: " << request[0];
      return {};
    }
    std::vector<std::string> fields = Fields(*answer);
    if (fields[0] != "ok") {
      ADD_FAILURE() << request[0] << " " << (request.size() > 1 ? request[1] : "") << ": "
                    << (fields.size() > 1 ? fields[1] : *answer);
      // Failure gives an empty list, so callers check the size before they use a field.
      return {};
    }
    fields.erase(fields.begin());
    return fields;
  }

 private:
  LineProcess process_;
  std::string skip_reason_;
};

// Started by the first call and shared by every driver after it, so what one case leaves in the
// browser is there until the next driver asks for "open".
PageBridge& Bridge() {
  static PageBridge bridge;
  return bridge;
}

std::string NameOf(ControlId id) { return DesignOf(id).name; }
std::string RowName(int k) { return k == 0 ? "lblSet" : "lblSet_" + std::to_string(k); }

// A missing field, as after a failed Ask, reads as -1, which no real count equals.
int NumberOf(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? std::atoi(fields[i].c_str()) : -1;
}

// The table's actions go through Act, which sets up the page's printer beforehand and copies the
// page's world back afterwards. Questions about the window go straight to the bridge and leave the
// test's world alone. The WindowWorld is held by reference and must outlive the driver.
class WebWindowDriver final : public WindowDriver {
 public:
  explicit WebWindowDriver(WindowWorld& world) : world_(world), document_(mirror_device_) {
    const TwipSize screen = world.platform.ScreenSizeInTwips(kTwipsPerPixel);
    // The page takes its screen in whole pixels and multiplies by the same kTwipsPerPixel, so the
    // size in twips is divided by it here.
    Bridge().Ask({"open", std::to_string(std::lround(screen.width / kTwipsPerPixel)),
                  std::to_string(std::lround(screen.height / kTwipsPerPixel))});
    const std::vector<std::string> window = Bridge().Ask({"window"});
    // The window's ratio, left and top, then its outer width and height. They are read once, at
    // opening; without all five the members keep their initial values.
    if (window.size() == 5) {
      twips_per_pixel_ = std::atof(window[0].c_str());
      place_ = {static_cast<float>(std::atof(window[1].c_str())),
                static_cast<float>(std::atof(window[2].c_str()))};
      outer_ = {std::atof(window[3].c_str()), std::atof(window[4].c_str())};
    }
  }

  void Click(ControlId id) override { Act({"click", NameOf(id)}); }
  void Choose(MenuId id) override { Act({"choose", DesignOf(id).name}); }
  void Arrow(int step) override { Act({"arrow", std::to_string(step)}); }
  void Drag(int value) override { Act({"drag", std::to_string(value)}); }
  void Release() override { Act({"release"}); }
  void Close() override { Act({"close"}); }
  void Press(Keystroke key) override {
    // Alt keys go as an "access" request with the letter or digit, Ctrl keys as a "key" request
    // with a third field; the rest need only their name.
    switch (key) {
      case Keystroke::kAltM:
        return Act({"access", "m"});
      case Keystroke::kAlt5:
        return Act({"access", "5"});
      case Keystroke::kCtrlC:
        return Act({"key", "c", "2"});
      case Keystroke::kCtrlInsert:
        return Act({"key", "Insert", "2"});
      default:
        return Act({"key", KeyName(key)});
    }
  }
  void SwitchAwayAndBack() override { Act({"switch"}); }
  void PutOnClipboard(const std::string& text) override { Act({"put", text}); }
  void ToolPresses(ControlId id) override { Act({"tool_press", NameOf(id)}); }
  void ToolSetsCount(int value) override { Act({"tool_sets_count", std::to_string(value)}); }
  void ToolChooses(MenuId id) override { Act({"tool_press", DesignOf(id).name}); }

  ControlSeen Seen(ControlId id) override { return SeenNamed(NameOf(id)); }
  int RowCount() override { return NumberOf(Bridge().Ask({"rows"}), 0); }
  ControlSeen Row(int k) override { return SeenNamed(RowName(k)); }
  PixelPoint RowPixels(int k) override {
    const std::vector<std::string> at = Bridge().Ask({"row_at", std::to_string(k)});
    // Stands for a row whose place could not be read.
    if (at.size() != 2) return {-1, -1};
    return {static_cast<int>(std::lround(std::atof(at[0].c_str()))),
            static_cast<int>(std::lround(std::atof(at[1].c_str())))};
  }
  double TwipsPerPixel() override { return twips_per_pixel_; }
  int Pixels(double twips) override {
    // To the nearest pixel: at 15 twips to the pixel, 100 twips are 6.67 pixels and give 7.
    return static_cast<int>(std::lround(twips / twips_per_pixel_));
  }
  bool MenuEnabled(MenuId id) override { return NumberOf(Menu(id), 0) == 1; }
  bool MenuChecked(MenuId id) override { return NumberOf(Menu(id), 1) == 1; }
  std::optional<ControlId> Focus() override {
    const std::vector<std::string> focus = Bridge().Ask({"focus"});
    // The page answers with a control's name; one that is not in the design counts as no focus.
    for (const ControlDesign& d : kControlDesigns) {
      if (!focus.empty() && focus[0] == d.name) return d.id;
    }
    return std::nullopt;
  }
  std::vector<Message> TakeMessages() override {
    const std::vector<std::string> boxes = Bridge().Ask({"messages"});
    std::vector<Message> messages;
    // The boxes arrive as one flat list, three fields to a box, and the first two change places in
    // Message. An incomplete group at the end is left out.
    for (std::size_t i = 0; i + 2 < boxes.size(); i += 3) {
      messages.push_back(
          {boxes[i + 1], boxes[i],
           boxes[i + 2] == "warning" ? Message::Icon::kWarning : Message::Icon::kInformation});
    }
    return messages;
  }
  TwipSize OuterSize() override { return outer_; }
  TwipPoint WindowPlace() override { return place_; }
  std::string ClipboardText() override {
    const std::vector<std::string> text = Bridge().Ask({"clipboard"});
    return text.empty() ? "" : text[0];
  }
  std::string LineEnd() override { return "\n"; }

  int MaxID() override { return NumberOf(Bridge().Ask({"max_id"}), 0); }
  // Rebuilds the page's job in the mirror on each call. The reference returned is to the same
  // member every time, so the next call changes what an earlier one gave.
  const PrintDocument& JobDocument() override {
    document_.KillDoc();
    const std::vector<std::string> job = Bridge().Ask({"job"});
    // The page answers with an empty text when its job holds nothing.
    if (job.empty() || job[0].empty()) return document_;
    const std::optional<HeldDocument> held = HeldDocumentOfText(job[0]);
    if (!held) {
      ADD_FAILURE() << "the page's job reads: " << job[0];
      return document_;
    }
    Replay(*held);
    return document_;
  }

 private:
  // What the user does, with the printer as the test has set it beforehand and
  // what reached the page's printer and platform copied back after.
  void Act(const std::vector<std::string>& request) {
    // Sent only when it differs from what the page was last told, and before the action, since the
    // action itself may print.
    if (world_.printer.refusal != refusal_sent_) {
      Bridge().Ask({"refuse", world_.printer.refusal});
      refusal_sent_ = world_.printer.refusal;
    }
    // What the table has happen while the next print waits: the page holds
    // in its wait while the same actions reach it, then goes on.
    if (world_.platform.while_waiting) Bridge().Ask({"hold_next_wait"});
    Bridge().Ask(request);
    if (world_.platform.while_waiting) {
      // Asked after the action, because only now is it known whether the action reached a wait.
      if (NumberOf(Bridge().Ask({"waits"}), 0) == 1) {
        // Called through a copy: the function may clear or replace while_waiting as it runs, which
        // would otherwise destroy it in the middle of its own call. Its actions come back into
        // Act.
        const std::function<void()> meanwhile = world_.platform.while_waiting;
        meanwhile();
        Bridge().Ask({"resume"});
      } else {
        // A hold left set would stop some later action in its wait, with nothing to resume it.
        Bridge().Ask({"hold_next_wait", "0"});  // this action did not wait
      }
    }
    // Read after any resume, so that what the page did once its wait was over is counted too.
    const std::vector<std::string> world = Bridge().Ask({"world"});
    // Without the three counters the test's world stays as it was.
    if (world.size() < 3) return;
    world_.printer.calls = NumberOf(world, 0);
    world_.platform.ended = NumberOf(world, 1);
    world_.platform.ended_while_waiting = NumberOf(world, 2);
    // The counters and the list are replaced, not added to, so the page's answer must give totals
    // and every document printed so far. The documents begin at the fourth field.
    world_.printer.printed.clear();
    for (std::size_t i = 3; i < world.size(); ++i) {
      if (std::optional<HeldDocument> printed = HeldDocumentOfText(world[i])) {
        world_.printer.printed.push_back(std::move(*printed));
      } else {
        ADD_FAILURE() << "the page printed: " << world[i];
      }
    }
  }

  ControlSeen SeenNamed(const std::string& name) {
    const std::vector<std::string> seen = Bridge().Ask({"seen", name});
    // Any other number of fields gives a default ControlSeen.
    if (seen.size() != 4) return {};
    return {seen[0] == "1", seen[1] == "1", seen[2], std::atoi(seen[3].c_str())};
  }
  // The first field tells whether the item is enabled, the second whether it is checked.
  std::vector<std::string> Menu(MenuId id) { return Bridge().Ask({"menu", DesignOf(id).name}); }

  // Repeats the held steps as calls on the mirror, in their order, because a line's place depends
  // on the moves before it.
  void Replay(const HeldDocument& held) {
    document_.SetTitle(held.title);
    for (const PrintStep& step : held.steps) {
      if (const auto* x = std::get_if<SetCurrentX>(&step)) document_.SetCurrentX(x->twips);
      if (const auto* y = std::get_if<SetCurrentY>(&step)) document_.SetCurrentY(y->twips);
      if (const auto* line = std::get_if<PrintedLine>(&step)) document_.PrintLine(line->items);
    }
  }

  static const char* KeyName(Keystroke key) {
    switch (key) {
      case Keystroke::kTab:
        return "Tab";
      case Keystroke::kLeft:
        return "ArrowLeft";
      case Keystroke::kRight:
        return "ArrowRight";
      case Keystroke::kUp:
        return "ArrowUp";
      case Keystroke::kDown:
        return "ArrowDown";
      case Keystroke::kPageUp:
        return "PageUp";
      case Keystroke::kPageDown:
        return "PageDown";
      case Keystroke::kHome:
        return "Home";
      case Keystroke::kEnd:
        return "End";
      case Keystroke::kEnter:
        return "Enter";
      case Keystroke::kEscape:
        return "Escape";
      // Press sends these itself and never asks for their names.
      case Keystroke::kAltM:
      case Keystroke::kAlt5:
      case Keystroke::kCtrlC:
      case Keystroke::kCtrlInsert:
        break;
    }
    return "";
  }

  WindowWorld& world_;
  // Declared ahead of document_, which is constructed with it; members are built in the order of
  // declaration.
  RecordingPrinter mirror_device_;  // the mirror is never printed
  PrintDocument document_;          // the page's job's document, as last read
  // The refusal the page was last given, for Act to compare with.
  std::string refusal_sent_;
  double twips_per_pixel_ = kTwipsPerPixel;
  TwipPoint place_{};
  TwipSize outer_{};
};

// The browser is started before the first case; where it cannot run, every
// case is skipped, saying why.
class BrowserEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    // This first call of Bridge starts the browser; a skip in a global environment's SetUp keeps
    // the cases from running.
    if (!Bridge().skip_reason().empty()) GTEST_SKIP() << Bridge().skip_reason();
  }
};

::testing::Environment* const browser_environment =
    ::testing::AddGlobalTestEnvironment(new BrowserEnvironment);

}  // namespace

std::unique_ptr<WindowDriver> MakeWindowDriver(WindowWorld& world) {
  return std::make_unique<WebWindowDriver>(world);
}

// Runs the shared table's cases under the prefix "Web"; they get their driver from
// MakeWindowDriver.
INSTANTIATE_TEST_SUITE_P(Web, WindowConformance, ConformanceCases(), ConformanceCaseName);

}  // namespace drawmate::testing
