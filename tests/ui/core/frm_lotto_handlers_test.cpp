// The window's behaviour on a toolkit of plain values: every handler, the
// order of its steps, the result rows with MaxID, and the messages.
#include "ui/core/frm_lotto_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/lottery_random_source.h"
#include "engine/narrow.h"
#include "engine/pick_text.h"
#include "tests/support/game_checks.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_source.h"
#include "tests/support/test_platform.h"
#include "tests/ui/core/fake_toolkit.h"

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
      : toolkit(outer), platform(screen) {}

  void SetCount(int n) { toolkit.control(ControlId::hsbHowMany).value = n; }
  FakeControl& c(ControlId id) { return toolkit.control(id); }
  FakeMenuItem& m(MenuId id) { return toolkit.menu(id); }

  FrozenClock clock{1'700'000'000'000'000'000u};
  LotteryRandomSource source{clock, {11, 22, 33, 44}};
  RecordingPrinter printer;
  FakeToolkit toolkit;
  TestPlatform platform;
  FrmLottoHandlers form{toolkit, source, printer, platform};
};

void ExpectReady(FormUnderTest& t) {
  for (ControlId id : {ControlId::opt6, ControlId::opt5, ControlId::opt4, ControlId::opt3,
                       ControlId::hsbHowMany, ControlId::cmdDoQuickPick, ControlId::cmdExit}) {
    EXPECT_TRUE(t.c(id).enabled) << t.c(id).name;
  }
  EXPECT_TRUE(t.m(MenuId::mnuPrintOn).enabled && t.m(MenuId::mnuPrintOff).enabled);
  EXPECT_FALSE(t.c(ControlId::cmdClear).enabled);
  EXPECT_FALSE(t.c(ControlId::cmdPrint).enabled);
  EXPECT_EQ(t.form.MaxID, 0);
  ASSERT_EQ(t.toolkit.rows.size(), 1u);
  EXPECT_FALSE(t.toolkit.rows[0]->visible);
  EXPECT_EQ(t.toolkit.rows[0]->caption, "");
}

void ExpectShowing(FormUnderTest& t, int rows) {
  for (ControlId id : {ControlId::opt6, ControlId::opt5, ControlId::opt4, ControlId::opt3,
                       ControlId::hsbHowMany, ControlId::cmdDoQuickPick}) {
    EXPECT_FALSE(t.c(id).enabled) << t.c(id).name;
  }
  EXPECT_FALSE(t.m(MenuId::mnuPrintOn).enabled || t.m(MenuId::mnuPrintOff).enabled);
  EXPECT_TRUE(t.c(ControlId::cmdClear).enabled);
  EXPECT_EQ(t.c(ControlId::cmdPrint).enabled, t.form.IsPrintingOn());
  EXPECT_TRUE(t.c(ControlId::cmdExit).enabled);
  EXPECT_EQ(t.form.MaxID, rows);
  EXPECT_EQ(t.toolkit.rows.size(), std::size_t(std::max(rows, 1)));
}

TEST(LottoFormDesignTest, StartsReadyWithLottoOneGameAndPrintingOff) {
  FormUnderTest t;
  ExpectReady(t);
  EXPECT_EQ(t.c(ControlId::opt6).value, 1);
  EXPECT_EQ(t.c(ControlId::opt5).value + t.c(ControlId::opt4).value + t.c(ControlId::opt3).value,
            0);
  EXPECT_EQ(t.c(ControlId::hsbHowMany).value, 1);
  EXPECT_EQ(t.c(ControlId::txtHowMany).caption, "1\r\n");
  EXPECT_TRUE(t.m(MenuId::mnuPrintOff).checked);
  EXPECT_FALSE(t.form.IsPrintingOn());
  EXPECT_FALSE(t.c(ControlId::lblHowMany).enabled || t.c(ControlId::txtHowMany).enabled);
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

struct RunCase {
  ControlId option;
  GameKind kind;
  int games;

  friend void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.games << " " << GameKindName(c.kind);
  }
};

class LottoFormRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(LottoFormRunTest, ShowsOneValidRowPerGameAtItsPlace) {
  const RunCase& run = GetParam();
  FormUnderTest t;
  t.toolkit.Select(run.option);
  t.SetCount(run.games);
  t.form.cmdDoQuickPick_Click();
  ExpectShowing(t, run.games);
  for (int k = 0; k < run.games; ++k) {
    const FakeControl& row = *t.toolkit.rows[std::size_t(k)];
    EXPECT_TRUE(row.visible) << k;
    EXPECT_FALSE(row.enabled) << k;
    EXPECT_TRUE(IsValidGame(run.kind, NumbersOfCaption(row.caption))) << row.caption;
    EXPECT_EQ((TwipPoint{row.left, row.top}), RowPlace(k)) << k;
  }
  EXPECT_EQ(t.toolkit.focus, "cmdClear");
  EXPECT_EQ(t.printer.calls, 0);
  EXPECT_FALSE(t.form.printJob().document().holding());
}

INSTANTIATE_TEST_SUITE_P(EachGameAndCount, LottoFormRunTest,
                         ::testing::Values(RunCase{ControlId::opt6, GameKind::Lotto, 1},
                                           RunCase{ControlId::opt5, GameKind::Fantasy5, 10},
                                           RunCase{ControlId::opt4, GameKind::Pick4, 11},
                                           RunCase{ControlId::opt3, GameKind::Pick3, 20},
                                           RunCase{ControlId::opt6, GameKind::Lotto, 20}),
                         [](const auto& instance) {
                           return std::string(GameKindName(instance.param.kind)) + "_" +
                                  std::to_string(instance.param.games);
                         });

TEST(LottoFormTest, RunLocksInOrderThenShowsEachRowBeforeItsCaption) {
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

TEST(LottoFormTest, ClearDropsTheJobUnloadsHighestFirstAndUnlocksInOrder) {
  FormUnderTest t;
  t.form.mnuPrintOn_Click();
  t.SetCount(20);
  t.form.cmdDoQuickPick_Click();
  ASSERT_TRUE(t.form.printJob().document().holding());
  t.toolkit.log.clear();
  t.form.cmdClear_Click();

  EXPECT_FALSE(t.form.printJob().document().holding());
  Log expected = {"cmdPrint.Enabled=0", "cmdClear.Enabled=0"};
  for (int k = 19; k >= 1; --k) expected.push_back("Unload " + std::to_string(k));
  expected.push_back("lblSet.Caption=");
  expected.push_back("lblSet.Visible=0");
  for (const std::string& step : Unlocked()) expected.push_back(step);
  EXPECT_EQ(t.toolkit.log, expected);
  ExpectReady(t);
  EXPECT_EQ(t.toolkit.focus, "cmdDoQuickPick");
  EXPECT_EQ(t.c(ControlId::hsbHowMany).value, 20);  // Clear keeps the count
  EXPECT_EQ(t.printer.calls, 0);

  // The next run fills from the first place again and numbers from game 1.
  t.form.cmdDoQuickPick_Click();
  ExpectShowing(t, 20);
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(
        (TwipPoint{t.toolkit.rows[std::size_t(k)]->left, t.toolkit.rows[std::size_t(k)]->top}),
        RowPlace(k));
  }
}

