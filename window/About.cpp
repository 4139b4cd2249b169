// The About box: the program's name, version and pictures, and the rules of the game.
#include "About.h"

#include "GameFont.h"
#include "ui_About.h"

#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>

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
  ui->Image1->resize(ui->Image1->pixmap().size());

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
}

TAboutBox::~TAboutBox() = default;

// The box opens centred on the screen, with the focus on the button, every
// time it is shown.
void TAboutBox::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->geometry().center());
  move(frame.topLeft());
  ui->BitBtn1->setFocus(Qt::OtherFocusReason);
}

// The rules text keeps Enter and Esc for itself, as a multi-line text box
// does: only while the focus is elsewhere do they press the button.
bool TAboutBox::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ui->RichEdit1 && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    default:
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}
