#include "ui/frm_lotto.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

#include "engine/draw_pick_set.h"
#include "engine/narrow.h"
#include "engine/pick_text.h"
#include "ui/built_in_artwork.h"
#include "ui/desktop_scale.h"
#include "ui/flag_background.h"
#include "ui/menu_keyboard.h"
#include "ui/scroll_bar_keys.h"
#include "ui/twips.h"

namespace drawmate {

namespace {

constexpr int kRowStep = 480;      // twips between rows of a column
constexpr int kFirstRowTop = 720;  // row 0 and row 10
constexpr int kSecondColumnLeft = 5500;
constexpr int kRowsPerColumn = 10;

// A control on a fixed white back gets black text whatever the desktop's
// theme: a dark theme's standard text colour is white, which would vanish on
// it. Its disabled style is a grey that still reads on white (6.5:1, where
// the toolkit's own disabled grey gives 1.9:1); a display that only shows (the
// count, the result rows) keeps black when disabled.
enum class WhenDisabled { kReadableGrey, kSameText };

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

QPushButton* CommandButton(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::StrongFocus);
  PlaceInTwips(button, left, 5520, 1695, 495);
  return button;
}

QRadioButton* OptionButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
  option->setObjectName(name);
  option->setFocusPolicy(Qt::ClickFocus);  // reached by access key and mouse, never by Tab
  SetWhiteBack(option, WhenDisabled::kReadableGrey);
  PlaceInTwips(option, 240, top, 1455, 375);
  return option;
}

// The widest of `texts` in `font`.
QString Widest(const QFont& font, const QStringList& texts) {
  const QFontMetrics metrics(font);
  QString widest;
  for (const QString& text : texts) {
    if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
  }
  return widest;
}

// The widest row any game can show: its widest number in every place.
QString WidestRowCaption(const QFont& font) {
  QStringList captions;
  for (GameKind kind : kAllGameKinds) {
    const GameRule& rule = RuleOf(kind);
    QStringList numbers;
    for (std::int16_t n = rule.lowest; n <= rule.highest; ++n) {
      numbers << QString::fromStdString(NumberText(n));
    }
    const QString widest = Widest(font, numbers);
    QStringList places;
    for (int k = 0; k < rule.count; ++k) places << widest;
    captions << places.join(QStringLiteral("  - "));
  }
  return Widest(font, captions);
}

// A message box sizes itself to its text, and a long title then ends in "…"
// on the window manager's title bar. Room for the title in a bold title font,
// beside the frame's icon and buttons, keeps it whole.
void KeepTheTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
  title_font.setBold(true);
  const QFontMetrics metrics(title_font);
  const int room = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Centred as designed; a window larger than the screen keeps its top-left
// corner on it, so that the title bar and the menu bar stay within reach.
float CentredOrAtTheEdge(double screen, double window) {
  if (window > screen) return 0.0F;
  return static_cast<float>(screen / 2.0 - window / 2.0);
}

}  // namespace

frmLotto::frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
                   QWidget* parent)
    : QMainWindow(parent), source_(source), print_job_(printer), platform_(platform) {
  setObjectName("frmLotto");
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setWindowIcon(ProgramIcon());
  // A fixed single border: no maximise box, no resizing.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  QFont font(QStringLiteral("System"));
  font.setPointSizeF(9.75);
  font.setWeight(QFont::Bold);
  setFont(font);

  CreateControls();
  CreateMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  Form_Load();
}

frmLotto::~frmLotto() { Form_Terminate(); }

