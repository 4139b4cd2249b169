// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor with the game's own form: the floor program, but its window is
// the game's main window as designed, every control of it, in the font Linux
// shows it in and with its palette, and the welcome message over it as the
// game shows it, with no game behind it. Next to the game it shows what the
// game itself adds to the start-up; next to the floor, what the form costs.
#include "CommandLine.h"
#include "ui_Main.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // It takes no arguments; Qt's own (-platform and the like) the
  // application object has taken.
  bench::TCommandLine().Read(app.arguments());
  QMainWindow window;
  // The family the game's font comes out as where no "MS Sans Serif" is
  // installed, asked for by name alone.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  window.setFont(font);
  Ui::TMainForm form;
  form.setupUi(&window);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window.setPalette(palette);
  // The client area is 630 x 482 below the menu, as in the game.
  form.ClientArea->setFixedSize(630, 482);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window.show();
  // A plain message without an icon, as the game's welcome.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Вельмор"),
                  QStringLiteral("Добро пожаловать на необитаемый остров, Вельмор!!!"),
                  QMessageBox::Ok);
  box.exec();
  return app.exec();
}
