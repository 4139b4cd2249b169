// The real dialogs of the game: Qt's message boxes and its own file dialog.
#include "Dialogs.h"

#include "About.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString Caption = QStringLiteral("Вельмор");

// The game's texts break their lines with a carriage return.
QString Lines(const QString &text) {
  QString lines = text;
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

// Buttons with words only: some styles add a picture to OK, Yes and No.
void PlainButtons(QMessageBox &box) {
  for (QAbstractButton *button : box.buttons())
    button->setIcon(QIcon());
}

// Qt's file dialog remembers its folders and columns in the user's settings.
// The game keeps nothing from one run to the next, so Qt's settings go into a
// folder of this run only, removed at exit. It is made with the first save
// dialog: most runs never open one, and start-up need not wait for it.
class TRunSettings {
public:
  TRunSettings() {
    if (!FFolder.isValid())
      return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FFolder.path());
  }

private:
  QTemporaryDir FFolder;
};

void KeepSettingsForThisRun() {
  static const TRunSettings settings;
}

} // namespace

// The boxes have no parent: like the game's questions they belong to no
// window, so they come up centred on the screen rather than on the window.
// Application modality keeps the main window out of play meanwhile.
void TQtDialogs::Info(const QString &text) {
  QMessageBox box(QMessageBox::NoIcon, Caption, Lines(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok); // Esc and the close button dismiss it too
  box.setWindowModality(Qt::ApplicationModal);
  PlainButtons(box);
  box.exec();
}

bool TQtDialogs::Question(const QString &text) {
  QMessageBox box(QMessageBox::Question, Caption, Lines(text), QMessageBox::Yes | QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowModality(Qt::ApplicationModal);
  PlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

QString TQtDialogs::SaveFileName(const QString &lastPath) {
  KeepSettingsForThisRun();
  // Qt's own dialog rather than the desktop's, so that its placement and
  // options are the same everywhere.
  QFileDialog dialog(nullptr, QStringLiteral("Сохранение дневника Вельмора"));
  dialog.setObjectName(QStringLiteral("SaveReport"));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("Текстовый файл (*.txt)"));
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setSizeGripEnabled(true);
  dialog.setWindowModality(Qt::ApplicationModal);

  // The diaries go into "Дневники" beside the game when that folder exists;
  // the game never creates it, and without it the dialog starts in the
  // working directory itself.
  const QDir diaries(QStringLiteral("Дневники"));
  dialog.setDirectory(diaries.exists() ? diaries.absolutePath() : QDir::currentPath());
  if (!lastPath.isEmpty()) {
    dialog.selectFile(lastPath); // opens the folder of the last save
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
      name->setText(lastPath);
  }

  // Horizontally centred on the screen of the main window, with a third of
  // the height left over above the dialog and two thirds below it.
  QScreen *screen = FOwner ? FOwner->screen() : dialog.screen();
  const QRect area = screen->availableGeometry();
  const QSize size = dialog.size();
  dialog.move(area.x() + (area.width() - size.width()) / 2,
              area.y() + (area.height() - size.height()) / 3);

  if (dialog.exec() != QDialog::Accepted)
    return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

void TQtDialogs::About(TAboutBox &box) {
  box.exec(); // application-modal, as every dialog of the game
}
