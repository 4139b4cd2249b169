// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: the program's name, version and pictures, and the rules of the game.
#include "About.h"

#include "GameFont.h"
#include "ScrollBar.h"
#include "StyleBase.h"
#include "ui_About.h"

#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <algorithm>

namespace {

// The rules, one paragraph per line. The spaces at the ends of the lines are
// part of the text and stay in the document.
QString RulesText() {
  QFile file(QStringLiteral(":/resources/rules.txt"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  return text;
}

// The layout's heights, which the box gives up from the rules text only when
// the screen is too low for them.
constexpr int BoxHeight = 511;
constexpr int PanelHeight = 457;
constexpr int RulesHeight = 265;
constexpr int ButtonTop = 472;
// The fewest lines of rules the box keeps on a low screen, about three.
constexpr int RulesMinimumHeight = 48;

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::AboutBox>()) {
  ui->setupUi(this);
  setFixedSize(435, 511);

  // A window with a null icon shows the application's icon instead, so the
  // title bar is given a fully transparent one to stay empty.
  QPixmap noIcon(16, 16);
  noIcon.fill(Qt::transparent);
  setWindowIcon(QIcon(noIcon));

  setFont(GameFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);

  // Designer keeps font sizes in points only; the name is 13 pixels high.
  QFont nameFont = ui->ProductName->font();
  nameFont.setPixelSize(13);
  ui->ProductName->setFont(nameFont);

  ui->Version->setText(QStringLiteral("Версия ") + QStringLiteral(VELMOR_VERSION));
  ui->Version->adjustSize();
  ui->Comments->adjustSize();
  ShowPicturesForScreen();

  QPalette rulesColours = ui->RichEdit1->palette();
  rulesColours.setColor(QPalette::Base, rulesColours.color(QPalette::ToolTipBase));
  ui->RichEdit1->setPalette(rulesColours);
  ui->RichEdit1->setPlainText(RulesText());
  QTextCursor everything(ui->RichEdit1->document());
  everything.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  everything.mergeBlockFormat(centred);
  ui->RichEdit1->document()->setModified(false);
  ui->RichEdit1->moveCursor(QTextCursor::Start);
  ui->RichEdit1->installEventFilter(this);
  // The rules' scroll bar is drawn as the game's pictures show it. Its style
  // is a child of the box made after the bar, so it goes after the bar too.
  if (TScrollBarStyle *style = OwnedBy(TScrollBarStyle::ForApplication(), this))
    ui->RichEdit1->verticalScrollBar()->setStyle(style);
}

TAboutBox::~TAboutBox() = default;

// The box opens centred on the screen, with the focus on the button, every
// time it is shown.
void TAboutBox::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  ShowPicturesForScreen();
  FitScreen();
  FCentre.Centre();
  ui->BitBtn1->setFocus(Qt::OtherFocusReason);
}

// The pictures in as many pixels as the screen has for them. The island has
// a drawing of its own at twice the size, which the icon engine picks for a
// scale above 1. The icon is the 32 x 32 picture itself, stretched to the
// 65 x 65 of its control: each of its pixels becomes a block of whole screen
// pixels, with no smoothing between them at any scale.
void TAboutBox::ShowPicturesForScreen() {
  const qreal scale = devicePixelRatio();
  QIcon island;
  island.addFile(QStringLiteral(":/resources/island.jpg")); // and island@2x.jpg
  const QSize islandSize(150, 150);
  QPixmap picture = island.pixmap(islandSize, scale);
  ui->Image1->setPixmap(picture);
  ui->Image1->resize(islandSize);

  const QSize iconSize = ui->ProgramIcon->size();
  const QImage icon(QStringLiteral(":/resources/velmor.png"));
  QPixmap stretched = QPixmap::fromImage(
      icon.scaled(iconSize * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  stretched.setDevicePixelRatio(scale);
  ui->ProgramIcon->setScaledContents(false);
  ui->ProgramIcon->setPixmap(stretched);
}

// The box keeps its layout wherever it fits. On a screen too low for it, as
// 1080 pixels are at scale 2 once a panel is taken off, the rules text gives
// up the missing height (it scrolls anyway) and the button moves up with it,
// so that the whole box, its button included, stays on the screen.
void TAboutBox::FitScreen() {
  int frameHeight = frameGeometry().height() - height();
  if (frameHeight <= 0 && parentWidget()) {
    // Not framed yet: the main window's frame is the best guess.
    const QWidget *main = parentWidget()->window();
    frameHeight = main->frameGeometry().height() - main->height();
  }
  const int room = screen()->availableGeometry().height() - std::max(frameHeight, 0);
  const int cut = std::clamp(BoxHeight - room, 0, RulesHeight - RulesMinimumHeight);
  ui->RichEdit1->resize(ui->RichEdit1->width(), RulesHeight - cut);
  ui->Panel1->resize(ui->Panel1->width(), PanelHeight - cut);
  ui->BitBtn1->move(ui->BitBtn1->x(), ButtonTop - cut);
  setFixedSize(width(), BoxHeight - cut);
}

// The rules text keeps Enter for itself, as a multi-line text box does: only
// while the focus is elsewhere does it press the button. Esc closes the box
// wherever the focus is, as the button does: cancelled.
bool TAboutBox::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ui->RichEdit1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Cancel)) { // Esc, as the dialog itself takes it
      reject();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}
