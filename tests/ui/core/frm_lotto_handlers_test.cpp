// The handlers on a toolkit of plain values: the order of each handler's steps,
// which only this toolkit can tell, and what no real toolkit lets a user do.
// What the user sees after each command is in the behaviour table
// (window_conformance.cpp), which every toolkit's window passes.
#include "ui/core/frm_lotto_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "base/narrow.h"
#include "engine/pick_text.h"
#include "tests/support/game_checks.h"
#include "tests/support/window_world.h"
#include "tests/ui/core/fake_toolkit.h"
#include "tests/ui/core/window_phase.h"

namespace drawmate::testing {
namespace {

using Log = std::vector<std::string>;

const Log kLockOrder = {"opt6.Enabled=0",        "opt5.Enabled=0",          "opt4.Enabled=0",
                        "opt3.Enabled=0",        "hsbHowMany.Enabled=0",    "mnuPrintOn.Enabled=0",
                        "mnuPrintOff.Enabled=0", "cmdDoQuickPick.Enabled=0"};

Log Unlocked() {
  Log unlock = kLockOrder;
  for (std::string& step : unlock) step.back() = '1';
  return unlock;
}

// The entries of `log` that start with one of `prefixes`, in order.
Log Only(const Log& log, std::initializer_list<const char*> prefixes) {
  Log kept;
  for (const std::string& entry : log) {
    for (const char* p : prefixes) {
      if (entry.rfind(p, 0) == 0) {
        kept.push_back(entry);
        break;
      }
    }
  }
  return kept;
}

struct FormUnderTest {
  explicit FormUnderTest(TwipSize screen = {19200, 14400}, TwipSize outer = {9600, 7200})
      : world(screen), toolkit(outer) {}

  void SetCount(int n) { toolkit.control(ControlId::hsbHowMany).value = n; }
  // A run of `games` with printing on, and the log started afresh after it.
  void RunWithPrintingOn(int games) {
    form.mnuPrintOn_Click();
    SetCount(games);
    form.cmdDoQuickPick_Click();
    toolkit.log.clear();
  }
  FakeControl& c(ControlId id) { return toolkit.control(id); }
  FakeMenuItem& m(MenuId id) { return toolkit.menu(id); }

  WindowWorld world;
  FakeToolkit toolkit;
  FrmLottoHandlers form{toolkit, world.source, world.printer, world.platform};
};

// The window's phase as the fake toolkit holds it.
EnabledSight SightOf(FormUnderTest& t) {
  return {.control = [&t](ControlId id) { return t.c(id).enabled; },
          .menu = [&t](MenuId id) { return t.m(id).enabled; },
          .checked = [&t](MenuId id) { return t.m(id).checked; }};
}

void ExpectReady(FormUnderTest& t) {
  EXPECT_EQ(PhaseBreaks(Phase::kReady, SightOf(t)), "");
  EXPECT_EQ(t.form.MaxID, 0);
  ASSERT_EQ(t.toolkit.rows.size(), 1u);
  EXPECT_FALSE(t.toolkit.rows[0]->visible);
  EXPECT_EQ(t.toolkit.rows[0]->caption, "");
}

void ExpectShowing(FormUnderTest& t, int rows) {
  EXPECT_EQ(PhaseBreaks(Phase::kShowing, SightOf(t)), "");
  EXPECT_EQ(t.form.MaxID, rows);
  EXPECT_EQ(t.toolkit.rows.size(), std::size_t(std::max(rows, 1)));
}

TEST(DesignTest, TabStopsPlacesAndRowsFitTheClientArea) {
  // Tab stops only on the buttons, the tab indexes in table order, every
  // control inside the client area and the rows' lowest end above the buttons.
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlDesign& d = kControlDesigns[i];
    EXPECT_EQ(d.tab_index, int(i));
    EXPECT_EQ(d.id, ControlId(i));
    EXPECT_EQ(d.tab_stop, d.kind == ControlKind::kCommandButton) << d.name;
    EXPECT_LE(d.place.left + d.place.width, kWindowDesign.client_width) << d.name;
    EXPECT_LE(d.place.top + d.place.height, kWindowDesign.client_height) << d.name;
  }
  EXPECT_LT(RowPlace(19).top + DesignOf(ControlId::lblSet).place.height,
            DesignOf(ControlId::cmdDoQuickPick).place.top);
}

TEST(DesignTest, ACaptionWithoutItsAccessKey) {
  EXPECT_EQ(WithoutAccessKey("How &Many Games?"), "How Many Games?");
  EXPECT_EQ(WithoutAccessKey("E&xit"), "Exit");
  EXPECT_EQ(WithoutAccessKey("Salt && Pepper"), "Salt & Pepper");
  EXPECT_EQ(WithoutAccessKey("Trailing &"), "Trailing &");
  EXPECT_EQ(WithoutAccessKey(""), "");
}

TEST(DesignTest, ACaptionsAccessKey) {
  const std::pair<const char*, char> cases[] = {{"How &Many Games?", 'M'}, {"Pick &4", '4'},
                                                {"Salt && &Pepper", 'P'},  {"Salt && Pepper", '\0'},
                                                {"Trailing &", '\0'},      {"", '\0'}};
  for (const auto& [caption, key] : cases) EXPECT_EQ(AccessKeyOf(caption), key) << caption;
}

TEST(HandlersTest, RunLocksInOrderThenShowsEachRowBeforeItsCaption) {
  FormUnderTest t;
  t.SetCount(11);
  t.form.cmdDoQuickPick_Click();
  const Log& log = t.toolkit.log;
  Log expected = kLockOrder;
  expected.push_back("cmdPrint.Enabled=0");
  EXPECT_EQ(Log(log.begin(), log.begin() + 9), expected);
  // Row 0 is shown, never loaded; row k is loaded, placed from the row before
  // it, shown and only then captioned; the eleventh opens the second column.
  const Log rows(log.begin() + 9, log.end() - 1);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "lblSet.Visible=1");
  EXPECT_EQ(rows[1].rfind("lblSet.Caption= ", 0), 0u);
  EXPECT_EQ(rows[2], "Load 1");
  EXPECT_EQ(rows[3], "lblSet(1).Top=1200");
  EXPECT_EQ(rows[4], "lblSet(1).Visible=1");
  const auto tenth = std::find(rows.begin(), rows.end(), "Load 10");
  ASSERT_NE(tenth, rows.end());
  EXPECT_EQ(Log(tenth, tenth + 4),
            (Log{"Load 10", "lblSet(10).Left=5500", "lblSet(10).Top=720", "lblSet(10).Visible=1"}));
  EXPECT_EQ(log.back(), "cmdClear.Enabled=1");
}

