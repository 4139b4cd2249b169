// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real dialogs of the game: Qt's message boxes and its own file dialog.
#include "Dialogs.h"

#include "About.h"
#include "ScreenCentre.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>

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

// Qt's file dialog writes sizes and dates in the system's language and calls
// a folder "Folder" whatever its translation: this proxy writes them as a
// Russian desktop does, whatever the system's locale.
class TRussianFileColumns final : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex &index, int role) const override {
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const bool folder = files->isDir(source);
    switch (index.column()) {
    case 1: // "1,95 кБ"
      return folder ? QString() : Size(files->size(source));
    case 2:
      return folder ? QStringLiteral("Папка") : QIdentityProxyModel::data(index, role);
    case 3: // "22.12.2026 10:09"
      return FRussian.toString(files->lastModified(source), QLocale::ShortFormat);
    default:
      return QIdentityProxyModel::data(index, role);
    }
  }

private:
  // Qt writes "12 байты" for any number of bytes; Russian takes the noun's
  // form from the number: 1 байт, 2 байта, 12 байт.
  QString Size(qint64 bytes) const {
    if (bytes >= 1024)
      return FRussian.formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
    const qint64 tens = bytes % 100, ones = bytes % 10;
    const bool few = ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14);
    const char *noun = few ? "байта" : "байт";
    return QStringLiteral("%1 %2").arg(bytes).arg(QString::fromUtf8(noun));
  }

  const QLocale FRussian{QLocale::Russian, QLocale::Russia};
};

// A message box whose frame, title bar included, sits in the middle of the
// owner's screen.
class TCentredBox final : public QMessageBox {
public:
  TCentredBox(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
              QWidget *owner)
      : QMessageBox(icon, Caption, Lines(text), buttons), FCentre(*this, owner) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    PlainButtons(*this);
  }

protected:
  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event); // sizes the box to its text
    FCentre.Centre();
  }

private:
  TScreenCentre FCentre;
};

} // namespace

// The boxes have no parent: like the game's questions they belong to no
// window, so they come up centred on the screen rather than on the window.
// Application modality keeps the main window out of play meanwhile.
void TQtDialogs::Info(const QString &text) {
  TCentredBox box(QMessageBox::NoIcon, text, QMessageBox::Ok, FOwner);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok); // Esc and the close button dismiss it too
  box.exec();
}

bool TQtDialogs::Question(const QString &text) {
  TCentredBox box(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, FOwner);
  box.setDefaultButton(QMessageBox::Yes);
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
  dialog.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  dialog.setProxyModel(new TRussianFileColumns(&dialog));
  // Wide enough for the places on the left and the four columns whole: the
  // size, type and date take what their texts need, the name the rest.
  dialog.resize(820, 460);
  if (auto *places = dialog.findChild<QSplitter *>(QStringLiteral("splitter")))
    places->setSizes({150, 670});
  if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
    QHeaderView *header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }

  // The diaries go into "Дневники" beside the game when that folder exists;
  // the game never creates it, and without it the dialog starts in the
  // working directory itself. Once the player has confirmed a path, the field
  // holds it whole and the dialog opens in its folder, while that folder is
  // there: after a failed save into one that is not, it opens where it
  // usually does.
  const QDir diaries(QStringLiteral("Дневники"));
  dialog.setDirectory(diaries.exists() ? diaries.absolutePath() : QDir::currentPath());
  if (!lastPath.isEmpty()) {
    if (QFileInfo(lastPath).absoluteDir().exists())
      dialog.selectFile(lastPath); // opens the folder of the last save
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
      name->setText(lastPath);
  }

  // Horizontally centred on the screen of the main window, with a third of
  // the height left over above the dialog's frame and two thirds below it.
  QScreen *screen = FOwner ? FOwner->screen() : dialog.screen();
  dialog.resize(dialog.size().boundedTo(screen->availableGeometry().size()));
  TScreenCentre place(dialog, FOwner, TScreenCentre::plUpperThird);
  place.Centre();

  if (dialog.exec() != QDialog::Accepted)
    return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

void TQtDialogs::About(TAboutBox &box) {
  box.exec(); // application-modal, as every dialog of the game
}
