#include "ui/web/frm_lotto.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui/core/font_fit.h"
#include "ui/core/spoken_games.h"
#include "ui/core/widest_text.h"
#include "ui/core/window_fit.h"
#include "ui/web/page_calls.h"

namespace drawmate {

namespace {

frmLotto*& ThePagesWindow() {
  static frmLotto* window = nullptr;
  return window;
}

int FlagsOf(const ControlDesign& design) {
  int flags = 0;
  if (design.back == kWhite) flags |= web::kWhiteBack;
  if (design.text == kBlack) flags |= web::kBlackText;
  if (design.align == TextAlign::kCentre) flags |= web::kCentred;
  if (design.border) flags |= web::kBorder;
  if (design.readable_when_disabled) flags |= web::kReadableWhenDisabled;
  if (design.selected) flags |= web::kSelected;
  return flags;
}

std::string RowName(int k) {
  const std::string model = DesignOf(ControlId::lblSet).name;
  return k == 0 ? model : model + "_" + std::to_string(k);
}

}  // namespace

frmLotto::frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
                   const char* host_id)
    : form_(*this, source, printer, platform) {
  dm_create_window(host_id, kWindowDesign.caption);
  CreateMenus();
  CreateControls();
  FitToThePage();
  form_.Form_Load();
  ThePagesWindow() = this;
  Find(kFirstFocus).SetFocus();
}

frmLotto::~frmLotto() {
  if (ThePagesWindow() == this) ThePagesWindow() = nullptr;
  form_.Form_Terminate();
}

void frmLotto::CreateControls() {
  for (const ControlDesign& design : kControlDesigns) {
    const TwipRect& place = design.place;
    dm_create_control(static_cast<int>(design.id), design.name, static_cast<int>(design.kind),
                      design.caption, place.left, place.top, place.width, place.height,
                      FlagsOf(design));
    controls_[static_cast<std::size_t>(design.id)] =
        std::make_unique<web::WebControl>(design.name, design);
    if (!design.enabled) dm_set_enabled(design.name, 0);
    if (!design.visible) dm_set_visible(design.name, 0);
  }
  for (const ControlDesign& design : kControlDesigns) {
    if (design.named_by) dm_set_named_by(design.name, DesignOf(*design.named_by).name);
  }
  dm_set_scroll(DesignOf(ControlId::hsbHowMany).name, kHowManyScroll.min, kHowManyScroll.max,
                kHowManyScroll.value);
  dm_set_key_buttons(DesignOf(FrmLottoHandlers::DefaultButton()).name,
                     DesignOf(FrmLottoHandlers::CancelButton()).name);
  rows_.push_back(controls_[static_cast<std::size_t>(ControlId::lblSet)].get());
}

void frmLotto::CreateMenus() {
  for (const MenuDesign& design : kMenuDesigns) {
    const char* parent = design.parent ? DesignOf(*design.parent).name : "";
    dm_create_menu(static_cast<int>(design.id), design.name, design.caption, parent,
                   design.opens_menu, design.separator, design.checkable, design.checked);
    menu_items_[static_cast<std::size_t>(design.id)] = std::make_unique<web::WebMenuItem>(design);
  }
}

double frmLotto::TwipsPerPixelTextNeeds() const {
  auto width_in = [](ControlId id) -> TextWidth {
    return [name = DesignOf(id).name](const std::string& text) {
      return dm_text_width(name, text.c_str());
    };
  };
  // Each control that shows text with the text it must hold: the widest the
  // count and a row can show, and every other control its own caption (an
  // empty text).
  std::vector<const ControlDesign*> designs;
  std::vector<std::string> widest;
  for (const ControlDesign& design : kControlDesigns) {
    if (!ShowsText(design)) continue;
    designs.push_back(&design);
    widest.push_back(WidestShownText(design.id, width_in(design.id)).value_or(""));
  }
  std::vector<const char*> names;
  std::vector<const char*> texts;
  for (std::size_t i = 0; i < designs.size(); ++i) {
    names.push_back(designs[i]->name);
    texts.push_back(widest[i].c_str());
  }
  std::vector<int> sizes(2 * designs.size());
  dm_needed_sizes(static_cast<int>(designs.size()), names.data(), texts.data(), sizes.data());
  double ratio = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const TwipRect& place = designs[i]->place;
    ratio = std::min({ratio, double(place.width) / std::max(1, sizes[2 * i]),
                      double(place.height) / std::max(1, sizes[2 * i + 1])});
  }
  return ratio;
}