TEST(LottoFormTest, RunWithNoGameChosenShowsNoRowAndClearStillEmptiesRowZero) {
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

TEST(LottoFormPrintTest, PrintingOnWritesHeaderAndEachGameAsShownAndPrintsOnceOnPrint) {
  FormUnderTest t;
  t.form.mnuPrintOn_Click();
  EXPECT_TRUE(t.form.IsPrintingOn() && !t.m(MenuId::mnuPrintOff).checked);
  t.SetCount(20);
  t.form.cmdDoQuickPick_Click();
  ExpectShowing(t, 20);
  EXPECT_EQ(t.toolkit.focus, "cmdPrint");
  EXPECT_EQ(t.printer.calls, 0);  // held until Print

  t.toolkit.log.clear();
  t.form.cmdPrint_Click();
  EXPECT_EQ(t.toolkit.log, (Log{"cmdClear.Enabled=0", "Busy", "NotBusy", "cmdClear.Enabled=1"}));
  ASSERT_EQ(t.printer.printed.size(), 1u);
  std::vector<PrintedLine> lines;
  for (const PrintStep& s : t.printer.printed[0].steps) {
    if (auto* line = std::get_if<PrintedLine>(&s)) lines.push_back(*line);
  }
  ASSERT_EQ(lines.size(), 3u + 2 * 20);
  EXPECT_EQ(lines[0].items.at(0).text, kPrintHeaderTitle);
  EXPECT_EQ(lines[1].items.at(0).text, kPrintHeaderWish);
  // The job goes by the run's name in the print queue.
  EXPECT_NE(t.printer.printed[0].title.find("Lotto - 20 games"), std::string::npos)
      << t.printer.printed[0].title;
  for (std::size_t k = 0; k < 20; ++k) {
    const PrintedLine& game = lines[3 + 2 * k];
    EXPECT_EQ(game.items.at(0).text, "[Game" + NumberText(Narrow<std::int16_t>(k + 1)));
    std::vector<int> printed;
    for (std::size_t i = 2; i < game.items.size(); i += 2) {
      printed.push_back(std::stoi(game.items[i].text));
    }
    EXPECT_EQ(printed, NumbersOfCaption(t.toolkit.rows[k]->caption)) << k;
    EXPECT_TRUE(lines[4 + 2 * k].items.empty());
  }
  // Print stays enabled and the rows stay; pressing it again sends nothing more.
  ExpectShowing(t, 20);
  t.form.cmdPrint_Click();
  EXPECT_EQ(t.printer.calls, 1);
  EXPECT_TRUE(t.toolkit.messages.empty());
}

TEST(LottoFormPrintTest, SettingTogglesCleanlyAndSurvivesClear) {
  FormUnderTest t;
  t.form.mnuPrintOff_Click();  // already off: stays off
  EXPECT_TRUE(t.m(MenuId::mnuPrintOff).checked && !t.m(MenuId::mnuPrintOn).checked);
  t.form.mnuPrintOn_Click();
  t.form.mnuPrintOn_Click();  // already on: stays on
  EXPECT_TRUE(t.m(MenuId::mnuPrintOn).checked && !t.m(MenuId::mnuPrintOff).checked);
  for (int run = 0; run < 2; ++run) {
    t.form.cmdDoQuickPick_Click();
    t.form.cmdPrint_Click();
    t.form.cmdClear_Click();
  }
  ASSERT_EQ(t.printer.printed.size(), 2u);
  EXPECT_EQ(t.printer.printed[0].steps.size(), t.printer.printed[1].steps.size());
  t.toolkit.log.clear();
  t.form.mnuPrintOff_Click();
  EXPECT_EQ(t.toolkit.log, (Log{"mnuPrintOn.Checked=0", "mnuPrintOff.Checked=1"}));
  // A run with printing off writes nothing and disables Print.
  t.form.cmdDoQuickPick_Click();
  EXPECT_FALSE(t.c(ControlId::cmdPrint).enabled);
  EXPECT_FALSE(t.form.printJob().document().holding());
  EXPECT_EQ(t.printer.calls, 2);
}

TEST(LottoFormPrintTest, FailureWarnsOnceAndKeepsTheGamesAndTheDocument) {
  FormUnderTest t;
  t.form.mnuPrintOn_Click();
  t.SetCount(3);
  t.form.cmdDoQuickPick_Click();
  const HeldDocument held = t.form.printJob().document().held();
  t.printer.refusal = "The printer \u201cOffice\u201d is stopped.";
  t.form.cmdPrint_Click();
  ASSERT_EQ(t.toolkit.messages.size(), 1u);
  EXPECT_EQ(
      t.toolkit.messages[0],
      (Message{"The games could not be printed.\n\nThe printer \u201cOffice\u201d is stopped.",
               "Drawmate Zuvivad", Message::Icon::kWarning}));
  ExpectShowing(t, 3);
  EXPECT_EQ(t.form.printJob().document().held(), held);
  // The message comes after Clear is enabled again, so the box never stands
  // over a window whose Clear is dead.
  EXPECT_EQ(Only(t.toolkit.log, {"cmdClear", "Message"}).back(), "Message Drawmate Zuvivad");

  t.printer.refusal.clear();
  t.form.cmdPrint_Click();
  EXPECT_EQ(t.toolkit.messages.size(), 1u);
  ASSERT_EQ(t.printer.printed.size(), 1u);
  EXPECT_EQ(t.printer.printed[0], held);
}

TEST(LottoFormExitTest, ExitByButtonMenuOrClosingDropsTheJobUnprinted) {
  using Handler = void (FrmLottoHandlers::*)();
  for (Handler exit : {&FrmLottoHandlers::cmdExit_Click, &FrmLottoHandlers::mnuExit_Click,
                       &FrmLottoHandlers::Form_Terminate}) {
    FormUnderTest t;
    t.form.mnuPrintOn_Click();
    t.form.cmdDoQuickPick_Click();
    ASSERT_TRUE(t.form.printJob().document().holding());
    (t.form.*exit)();
    EXPECT_FALSE(t.form.printJob().document().holding());
    EXPECT_EQ(t.platform.ended, exit == &FrmLottoHandlers::Form_Terminate ? 0 : 1);
    EXPECT_EQ(t.printer.calls, 0);
  }
}

TEST(LottoFormTest, AboutShowsTheSameMessageEachTimeAndChangesNothing) {
  FormUnderTest t;
  t.form.mnuPrintOn_Click();
  t.form.cmdDoQuickPick_Click();
  const std::string row = t.toolkit.rows[0]->caption;
  t.toolkit.log.clear();
  t.form.mnuAbout_Click();
  t.form.mnuAbout_Click();
  const Message about{"Drawmate Zuvivad for Windows 95 Version 1.0",
                      "About Drawmate Zuvivad for Windows 95", Message::Icon::kInformation};
  EXPECT_EQ(t.toolkit.messages, (std::vector<Message>{about, about}));
  EXPECT_EQ(t.toolkit.log.size(), 2u);  // the two boxes, nothing else
  EXPECT_EQ(t.toolkit.rows[0]->caption, row);
  t.form.cmdPrint_Click();
  EXPECT_EQ(t.printer.printed.size(), 1u);
}

TEST(LottoFormTest, HowManyTextFollowsTheScrollBarByChangeAndByScroll) {
  FormUnderTest t;
  t.SetCount(2);
  t.form.hsbHowMany_Change();
  EXPECT_EQ(t.c(ControlId::txtHowMany).caption, " 2");
  t.SetCount(1);
  t.form.hsbHowMany_Change();
  EXPECT_EQ(t.c(ControlId::txtHowMany).caption, " 1");
  for (int p = 2; p <= 20; ++p) {
    t.SetCount(p);
    t.form.hsbHowMany_Scroll();
    EXPECT_EQ(t.c(ControlId::txtHowMany).caption, NumberText(static_cast<std::int16_t>(p)));
  }
  // The run takes the scroll bar's count, whatever the text box says.
  t.c(ControlId::txtHowMany).caption = " 7";
  t.form.cmdDoQuickPick_Click();
  EXPECT_EQ(t.form.MaxID, 20);
}

// Centred; on a screen smaller than the window, the corner stays on it.
struct Screen {
  TwipSize size;
  friend void PrintTo(const Screen& screen, std::ostream* os) {
    *os << screen.size.width << " x " << screen.size.height << " twips";
  }
};

class LottoFormCentringTest : public ::testing::TestWithParam<Screen> {};

TEST_P(LottoFormCentringTest, TopThenLeftAreHalfTheDifferencesOrTheEdge) {
  const TwipSize outer{9600, 7125};
  const TwipSize screen = GetParam().size;
  FormUnderTest t(screen, outer);
  t.form.Form_Load();
  EXPECT_EQ(t.toolkit.log, (Log{"Window.Top", "Window.Left"}));
  auto expected = [](double s, double w) {
    return w > s ? 0.0F : static_cast<float>(s / 2.0 - w / 2.0);
  };
  EXPECT_EQ(t.toolkit.top, expected(screen.height, outer.height));
  EXPECT_EQ(t.toolkit.left, expected(screen.width, outer.width));
  EXPECT_GE(t.toolkit.top, 0.0F);
  EXPECT_GE(t.toolkit.left, 0.0F);
}

INSTANTIATE_TEST_SUITE_P(Screens, LottoFormCentringTest,
                         ::testing::Values(Screen{{19200, 14400}}, Screen{{9600, 7125}},
                                           Screen{{6000, 4500}}, Screen{{6000, 14400}}),
                         [](const auto& instance) {
                           const TwipSize& size = instance.param.size;
                           return std::to_string(static_cast<int>(size.width)) + "x" +
                                  std::to_string(static_cast<int>(size.height)) + "_twips";
                         });

}  // namespace
}  // namespace drawmate::testing
