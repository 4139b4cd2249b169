// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for docs/ that simulated clicks cannot reach quickly: the About
// box and the save dialog, which only a win opens. scripts/screenshot runs
// this in its virtual display at each scale factor:
//   velmor_shots OUT FACTOR   writes OUT/about-scale-FACTOR.png, OUT/save-scale-FACTOR.png
// The game is the program's own start-up; only the messages and questions
// are answered by script, so that the win comes at once.
#include "About.h"
#include "Dialogs.h"
#include "WindowGame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

bool Save(QWidget &window, const QString &path) {
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

} // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmor_shots OUT FACTOR\n");
    return 2;
  }
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  const QString factor = QString::fromLocal8Bit(argv[2]);
  bool ok = true;

  // A folder of diaries for the save dialog to show, as a player's would be.
  QTemporaryDir home;
  QDir(home.path()).mkdir(QStringLiteral("Дневники"));
  const auto diary = [&](const QString &name, int bytes, const QDateTime &time) {
    QFile file(home.filePath(QStringLiteral("Дневники/") + name));
    if (file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, ' ')) && file.flush())
      file.setFileTime(time, QFileDevice::FileModificationTime);
  };
  diary(QStringLiteral("Первая победа.txt"), 4711, QDateTime(QDate(2026, 12, 5), QTime(21, 14)));
  diary(QStringLiteral("За 104 дня.txt"), 4790, QDateTime(QDate(2026, 12, 19), QTime(18, 2)));
  QDir::setCurrent(home.path());

  TStartedGame game;
  TQtDialogs real(&game.Window());

  TAboutBox &about = game.Startup->AboutBox();
  about.show();
  ok = QTest::qWaitForWindowExposed(&about) && ok;
  QTest::qWait(300);
  ok = Save(about, QStringLiteral("%1/about-scale-%2.png").arg(out, factor)) && ok;
  about.hide();

  // The last day of the boat: the win, yes to saving, and the real dialog.
  TIsland &island = game.Window().Island();
  island.Day = 104;
  island.Water = island.Food = 5;
  island.HutLife = island.PlainLife = 5;
  island.BoatDaysLeft = 1;
  game.Window().ShowState();
  game.Dialogs.Answers = {true, false};
  game.Dialogs.ForwardSave = &real;
  bool shot = false;
  WhenOpen<QFileDialog>([&](QFileDialog *dialog) {
    QTest::qWait(500); // the folder is read in the background
    shot = Save(*dialog, QStringLiteral("%1/save-scale-%2.png").arg(out, factor));
    dialog->reject();
  });
  game.Press(1);
  return ok && shot ? 0 : 1;
}
