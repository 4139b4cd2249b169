// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the status panel, the task panel and the menu of the game.
#include "Main.h"

#include "Dialogs.h"
#include "DiaryModel.h"
#include "GameFont.h"
#include "GroupBox.h"
#include "OpaqueStyle.h"
#include "StyleBase.h"
#include "ui_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

TMainForm::TMainForm(TDialogs *dialogs, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()), FDialogs(dialogs) {
  UseRealDialogsUnlessGiven();
  CreateControls();
  StyleControls();
  ShowDiaryInList();
  ColourBackground();
  FitLabelsToText();
  LetClicksThroughBevels();
  CaptionStatusFields();
  NameMenuSeparator();
  FixWindowSize();
  ConnectTaskButtons();
  ConnectRadioButtons();
  TrackFocus();
  ConnectMenuItems();
  HookIsland();
  FormCreate();
}

// The dialogs go to the caller's `dialogs`, or to the real ones of the
// window's own when none are given.
void TMainForm::UseRealDialogsUnlessGiven() {
  if (!FDialogs) {
    FOwnDialogs = std::make_unique<TQtDialogs>(this);
    FDialogs = FOwnDialogs.get();
  }
}

// The controls of the layout, in the game's font. A screen reader reads them
// through accessible objects of the window's own, installed before any
// control is made.
void TMainForm::CreateControls() {
  InstallMainWindowAccess();
  setFont(GameFont());
  ui->setupUi(this);
}

// The group boxes' style remembers where their parts go and keeps their
// frames. The number fields and the task buttons paint their whole area from
// the pictures their style keeps: a day repaints the numbers it changed and
// the button pressed, and nothing behind them. Each style is a child of the
// window made after the controls it styles, so it goes after them too.
void TMainForm::StyleControls() {
  if (TGroupBoxStyle *style = OwnedBy(TGroupBoxStyle::ForApplication(), this))
    for (TGroupBox *box : findChildren<TGroupBox *>())
      box->setStyle(style);
  if (TOpaqueStyle *style = OwnedBy(TOpaqueStyle::ForApplication(), this)) {
    for (QLineEdit *field : findChildren<QLineEdit *>())
      field->setStyle(style);
    for (QPushButton *button : ui->GroupBox15->findChildren<QPushButton *>())
      button->setStyle(style);
  }
}

// The diary list reads its rows from the island's diary.
void TMainForm::ShowDiaryInList() {
  FDiaryRows = std::make_unique<TDiaryModel>(FIsland.Diary());
  ui->List->setModel(FDiaryRows.get());
}

// The background is the colour of a button face, as on the desktop the game
// was drawn for.
void TMainForm::ColourBackground() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
}

// Labels that do not wrap take the size of their text in the font that is
// actually in use.
void TMainForm::FitLabelsToText() {
  for (QLabel *label : ui->Panel1->findChildren<QLabel *>())
    if (!label->wordWrap())
      label->adjustSize();
}

// The bevels only frame the controls below them; clicks go through.
void TMainForm::LetClicksThroughBevels() {
  for (QFrame *bevel : {ui->Bevel1, ui->Bevel2, ui->Bevel3, ui->Bevel4, ui->Bevel5})
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each status field is told by its label's words: the label's text without
// the colon that joins it to the field; the day and the boat by their own
// names. The fields are listed in the panel's reading order.
void TMainForm::CaptionStatusFields() {
  for (QLineEdit *field : {ui->Edit1, ui->Edit14, ui->Edit2, ui->Edit7, ui->Edit15, ui->Edit3,
                           ui->Edit13, ui->Edit16, ui->Edit17, ui->Edit12, ui->Edit11, ui->Edit9,
                           ui->Edit4, ui->Edit6, ui->Edit5, ui->Edit8, ui->Edit10}) {
    QString caption = field->accessibleName();
    for (const QLabel *label : field->parentWidget()->findChildren<QLabel *>())
      if (label->buddy() == field)
        caption = label->text();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' ')))
      caption.chop(1);
    FStatusFields.emplace_back(field, caption);
  }
}

// The separator line of the menu "Игра" is named N4. The game's menu numbers
// its items N1 to N6 in the order they stand: N1 "Игра" with N2 "Новая игра",
// N3 "Отменить ход...", the separator N4 and N5 "Выход", then N6 "?". Main.ui
// names every item but the separator: Qt's form format gives a separator no
// name, and the code uic makes from it adds the line unnamed. So the line
// takes its name here, and every item goes by the name the menu gives it.
void TMainForm::NameMenuSeparator() {
  const QList<QAction *> gameItems = ui->N1->actions();
  for (QAction *item : gameItems)
    if (item->isSeparator())
      item->setObjectName(QStringLiteral("N4"));
}

