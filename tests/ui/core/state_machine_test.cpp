// Thousands of random user actions on the window's behaviour, with its
// invariants checked after every one: it is in Ready or Showing, its rows are
// MaxID valid games standing where they belong, and the print document holds
// something exactly when a run was made with printing on and not yet printed,
// cleared, switched off or dropped by Exit. As a toolkit does, a disabled
// control or menu item delivers no notification of the user's; an assistive
// tool's press reaches it all the same and changes nothing.
#include <gtest/gtest.h>

#include <random>

#include "engine/pick_text.h"
#include "tests/support/game_checks.h"
#include "tests/support/window_world.h"
#include "tests/ui/core/fake_toolkit.h"
#include "tests/ui/core/window_phase.h"
#include "ui/core/frm_lotto_handlers.h"

namespace drawmate::testing {
namespace {

// What the random test expects, kept beside the program and updated from the actions alone.
// kind_of_rows keeps its value after Clear, which does no harm because it is read only for rows on
// show.
struct Model {
  bool holding = false;                  // what the print document must hold
  std::optional<GameKind> kind_of_rows;  // the game of the rows on show
};

struct Program {
  WindowWorld world;
  FakeToolkit toolkit;
  FrmLottoHandlers form{toolkit, world.source, world.printer, world.platform};