void frmLotto::CreateControls() {
  auto* client = new FlagBackground(this);
  client->setObjectName("clientArea");
  client->setFixedSize(TwipsToPixels(9480), TwipsToPixels(6180));
  setCentralWidget(client);

  cmdDoQuickPick = CommandButton(client, "cmdDoQuickPick", "Do &Quick Picks", 360);
  cmdPrint = CommandButton(client, "cmdPrint", "&Print", 2760);
  cmdClear = CommandButton(client, "cmdClear", "&Clear", 5160);
  cmdExit = CommandButton(client, "cmdExit", "E&xit", 7560);
  cmdDoQuickPick->setDefault(true);
  cmdPrint->setEnabled(false);
  cmdClear->setEnabled(false);

  opt6 = OptionButton(client, "opt6", "&Lotto", 2160);
  opt5 = OptionButton(client, "opt5", "Fantasy &5", 2640);
  opt4 = OptionButton(client, "opt4", "Pick &4", 3120);
  opt3 = OptionButton(client, "opt3", "Pick &3", 3600);
  opt6->setChecked(true);

  // Its access key takes the focus to the scroll bar, which Tab never reaches.
  lblHowMany = new QLabel(QStringLiteral("How &Many Games?"), client);
  lblHowMany->setObjectName("lblHowMany");
  lblHowMany->setAlignment(Qt::AlignCenter);
  lblHowMany->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetWhiteBack(lblHowMany, WhenDisabled::kReadableGrey);
  PlaceInTwips(lblHowMany, 1920, 120, 2055, 375);
  lblHowMany->setEnabled(false);

  txtHowMany = new TextBox(client);
  txtHowMany->setObjectName("txtHowMany");
  txtHowMany->setText(QStringLiteral("1\r\n"));
  txtHowMany->setFocusPolicy(Qt::NoFocus);
  SetWhiteBack(txtHowMany, WhenDisabled::kSameText);
  PlaceInTwips(txtHowMany, 4200, 120, 495, 360);
  txtHowMany->setEnabled(false);
  txtHowMany->setAccessibleName(QString::fromUtf8(kHowManyName));

  auto* row0 = new QLabel(client);
  row0->setObjectName("lblSet");
  row0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  row0->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetWhiteBack(row0, WhenDisabled::kSameText);
  PlaceInTwips(row0, 1800, kFirstRowTop, 3255, 375);
  row0->setEnabled(false);
  row0->setVisible(false);
  lblSet.push_back(row0);

  hsbHowMany = new QScrollBar(Qt::Horizontal, client);
  hsbHowMany->setObjectName("hsbHowMany");
  hsbHowMany->setRange(1, 20);
  hsbHowMany->setValue(1);
  hsbHowMany->setSingleStep(1);
  hsbHowMany->setPageStep(1);
  // Not a tab stop; a click or the label's access key gives it the focus, and
  // then the arrows, Page Up and Down, Home and End set the count.
  hsbHowMany->setFocusPolicy(Qt::ClickFocus);
  hsbHowMany->setAccessibleName(QString::fromUtf8(kHowManyName));
  new ScrollBarKeys(hsbHowMany);
  PlaceInTwips(hsbHowMany, 4920, 120, 2775, 375);
  lblHowMany->setBuddy(hsbHowMany);
  // A disabled label's own access key is never delivered; the window takes
  // the same key and does what the buddy would.
  auto* to_count = new QShortcut(QKeySequence::mnemonic(lblHowMany->text()), this);
  connect(to_count, &QShortcut::activated, this, [this] {
    if (hsbHowMany->isEnabled()) hsbHowMany->setFocus(Qt::ShortcutFocusReason);
  });

  // The controls show in the toolkit's standard control font, not the
  // window's: it is the one every user's desktop is set up to read.
  for (QWidget* w : client->findChildren<QWidget*>()) {
    QFont standard = QApplication::font(w);
    standard.setResolveMask(QFont::AllPropertiesResolved);  // not inherited from the window
    w->setFont(standard);
  }
  FitToTheDesktopFont();

  setTabOrder(cmdDoQuickPick, cmdPrint);
  setTabOrder(cmdPrint, cmdClear);
  setTabOrder(cmdClear, cmdExit);

  connect(cmdDoQuickPick, &QPushButton::clicked, this, &frmLotto::cmdDoQuickPick_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmLotto::cmdPrint_Click);
  connect(cmdClear, &QPushButton::clicked, this, &frmLotto::cmdClear_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmLotto::cmdExit_Click);
  connect(hsbHowMany, &QScrollBar::valueChanged, this, &frmLotto::hsbHowMany_Change);
  connect(hsbHowMany, &QScrollBar::sliderMoved, this, &frmLotto::hsbHowMany_Scroll);
}

void frmLotto::FitToTheDesktopFont() {
  std::vector<TextRoom> rooms;
  for (QWidget* c : std::initializer_list<QWidget*>{cmdDoQuickPick, cmdPrint, cmdClear, cmdExit,
                                                    opt6, opt5, opt4, opt3, lblHowMany}) {
    rooms.push_back({c, {}});
  }
  QStringList counts;
  for (int n = hsbHowMany->minimum(); n <= hsbHowMany->maximum(); ++n) {
    counts << QString::fromStdString(NumberText(Narrow<std::int16_t>(n)));
  }
  rooms.push_back({txtHowMany, Widest(txtHowMany->font(), counts)});
  rooms.push_back({lblSet[0], WidestRowCaption(lblSet[0]->font())});
  SetTwipsPerPixel(this, FittingTwipsPerPixel(rooms));

  QWidget* client = centralWidget();
  client->setFixedSize(TwipsToPixels(this, 9480), TwipsToPixels(this, 6180));
  for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsPlacedInTwips(c)) PlaceAgainInTwips(c);
  }
}

