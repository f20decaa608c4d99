// A window toolkit made of plain values, for testing the window's behaviour
// without any real toolkit: every control and menu item starts as the design
// says, and every change the handlers make is written to one log in order.
//
//   FakeToolkit toolkit;
//   FrmLottoHandlers form(toolkit, source, printer, platform);
//   form.cmdClear_Click();
//   toolkit.log;          // {"cmdPrint.Enabled=0", "cmdClear.Enabled=0", ...}
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/core/form_toolkit.h"

namespace drawmate::testing {

// Handlers go through the virtual setters, which append to the log, while a test or driver writes
// the public fields directly and leaves no entry. The log and focus are references into the
// toolkit that built the control, so that toolkit has to stay in place for as long as the control
// is used.
class FakeControl final : public Control {
 public:
  FakeControl(std::string control_name, std::vector<std::string>& log, std::string& focus)
      : name(std::move(control_name)), log_(log), focus_(focus) {}

  bool Enabled() const override { return enabled; }
  void SetEnabled(bool e) override {
    enabled = e;
    // Logged even when the state does not change, so a redundant call shows up in an exact
    // comparison of the log.
    log_.push_back(name + ".Enabled=" + (e ? "1" : "0"));
  }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override {
    visible = v;
    log_.push_back(name + ".Visible=" + (v ? "1" : "0"));
  }
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override {
    caption = c;
    log_.push_back(name + ".Caption=" + c);
  }
  double Left() const override { return left; }
  void SetLeft(double twips) override {
    left = twips;
    // The log gets whole twips, with any fraction cut off, so 5500.0 reads "Left=5500"; the field
    // keeps the full value.
    log_.push_back(name + ".Left=" + std::to_string(int(twips)));
  }
  double Top() const override { return top; }
  void SetTop(double twips) override {
    top = twips;
    log_.push_back(name + ".Top=" + std::to_string(int(twips)));
  }
  int Value() const override { return value; }
  void SetValue(int v) override {
    value = v;
    log_.push_back(name + ".Value=" + std::to_string(v));
  }
  // Overwrites the one focus name shared by the whole toolkit, without a log entry and without
  // asking whether the control is enabled.
  void SetFocus() override { focus_ = name; }

  std::string name;
  bool enabled = true;
  bool visible = true;
  std::string caption;
  double left = 0, top = 0;
  int value = 0;

 private:
  std::vector<std::string>& log_;
  std::string& focus_;
};

// Items know nothing of each other: checking one does not uncheck another, so a handler has to set
// both marks itself.
class FakeMenuItem final : public MenuItem {
 public:
  FakeMenuItem(std::string item_name, std::vector<std::string>& log)
      : name(std::move(item_name)), log_(log) {}

  bool Enabled() const override { return enabled; }
  void SetEnabled(bool e) override {
    enabled = e;
    log_.push_back(name + ".Enabled=" + (e ? "1" : "0"));
  }
  bool Checked() const override { return checked; }
  void SetChecked(bool c) override {
    checked = c;
    log_.push_back(name + ".Checked=" + (c ? "1" : "0"));
  }

  std::string name;
  bool enabled = true;
  bool checked = false;

 private:
  std::vector<std::string>& log_;
};

class FakeToolkit final : public FormToolkit {
 public:
  explicit FakeToolkit(TwipSize outer = {9600, 7200}) : outer_(outer) {
    for (const ControlDesign& d : kControlDesigns) {
      // The design is copied into the fields rather than through the setters, so the log is still
      // empty when the handlers start.
      auto c = std::make_unique<FakeControl>(d.name, log, focus);
      c->enabled = d.enabled;
      c->visible = d.visible;
      c->caption = d.caption;
      c->left = d.place.left;
      c->top = d.place.top;
      c->value = d.kind == ControlKind::kScrollBar ? kHowManyScroll.value : int(d.selected);
      controls_.push_back(std::move(c));
    }
    for (const MenuDesign& d : kMenuDesigns) {
      auto m = std::make_unique<FakeMenuItem>(d.name, log);
      m->checked = d.checked;
      menus_.push_back(std::move(m));
    }
    rows.push_back(&control(ControlId::lblSet));
  }