  explicit Program(std::uint64_t seed) : world({19200, 14400}, {seed, 2, 3, 4}) {}
  FakeControl& c(ControlId id) { return toolkit.control(id); }
  FakeMenuItem& m(MenuId id) { return toolkit.menu(id); }
};

std::optional<GameKind> Chosen(Program& p) {
  for (const GameOption& o : kGameOptions) {
    if (p.c(o.option).value) return o.game;
  }
  return std::nullopt;
}

// Empty when the invariants hold, else what broke.
std::string Broken(Program& p, const Model& model) {
  const bool locked = !p.c(ControlId::opt6).enabled;
  std::string phase = PhaseBreaks(locked ? Phase::kShowing : Phase::kReady,
                                  {.control = [&p](ControlId id) { return p.c(id).enabled; },
                                   .menu = [&p](MenuId id) { return p.m(id).enabled; },
                                   .checked = [&p](MenuId id) { return p.m(id).checked; }});
  if (!phase.empty()) return phase;
  if (p.m(MenuId::mnuPrintOn).checked == p.m(MenuId::mnuPrintOff).checked) {
    return "check marks disagree";
  }
  if (!locked && p.form.MaxID != 0) return "rows on show in Ready";
  if (locked && p.form.MaxID != p.c(ControlId::hsbHowMany).value) {
    return "MaxID is not the count of the run";
  }
  if (p.toolkit.rows.size() != std::size_t(std::max<int>(p.form.MaxID, 1))) {
    return "label array size";
  }
  for (int k = 0; k < p.form.MaxID; ++k) {
    const FakeControl& row = *p.toolkit.rows[std::size_t(k)];
    if (!row.visible) return "row " + std::to_string(k) + " hidden";
    if (!(TwipPoint{row.left, row.top} == RowPlace(k))) {
      return "row " + std::to_string(k) + " misplaced";
    }
    if (!model.kind_of_rows || !IsValidGame(*model.kind_of_rows, NumbersOfCaption(row.caption))) {
      return "row " + std::to_string(k) + " is not a valid game: " + row.caption;
    }
  }
  if (p.form.MaxID == 0 && p.toolkit.rows[0]->visible) return "row 0 visible with no rows";
  if (p.form.printJob().document().holding() != model.holding) {
    return model.holding ? "the print document should hold the run"
                         : "the print document should be empty";
  }
  return {};
}

// All that a step can change, to tell whether it changed anything.
std::string StateOf(Program& p) {
  std::string state = std::to_string(p.form.MaxID) + " " +
                      std::to_string(p.form.printJob().document().holding()) + " " +
                      std::to_string(p.world.printer.calls) + " " + p.toolkit.focus + "\n";
  for (const ControlDesign& d : kControlDesigns) {
    const FakeControl& c = p.c(d.id);
    state += c.name + " " + std::to_string(c.enabled) + std::to_string(c.value) + c.caption + "\n";
  }
  for (const FakeControl* row : p.toolkit.rows) state += row->caption + "\n";
  for (MenuId id : {MenuId::mnuPrintOn, MenuId::mnuPrintOff}) {
    state += std::to_string(p.m(id).enabled) + std::to_string(p.m(id).checked);
  }
  return state;
}

// What an assistive tool presses: the controls, then (8 and 9) the Printing items.
constexpr ControlId kPressed[] = {
    ControlId::cmdDoQuickPick, ControlId::cmdPrint, ControlId::cmdClear, ControlId::opt6,
    ControlId::opt5,           ControlId::opt4,     ControlId::opt3,     ControlId::hsbHowMany};

// An assistive tool's press on a control that is disabled: it reaches the
// handlers all the same, as the least careful toolkit hands it on.
void ToolPressesDisabled(Program& p, int which, int count) {
  if (which < 7) {
    const ControlId id = kPressed[which];
    if (DesignOf(id).kind == ControlKind::kOptionButton) {
      p.toolkit.Select(id);
      p.form.GameOptions_Change();
    } else if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(id)) {
      (p.form.*click)();
    }
  } else if (which == 7) {
    p.c(ControlId::hsbHowMany).value = count;
    p.form.hsbHowMany_Change();
  } else {
    (which == 8 ? p.form.mnuPrintOn_Click() : p.form.mnuPrintOff_Click());
  }
}

bool IsDisabled(Program& p, int which) {
  if (which < 8) return !p.c(kPressed[which]).enabled;
  return !p.m(which == 8 ? MenuId::mnuPrintOn : MenuId::mnuPrintOff).enabled;
}

TEST(StateMachineTest, RandomUserActionsKeepTheInvariants) {
  std::mt19937 random(20261222);  // fixed: a failure replays exactly
  constexpr int kActions = 20000;
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::uint64_t starts = 1;
  auto p = std::make_unique<Program>(starts);
  Model model;
  int runs = 0, prints = 0;

  for (int step = 0; step < kActions; ++step) {
    const int action = pick(14);
    std::string what;
    switch (action) {
      case 0:
      case 1:
        what = "Do Quick Picks";
        if (p->c(ControlId::cmdDoQuickPick).enabled) {
          model.kind_of_rows = Chosen(*p);
          model.holding = p->form.IsPrintingOn();
          ++runs;
          p->form.cmdDoQuickPick_Click();
        }
        break;
      case 2:
      case 3:
        what = "Clear";
        if (p->c(ControlId::cmdClear).enabled) {
          model.holding = false;
          p->form.cmdClear_Click();
        }
        break;
      case 4: {
        what = "Print";
        const bool refuse = pick(4) == 0;
        p->world.printer.refusal = refuse ? "The printer is stopped." : "";
        if (p->c(ControlId::cmdPrint).enabled) {
          const std::size_t boxes = p->toolkit.messages.size();
          p->form.cmdPrint_Click();
          if (p->toolkit.messages.size() != boxes + (refuse && model.holding ? 1 : 0)) {
            FAIL() << "after step " << step << ": a failed print must warn, once";
          }
          if (!refuse) model.holding = false;
          ++prints;
        }
        break;
      }
      case 5:
        what = "Printing On";
        if (p->m(MenuId::mnuPrintOn).enabled) p->form.mnuPrintOn_Click();
        break;
      case 6:
        what = "Printing Off";
        if (p->m(MenuId::mnuPrintOff).enabled) {
          p->form.mnuPrintOff_Click();
          model.holding = false;
        }
        break;
      case 7: {
        const ControlId option = kGameOptions[std::size_t(pick(4))].option;
        what = "select " + p->c(option).name;
        if (p->c(option).enabled) p->toolkit.Select(option);
        break;
      }
      case 8:
      case 9: {
        what = "scroll";
        FakeControl& bar = p->c(ControlId::hsbHowMany);
        const int to = std::clamp(bar.value + (action == 8 ? 1 : -1), 1, 20);
        if (bar.enabled && to != bar.value) {
          bar.value = to;
          p->form.hsbHowMany_Change();
        }
        break;
      }
      case 10: {
        what = "drag thumb";
        FakeControl& bar = p->c(ControlId::hsbHowMany);
        if (bar.enabled) {
          const int to = 1 + pick(20);
          while (bar.value != to) {
            bar.value += bar.value < to ? 1 : -1;
            p->form.hsbHowMany_Scroll();
          }
          p->form.hsbHowMany_Change();
          if (p->c(ControlId::txtHowMany).caption != NumberText(std::int16_t(to))) {
            FAIL() << "after step " << step << ": the count shows "
                   << p->c(ControlId::txtHowMany).caption;
          }
        }
        break;
      }
      case 11:
        what = "About";
        p->form.mnuAbout_Click();
        break;
      case 12: {
        // Exit by button or menu, or the window closed: the job is dropped and
        // the program ends, so the next actions go to a fresh start.
        const int how = pick(3);
        what = "Exit";
        const int ended = p->world.platform.ended;
        if (how == 0) p->form.cmdExit_Click();
        if (how == 1) p->form.mnuExit_Click();
        if (how == 2) p->form.Form_Terminate();
        ASSERT_EQ(p->world.platform.ended, ended + (how == 2 ? 0 : 1));
        ASSERT_FALSE(p->form.printJob().document().holding());
        model.holding = false;
        if (pick(4) != 0) break;  // mostly keep going, as after a test's Exit
        p = std::make_unique<Program>(++starts);
        model = Model{};
        continue;
      }
      case 13: {
        // Between the user's actions, an assistive tool presses what is
        // disabled: nothing changes.
        const int which = pick(10);
        what = "an assistive tool's press " + std::to_string(which);
        if (!IsDisabled(*p, which)) break;
        const std::string before = StateOf(*p);
        ToolPressesDisabled(*p, which, 1 + pick(20));
        ASSERT_EQ(StateOf(*p), before) << "after step " << step << " (" << what << ")";
        break;
      }
      default:
        FAIL() << "no user action " << action;
    }
    const std::string broken = Broken(*p, model);
    ASSERT_TRUE(broken.empty()) << "after step " << step << " (" << what << "): " << broken;
  }
  std::printf("%d actions over %d program starts: %d runs, %d prints\n", kActions, int(starts),
              runs, prints);
  EXPECT_GT(runs, 500);
  EXPECT_GT(prints, 100);
}

}  // namespace
}  // namespace drawmate::testing
