// Whether every text of the window shows whole: each caption inside the room
// its control's style gives text, the count at 20, and twenty games of each
// six- and five-number game, each row with as much room after its text as
// its indent before it. Also how tightly the tightest caption fits (its width
// over its room's), which tells a window that grew more than its font needs.
//
//   const TextRoomSeen seen = RunAndMeasureEveryText(window);
//   QVERIFY2(seen.cut.isEmpty(), qPrintable(seen.cut));
#pragma once

#include <QString>

#include "ui/qt/frm_lotto.h"

namespace drawmate::testing {

struct TextRoomSeen {
  QString cut;  // the first text that does not fit, with its measures; empty when all fit
  double tightest = 0;
};

// Leaves the window Ready, with the count at 20 and Fantasy 5 chosen.
TextRoomSeen RunAndMeasureEveryText(qt::frmLotto& w);

// The theme plugin's settings, under `config_home`: Fusion, the dark scheme
// or the style's own light palette, and a desktop font of `points`.
bool WriteThemeSettings(const QString& config_home, bool dark, int points);

}  // namespace drawmate::testing
