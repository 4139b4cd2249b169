// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's real dialogs, each answered from inside by a key, as a keyboard
// player answers them.
#pragma once

#include "Dialogs.h"

#include <QList>
#include <QStringList>

class TKeyedDialogs : public TDialogs {
public:
  // The keys that answer the dialogs, one for each, in the order they open;
  // a dialog beyond them is answered with Esc.
  QList<int> Keys;
  // Every dialog in the order opened: "Info", "Question", "Save", "About".
  QStringList Log;

  void Info(const QString &text) override;
  bool Question(const QString &text) override;
  QString SaveFileName(const QString &lastPath) override;
  void About(TAboutBox &box) override;

private:
  // Presses the next key once the dialog is open, into the control that has
  // the focus in it.
  void AnswerNext(const char *kind);

  TQtDialogs FReal;
};