void frmLotto::FitToThePage() {
  const PixelBox viewport{0, 0, dm_viewport_width(), dm_viewport_height()};
  // A phone held upright: narrower than the design, the controls stand in a column.
  column_ = viewport.width < kWindowDesign.client_width / kTwipsPerPixel;
  dm_lay_out(1 / kTwipsPerPixel, 1, column_ ? 1 : 0);
  twips_per_pixel_ = kTwipsPerPixel;
  if (column_) return;

  const double font_asks = std::min(kTwipsPerPixel, TwipsPerPixelTextNeeds());
  // What the window adds around its client area, which is at the design's size here.
  const PixelExtent frame{
      static_cast<int>(std::ceil(dm_window_width() - kWindowDesign.client_width / kTwipsPerPixel)),
      static_cast<int>(
          std::ceil(dm_window_height() - kWindowDesign.client_height / kTwipsPerPixel))};
  // A page is placed to the fraction of a pixel, so a viewport that holds the
  // window as its fonts ask keeps it so, to the last pixel.
  const bool holds = kWindowDesign.client_width / font_asks + frame.width <= viewport.width &&
                     kWindowDesign.client_height / font_asks + frame.height <= viewport.height;
  const double ratio = holds ? font_asks
                             : drawmate::LayoutTwipsPerPixel(
                                   font_asks, TwipsPerPixelThatFits(viewport, viewport, frame));
  // Text measures in whole pixels, so a font scaled with the window may still
  // be a pixel too wide: smaller again until every text is whole. Each scale
  // is laid out to be measured; the page keeps a layout it already has.
  const double scale = WholeFontScale(FontScaleAt(font_asks, ratio), [this, ratio](double tried) {
    dm_lay_out(1 / ratio, tried, 0);
    return TwipsPerPixelTextNeeds() >= ratio;
  });
  dm_lay_out(1 / ratio, scale, 0);
  twips_per_pixel_ = ratio;
}

void frmLotto::Notify(int event, int argument) {
  switch (event) {
    case web::kClick: {
      const auto id = static_cast<ControlId>(argument);
      const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(id);
      if (!click) return;
      // The handler refuses a press its control does not take; only a press
      // that was taken changes what a reader is told.
      const bool taken = Find(id).Enabled();
      (form_.*click)();
      if (!taken) return;
      if (id == ControlId::cmdDoQuickPick) TellTheGames();
      if (id == ControlId::cmdClear) dm_announce("");
      return;
    }
    case web::kMenu: {
      const auto id = static_cast<MenuId>(argument);
      const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(id);
      if (click) (form_.*click)();
      return;
    }
    // Whatever the count's state: the handlers put back a locked count that
    // something moved.
    case web::kChange:
      form_.hsbHowMany_Change();
      return;
    case web::kScroll:
      form_.hsbHowMany_Scroll();
      return;
    case web::kCopy:
      form_.Form_Copy();
      return;
    case web::kCountKey:
      form_.lblHowMany_AccessKey();
      return;
    case web::kTerminate:
      form_.Form_Terminate();
      return;
    case web::kRefit:
      FitToThePage();
      form_.Form_Load();
      return;
    default:
      return;
  }
}

void frmLotto::TellTheGames() { dm_announce(SpokenGames(form_.GamesOnShow()).c_str()); }

Control& frmLotto::LoadRow(int k) {
  dm_load_row(k);
  loaded_rows_.push_back(std::make_unique<web::WebControl>(RowName(k), *rows_[0]));
  rows_.push_back(loaded_rows_.back().get());
  return *rows_.back();
}

void frmLotto::UnloadRow(int k) {
  dm_unload_row(k);
  const auto index = static_cast<std::size_t>(k);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  loaded_rows_.erase(loaded_rows_.begin() + static_cast<std::ptrdiff_t>(index - 1));
}

TwipSize frmLotto::WindowOuterSize() const {
  // A column fills the viewport from its top-left corner.
  if (column_) {
    return {dm_viewport_width() * twips_per_pixel_, dm_viewport_height() * twips_per_pixel_};
  }
  return {dm_window_width() * twips_per_pixel_, dm_window_height() * twips_per_pixel_};
}

void frmLotto::SetWindowTop(float twips) {
  top_ = twips;
  dm_place_window(left_ / twips_per_pixel_, top_ / twips_per_pixel_);
}

void frmLotto::SetWindowLeft(float twips) {
  left_ = twips;
  dm_place_window(left_ / twips_per_pixel_, top_ / twips_per_pixel_);
}

void frmLotto::ShowMessage(const Message& message) {
  dm_show_message(message.prompt.c_str(), message.title.c_str(),
                  message.icon == Message::Icon::kWarning ? 1 : 0);
}

void frmLotto::ShowBusy(bool busy) { dm_set_busy(busy ? 1 : 0); }

void frmLotto::SetClipboardText(const std::string& text) { dm_set_clipboard(text.c_str()); }

}  // namespace drawmate

// The page's one way into the program.
extern "C" EMSCRIPTEN_KEEPALIVE void drawmate_notify(int event, int argument) {
  if (drawmate::frmLotto* window = drawmate::ThePagesWindow()) window->Notify(event, argument);
}