// A fixed client area of 630 x 482 below the menu, no maximise button; the
// window takes that size at once and is centred on the screen by it.
void TMainForm::FixWindowSize() {
  ui->ClientArea->setFixedSize(630, 482);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  adjustSize();
  FCentre.Centre();
}

// Each task button performs the task that the action table gives it, by a
// click or by Enter (eventFilter).
void TMainForm::ConnectTaskButtons() {
  for (const TActionInfo &row : TIsland::Actions()) {
    auto *button = findChild<QPushButton *>(QStringLiteral("BitBtn%1").arg(row.Button));
    Q_ASSERT(button);
    FTaskButtons.emplace_back(button, row.Action);
    const TAction action = row.Action;
    connect(button, &QPushButton::clicked, this, [this, action] { BitBtnClick(action); });
    button->installEventFilter(this);
  }
}

// A radio button checked runs rbUpDate. Of each radio group only the checked
// button is a Tab stop; the arrow keys move within the group.
void TMainForm::ConnectRadioButtons() {
  for (QRadioButton *radio : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3,
                              ui->RadioButton4, ui->RadioButton5, ui->RadioButton6}) {
    radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
      radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
      if (checked)
        rbUpDate();
    });
  }
}

// The window keeps the last of its controls to have had the focus: a dialog
// opened while the menu bar holds the focus gives it back there
// (FocusBeforeDialog).
void TMainForm::TrackFocus() {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    if (TakesFocus(now) && now->window() == this)
      FLastFocus = now;
  });
}

// A menu item answers whoever chose it at once, a screen reader as well as
// the mouse or the keyboard, and does its work from the event loop after: the
// dialog it opens runs a loop of its own, which would otherwise hold the
// caller until the dialog closed.
void TMainForm::ConnectMenuItems() {
  const auto menuItem = [this](QAction *item, void (TMainForm::*handler)()) {
    connect(item, &QAction::triggered, this, handler, Qt::QueuedConnection);
  };
  menuItem(ui->N2, &TMainForm::N2Click);
  menuItem(ui->N3, &TMainForm::N3Click);
  menuItem(ui->N5, &TMainForm::N5Click);
  menuItem(ui->N6, &TMainForm::About);
}

// The window answers the island: the display follows every change, and a
// death or the win opens its dialogs.
void TMainForm::HookIsland() {
  FIsland.OnChanged = [this] { ShowState(); };
  FIsland.OnDeath = [this](TDeathCause cause) { Die(cause); };
  FIsland.OnVictory = [this] { Win(); };
}

TMainForm::~TMainForm() {
  // The island outlives nothing here, but its hooks must not call back into
  // a window that is half destroyed.
  FIsland.OnChanged = nullptr;
  FIsland.OnDeath = nullptr;
  FIsland.OnVictory = nullptr;
}

void TMainForm::ShowState() {
  const TIsland &s = FIsland;
  const auto show = [](QLineEdit *field, std::int32_t value) {
    field->setText(QString::number(value));
  };
  show(ui->Edit1, s.Day);
  show(ui->Edit14, s.BoatDaysLeft);
  show(ui->Edit2, s.Water);
  show(ui->Edit7, s.WellDigDaysLeft);
  show(ui->Edit15, s.WellDaysLeft);
  // The food store reads 0 on the day it runs out; water and wear show -1.
  show(ui->Edit3, std::max<std::int32_t>(s.Food, 0));
  show(ui->Edit13, s.TackleDaysLeft);
  show(ui->Edit16, s.TackleUsesLeft);
  show(ui->Edit17, s.TackleRepairDaysLeft);
  show(ui->Edit12, s.FarmDaysLeft);
  show(ui->Edit11, s.HuntGearDaysLeft);
  show(ui->Edit9, s.CurrentDwellingLife());
  show(ui->Edit4, s.DugoutDaysLeft);
  show(ui->Edit6, s.HouseDaysLeft);
  show(ui->Edit5, s.CurrentClothesLife());
  show(ui->Edit8, s.SuitDaysLeft);
  show(ui->Edit10, s.HidesDaysLeft);

  for (const auto &[button, action] : FTaskButtons)
    button->setEnabled(s.CanPerform(action));

  // Which radio button is checked is the player's choice and stays as it is;
  // a button is enabled while the island lets its item be chosen.
  ui->RadioButton1->setEnabled(s.CanChooseDwelling(dwHut));
  ui->RadioButton2->setEnabled(s.CanChooseDwelling(dwDugout));
  ui->RadioButton3->setEnabled(s.CanChooseDwelling(dwHouse));
  ui->RadioButton4->setEnabled(s.CanChooseClothes(ctPlain));
  ui->RadioButton5->setEnabled(s.CanChooseClothes(ctSuit));
  ui->RadioButton6->setEnabled(s.CanChooseClothes(ctHides));

  const auto pair = [](QLabel *label, QLineEdit *field, bool shown) {
    label->setVisible(shown);
    label->setEnabled(shown);
    field->setVisible(shown);
    field->setEnabled(shown);
  };
  // The water area shows the digging or, once the well is dug, its days.
  pair(ui->Label2, ui->Edit7, !s.WellInUse);
  pair(ui->Label3, ui->Edit15, s.WellInUse);
  // The tackle is being made, in use, or under repair: one pair of three.
  pair(ui->Label6, ui->Edit13, !s.TackleMade);
  pair(ui->Label7, ui->Edit16, s.TackleMade && !s.TackleWorn);
  pair(ui->Label9, ui->Edit17, s.TackleMade && s.TackleWorn);
  // A project's countdown goes once the project is finished.
  pair(ui->Label5, ui->Edit11, !s.HuntGearMade);
  pair(ui->Label10, ui->Edit12, !s.FarmBuilt);
  pair(ui->Label11, ui->Edit4, s.DugoutDaysLeft != 0);
  pair(ui->Label13, ui->Edit6, s.HouseDaysLeft != 0);
  pair(ui->Label14, ui->Edit8, s.SuitDaysLeft != 0);
  pair(ui->Label15, ui->Edit10, s.HidesDaysLeft != 0);

  ShowDiary();
}

