/*
 * Maps each game kind to a fixed lower-case name; a value outside the four gives an empty string.
 */
#include "engine/game_rules.h"

namespace drawmate {

const char* GameKindName(GameKind kind) {
  switch (kind) {
    case GameKind::Lotto:
      return "lotto";
    case GameKind::Fantasy5:
      return "fantasy5";
    case GameKind::Pick4:
      return "pick4";
    case GameKind::Pick3:
      return "pick3";
  }
  return "";
}

}  // namespace drawmate
