// The keys the window answers, in the words a user's guide gives them: the
// access keys come from the design's captions, Enter and Esc from its default
// and cancel buttons, the count's keys from the scroll bar's range. Both
// READMEs list exactly these (their test holds them to it).
//
//   for (const KeyUse& use : KeyboardGuide()) std::cout << use.keys << "  " << use.does;
#pragma once

#include <string>
#include <vector>

namespace drawmate {

struct KeyUse {
  std::string keys;  // "Alt+L", "Ctrl+C, Ctrl+Insert"
  std::string does;  // "choose Lotto"
};

std::vector<KeyUse> KeyboardGuide();

}  // namespace drawmate
