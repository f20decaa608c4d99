// The page a job is drawn on, from what the print system says of the printer.
#include "print/cups/printer_page.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QLocale>
#include <QRectF>

namespace drawmate {
namespace {

using Attributes = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;

// Builds printer attributes by hand, as a print server would report them, and checks the paper
// size, margins and resolution that PrinterPageFrom makes of them. The cases go from a full media
// collection, through a bare media keyword, to a printer that reports nothing. IPP gives lengths
// in hundredths of a millimetre, so 21590 stands for 215.9 mm.
Attributes Empty() { return {ippNew(), ippDelete}; }

void AddMediaCol(ipp_t* attributes, int width, int length, int margin) {
  ipp_t* size = ippNew();
  ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", width);
  ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", length);
  ipp_t* col = ippNew();
  ippAddCollection(col, IPP_TAG_ZERO, "media-size", size);
  for (const char* name :
       {"media-left-margin", "media-top-margin", "media-right-margin", "media-bottom-margin"})
    ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, name, margin);
  ippAddCollection(attributes, IPP_TAG_PRINTER, "media-col-default", col);
  // ippAddCollection keeps its own reference to a collection, so these calls only give up the
  // local ones, and the data lives on until `attributes` is deleted.
  ippDelete(size);
  ippDelete(col);
}

TEST(PrinterPageTest, MediaCollectionGivesSizeAndMargins) {
  Attributes attributes = Empty();
  AddMediaCol(attributes.get(), 21590, 27940, 635);
  ippAddString(attributes.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
               "iso_a4_210x297mm");  // the collection wins
  // 118 dots per centimetre are 118 * 2.54 = 299.72 per inch, which must come out as 300.
  ippAddResolution(attributes.get(), IPP_TAG_PRINTER, "printer-resolution-default", IPP_RES_PER_CM,
                   118, 118);
  const PrinterPage page = PrinterPageFrom(attributes.get());
  const QSizeF size = page.layout.fullRect(QPageLayout::Millimeter).size();
  EXPECT_NEAR(size.width(), 215.9, 0.01);
  EXPECT_NEAR(size.height(), 279.4, 0.01);
  EXPECT_NEAR(page.layout.margins(QPageLayout::Millimeter).left(), 6.35, 0.01);
  EXPECT_NEAR(page.layout.margins(QPageLayout::Millimeter).bottom(), 6.35, 0.01);
  EXPECT_EQ(page.dots_per_inch, 300);
}

TEST(PrinterPageTest, MediaKeywordAndTheWidestSupportedMargin) {
  Attributes attributes = Empty();
  ippAddString(attributes.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
               "iso_a5_148x210mm");
  // The widest value wins wherever it stands in the list: 500 gives 5.0 mm. Only the top margin is
  // reported, so the left one falls back to 4.23 mm, which is 12 points.
  const int margins[] = {0, 500, 300};
  ippAddIntegers(attributes.get(), IPP_TAG_PRINTER, IPP_TAG_INTEGER, "media-top-margin-supported",
                 3, margins);
  const PrinterPage page = PrinterPageFrom(attributes.get());
  const QSizeF size = page.layout.fullRect(QPageLayout::Millimeter).size();
  EXPECT_NEAR(size.width(), 148, 0.01);
  EXPECT_NEAR(size.height(), 210, 0.01);
  EXPECT_NEAR(page.layout.margins(QPageLayout::Millimeter).top(), 5.0, 0.01);
  EXPECT_NEAR(page.layout.margins(QPageLayout::Millimeter).left(), 4.23, 0.01);
}

TEST(PrinterPageTest, PrinterThatSaysNothingGetsTheLocalPaper) {
  const Attributes attributes = Empty();
  const PrinterPage page = PrinterPageFrom(attributes.get());
  const QSizeF size = page.layout.fullRect(QPageLayout::Millimeter).size();
  // Follows the default locale as the expected fallback does: Letter under the US system, A4
  // elsewhere.
  const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
  EXPECT_NEAR(size.width(), letter ? 215.9 : 210, 0.01);
  EXPECT_NEAR(size.height(), letter ? 279.4 : 297, 0.01);
  EXPECT_NEAR(page.layout.margins(QPageLayout::Millimeter).right(), 4.23, 0.01);
  EXPECT_EQ(page.dots_per_inch, 600);
}

}  // namespace
}  // namespace drawmate
