// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games in a real main window over scripted dialogs, for the window's tests:
// a window of its own, or the program as it starts.
#pragma once

#include "Controls.h"
#include "Main.h"
#include "ScriptedDialogs.h"
#include "Startup.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// Looking at and playing a main window by its controls' names.
class TWindowPlay {
public:
  virtual ~TWindowPlay() = default;
  virtual TMainForm &Window() = 0;

  template <class T = QWidget> T *Get(const QString &name) { return Control<T>(Window(), name); }
  QString Text(const QString &edit) { return Get<QLineEdit>(edit)->text(); }
  bool Shown(const QString &name) { return Get(name)->isVisible(); }
  bool Enabled(const QString &name) { return Get(name)->isEnabled(); }

  // The lines that the diary list shows, from its first row to its last.
  QStringList ListLines();

  // Plays one day by pressing the task button, which must be enabled.
  bool Press(int n);
  bool Press(int n, int days);

  // Stores and wear for a long stretch, so that a test can follow one project
  // for weeks without dying of something else.
  void Provision();
};

// A window over scripted dialogs; creating it starts the first game.
struct TGame : TWindowPlay {
  TScriptedDialogs Dialogs;
  TMainForm Form{&Dialogs};

  TMainForm &Window() override { return Form; }
};

// The program as main() starts it, over scripted dialogs: application name,
// Russian texts, icon, termination, the main window and its About box.
struct TStartedGame : TWindowPlay {
  TScriptedDialogs Dialogs;
  std::unique_ptr<TStartup> Startup;

  // `prepare` runs on the dialogs before the program starts, so a test can
  // look at the welcome message as it comes up.
  explicit TStartedGame(const std::function<void(TScriptedDialogs &)> &prepare = {});
  TMainForm &Window() override { return Startup->MainForm(); }
};

// The main window among the application's top-level widgets, or null: for a
// look at it from inside the dialogs it opens while it is being made.
TMainForm *MainWindowOnScreen();

// Runs `act` on the first modal widget of type T once it is open: the real
// dialogs run their own event loops, so the test acts from inside them.
template <class T> void WhenOpen(std::function<void(T *)> act) {
  auto *timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto *widget = qobject_cast<T *>(QApplication::activeModalWidget());
        widget && widget->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(widget);
    }
  });
  timer->start();
}

// Chooses a menu item, then lets the work it leaves to the event loop run,
// dialogs and all: an item answers whoever chose it before its dialog opens.
void Choose(QAction *item);

// The icon's picture drawn for a size (16 to 256; 32 is the About box's), as
// the resources folder holds it.
QImage IconPicture(int size);

// A button's caption without its accelerator mark.
QString WithoutMnemonic(QString text);
