#include "ui/qt/frm_lotto.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <cstdint>

#include "ui/core/widest_text.h"
#include "ui/qt/bordered_label.h"
#include "ui/qt/built_in_artwork.h"
#include "ui/qt/check_menu_item_roles.h"
#include "ui/qt/desktop_scale.h"
#include "ui/qt/flag_background.h"
#include "ui/qt/games_notice.h"
#include "ui/qt/menu_keyboard.h"
#include "ui/qt/message_box.h"
#include "ui/qt/option_access_key.h"
#include "ui/qt/remembered_look.h"
#include "ui/qt/scroll_bar_keys.h"
#include "ui/qt/strip_painter.h"
#include "ui/qt/widget_twips.h"

namespace drawmate {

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

// `font` held as it is, whatever the font of the widget it is set on.
QFont NotInherited(QFont font) {
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

// A text's width in `font`, as the window's layout measures it.
TextWidth WidthIn(const QFont& font) {
  return [metrics = QFontMetrics(font)](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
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

QLabel* NewLabel(const QString& caption, bool border, QWidget* parent) {
  if (border) return new BorderedLabel(caption, parent);
  return new QLabel(caption, parent);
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

frmLotto::frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
                   QWidget* parent)
    : QMainWindow(parent), form_(*this, source, printer, platform) {
  setObjectName("frmLotto");
  setWindowTitle(QString::fromUtf8(kWindowDesign.caption));
  setWindowIcon(ProgramIcon());
  // A fixed single border: no maximise box, no resizing.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  QFont font(QString::fromUtf8(kWindowDesign.font_name));
  font.setPointSizeF(kWindowDesign.font_points);
  font.setWeight(static_cast<QFont::Weight>(kWindowDesign.font_weight));
  setFont(font);

  CreateControls();
  CreateMenus();
  FitToTheDesktop(EstimatedFrame());
  ConnectNotifications();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  form_.Form_Load();
}

frmLotto::~frmLotto() { form_.Form_Terminate(); }

QWidget* frmLotto::CreateControl(const ControlDesign& design, QWidget* client) {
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

void frmLotto::CreateControls() {
  auto* client = new FlagBackground(this);
  client->setObjectName("clientArea");
  // The controls show in the toolkit's standard control font, not the
  // window's: it is the one every user's desktop is set up to read. They are
  // made in it, so none of them measures its text in the window's font first
  // (which would load a font file the window then never shows).
  client->setFont(NotInherited(QApplication::font()));
  client->setFixedSize(TwipsToPixels(this, kWindowDesign.client_width),
                       TwipsToPixels(this, kWindowDesign.client_height));
  setCentralWidget(client);

  for (const ControlDesign& design : kControlDesigns) {
    controls_[static_cast<std::size_t>(design.id)] =
        std::make_unique<QtControl>(CreateControl(design, client), -1);
  }
  auto widget = [this](ControlId id) { return controls_[static_cast<std::size_t>(id)]->widget(); };
  cmdDoQuickPick = static_cast<QPushButton*>(widget(ControlId::cmdDoQuickPick));
  cmdPrint = static_cast<QPushButton*>(widget(ControlId::cmdPrint));
  cmdClear = static_cast<QPushButton*>(widget(ControlId::cmdClear));
  cmdExit = static_cast<QPushButton*>(widget(ControlId::cmdExit));
  opt6 = static_cast<QRadioButton*>(widget(ControlId::opt6));
  opt5 = static_cast<QRadioButton*>(widget(ControlId::opt5));
  opt4 = static_cast<QRadioButton*>(widget(ControlId::opt4));
  opt3 = static_cast<QRadioButton*>(widget(ControlId::opt3));
  lblHowMany = static_cast<QLabel*>(widget(ControlId::lblHowMany));
  txtHowMany = static_cast<TextBox*>(widget(ControlId::txtHowMany));
  hsbHowMany = static_cast<QScrollBar*>(widget(ControlId::hsbHowMany));
  // Row 0 is the design's element of the label array; it knows its index.
  controls_[static_cast<std::size_t>(ControlId::lblSet)] =
      std::make_unique<QtControl>(widget(ControlId::lblSet), 0);
  lblSet.push_back(static_cast<QLabel*>(widget(ControlId::lblSet)));
  rows_.push_back(std::make_unique<QtControl>(lblSet[0], 0));

  // The scroll bar is no tab stop: a click or the label's access key gives it
  // the focus, and then the arrows, Page Up and Down, Home and End set the count.
  hsbHowMany->setFocusPolicy(Qt::ClickFocus);
  new ScrollBarKeys(hsbHowMany);
  new StripPainter(hsbHowMany);
  lblHowMany->setBuddy(hsbHowMany);
  // A disabled label's own access key is never delivered; the window takes
  // the same key and does what the buddy would.
  auto* to_count = new QShortcut(QKeySequence::mnemonic(lblHowMany->text()), this);
  connect(to_count, &QShortcut::activated, this, [this] { form_.lblHowMany_AccessKey(); });

  // Tab order as the design numbers it; Qt skips what cannot take the focus.
  std::array<const ControlDesign*, kControlCount> by_tab{};
  for (std::size_t i = 0; i < kControlCount; ++i) by_tab[i] = &kControlDesigns[i];
  std::sort(by_tab.begin(), by_tab.end(),
            [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
  for (std::size_t i = 1; i < by_tab.size(); ++i) {
    setTabOrder(widget(by_tab[i - 1]->id), widget(by_tab[i]->id));
  }
}

std::vector<TextRoom> frmLotto::TextRooms() const {
  std::vector<TextRoom> rooms;
  for (QWidget* c : std::initializer_list<QWidget*>{cmdDoQuickPick, cmdPrint, cmdClear, cmdExit,
                                                    opt6, opt5, opt4, opt3, lblHowMany}) {
    rooms.push_back({c, {}});
  }
  rooms.push_back({txtHowMany, QString::fromStdString(WidestCount(WidthIn(txtHowMany->font())))});
  rooms.push_back(
      {lblSet[0], QString::fromStdString(WidestRowCaption(WidthIn(lblSet[0]->font())))});
  return rooms;
}

void frmLotto::ShowInDesktopFonts(double scale) {
  // Each kind of control in its own standard font, where the desktop sets
  // one; all of them smaller together on a screen too small for the window
  // those fonts ask for.
  for (QWidget* w : centralWidget()->findChildren<QWidget*>()) {
    QFont font = QApplication::font(w);
    if (scale < 1) {
      if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
      } else {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
      }
    }
    w->setFont(NotInherited(font));
  }
}

PixelExtent frmLotto::EstimatedFrame() const {
  // Until a window manager has framed the window, a frame as the style
  // draws one, and the menu bar the window holds.
  const PixelExtent frame = FrameAsTheStyleDrawsIt(this);
  return {frame.width, frame.height + menuBar()->sizeHint().height()};
}

PixelExtent frmLotto::FrameAround() const {
  const QSize frame = frameGeometry().size() - centralWidget()->size();
  return {frame.width(), frame.height()};
}

void frmLotto::FitToTheDesktop(PixelExtent frame) {
  // Once fitted, the fonts ask the same; a frame that still leaves the window
  // the ratio it has changes nothing.
  if (font_asks_ > 0 &&
      LayoutTwipsPerPixel(font_asks_, TwipsPerPixelThatFitsTheScreen(this, frame)) ==
          TwipsPerPixelOf(this)) {
    return;
  }
  ShowInDesktopFonts(1);
  const double font_asks = FittingTwipsPerPixel(TextRooms());
  font_asks_ = font_asks;
  const double ratio = LayoutTwipsPerPixel(font_asks, TwipsPerPixelThatFitsTheScreen(this, frame));
  // Text measures in whole pixels, so a font scaled with the window may still
  // be a pixel too wide: smaller again until every text is whole.
  constexpr double kSmallest = 0.2;
  for (double scale = FontScaleAt(font_asks, ratio); scale < 1 && scale > kSmallest;
       scale *= 0.95) {
    ShowInDesktopFonts(scale);
    if (TwipsPerPixelTextNeeds(TextRooms()) >= ratio) break;
  }
  SetTwipsPerPixel(this, ratio);

  QWidget* client = centralWidget();
  client->setFixedSize(TwipsToPixels(this, kWindowDesign.client_width),
                       TwipsToPixels(this, kWindowDesign.client_height));
  for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsPlacedInTwips(c)) PlaceAgainInTwips(c);
  }
}

void frmLotto::CreateMenus() {
  std::array<QMenu*, kMenuCount> menus{};
  std::array<QAction*, kMenuCount> actions{};
  for (const MenuDesign& design : kMenuDesigns) {
    const auto i = static_cast<std::size_t>(design.id);
    QMenu* parent = design.parent ? menus[static_cast<std::size_t>(*design.parent)] : nullptr;
    const QString caption = QString::fromUtf8(design.caption);
    if (design.opens_menu) {
      menus[i] = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
      menus[i]->setObjectName(design.name);
      actions[i] = menus[i]->menuAction();
    } else {
      actions[i] = design.separator ? parent->addSeparator() : parent->addAction(caption);
      actions[i]->setObjectName(design.name);
      actions[i]->setCheckable(design.checkable);
      actions[i]->setChecked(design.checked);
    }
    menu_items_[i] = std::make_unique<QtMenuItem>(actions[i]);
  }
  menu_actions_ = actions;

  // The bar in the menus' own standard font, not the window's bold one.
  menuBar()->setFont(NotInherited(QApplication::font("QMenu")));
  new MenuBarKeyboard(menuBar());
  CheckMenuItemRoles::Watch(this);
  auto action = [&actions](MenuId id) { return actions[static_cast<std::size_t>(id)]; };
  auto menu = [&menus](MenuId id) { return menus[static_cast<std::size_t>(id)]; };
  mnuDrawmate = menu(MenuId::mnuDrawmate);
  mnuPrintOptions = menu(MenuId::mnuPrintOptions);
  mnuPrintOff = action(MenuId::mnuPrintOff);
  mnuPrintOn = action(MenuId::mnuPrintOn);
  mnuSeparator = action(MenuId::mnuSeparator);
  mnuExit = action(MenuId::mnuExit);
  mnuHelp = menu(MenuId::mnuHelp);
  mnuAbout = action(MenuId::mnuAbout);
}

void frmLotto::ConnectNotifications() {
  FrmLottoHandlers* f = &form_;
  for (const ControlDesign& design : kControlDesigns) {
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(design.id)) {
      auto* button = static_cast<QAbstractButton*>(controls_[std::size_t(design.id)]->widget());
      connect(button, &QAbstractButton::clicked, this, [f, click] { (f->*click)(); });
    }
  }
  // After the handlers, which leave the focus on Print or Clear.
  auto* notice = new GamesNotice(this);  // not among the client area's controls
  connect(cmdDoQuickPick, &QAbstractButton::clicked, notice,
          [f, notice] { notice->Tell(f->GamesOnShow()); });
  connect(cmdClear, &QAbstractButton::clicked, notice, &GamesNotice::Withdraw);
  // Whatever set it (the user, or an assistive tool's action or value, which
  // Qt may hand to a disabled control), the handlers hear of every change.
  for (QRadioButton* option : {opt6, opt5, opt4, opt3}) {
    connect(option, &QAbstractButton::toggled, this, [f] { f->GameOptions_Change(); });
  }
  connect(hsbHowMany, &QScrollBar::valueChanged, this, [f] { f->hsbHowMany_Change(); });
  connect(hsbHowMany, &QScrollBar::sliderMoved, this, [f] { f->hsbHowMany_Scroll(); });
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [f] { f->Form_Copy(); });
  // Qt flips a checkable item before `triggered` arrives; the handlers then set
  // both check marks themselves, so the toggle never decides the outcome.
  for (const MenuDesign& design : kMenuDesigns) {
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(design.id)) {
      const QAction* item = menu_actions_[std::size_t(design.id)];
      connect(item, &QAction::triggered, this, [f, click] { (f->*click)(); });
    }
  }
}

TwipSize frmLotto::WindowOuterSize() const {
  const double ratio = TwipsPerPixelOf(this);
  const QRect outer = frameGeometry();
  return {outer.width() * ratio, outer.height() * ratio};
}

double frmLotto::TwipsPerPixel() const { return TwipsPerPixelOf(this); }

void frmLotto::SetWindowTop(float twips) {
  top_ = twips;
  move(x(), TwipsToPixels(this, top_));
}

void frmLotto::SetWindowLeft(float twips) {
  left_ = twips;
  move(TwipsToPixels(this, left_), y());
}

bool frmLotto::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // A window manager tells the frame only once it has framed the shown
  // window; until then the outer size leaves the title bar out. Centre once
  // more with the frame it reports, after fitting the window to the screen
  // with that frame.
  if (!centred_in_frame_ && isVisible() && frameGeometry().size() != geometry().size() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
       event->type() == QEvent::Show)) {
    centred_in_frame_ = true;
    FitToTheDesktop(FrameAround());
    layout()->activate();
    form_.Form_Load();
  }
  return handled;
}

