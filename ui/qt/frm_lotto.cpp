#include "ui/qt/frm_lotto.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "ui/qt/check_menu_item_roles.h"
#include "ui/qt/client_area.h"
#include "ui/qt/control_factory.h"
#include "ui/qt/flag_picture.h"
#include "ui/qt/games_notice.h"
#include "ui/qt/menu_factory.h"
#include "ui/qt/menu_keyboard.h"
#include "ui/qt/message_box.h"
#include "ui/qt/own_font.h"
#include "ui/qt/scroll_bar_keys.h"
#include "ui/qt/strip_painter.h"
#include "ui/qt/widget_twips.h"

namespace drawmate::qt {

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
  fit_.FitTo(EstimatedFrame(this));
  ConnectNotifications();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  form_.Form_Load();
}

frmLotto::~frmLotto() { form_.Form_Terminate(); }

void frmLotto::CreateControls() {
  auto* client = new ClientArea(this);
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
  cmdDoQuickPick = static_cast<QPushButton*>(Widget(ControlId::cmdDoQuickPick));
  cmdPrint = static_cast<QPushButton*>(Widget(ControlId::cmdPrint));
  cmdClear = static_cast<QPushButton*>(Widget(ControlId::cmdClear));
  cmdExit = static_cast<QPushButton*>(Widget(ControlId::cmdExit));
  opt6 = static_cast<QRadioButton*>(Widget(ControlId::opt6));
  opt5 = static_cast<QRadioButton*>(Widget(ControlId::opt5));
  opt4 = static_cast<QRadioButton*>(Widget(ControlId::opt4));
  opt3 = static_cast<QRadioButton*>(Widget(ControlId::opt3));
  lblHowMany = static_cast<QLabel*>(Widget(ControlId::lblHowMany));
  txtHowMany = static_cast<TextBox*>(Widget(ControlId::txtHowMany));
  hsbHowMany = static_cast<QScrollBar*>(Widget(ControlId::hsbHowMany));
  // Row 0 is the design's element of the label array; it knows its index.
  controls_[static_cast<std::size_t>(ControlId::lblSet)] =
      std::make_unique<QtControl>(Widget(ControlId::lblSet), 0);
  lblSet.push_back(static_cast<QLabel*>(Widget(ControlId::lblSet)));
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
    setTabOrder(Widget(by_tab[i - 1]->id), Widget(by_tab[i]->id));
  }
}

void frmLotto::CreateMenus() {
  const MenuTree tree = CreateMenuTree(menuBar());
  for (std::size_t i = 0; i < kMenuCount; ++i) {
    menu_items_[i] = std::make_unique<QtMenuItem>(tree.actions[i]);
  }
  menu_actions_ = tree.actions;

  // The bar in the menus' own standard font, not the window's bold one.
  menuBar()->setFont(NotInherited(QApplication::font("QMenu")));
  new MenuBarKeyboard(menuBar());
  CheckMenuItemRoles::Watch(this);
  mnuDrawmate = tree.Menu(MenuId::mnuDrawmate);
  mnuPrintOptions = tree.Menu(MenuId::mnuPrintOptions);
  mnuPrintOff = tree.Action(MenuId::mnuPrintOff);
  mnuPrintOn = tree.Action(MenuId::mnuPrintOn);
  mnuSeparator = tree.Action(MenuId::mnuSeparator);
  mnuExit = tree.Action(MenuId::mnuExit);
  mnuHelp = tree.Menu(MenuId::mnuHelp);
  mnuAbout = tree.Action(MenuId::mnuAbout);
}

void frmLotto::ConnectNotifications() {
  FrmLottoHandlers* f = &form_;
  for (const ControlDesign& design : kControlDesigns) {
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(design.id)) {
      auto* button = static_cast<QAbstractButton*>(Widget(design.id));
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
    fit_.FitTo(FrameAround(this));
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
  auto button = [this](ControlId id) { return static_cast<QPushButton*>(Widget(id)); };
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

}  // namespace drawmate::qt
