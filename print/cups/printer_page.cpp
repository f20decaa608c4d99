/*
 * Turns a printer's IPP attributes into a Qt page layout and a resolution. DefaultMedia collects
 * size and margins, falling back step by step where the printer is silent, and PrinterPageFrom
 * converts the result to millimetres and adds the resolution. Lengths stay in IPP units until that
 * conversion.
 */
#include "print/cups/printer_page.h"

#include <cmath>

#include <cups/cups.h>

#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <algorithm>

namespace drawmate {

namespace {

// IPP gives lengths in hundredths of a millimetre.
constexpr double kMillimetresPerUnit = 0.01;
// In IPP units: 2540 / 6, rounded down.
constexpr int kDefaultMargin = 423;  // a sixth of an inch

// A size of 0 or less and a negative margin mean unknown. A margin of 0 is a real answer and is
// kept.
struct Media {
  int width = 0, length = 0;
  int left = -1, top = -1, right = -1, bottom = -1;
};

int IntegerIn(ipp_t* collection, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
  return attribute ? ippGetInteger(attribute, 0) : -1;
}

// The widest margin the printer names is one it can certainly print within.
int WidestMargin(ipp_t* attributes, const char* name) {
  // ippGetCount gives 0 for a missing attribute, so the loop is skipped and -1 is returned.
  ipp_attribute_t* attribute = ippFindAttribute(attributes, name, IPP_TAG_INTEGER);
  int widest = -1;
  for (int i = 0; i < ippGetCount(attribute); ++i)
    widest = std::max(widest, ippGetInteger(attribute, i));
  return widest;
}

Media DefaultMedia(ipp_t* attributes) {
  Media media;
  if (ipp_attribute_t* col =
          ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
    ipp_t* value = ippGetCollection(col, 0);
    if (ipp_attribute_t* size = ippFindAttribute(value, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
      media.width = IntegerIn(ippGetCollection(size, 0), "x-dimension");
      media.length = IntegerIn(ippGetCollection(size, 0), "y-dimension");
    }
    media.left = IntegerIn(value, "media-left-margin");
    media.top = IntegerIn(value, "media-top-margin");
    media.right = IntegerIn(value, "media-right-margin");
    media.bottom = IntegerIn(value, "media-bottom-margin");
  }
  // Width and length are replaced together even if only one is missing, so two sources are never
  // mixed in one size.
  if (media.width <= 0 || media.length <= 0) {
    // IPP_TAG_ZERO matches a value of whatever type, as media-default may be a keyword or a name.
    const char* keyword =
        ippGetString(ippFindAttribute(attributes, "media-default", IPP_TAG_ZERO), 0, nullptr);
    if (pwg_media_t* pwg = keyword ? pwgMediaForPWG(keyword) : nullptr) {
      media.width = pwg->width;
      media.length = pwg->length;
    } else {
      // Letter is 215.9 by 279.4 mm, A4 is 210 by 297 mm.
      const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
      media.width = letter ? 21590 : 21000;
      media.length = letter ? 27940 : 29700;
    }
  }
  // Each margin falls back on its own. With no default and supported values of 300 and 635, it
  // becomes 635, or 6.35 mm; with neither, kDefaultMargin.
  const auto fill = [&](int& margin, const char* supported) {
    if (margin < 0) margin = WidestMargin(attributes, supported);
    if (margin < 0) margin = kDefaultMargin;
  };
  fill(media.left, "media-left-margin-supported");
  fill(media.top, "media-top-margin-supported");
  fill(media.right, "media-right-margin-supported");
  fill(media.bottom, "media-bottom-margin-supported");
  return media;
}

}  // namespace

PrinterPage PrinterPageFrom(ipp_t* attributes) {
  const Media media = DefaultMedia(attributes);
  const QPageSize size(
      QSizeF(media.width * kMillimetresPerUnit, media.length * kMillimetresPerUnit),
      QPageSize::Millimeter);
  const QMarginsF margins(media.left * kMillimetresPerUnit, media.top * kMillimetresPerUnit,
                          media.right * kMillimetresPerUnit, media.bottom * kMillimetresPerUnit);
  PrinterPage page;
  page.layout = QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
  if (ipp_attribute_t* resolution =
          ippFindAttribute(attributes, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
    int vertical = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int horizontal = ippGetResolution(resolution, 0, &vertical, &units);
    // Dots per centimetre are converted and rounded: 118 gives 299.72, so 300 dpi. Only the
    // horizontal figure is used.
    const int dpi =
        units == IPP_RES_PER_CM ? static_cast<int>(std::lround(horizontal * 2.54)) : horizontal;
    // Otherwise the default in PrinterPage stands.
    if (dpi > 0) page.dots_per_inch = dpi;
  }
  return page;
}

}  // namespace drawmate
