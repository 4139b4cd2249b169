// Start-up of the game.
#include "Main.h"
#include "Termination.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // Wayland compositors find the window's desktop entry, and so its icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR_APP_ID));
  TTermination Termination;
  TMainForm MainForm;
  MainForm.show();
  if (Termination.Requested())
    return 0;
  return app.exec();
}