void frmLotto::ShowMessage(const Message& message) { ShowMessageBox(this, message); }

void frmLotto::ShowBusy(bool busy) {
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void frmLotto::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

Control& frmLotto::LoadRow(int k) {
  const QLabel* model = lblSet[0];
  auto* row = NewLabel(model->text(), DesignOf(ControlId::lblSet).border, model->parentWidget());
  row->setObjectName(model->objectName());
  row->setProperty("index", k);
  row->setAlignment(model->alignment());
  row->setPalette(model->palette());
  row->setAutoFillBackground(model->autoFillBackground());
  row->setFont(model->font());
  row->setEnabled(model->isEnabled());
  PlaceInTwips(row, LeftInTwips(model), TopInTwips(model), WidthInTwips(model),
               HeightInTwips(model));
  row->setVisible(false);
  lblSet.push_back(row);
  rows_.push_back(std::make_unique<QtControl>(row, k));
  return *rows_.back();
}

void frmLotto::UnloadRow(int k) {
  const auto index = static_cast<std::size_t>(k);
  delete lblSet[index];
  lblSet.erase(lblSet.begin() + static_cast<std::ptrdiff_t>(index));
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
}

void frmLotto::keyPressEvent(QKeyEvent* event) {
  auto button = [this](ControlId id) {
    return static_cast<QPushButton*>(controls_[static_cast<std::size_t>(id)]->widget());
  };
  switch (event->key()) {
    case Qt::Key_Escape:
      button(FrmLottoHandlers::CancelButton())->click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter presses the default button while it is enabled and no other
      // command button has the focus; otherwise it does nothing.
      QPushButton* default_button = button(FrmLottoHandlers::DefaultButton());
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      if (default_button->isEnabled() && (!focused || focused == default_button)) {
        default_button->click();
      }
      return;
    }
    default:
      QMainWindow::keyPressEvent(event);
  }
}

}  // namespace drawmate
