/*
 * Runs each case of the conformance table against a toolkit's window and reports the first step
 * whose outcome differs. For each step the test notes what the window shows, Do carries out the
 * action through the driver or on the world's printer and platform, and FindingsAfter compares the
 * result with what the step expects. Describe and KeyName put the action into words for the
 * failure message. The steps of a case share one world and one window, so each starts from the
 * state the last one left.
 */
#include "tests/ui/core/window_conformance.h"

#include <utility>

#include "tests/ui/core/window_conformance_cases.h"
#include "tests/ui/core/window_conformance_checks.h"

namespace drawmate::testing {
namespace {

// Most actions go straight to the driver; the printer's answers and the wait on it are set in the
// world and take effect at a later print.
void Do(const Action& action, WindowDriver& d, WindowWorld& world) {
  switch (action.kind) {
    case Action::Kind::kNothing:
      return;
    case Action::Kind::kClick:
      return d.Click(action.control);
    case Action::Kind::kChoose:
      return d.Choose(action.menu);
    case Action::Kind::kArrow:
      return d.Arrow(action.number);
    case Action::Kind::kDrag:
      return d.Drag(action.number);
    case Action::Kind::kRelease:
      return d.Release();
    case Action::Kind::kClose:
      return d.Close();
    case Action::Kind::kPress:
      return d.Press(action.key);
    case Action::Kind::kSwitchAway:
      return d.SwitchAwayAndBack();
    case Action::Kind::kPutOnClipboard:
      return d.PutOnClipboard(action.clipboard_text);
    case Action::Kind::kRefuse:
      world.printer.refusal = action.reason;
      return;
    case Action::Kind::kAccept:
      world.printer.refusal.clear();
      return;
    case Action::Kind::kToolPress:
      return d.ToolPresses(action.control);
    case Action::Kind::kToolSetCount:
      return d.ToolSetsCount(action.number);
    case Action::Kind::kToolChoose:
      return d.ToolChooses(action.menu);
    case Action::Kind::kMeanwhile:
      // Nothing runs yet: the actions are stored for the next wait. The hook keeps plain pointers,
      // so the driver and the world must still exist when it is called.
      world.platform.while_waiting = [driver = &d, w = &world,
                                      meanwhile = action.meanwhile]() mutable {
        // Once: the lambda and what it holds go with the function it is held in.
        const std::vector<Action> now = std::move(meanwhile);
        // Copied to locals first, because clearing while_waiting destroys this lambda and its
        // captures while it is still running.
        WindowDriver& in = *driver;
        WindowWorld& there = *w;
        // Cleared before the actions run, so that a wait they cause does not repeat them, and a
        // hook they set is not wiped out afterwards.
        there.platform.while_waiting = nullptr;
        for (const Action& a : now) Do(a, in, there);
      };
      return;
  }
}

const char* KeyName(Keystroke key) {
  switch (key) {
    case Keystroke::kTab:
      return "Tab";
    case Keystroke::kLeft:
      return "Left";
    case Keystroke::kRight:
      return "Right";
    case Keystroke::kUp:
      return "Up";
    case Keystroke::kDown:
      return "Down";
    case Keystroke::kPageUp:
      return "Page Up";
    case Keystroke::kPageDown:
      return "Page Down";
    case Keystroke::kHome:
      return "Home";
    case Keystroke::kEnd:
      return "End";
    case Keystroke::kAltM:
      return "Alt+M";
    case Keystroke::kAlt5:
      return "Alt+5";
    case Keystroke::kCtrlC:
      return "Ctrl+C";
    case Keystroke::kCtrlInsert:
      return "Ctrl+Insert";
    case Keystroke::kEnter:
      return "Enter";
    case Keystroke::kEscape:
      return "Esc";
  }
  // With no default case above, a compiler can warn when a new key has no name here.
  return "?";
}

std::string Describe(const Action& a) {
  switch (a.kind) {
    case Action::Kind::kNothing:
      return "(as started)";
    case Action::Kind::kClick:
      return std::string("click on ") + DesignOf(a.control).name;
    case Action::Kind::kChoose:
      return std::string("menu ") + DesignOf(a.menu).name;
    case Action::Kind::kArrow:
      return a.number > 0 ? "right arrow" : "left arrow";
    case Action::Kind::kDrag:
      return "thumb to " + std::to_string(a.number);
    case Action::Kind::kRelease:
      return "thumb let go";
    case Action::Kind::kClose:
      return "close box";
    case Action::Kind::kPress:
      return "key " + std::string(KeyName(a.key));
    case Action::Kind::kSwitchAway:
      return "another window, then this one";
    case Action::Kind::kPutOnClipboard:
      return "another program copies \"" + a.clipboard_text + "\"";
    case Action::Kind::kRefuse:
      return "the printer refuses";
    case Action::Kind::kAccept:
      return "the printer takes jobs";
    case Action::Kind::kToolPress:
      return std::string("an assistive tool presses ") + DesignOf(a.control).name;
    case Action::Kind::kToolSetCount:
      return "an assistive tool sets the count to " + std::to_string(a.number);
    case Action::Kind::kToolChoose:
      return std::string("an assistive tool chooses ") + DesignOf(a.menu).name;
    case Action::Kind::kMeanwhile: {
      std::string meanwhile;
      // Calls itself for each nested action and joins them with commas, as in "key Esc, close
      // box".
      for (const Action& m : a.meanwhile)
        meanwhile += (meanwhile.empty() ? "" : ", ") + Describe(m);
      return "while the next print waits: " + meanwhile;
    }
  }
  return "?";
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<ConformanceCase>& ConformanceCaseList() {
  static const std::vector<ConformanceCase> cases = AllConformanceCases();
  return cases;
}

// GoogleTest makes this part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
std::string ConformanceCaseName(const ::testing::TestParamInfo<ConformanceCase>& info) {
  return info.param.name;
}

TEST_P(WindowConformance, Holds) {
  const ConformanceCase& c = GetParam();
  TwipSize screen = c.screen;
  if (screen == TwipSize{0, 0}) {
    // A throwaway window on an ordinary screen gives the outer size; the case then runs in a new
    // world whose screen has just that size.
    WindowWorld measuring({19200, 14400});
    screen = MakeWindowDriver(measuring)->OuterSize();
  }
  WindowWorld world(screen);
  std::unique_ptr<WindowDriver> driver = MakeWindowDriver(world);
  bool window_gone = false;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    // Taken before the action, which may change the rows or empty the print document. Once the
    // window is closed the driver is not asked, and this keeps its defaults.
    Before before;
    if (!window_gone) {
      before.sight = SightOf(*driver);
      if (driver->JobDocument().holding()) before.held = driver->JobDocument().held();
    }
    Do(step.action, *driver, world);
    // Set after the action, so a closing step still has its earlier sight, and it stays set for
    // all later steps.
    window_gone = window_gone || step.action.kind == Action::Kind::kClose;
    const std::string findings = FindingsAfter(step, before, *driver, world, window_gone);
    EXPECT_TRUE(findings.empty()) << "step " << i + 1 << ", " << Describe(step.action) << ":"
                                  << findings;
    // Later steps build on this one's state, so going on would only report its consequences.
    if (!findings.empty()) return;
  }
}

}  // namespace drawmate::testing
