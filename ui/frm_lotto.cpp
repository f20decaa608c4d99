#include "ui/frm_lotto.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>

#include "ui/flag_background.h"
#include "ui/twips.h"

// The picture and icon live in this library's resources, which a static
// library must register itself.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

namespace drawmate {

namespace {

// Back and text colours. The toolkit draws a disabled control's text grey; a
// display that only shows (the count, the result rows) keeps its text colour
// when disabled too, so that the numbers stay readable.
enum class WhenDisabled { kGreyText, kSameText };

void SetColours(QWidget* w, std::optional<QColor> back, std::optional<QColor> text,
                WhenDisabled disabled = WhenDisabled::kGreyText) {
  QPalette palette = w->palette();
  if (back) {
    palette.setColor(w->backgroundRole(), *back);
    palette.setColor(QPalette::Window, *back);
    palette.setColor(QPalette::Base, *back);
    w->setAutoFillBackground(true);
  }
  if (text) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      if (group == QPalette::Disabled && disabled == WhenDisabled::kGreyText) continue;
      palette.setColor(group, QPalette::WindowText, *text);
      palette.setColor(group, QPalette::Text, *text);
    }
  }
  w->setPalette(palette);
}

std::optional<QColor> ToQColor(std::optional<Colour> colour) {
  if (!colour) return std::nullopt;
  return QColor(colour->red, colour->green, colour->blue);
}

QPushButton* CommandButton(QWidget* parent, const ControlDesign& design) {
  auto* button = new QPushButton(QString::fromUtf8(design.caption), parent);
  button->setDefault(design.default_button);
  return button;
}

QRadioButton* OptionButton(QWidget* parent, const ControlDesign& design) {
  auto* option = new QRadioButton(QString::fromUtf8(design.caption), parent);
  option->setChecked(design.selected);
  return option;
}

QLabel* Label(QWidget* parent, const ControlDesign& design) {
  auto* label = new QLabel(QString::fromUtf8(design.caption), parent);
  label->setAlignment(design.align == TextAlign::kCentre ? Qt::AlignCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
  if (design.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  return label;
}

TextBox* TextBoxFor(QWidget* parent, const ControlDesign& design) {
  auto* box = new TextBox(parent);
  box->setText(QString::fromUtf8(design.caption));
  box->setReadOnly(true);
  return box;
}

QScrollBar* ScrollBar(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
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
  RegisterResources();
  setObjectName("frmLotto");
  setWindowTitle(QString::fromUtf8(kWindowDesign.caption));
  setWindowIcon(QIcon(QStringLiteral(":/drawmate/icon.ico")));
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
  SetColours(w, ToQColor(design.back), ToQColor(design.text),
             design.readable_when_disabled ? WhenDisabled::kSameText : WhenDisabled::kGreyText);
  const TwipRect& place = design.place;
  PlaceInTwips(w, place.left, place.top, place.width, place.height);
  w->setEnabled(design.enabled);
  if (!design.visible) w->setVisible(false);
  if (design.named_by) w->setAccessibleName(QString::fromUtf8(DesignOf(*design.named_by).caption));
  return w;
}

void frmLotto::CreateControls() {
  auto* client = new FlagBackground(this);
  client->setObjectName("clientArea");
  client->setFixedSize(TwipsToPixels(kWindowDesign.client_width),
                       TwipsToPixels(kWindowDesign.client_height));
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

  // The controls show in the toolkit's standard control font, not the
  // window's: it is the one every user's desktop is set up to read.
  for (QWidget* w : client->findChildren<QWidget*>()) {
    QFont standard = QApplication::font(w);
    standard.setResolveMask(QFont::AllPropertiesResolved);  // not inherited from the window
    w->setFont(standard);
  }

  // Tab order as the design numbers it; Qt skips what cannot take the focus.
  std::array<const ControlDesign*, kControlCount> by_tab{};
  for (std::size_t i = 0; i < kControlCount; ++i) by_tab[i] = &kControlDesigns[i];
  std::sort(by_tab.begin(), by_tab.end(),
            [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
  for (std::size_t i = 1; i < by_tab.size(); ++i) {
    setTabOrder(widget(by_tab[i - 1]->id), widget(by_tab[i]->id));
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
  LottoForm* f = &form_;
  for (const ControlDesign& design : kControlDesigns) {
    if (const LottoForm::Handler click = LottoForm::ClickHandlerOf(design.id)) {
      auto* button = static_cast<QAbstractButton*>(controls_[std::size_t(design.id)]->widget());
      connect(button, &QAbstractButton::clicked, this, [f, click] { (f->*click)(); });
    }
  }
  connect(hsbHowMany, &QScrollBar::valueChanged, this, [f] { f->hsbHowMany_Change(); });
  connect(hsbHowMany, &QScrollBar::sliderMoved, this, [f] { f->hsbHowMany_Scroll(); });
  // Qt flips a checkable item before `triggered` arrives; the handlers then set
  // both check marks themselves, so the toggle never decides the outcome.
  for (const MenuDesign& design : kMenuDesigns) {
    if (const LottoForm::Handler click = LottoForm::ClickHandlerOf(design.id)) {
      const QAction* item = menu_actions_[std::size_t(design.id)];
      connect(item, &QAction::triggered, this, [f, click] { (f->*click)(); });
    }
  }
}

TwipSize frmLotto::WindowOuterSize() const {
  const QRect outer = frameGeometry();
  return {outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel};
}

void frmLotto::SetWindowTop(float twips) {
  top_ = twips;
  move(x(), TwipsToPixels(top_));
}

void frmLotto::SetWindowLeft(float twips) {
  left_ = twips;
  move(TwipsToPixels(left_), y());
}

void frmLotto::ShowMessage(const Message& message) {
  const QString title = QString::fromStdString(message.title);
  const QString text = QString::fromStdString(message.prompt);
  if (message.icon == Message::Icon::kWarning) {
    QMessageBox::warning(this, title, text);
    return;
  }
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
  box.setObjectName("aboutBox");
  box.exec();
}

void frmLotto::ShowBusy(bool busy) {
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

Control& frmLotto::LoadRow(int k) {
  const QLabel* model = lblSet[0];
  auto* row = new QLabel(model->text(), model->parentWidget());
  row->setObjectName(model->objectName());
  row->setProperty("index", k);
  row->setAlignment(model->alignment());
  row->setFrameStyle(model->frameStyle());
  row->setPalette(model->palette());
  row->setAutoFillBackground(model->autoFillBackground());
  row->setFont(model->font());
  row->setEnabled(model->isEnabled());
  PlaceInTwips(row, LeftInTwips(model), TopInTwips(model), DesignOf(ControlId::lblSet).place.width,
               DesignOf(ControlId::lblSet).place.height);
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
  switch (event->key()) {
    case Qt::Key_Escape:
      cmdExit->click();  // the cancel button
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter presses the default button while it is enabled and no other
      // command button has the focus; otherwise it does nothing.
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      if (cmdDoQuickPick->isEnabled() && (!focused || focused == cmdDoQuickPick)) {
        cmdDoQuickPick->click();
      }
      return;
    }
    default:
      QMainWindow::keyPressEvent(event);
  }
}

}  // namespace drawmate
