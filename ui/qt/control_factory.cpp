#include "ui/qt/control_factory.h"

#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

#include "ui/qt/bordered_label.h"
#include "ui/qt/option_access_key.h"
#include "ui/qt/remembered_look.h"
#include "ui/qt/text_box.h"
#include "ui/qt/widget_twips.h"

namespace drawmate::qt {

namespace {

// A control on a fixed white back gets black text whatever the desktop's
// theme: a dark theme's standard text colour is white, which would vanish on
// it. Its disabled style is a grey that still reads on white (6.5:1, where
// the toolkit's own disabled grey gives 1.9:1); a display that only shows (the
// count, the result rows) keeps black when disabled.
enum class WhenDisabled : std::uint8_t { kReadableGrey, kSameText };

constexpr QRgb kReadableDisabledGrey = 0x5e5e5e;

void SetWhiteBack(QWidget* w, WhenDisabled disabled) {
  QPalette palette = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor text = group == QPalette::Disabled && disabled == WhenDisabled::kReadableGrey
                            ? QColor(kReadableDisabledGrey)
                            : QColor(Qt::black);
    for (auto role : {w->backgroundRole(), QPalette::Window, QPalette::Base, QPalette::Button}) {
      palette.setColor(group, role, Qt::white);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, text);
    }
  }
  w->setAutoFillBackground(true);
  w->setPalette(palette);
}

QPushButton* CommandButton(QWidget* parent, const ControlDesign& design) {
  auto* button = new RememberedPushButton(QString::fromUtf8(design.caption), parent);
  button->setDefault(design.default_button);
  return button;
}

QRadioButton* OptionButton(QWidget* parent, const ControlDesign& design) {
  auto* option = new RememberedRadioButton(QString::fromUtf8(design.caption), parent);
  option->setChecked(design.selected);
  new OptionAccessKey(option);
  return option;
}

QLabel* Label(QWidget* parent, const ControlDesign& design) {
  auto* label = NewLabel(QString::fromUtf8(design.caption), design.border, parent);
  label->setAlignment(design.align == TextAlign::kCentre ? Qt::AlignCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

TextBox* TextBoxFor(QWidget* parent, const ControlDesign& design) {
  auto* box = new TextBox(parent);
  box->setText(QString::fromUtf8(design.caption));
  return box;
}

QScrollBar* ScrollBar(QWidget* parent) {
  auto* bar = new RememberedScrollBar(Qt::Horizontal, parent);
  bar->setRange(kHowManyScroll.min, kHowManyScroll.max);
  bar->setValue(kHowManyScroll.value);
  bar->setSingleStep(kHowManyScroll.small_change);
  bar->setPageStep(kHowManyScroll.large_change);
  return bar;
}

// A control reached by Tab takes the focus from the keyboard; an option
// button is still reached by its access key and the mouse; the rest never.
Qt::FocusPolicy FocusPolicyOf(const ControlDesign& design) {
  if (design.tab_stop) return Qt::StrongFocus;
  if (design.kind == ControlKind::kOptionButton) return Qt::ClickFocus;
  return Qt::NoFocus;
}

}  // namespace

QLabel* NewLabel(const QString& caption, bool border, QWidget* parent) {
  if (border) return new BorderedLabel(caption, parent);
  return new QLabel(caption, parent);
}

QWidget* CreateControl(const ControlDesign& design, QWidget* client) {
  QWidget* w = nullptr;
  switch (design.kind) {
    case ControlKind::kCommandButton:
      w = CommandButton(client, design);
      break;
    case ControlKind::kOptionButton:
      w = OptionButton(client, design);
      break;
    case ControlKind::kLabel:
      w = Label(client, design);
      break;
    case ControlKind::kTextBox:
      w = TextBoxFor(client, design);
      break;
    case ControlKind::kScrollBar:
      w = ScrollBar(client);
      break;
  }
  w->setObjectName(design.name);
  w->setFocusPolicy(FocusPolicyOf(design));
  if (design.back) {
    SetWhiteBack(
        w, design.readable_when_disabled ? WhenDisabled::kSameText : WhenDisabled::kReadableGrey);
  }
  const TwipRect& place = design.place;
  PlaceInTwips(w, place.left, place.top, place.width, place.height);
  w->setEnabled(design.enabled);
  if (!design.visible) w->setVisible(false);
  if (design.named_by)
    w->setAccessibleName(
        QString::fromStdString(WithoutAccessKey(DesignOf(*design.named_by).caption)));
  return w;
}

}  // namespace drawmate::qt
