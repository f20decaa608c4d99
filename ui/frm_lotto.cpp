#include "ui/frm_lotto.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>

#include "engine/draw_pick_set.h"
#include "engine/pick_text.h"
#include "ui/flag_background.h"
#include "ui/twips.h"

// The picture and icon live in this library's resources, which a static
// library must register itself.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

namespace drawmate {

namespace {

constexpr int kRowStep = 480;      // twips between rows of a column
constexpr int kFirstRowTop = 720;  // row 0 and row 10
constexpr int kSecondColumnLeft = 5500;
constexpr int kRowsPerColumn = 10;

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

QPushButton* CommandButton(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::StrongFocus);
  PlaceInTwips(button, left, 5520, 1695, 495);
  return button;
}

QRadioButton* OptionButton(QWidget* parent, const char* name, const char* caption, int top,
                           bool black_text) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
  option->setObjectName(name);
  option->setFocusPolicy(Qt::ClickFocus);  // reached by access key and mouse, never by Tab
  SetColours(option, QColor(Qt::white),
             black_text ? std::optional(QColor(Qt::black)) : std::nullopt);
  PlaceInTwips(option, 240, top, 1455, 375);
  return option;
}

}  // namespace

frmLotto::frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
                   QWidget* parent)
    : QMainWindow(parent), source_(source), print_job_(printer), platform_(platform) {
  RegisterResources();
  setObjectName("frmLotto");
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setWindowIcon(QIcon(QStringLiteral(":/drawmate/icon.ico")));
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

  opt6 = OptionButton(client, "opt6", "&Lotto", 2160, false);
  opt5 = OptionButton(client, "opt5", "Fantasy &5", 2640, true);
  opt4 = OptionButton(client, "opt4", "Pick &4", 3120, false);
  opt3 = OptionButton(client, "opt3", "Pick &3", 3600, true);
  opt6->setChecked(true);

  lblHowMany = new QLabel(QStringLiteral("How Many Games?"), client);
  lblHowMany->setObjectName("lblHowMany");
  lblHowMany->setAlignment(Qt::AlignCenter);
  lblHowMany->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetColours(lblHowMany, QColor(Qt::white), std::nullopt);
  PlaceInTwips(lblHowMany, 1920, 120, 2055, 375);
  lblHowMany->setEnabled(false);

  txtHowMany = new TextBox(client);
  txtHowMany->setObjectName("txtHowMany");
  txtHowMany->setText(QStringLiteral("1\r\n"));
  txtHowMany->setFocusPolicy(Qt::NoFocus);
  txtHowMany->setReadOnly(true);
  SetColours(txtHowMany, QColor(Qt::white), QColor(Qt::black), WhenDisabled::kSameText);
  PlaceInTwips(txtHowMany, 4200, 120, 495, 360);
  txtHowMany->setEnabled(false);
  txtHowMany->setAccessibleName(lblHowMany->text());

  auto* row0 = new QLabel(client);
  row0->setObjectName("lblSet");
  row0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  row0->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetColours(row0, QColor(Qt::white), QColor(Qt::black), WhenDisabled::kSameText);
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
  hsbHowMany->setFocusPolicy(Qt::NoFocus);
  hsbHowMany->setAccessibleName(lblHowMany->text());
  PlaceInTwips(hsbHowMany, 4920, 120, 2775, 375);

  // The controls show in the toolkit's standard control font, not the
  // window's: it is the one every user's desktop is set up to read.
  for (QWidget* w : client->findChildren<QWidget*>()) {
    QFont standard = QApplication::font(w);
    standard.setResolveMask(QFont::AllPropertiesResolved);  // not inherited from the window
    w->setFont(standard);
  }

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

  // Qt flips a checkable item before `triggered` arrives; the handlers then set
  // both check marks themselves, so the toggle never decides the outcome.
  connect(mnuPrintOff, &QAction::triggered, this, &frmLotto::mnuPrintOff_Click);
  connect(mnuPrintOn, &QAction::triggered, this, &frmLotto::mnuPrintOn_Click);
  connect(mnuExit, &QAction::triggered, this, &frmLotto::mnuExit_Click);
  connect(mnuAbout, &QAction::triggered, this, &frmLotto::mnuAbout_Click);
}

void frmLotto::Form_Load() {
  // Vertically first; each value in double precision, then set in single.
  const QSizeF screen = platform_.ScreenSizeInTwips();
  const QRect outer = frameGeometry();
  top_ = static_cast<float>(screen.height() / 2.0 - outer.height() * kTwipsPerPixel / 2.0);
  move(x(), TwipsToPixels(top_));
  left_ = static_cast<float>(screen.width() / 2.0 - outer.width() * kTwipsPerPixel / 2.0);
  move(TwipsToPixels(left_), TwipsToPixels(top_));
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
  const auto games = static_cast<std::int16_t>(hsbHowMany->value());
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
      if (IsPrintingOn()) print_job_.PrintGame(static_cast<std::int16_t>(MaxID + 1), set);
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
  box.exec();
}

void frmLotto::ShowHowMany(int count) {
  txtHowMany->setText(QString::fromStdString(NumberText(static_cast<std::int16_t>(count))));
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
  PlaceInTwips(row, LeftInTwips(model), TopInTwips(model), 3255, 375);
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
