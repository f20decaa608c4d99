// The twip, the unit of the print document's positions and of the window's
// layout: a twentieth of a printer's point, 1440 to the inch.
//
//   document.SetCurrentX(kTwipsPerInch);              // one inch in from the left
//   const double x = twips * dpi / kTwipsPerInch;     // in device units
#pragma once

namespace drawmate {

inline constexpr int kTwipsPerInch = 1440;

}  // namespace drawmate
