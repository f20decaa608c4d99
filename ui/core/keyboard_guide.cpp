/*
 * Builds the list of keys and their uses in reading order: Enter and Esc, the access keys in the
 * design's order, then the count, copy, focus and menu keys. Captions, access keys and the count's
 * steps and limits come from the window design, so those entries follow a change there. The copy,
 * focus and menu entries are fixed text, to be kept in step by hand.
 */
#include "ui/core/keyboard_guide.h"

#include <cctype>

#include "ui/core/window_design.h"

namespace drawmate {

namespace {

std::string AltKeyOf(const ControlDesign& d) {
  // toupper is undefined for a negative char, hence the inner cast; an access key 'c' gives
  // "Alt+C".
  return std::string("Alt+") +
         static_cast<char>(std::toupper(static_cast<unsigned char>(AccessKeyOf(d.caption))));
}

std::string PlainCaption(const ControlDesign& d) { return WithoutAccessKey(d.caption); }

}  // namespace

std::vector<KeyUse> KeyboardGuide() {
  std::vector<KeyUse> guide;
  for (const ControlDesign& d : kControlDesigns) {
    if (d.default_button) guide.push_back({"Enter", "press " + PlainCaption(d)});
  }
  for (const ControlDesign& d : kControlDesigns) {
    if (d.cancel_button) guide.push_back({"Esc", "press " + PlainCaption(d)});
  }
  for (const ControlDesign& d : kControlDesigns) {
    // AltKeyOf relies on this check: without it a '\0' would land inside the key's name.
    if (AccessKeyOf(d.caption) == '\0') continue;
    switch (d.kind) {
      case ControlKind::kCommandButton:
        guide.push_back({AltKeyOf(d), "press " + PlainCaption(d)});
        break;
      case ControlKind::kOptionButton:
        guide.push_back({AltKeyOf(d), "choose " + PlainCaption(d)});
        break;
      // Any other kind with an access key is described as the count's label, so a new kind needs
      // its own case.
      default:
        guide.push_back({AltKeyOf(d), "move to the count (" + PlainCaption(d) +
                                          "), which the keys below then set"});
        break;
    }
  }
  auto count = [](const std::string& what) { return "the count: " + what; };
  const std::string small = std::to_string(kHowManyScroll.small_change);
  const std::string large = std::to_string(kHowManyScroll.large_change);
  guide.push_back({"Left, Up", count(small + " fewer")});
  guide.push_back({"Right, Down", count(small + " more")});
  guide.push_back({"Page Up", count(large + " fewer")});
  guide.push_back({"Page Down", count(large + " more")});
  guide.push_back({"Home", count(std::to_string(kHowManyScroll.min) + ", the fewest")});
  guide.push_back({"End", count(std::to_string(kHowManyScroll.max) + ", the most")});
  guide.push_back({"Ctrl+C, Ctrl+Insert", "copy the games on show, one a line as it is printed"});
  guide.push_back({"Tab, Shift+Tab", "move to the next button, or to the one before"});
  guide.push_back({"F10, Alt",
                   "open the menu bar (Alt pressed and let go on its own); the arrow "
                   "keys move through the menus and their items, Enter chooses one, "
                   "Esc closes the menu"});
  return guide;
}

}  // namespace drawmate
