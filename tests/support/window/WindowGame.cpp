// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games in a real main window over scripted dialogs, for the window's tests.
#include "WindowGame.h"

#include <QAbstractItemView>

// Plays and inspects a main window through its named controls: diary rows are read from the list's
// model, and days are played by clicking task buttons. Provision bypasses the controls and writes
// to the island itself, then calls ShowState.
QStringList TWindowPlay::ListLines() {
  const QAbstractItemModel *rows = Get<QAbstractItemView>(QStringLiteral("List"))->model();
  QStringList lines;
  for (int row = 0; row < rows->rowCount(); ++row)
    lines << rows->index(row, 0).data().toString();
  return lines;
}

bool TWindowPlay::Press(int n) {
  QPushButton *button = Get<QPushButton>(QStringLiteral("BitBtn%1").arg(n));
  if (!button->isEnabled())
    return false;
  button->click();
  return true;
}

// Stops at the first disabled button, so false can come after some days were already played; zero
// days gives true.
bool TWindowPlay::Press(int n, int days) {
  for (int i = 0; i < days; ++i)
    if (!Press(n))
      return false;
  return true;
}

void TWindowPlay::Provision() {
  TIsland &island = Window().Island();
  island.Water = island.Food = 1000;
  island.HutLife = island.PlainLife = 1000;
  Window().ShowState();
}

TMainForm *MainWindowOnScreen() {
  TMainForm *found = nullptr;
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (auto *form = qobject_cast<TMainForm *>(widget))
      found = form;
  return found;
}

TStartedGame::TStartedGame(const std::function<void(TScriptedDialogs &)> &prepare) {
  if (prepare)
    prepare(Dialogs);
  // Dialogs is declared before Startup and so destroyed after it, which keeps this pointer valid
  // for as long as Startup lives.
  Startup = std::make_unique<TStartup>(*qApp, &Dialogs);
}

void Choose(QAction *item) {
  item->trigger();
  QCoreApplication::processEvents();
}

QImage IconPicture(int size) {
  const QString dir = QStringLiteral(VELMOR_RESOURCES_DIR);
  // Size 48 reads icons/velmor-48.png, while 32 has its file directly in the folder.
  const QImage picture(size == 32 ? dir + QStringLiteral("/velmor.png")
                                  : dir + QStringLiteral("/icons/velmor-%1.png").arg(size));
  if (picture.isNull())
    qFatal("no icon picture for %d", size);
  return picture;
}

QString WithoutMnemonic(QString text) {
  return text.remove(QLatin1Char('&'));
}