  // The id is used directly as an index, which holds only while the design table lists its
  // controls in the order of the enum.
  FakeControl& control(ControlId id) { return *controls_[static_cast<std::size_t>(id)]; }
  FakeMenuItem& menu(MenuId id) { return *menus_[static_cast<std::size_t>(id)]; }

  // The user picks a game: one option of the group is selected, the rest clear.
  void Select(ControlId option) {
    // Neither logs nor calls a handler; a caller that wants the handlers to hear of the choice
    // calls GameOptions_Change itself.
    for (const GameOption& o : kGameOptions) control(o.option).value = o.option == option ? 1 : 0;
  }

  Control& Find(ControlId id) override { return control(id); }
  MenuItem& Find(MenuId id) override { return menu(id); }
  Control& Row(int k) override { return *rows.at(static_cast<std::size_t>(k)); }
  Control& LoadRow(int k) override {
    // Rows are loaded without gaps: with only row 0 present, k must be 1. The check precedes the
    // log entry, so a refused load leaves no trace.
    if (static_cast<std::size_t>(k) != rows.size()) throw std::logic_error("Load out of order");
    log.push_back("Load " + std::to_string(k));
    const FakeControl& model = *rows[0];
    auto row = std::make_unique<FakeControl>("lblSet(" + std::to_string(k) + ")", log, focus);
    row->enabled = model.enabled;
    // A new row starts hidden even if row 0 is visible, so the handler must show it. It does
    // inherit row 0's left, which is why row 1 needs only its Top set.
    row->visible = false;
    row->caption = model.caption;
    row->left = model.left;
    row->top = model.top;
    // The plain pointer is taken before ownership moves to loaded_; the move leaves the row itself
    // where it is, so the pointer stays good.
    rows.push_back(row.get());
    loaded_.push_back(std::move(row));
    return *rows.back();
  }
  void UnloadRow(int k) override {
    // Only the last row may go, and never row 0: with 20 rows the first k accepted is 19. Testing
    // k < 1 first keeps a negative k from reaching the cast.
    if (k < 1 || static_cast<std::size_t>(k) != rows.size() - 1) {
      throw std::logic_error("Unload of a row that is not the last one");
    }
    log.push_back("Unload " + std::to_string(k));
    rows.pop_back();
    loaded_.pop_back();
  }
  TwipSize WindowOuterSize() const override { return outer_; }
  // At 1440 twips to the inch, this is a screen of 96 pixels per inch.
  double TwipsPerPixel() const override { return 15; }
  void SetWindowTop(float twips) override {
    top = twips;
    log.push_back("Window.Top");
  }
  void SetWindowLeft(float twips) override {
    left = twips;
    log.push_back("Window.Left");
  }
  void ShowMessage(const Message& message) override {
    messages.push_back(message);
    log.push_back("Message " + message.title);
  }
  void ShowBusy(bool busy) override { log.push_back(busy ? "Busy" : "NotBusy"); }
  void SetClipboardText(const std::string& text) override {
    clipboard = text;
    log.push_back("Clipboard");
  }

  std::vector<std::string> log;
  std::string focus;
  // Owns nothing: element 0 is the lblSet control held in controls_, and element k is loaded_[k -
  // 1], so both lists must grow and shrink together.
  std::vector<FakeControl*> rows;  // the label array, element 0 first
  std::vector<Message> messages;
  std::string clipboard;
  float top = 0, left = 0;

 private:
  TwipSize outer_;
  std::vector<std::unique_ptr<FakeControl>> controls_;
  std::vector<std::unique_ptr<FakeMenuItem>> menus_;
  std::vector<std::unique_ptr<FakeControl>> loaded_;
};

}  // namespace drawmate::testing