TEST(HandlersTest, ClearUnloadsHighestFirstThenEmptiesRowZeroThenUnlocksInOrder) {
  FormUnderTest t;
  t.RunWithPrintingOn(20);
  t.form.cmdClear_Click();

  Log expected = {"cmdPrint.Enabled=0", "cmdClear.Enabled=0"};
  for (int k = 19; k >= 1; --k) expected.push_back("Unload " + std::to_string(k));
  expected.push_back("lblSet.Caption=");
  expected.push_back("lblSet.Visible=0");
  for (const std::string& step : Unlocked()) expected.push_back(step);
  EXPECT_EQ(t.toolkit.log, expected);
}

// No toolkit lets the user clear every option of the group; the handlers
// still keep to their states.
TEST(HandlersTest, RunWithNoGameChosenShowsNoRowAndClearStillEmptiesRowZero) {
  FormUnderTest t;
  t.form.mnuPrintOn_Click();
  t.c(ControlId::opt6).value = 0;
  t.form.cmdDoQuickPick_Click();
  ExpectShowing(t, 0);
  EXPECT_FALSE(t.toolkit.rows[0]->visible);
  EXPECT_TRUE(t.form.printJob().document().holding());  // the header alone
  t.toolkit.log.clear();
  t.form.cmdClear_Click();
  EXPECT_EQ(Only(t.toolkit.log, {"Unload", "lblSet"}),
            (Log{"lblSet.Caption=", "lblSet.Visible=0"}));
  ExpectReady(t);
}

TEST(HandlersTest, PrintLocksClearAndShowsTheBusyPointerWhileTheJobGoes) {
  FormUnderTest t;
  t.RunWithPrintingOn(20);
  t.form.cmdPrint_Click();
  EXPECT_EQ(t.toolkit.log, (Log{"cmdClear.Enabled=0", "Busy", "NotBusy", "cmdClear.Enabled=1"}));
  // The job goes by the run's name in the print queue.
  ASSERT_EQ(t.world.printer.printed.size(), 1u);
  EXPECT_NE(t.world.printer.printed[0].title.find("Lotto - 20 games"), std::string::npos)
      << t.world.printer.printed[0].title;
}

// While Print waits, the window answers: an assistive tool may press Print
// again, and the window may go. The one document still goes once, whole.
TEST(HandlersTest, PrintWaitsThroughThePlatformAndNothingMeanwhileSpoilsTheJob) {
  FormUnderTest t;
  t.RunWithPrintingOn(3);
  const HeldDocument whole = t.form.printJob().document().held();
  t.world.platform.while_waiting = [&t] {
    t.form.cmdPrint_Click();
    t.form.Form_Terminate();
  };
  t.form.cmdPrint_Click();
  EXPECT_EQ(t.world.platform.waits, 1);
  ASSERT_EQ(t.world.printer.printed.size(), 1u);
  EXPECT_EQ(t.world.printer.printed[0], whole);
  EXPECT_FALSE(t.form.printJob().document().holding());
  EXPECT_TRUE(t.toolkit.messages.empty());
}