// The list shows the diary line for line, reading the lines from the diary.
void TMainForm::ShowDiary() {
  FDiaryRows->Refresh();
}

void TMainForm::NewGame() {
  FIsland.NewGame();
  // Checking a radio button runs rbUpDate, as a click would; once both are
  // checked the hut and the plain clothes are chosen again. No day passes.
  ui->RadioButton1->setChecked(true);
  ui->RadioButton4->setChecked(true);
  for (QRadioButton *radio :
       {ui->RadioButton2, ui->RadioButton3, ui->RadioButton5, ui->RadioButton6})
    radio->setEnabled(false);
  ShowState();
  // Every game begins with the focus on the first task button, which is
  // always enabled; the welcome message gives it back there. The diary list
  // is never seen, so it takes no focus at all.
  ui->BitBtn2->setFocus(Qt::OtherFocusReason);
  // Shown and brought to the front: activating alone need not lift the
  // window above others on every desktop.
  show();
  raise();
  activateWindow();
  Info(QStringLiteral("Добро пожаловать на необитаемый остров, Вельмор!!!"));
}

void TMainForm::FormCreate() {
  NewGame();
}

void TMainForm::BitBtnClick(TAction action) {
  // The display follows through OnChanged; deaths and the win come through
  // the hooks, each answered before the day's remaining checks run.
  const TPanelReading before = ReadPanel();
  FDayOutcome = false;
  if (!FIsland.PerformAction(action))
    return;
  // The screen reader hears what the day changed on the panel, without the
  // focus leaving the button. A death or a win is told by its own messages,
  // and the day it ended has given way to a new game or to the end.
  if (!FDayOutcome && !FTerminating)
    FAnnouncer.Say(DayNews(before, ReadPanel()));
}

TPanelReading TMainForm::ReadPanel() const {
  TPanelReading panel;
  panel.reserve(FStatusFields.size());
  for (const auto &[field, caption] : FStatusFields)
    panel.push_back({caption, !field->isHidden(), field->text()});
  return panel;
}

// The island refuses an unfinished item, whose radio button is disabled. One
// can still be checked for a moment during a new game, between the resets of
// the two groups: the island then keeps the hut or the plain clothes that the
// new game gave it.
void TMainForm::rbUpDate() {
  if (ui->RadioButton2->isChecked())
    FIsland.ChooseDwelling(dwDugout);
  else if (ui->RadioButton3->isChecked())
    FIsland.ChooseDwelling(dwHouse);
  else
    FIsland.ChooseDwelling(dwHut);
  if (ui->RadioButton5->isChecked())
    FIsland.ChooseClothes(ctSuit);
  else if (ui->RadioButton6->isChecked())
    FIsland.ChooseClothes(ctHides);
  else
    FIsland.ChooseClothes(ctPlain);
  ShowState();
}

void TMainForm::N2Click() {
  if (Question(QStringLiteral("Вы хотите начать заново?")))
    NewGame();
}

void TMainForm::N3Click() {
  Info(QStringLiteral("Жизнь невозможно повернуть назад.\r   И время, блин, не остановишь !!!"));
}

void TMainForm::N5Click() {
  RequestTermination();
}

template <class TDialog> auto TMainForm::KeepingFocus(TDialog dialog) {
  const QPointer<QWidget> focus = FocusBeforeDialog();
  const auto giveBack = qScopeGuard([&] { FocusAfterDialog(focus); });
  return dialog();
}

void TMainForm::About() {
  if (FAboutBox)
    KeepingFocus([this] { FDialogs->About(*FAboutBox); });
}

