// A game in a real main window over scripted dialogs, for the window's tests.
#pragma once

#include "Main.h"
#include "ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>

// A window over scripted dialogs; creating it starts the first game.
struct TGame {
  TScriptedDialogs Dialogs;
  TMainForm Form{&Dialogs};

  template <class T = QWidget> T *Get(const QString &name) {
    T *widget = Form.findChild<T *>(name);
    if (!widget)
      qFatal("no control %s", qPrintable(name));
    return widget;
  }
  QString Text(const QString &edit) { return Get<QLineEdit>(edit)->text(); }
  bool Shown(const QString &name) { return Get(name)->isVisible(); }
  bool Enabled(const QString &name) { return Get(name)->isEnabled(); }

  // Plays one day by pressing the task button, which must be enabled.
  bool Press(int n) {
    QPushButton *button = Get<QPushButton>(QStringLiteral("BitBtn%1").arg(n));
    if (!button->isEnabled())
      return false;
    button->click();
    return true;
  }
  bool Press(int n, int days) {
    for (int i = 0; i < days; ++i)
      if (!Press(n))
        return false;
    return true;
  }

  // Stores and wear for a long stretch, so that a test can follow one project
  // for weeks without dying of something else.
  void Provision() {
    TIsland &island = Form.Island();
    island.Water = island.Food = 1000;
    island.HutLife = island.PlainLife = 1000;
    Form.ShowState();
  }
};
