// The floor with the game's own form: the floor program, but its window is
// the game's main window as designed, every control of it, with no game
// behind it. Next to the game it shows what the game itself adds to the
// start-up; next to the floor, what the form costs.
#include "ui_Main.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  Ui::TMainForm form;
  form.setupUi(&window);
  // The client area is 630 x 482 below the menu, as in the game.
  form.ClientArea->setFixedSize(630, 482);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window.show();
  QMessageBox::information(&window, QStringLiteral("Вельмор"),
                           QStringLiteral("Добро пожаловать на необитаемый остров, Вельмор!!!"));
  return app.exec();
}
