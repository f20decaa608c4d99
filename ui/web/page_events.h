// What the page tells the program, through its one entry drawmate_notify(event,
// argument), and the flags a control is created with. page_window.js uses the
// same numbers.
#pragma once

namespace drawmate::web {

enum PageEvent : int {
  kClick = 1,      // argument: the ControlId of a command button
  kMenu = 2,       // argument: the MenuId of a menu item
  kChange = 3,     // the count's Value changed
  kScroll = 4,     // the count's thumb is being dragged
  kCopy = 5,       // Ctrl+C
  kCountKey = 6,   // the access key of the count's label
  kTerminate = 7,  // the page goes away
  kRefit = 8,      // the viewport changed its size
};

enum ControlFlag : int {
  kWhiteBack = 1,
  kBlackText = 2,
  kCentred = 4,
  kBorder = 8,
  kReadableWhenDisabled = 16,
  kSelected = 32,
};

}  // namespace drawmate::web