void frmLotto::CreateMenus() {
  mnuDrawmate = menuBar()->addMenu(QStringLiteral("Drawmate"));
  mnuDrawmate->setObjectName("mnuDrawmate");
  mnuPrintOptions = mnuDrawmate->addMenu(QStringLiteral("Printing Options"));
  mnuPrintOptions->setObjectName("mnuPrintOptions");
  mnuPrintOff = mnuPrintOptions->addAction(QStringLiteral("Printing Off"));
  mnuPrintOff->setObjectName("mnuPrintOff");
  mnuPrintOff->setCheckable(true);
  mnuPrintOff->setChecked(true);
  mnuPrintOn = mnuPrintOptions->addAction(QStringLiteral("Printing On"));
  mnuPrintOn->setObjectName("mnuPrintOn");
  mnuPrintOn->setCheckable(true);
  mnuSeparator = mnuDrawmate->addSeparator();
  mnuSeparator->setObjectName("mnuSeparator");
  mnuExit = mnuDrawmate->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName("mnuExit");
  mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
  mnuHelp->setObjectName("mnuHelp");
  mnuAbout = mnuHelp->addAction(QStringLiteral("&About Drawmate"));
  mnuAbout->setObjectName("mnuAbout");

  // The bar in the menus' own standard font, not the window's bold one.
  QFont menu_font = QApplication::font("QMenu");
  menu_font.setResolveMask(QFont::AllPropertiesResolved);
  menuBar()->setFont(menu_font);
  new MenuBarKeyboard(menuBar());

  // Qt flips a checkable item before `triggered` arrives; the handlers then set
  // both check marks themselves, so the toggle never decides the outcome.
  connect(mnuPrintOff, &QAction::triggered, this, &frmLotto::mnuPrintOff_Click);
  connect(mnuPrintOn, &QAction::triggered, this, &frmLotto::mnuPrintOn_Click);
  connect(mnuExit, &QAction::triggered, this, &frmLotto::mnuExit_Click);
  connect(mnuAbout, &QAction::triggered, this, &frmLotto::mnuAbout_Click);
}

void frmLotto::Form_Load() { CentreOnScreen(); }

void frmLotto::CentreOnScreen() {
  // Vertically first; each value in double precision, then set in single.
  const double ratio = TwipsPerPixelOf(this);
  const QSizeF screen = platform_.ScreenSizeInTwips(ratio);
  const QSizeF outer = QSizeF(frameGeometry().size()) * ratio;
  top_ = CentredOrAtTheEdge(screen.height(), outer.height());
  move(x(), TwipsToPixels(this, top_));
  left_ = CentredOrAtTheEdge(screen.width(), outer.width());
  move(TwipsToPixels(this, left_), TwipsToPixels(this, top_));
}

bool frmLotto::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // A window manager tells the frame only once it has framed the shown
  // window; until then the outer size leaves the title bar out. Centre once
  // more with the frame it reports.
  if (!centred_in_frame_ && isVisible() && frameGeometry().size() != geometry().size() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
       event->type() == QEvent::Show)) {
    centred_in_frame_ = true;
    CentreOnScreen();
  }
  return handled;
}

void frmLotto::Form_Terminate() { print_job_.DiscardJob(); }

void frmLotto::SetLockListEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{opt6, opt5, opt4, opt3, hsbHowMany}) {
    w->setEnabled(enabled);
  }
  mnuPrintOn->setEnabled(enabled);
  mnuPrintOff->setEnabled(enabled);
  cmdDoQuickPick->setEnabled(enabled);
}

std::optional<GameKind> frmLotto::ChosenGame() const {
  const std::pair<QRadioButton*, GameKind> order[] = {{opt6, GameKind::Lotto},
                                                      {opt5, GameKind::Fantasy5},
                                                      {opt4, GameKind::Pick4},
                                                      {opt3, GameKind::Pick3}};
  for (const auto& [option, kind] : order) {
    if (option->isChecked()) return kind;
  }
  return std::nullopt;
}

void frmLotto::cmdDoQuickPick_Click() {
  const auto games = Narrow<std::int16_t>(hsbHowMany->value());
  std::int16_t counter = 1;
  MaxID = 0;
  SetLockListEnabled(false);
  if (IsPrintingOn()) {
    print_job_.PrintHeader();
  } else {
    cmdPrint->setEnabled(false);
  }
  if (const std::optional<GameKind> kind = ChosenGame()) {
    if (IsPrintingOn()) print_job_.NameJob(*kind, games);
    while (counter <= games) {
      ++counter;
      const PickSet set = DrawPickSet(*kind, source_);
      AddRow(QString::fromStdString(RowCaption(set)));
      if (IsPrintingOn()) print_job_.PrintGame(Narrow<std::int16_t>(MaxID + 1), set);
      ++MaxID;
    }
  }
  cmdClear->setEnabled(true);
  if (IsPrintingOn()) cmdPrint->setEnabled(true);
  // Disabling Do Quick Picks handed the focus on to Exit, where a Space would
  // end the program; the focus goes where the user goes next instead.
  (cmdPrint->isEnabled() ? cmdPrint : cmdClear)->setFocus(Qt::OtherFocusReason);
}

