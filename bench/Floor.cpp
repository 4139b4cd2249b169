// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: the least a Qt Widgets program can do and still
// show what the game shows first, one fixed 630 x 482 window with one message
// box over it. No program with this toolkit starts faster.
#include "CommandLine.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // It takes no arguments; Qt's own (-platform and the like) the
  // application object has taken.
  bench::TCommandLine().Read(app.arguments());
  QWidget window;
  window.setWindowTitle(QStringLiteral("Вельмор"));
  window.setFixedSize(630, 482);
  window.show();
  // Before the event loop, as the game does; the box's own loop paints both.
  QMessageBox::information(&window, QStringLiteral("Вельмор"),
                           QStringLiteral("Добро пожаловать на необитаемый остров, Вельмор!!!"));
  return app.exec();
}