void TMainForm::Die(TDeathCause cause) {
  FDayOutcome = true;
  if (FTerminating)
    return;
  switch (cause) {
  case dcThirst:
    Info(QStringLiteral("Вы не запаслись водой и умерли от жажды!"));
    break;
  case dcHunger:
    Info(QStringLiteral("Вы не запаслись едой и умерли от голода!"));
    break;
  case dcClothes:
    Info(QStringLiteral("Вы забыли подремонтировать одежду.\r"
                        "Она пришла в негодность, вы заболели и умерли!"));
    break;
  case dcShelter:
    Info(QStringLiteral("Вы забыли отремонтировать своё жилище.\r"
                        "Оно разрушилось и вы умерли под обломками!"));
    break;
  default:
    Info(QStringLiteral("Вы умерли!"));
    break;
  }
  // Yes starts the new game here, inside the hook: the day's remaining
  // checks then find a fresh island and stay silent.
  if (Question(QStringLiteral("Вы хотите повторить попытку?")))
    NewGame();
  else
    RequestTermination();
}

void TMainForm::Win() {
  FDayOutcome = true;
  if (FTerminating)
    return;
  // The day has already moved past the day the boat was finished, so the
  // days lived are one fewer than the day number.
  const std::int32_t days = FIsland.Day - 1;
  FIsland.Diary().AddVictory(days);
  ShowDiary();
  Info(QStringLiteral("Поздравляю!!!\rВы прожили на острове %1 дней!!!").arg(days));
  // A save that fails loses nothing: the offer comes again, with the failed
  // path in the dialog's field, until the diary is saved or the player lets
  // it go (No, or a cancelled dialog).
  for (bool offer = true;
       offer && Question(QStringLiteral("Вы хотите сохранить дневник Вельмора?"));)
    offer = SaveDiary() == soFailed;
  if (Question(QStringLiteral("Вы хотите ещё раз на остров?")))
    NewGame();
  else
    RequestTermination();
}

TMainForm::TSaveOutcome TMainForm::SaveDiary() {
  const QString path = KeepingFocus([this] { return FDialogs->SaveFileName(FLastSavePath); });
  if (path.isEmpty())
    return soCancelled;
  // The field keeps the confirmed path for the next save of this run, even
  // when this save fails: the player may then mend the place and confirm it
  // again.
  FLastSavePath = path;
  if (FIsland.Diary().WriteToFile(path))
    return soSaved;
  Info(QStringLiteral("Не могу сохранить дневник в %1").arg(path));
  return soFailed;
}

// Centred once more as it is shown, with the window manager's frame, as soon
// as that is known.
void TMainForm::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous())
    FCentre.Centre();
}

void TMainForm::closeEvent(QCloseEvent *event) {
  RequestTermination();
  event->accept();
}

// A focused task button takes Enter and the keypad's Enter as it takes Space
// and a click: one press, one day. A key held down plays no further days, as
// Space does not; and a disabled button, which a click leaves alone, plays
// none at all.
bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      auto *button = qobject_cast<QPushButton *>(watched);
      if (button && !key->isAutoRepeat())
        button->click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Once the player has asked to leave, the rest of the day's checks may still
// raise hooks; they no longer open any dialog.
void TMainForm::Info(const QString &text) {
  if (!FTerminating)
    KeepingFocus([&] { FDialogs->Info(text); });
}

bool TMainForm::Question(const QString &text) {
  return !FTerminating && KeepingFocus([&] { return FDialogs->Question(text); });
}

// The window remembers which of its controls had the focus while a dialog
// holds it. The menu bar, which holds the focus while the menu is worked by
// keys, is no control of the window's: the control before it is.
QPointer<QWidget> TMainForm::FocusBeforeDialog() const {
  QWidget *focus = focusWidget();
  return TakesFocus(focus) ? focus : FLastFocus.data();
}

bool TMainForm::TakesFocus(const QWidget *widget) {
  return widget && widget->focusPolicy() != Qt::NoFocus;
}

// A closing dialog leaves the focus to the desktop, which need not give it
// back to the window at all; a keyboard player would then press keys into
// nothing. So the window takes the focus back, onto the control that had it,
// or onto the first task button when that control can no longer take it.
void TMainForm::FocusAfterDialog(const QPointer<QWidget> &control) {
  if (FTerminating || !isVisible())
    return;
  QWidget *target = control;
  if (!TakesFocus(target) || target->window() != this || !target->isVisible() ||
      !target->isEnabled())
    target = ui->BitBtn2;
  if (!isActiveWindow())
    activateWindow();
  target->setFocus(Qt::OtherFocusReason);
}

void TMainForm::RequestTermination() {
  FTerminating = true;
  QCoreApplication::quit();
}
