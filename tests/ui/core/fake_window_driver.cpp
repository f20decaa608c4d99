// The behaviour table on the toolkit of plain values. The driver does what a
// toolkit does between the user and the handlers: a disabled control or item
// delivers nothing, a click on a button gives it the focus, the scroll bar
// keeps to its range and tells Change only when its value changed, Tab goes to
// the next tab stop that is enabled, Enter and Esc press the default and the
// cancel button, the keys that no control takes go to the window, and a
// window keeps its focus while another one is active. What an assistive tool
// does it delivers as the least careful toolkit would: to a disabled control
// as to any other, the option selected before the window hears.
#include "tests/ui/core/fake_toolkit.h"
#include "tests/ui/core/window_conformance.h"
#include "ui/core/frm_lotto_handlers.h"
#include "ui/core/scroll_request.h"

namespace drawmate::testing {
namespace {

class FakeWindowDriver final : public WindowDriver {
 public:
  explicit FakeWindowDriver(WindowWorld& world)
      : handlers_(toolkit_, world.source, world.printer, world.platform) {
    // Form_Load sets the window's top and left, which WindowPlace() reports; the centring cases
    // take no further action before they check.
    handlers_.Form_Load();
    toolkit_.focus = DesignOf(kFirstFocus).name;
  }

  void Click(ControlId id) override {
    FakeControl& c = toolkit_.control(id);
    if (!c.enabled) return;
    toolkit_.focus = c.name;
    Deliver(id);
  }
  void Choose(MenuId id) override {
    if (toolkit_.menu(id).enabled) ToolChooses(id);
  }
  void Arrow(int step) override {
    if (!toolkit_.control(ControlId::hsbHowMany).enabled) return;
    Scroll(step > 0 ? ScrollRequest::kLineRight : ScrollRequest::kLineLeft);
  }
  void Drag(int value) override {
    FakeControl& bar = toolkit_.control(ControlId::hsbHowMany);
    if (!bar.enabled) return;
    if (!drag_start_) drag_start_ = bar.value;
    bar.value = value;
    handlers_.hsbHowMany_Scroll();
  }
  void Release() override {
    if (!drag_start_) return;
    const int start = *drag_start_;
    drag_start_.reset();
    if (toolkit_.control(ControlId::hsbHowMany).value != start) handlers_.hsbHowMany_Change();
  }
  void Close() override { handlers_.Form_Terminate(); }
  void Press(Keystroke key) override {
    switch (key) {
      case Keystroke::kTab:
        return Tab();
      case Keystroke::kAltM:
        return handlers_.lblHowMany_AccessKey();
      case Keystroke::kAlt5:
        if (toolkit_.control(ControlId::opt5).enabled) Click(ControlId::opt5);
        return;
      case Keystroke::kCtrlC:
      case Keystroke::kCtrlInsert:
        return handlers_.Form_Copy();
      case Keystroke::kEnter:
        return PressIfEnabled(FrmLottoHandlers::DefaultButton());
      case Keystroke::kEscape:
        return PressIfEnabled(FrmLottoHandlers::CancelButton());
      default:
        return ScrollByKey(key);
    }
  }
  void SwitchAwayAndBack() override {}
  void PutOnClipboard(const std::string& text) override { toolkit_.clipboard = text; }

  void ToolPresses(ControlId id) override { Deliver(id); }
  void ToolSetsCount(int value) override {
    toolkit_.control(ControlId::hsbHowMany).value = value;
    handlers_.hsbHowMany_Change();
  }
  void ToolChooses(MenuId id) override {
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(id)) {
      (handlers_.*click)();
    }
  }

