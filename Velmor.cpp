// Start-up of the game.
#include "About.h"
#include "Dialogs.h"
#include "Main.h"
#include "Termination.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // Wayland compositors find the window's desktop entry, and so its icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR_APP_ID));
  TTermination Termination;
  // The title captions every message and names the program on the desktop.
  QApplication::setApplicationName(QStringLiteral("Вельмор"));
  InstallRussianTexts(app);
  // Qt's file dialog remembers its folders and columns in the user's
  // settings. The game keeps nothing from one run to the next, so Qt's
  // settings go into a folder of this run only, removed at exit.
  QTemporaryDir runSettings;
  if (runSettings.isValid()) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runSettings.path());
  }
  const QString icon = QStringLiteral(":/resources/velmor.png");
  if (QFile::exists(icon))
    QApplication::setWindowIcon(QIcon(icon));

  // Creating the window starts the first game: it comes up filled, with the
  // welcome message over it.
  TMainForm MainForm;
  TAboutBox AboutBox(&MainForm);
  MainForm.SetAboutBox(&AboutBox);

  if (MainForm.TerminationRequested() || Termination.Requested())
    return 0;
  return app.exec();
}