void frmLotto::cmdClear_Click() {
  print_job_.DiscardJob();
  cmdPrint->setEnabled(false);
  cmdClear->setEnabled(false);
  ClearRows();
  SetLockListEnabled(true);
  cmdDoQuickPick->setFocus(Qt::OtherFocusReason);
}

void frmLotto::cmdExit_Click() {
  print_job_.DiscardJob();
  platform_.EndProgram();
}

// The menu item does exactly what the button does.
void frmLotto::mnuExit_Click() { cmdExit_Click(); }

void frmLotto::cmdPrint_Click() {
  cmdClear->setEnabled(false);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const PrintOutcome outcome = print_job_.FinishJob();
  QGuiApplication::restoreOverrideCursor();
  cmdClear->setEnabled(true);
  if (!outcome.handed_over) {
    // The games stay on show and Print stays enabled, so the user can mend the
    // printer and press Print again.
    QMessageBox::warning(this, QString::fromUtf8(kApplicationTitle),
                         tr("The games could not be printed.") + QStringLiteral("\n\n") +
                             QString::fromStdString(outcome.reason));
  }
}

void frmLotto::mnuPrintOn_Click() {
  mnuPrintOff->setChecked(false);
  mnuPrintOn->setChecked(true);
}

void frmLotto::mnuPrintOff_Click() {
  print_job_.DiscardJob();
  mnuPrintOn->setChecked(false);
  mnuPrintOff->setChecked(true);
}

void frmLotto::mnuAbout_Click() {
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(kAboutTitle),
                  QString::fromUtf8(kAboutText), QMessageBox::Ok, this);
  box.setObjectName("aboutBox");
  KeepTheTitleWhole(box);
  box.exec();
}

void frmLotto::ShowHowMany(int count) {
  txtHowMany->setText(QString::fromStdString(NumberText(Narrow<std::int16_t>(count))));
}

void frmLotto::hsbHowMany_Change() { ShowHowMany(hsbHowMany->value()); }

// While the thumb is dragged, its position is the value it gives.
void frmLotto::hsbHowMany_Scroll() { ShowHowMany(hsbHowMany->sliderPosition()); }

QLabel* frmLotto::LoadRow(std::size_t index) {
  const QLabel* model = lblSet[0];
  auto* row = new QLabel(model->text(), model->parentWidget());
  row->setObjectName(model->objectName());
  row->setProperty("index", static_cast<int>(index));
  row->setAlignment(model->alignment());
  row->setFrameStyle(model->frameStyle());
  row->setPalette(model->palette());
  row->setAutoFillBackground(model->autoFillBackground());
  row->setFont(model->font());
  row->setEnabled(model->isEnabled());
  PlaceInTwips(row, LeftInTwips(model), TopInTwips(model), WidthInTwips(model),
               HeightInTwips(model));
  row->setVisible(false);
  lblSet.push_back(row);
  return row;
}

void frmLotto::UnloadRow(std::size_t index) {
  delete lblSet[index];
  lblSet.erase(lblSet.begin() + static_cast<std::ptrdiff_t>(index));
}

void frmLotto::AddRow(const QString& caption) {
  const std::size_t k = static_cast<std::size_t>(MaxID);
  if (k == 0) lblSet[0]->setVisible(true);
  if (k > 0) {
    QLabel* row = LoadRow(k);
    if (k < kRowsPerColumn) {
      SetTopInTwips(row, TopInTwips(lblSet[k - 1]) + kRowStep);
    } else if (k == kRowsPerColumn) {
      SetLeftInTwips(row, kSecondColumnLeft);
      SetTopInTwips(row, kFirstRowTop);
    } else {
      SetLeftInTwips(row, kSecondColumnLeft);
      SetTopInTwips(row, TopInTwips(lblSet[k - 1]) + kRowStep);
    }
    row->setVisible(true);
  }
  lblSet[k]->setText(caption);
  lblSet[k]->setAccessibleDescription(tr("Game %1").arg(k + 1));
}

void frmLotto::ClearRows() {
  while (MaxID > 0) {
    --MaxID;
    if (MaxID == 0) break;
    UnloadRow(static_cast<std::size_t>(MaxID));
  }
  lblSet[0]->setText(QString());
  lblSet[0]->setAccessibleDescription(QString());
  lblSet[0]->setVisible(false);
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