  ControlSeen Seen(ControlId id) override { return SeenOf(toolkit_.control(id)); }
  int RowCount() override { return static_cast<int>(toolkit_.rows.size()); }
  ControlSeen Row(int k) override { return SeenOf(*toolkit_.rows.at(static_cast<std::size_t>(k))); }
  PixelPoint RowPixels(int k) override {
    const FakeControl& row = *toolkit_.rows.at(static_cast<std::size_t>(k));
    return {Pixels(row.left), Pixels(row.top)};
  }
  double TwipsPerPixel() override { return toolkit_.TwipsPerPixel(); }
  int Pixels(double twips) override { return TwipsToPixels(twips, TwipsPerPixel()); }
  bool MenuEnabled(MenuId id) override { return toolkit_.menu(id).enabled; }
  bool MenuChecked(MenuId id) override { return toolkit_.menu(id).checked; }
  std::optional<ControlId> Focus() override {
    for (const ControlDesign& d : kControlDesigns) {
      if (toolkit_.focus == d.name) return d.id;
    }
    return std::nullopt;
  }
  std::vector<Message> TakeMessages() override {
    std::vector<Message> taken(toolkit_.messages.begin() + static_cast<std::ptrdiff_t>(taken_),
                               toolkit_.messages.end());
    taken_ = toolkit_.messages.size();
    return taken;
  }
  TwipSize OuterSize() override { return toolkit_.WindowOuterSize(); }
  TwipPoint WindowPlace() override { return {toolkit_.left, toolkit_.top}; }
  std::string ClipboardText() override { return toolkit_.clipboard; }
  std::string LineEnd() override { return "\n"; }
  int MaxID() override { return handlers_.MaxID; }
  const PrintDocument& JobDocument() override { return handlers_.printJob().document(); }

 private:
  // A press that has reached the control: an option is selected by it, a
  // button tells its Click.
  void Deliver(ControlId id) {
    if (DesignOf(id).kind == ControlKind::kOptionButton) {
      toolkit_.Select(id);
      handlers_.GameOptions_Change();
    }
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(id)) {
      (handlers_.*click)();
    }
  }
  void PressIfEnabled(ControlId id) {
    if (toolkit_.control(id).enabled) Deliver(id);
  }
  void Tab() {
    const std::optional<ControlId> from = Focus();
    const std::size_t start = from ? static_cast<std::size_t>(DesignOf(*from).tab_index) : 0;
    for (std::size_t i = 1; i <= kControlCount; ++i) {
      const ControlDesign& d = kControlDesigns[(start + i) % kControlCount];
      if (d.tab_stop && toolkit_.control(d.id).enabled) {
        toolkit_.focus = d.name;
        return;
      }
    }
  }
  // The keys of a scroll bar with the focus.
  void ScrollByKey(Keystroke key) {
    FakeControl& bar = toolkit_.control(ControlId::hsbHowMany);
    if (toolkit_.focus != bar.name || !bar.enabled) return;
    ScrollRequest request{};
    switch (key) {
      case Keystroke::kLeft:
      case Keystroke::kUp:
        request = ScrollRequest::kLineLeft;
        break;
      case Keystroke::kRight:
      case Keystroke::kDown:
        request = ScrollRequest::kLineRight;
        break;
      case Keystroke::kPageUp:
        request = ScrollRequest::kPageLeft;
        break;
      case Keystroke::kPageDown:
        request = ScrollRequest::kPageRight;
        break;
      case Keystroke::kHome:
        request = ScrollRequest::kToMin;
        break;
      case Keystroke::kEnd:
        request = ScrollRequest::kToMax;
        break;
      default:
        return;
    }
    Scroll(request);
  }
  // The bar moved as `request` moves it; Change is told only when it moved.
  void Scroll(ScrollRequest request) {
    FakeControl& bar = toolkit_.control(ControlId::hsbHowMany);
    const int to = NextCount(request, bar.value);
    if (to == bar.value) return;
    bar.value = to;
    handlers_.hsbHowMany_Change();
  }

  static ControlSeen SeenOf(const FakeControl& c) {
    return {c.enabled, c.visible, c.caption, c.value};
  }

  // Declared before handlers_, which is constructed with it: members are built in the order of
  // their declaration.
  FakeToolkit toolkit_;
  FrmLottoHandlers handlers_;
  // Has a value only from the first Drag until Release.
  std::optional<int> drag_start_;
  std::size_t taken_ = 0;
};

}  // namespace

std::unique_ptr<WindowDriver> MakeWindowDriver(WindowWorld& world) {
  return std::make_unique<FakeWindowDriver>(world);
}

INSTANTIATE_TEST_SUITE_P(Fake, WindowConformance, ConformanceCases(), ConformanceCaseName);

}  // namespace drawmate::testing