TEST(HandlersTest, PrintingOffClearsOneCheckMarkThenSetsTheOther) {
  FormUnderTest t;
  t.form.mnuPrintOn_Click();
  t.toolkit.log.clear();
  t.form.mnuPrintOff_Click();
  EXPECT_EQ(t.toolkit.log, (Log{"mnuPrintOn.Checked=0", "mnuPrintOff.Checked=1"}));
}

// The message comes after Clear is enabled again, so the box never stands
// over a window whose Clear is dead.
TEST(HandlersTest, AFailedPrintWarnsOnlyOnceClearIsBack) {
  FormUnderTest t;
  t.RunWithPrintingOn(1);
  t.world.printer.refusal = "The printer is stopped.";
  t.form.cmdPrint_Click();
  ASSERT_EQ(t.toolkit.messages.size(), 1u);
  EXPECT_EQ(Only(t.toolkit.log, {"cmdClear", "Message"}),
            (Log{"cmdClear.Enabled=0", "cmdClear.Enabled=1", "Message Drawmate Zuvivad"}));
}

// A tool can set a locked option or scroll bar without a word to the window
// (BM_SETCHECK, SBM_SETPOS alone). Clear puts the run's game and count back
// before it frees them, selected option first, and leaves the count's text,
// which never showed the change.
TEST(HandlersTest, ClearPutsBackWhatReachedALockedControlUnheard) {
  FormUnderTest t;
  t.RunWithPrintingOn(3);
  t.c(ControlId::opt6).value = 0;
  t.c(ControlId::opt3).value = 1;
  t.SetCount(17);
  t.form.cmdClear_Click();
  EXPECT_EQ(Only(t.toolkit.log, {"opt", "hsbHowMany.Value"}),
            (Log{"opt6.Value=1", "opt3.Value=0", "hsbHowMany.Value=3", "opt6.Enabled=1",
                 "opt5.Enabled=1", "opt4.Enabled=1", "opt3.Enabled=1"}));
  EXPECT_EQ(Only(t.toolkit.log, {"txtHowMany"}), Log{});
  ExpectReady(t);
}

// A text box that no user can type in: the run takes the scroll bar's count,
// whatever the text box says.
TEST(HandlersTest, ARunTakesTheScrollBarsCountNotTheText) {
  FormUnderTest t;
  t.SetCount(20);
  t.c(ControlId::txtHowMany).caption = " 7";
  t.form.cmdDoQuickPick_Click();
  EXPECT_EQ(t.form.MaxID, 20);
}

// The games on show, one line each in the printed line's form, numbered as
// they are printed.
TEST(HandlersTest, CopyPutsTheGamesOnShowOnTheClipboardAsTheyArePrinted) {
  ScriptedSource source({0.05F, 0.55F, 0.95F, 0.35F, 0.35F, 0.75F});
  FakeToolkit toolkit;
  RecordingPrinter printer;
  FakePlatform platform({19200, 14400});
  FrmLottoHandlers form(toolkit, source, printer, platform);
  toolkit.Select(ControlId::opt3);
  toolkit.control(ControlId::hsbHowMany).value = 2;
  form.cmdDoQuickPick_Click();
  toolkit.log.clear();
  form.Form_Copy();
  EXPECT_EQ(toolkit.log, Log{"Clipboard"});
  EXPECT_EQ(toolkit.clipboard, "[Game 1 ]   0  - 5  - 9\n[Game 2 ]   3  - 3  - 7\n");
}

// With no game on show the clipboard keeps what the user put there: before
// the first run, after Clear, and after a run that showed no row.
TEST(HandlersTest, CopyWithNoGamesOnShowLeavesTheClipboardAlone) {
  FormUnderTest t;
  t.form.Form_Copy();
  t.form.cmdDoQuickPick_Click();
  t.form.cmdClear_Click();
  t.form.Form_Copy();
  t.c(ControlId::opt6).value = 0;
  t.form.cmdDoQuickPick_Click();
  t.form.Form_Copy();
  EXPECT_EQ(Only(t.toolkit.log, {"Clipboard"}), Log{});
}

TEST(HandlersTest, LoadSetsTheWindowsTopThenItsLeft) {
  FormUnderTest t;
  t.form.Form_Load();
  EXPECT_EQ(t.toolkit.log, (Log{"Window.Top", "Window.Left"}));
}

}  // namespace
}  // namespace drawmate::testing
