// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the game's dialogs: it records every dialog the window opens
// and answers from a script, so that the game's flows can be played headless.
#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TScriptedDialogs : public TDialogs {
public:
  // Every dialog in the order opened: "Info: text", "Question: text",
  // "Save: path already in the field", "About".
  QStringList Log;
  // Off for a long game, whose log nobody reads.
  bool Logging = true;
  // Answers to the questions, in order; a question beyond them is answered No.
  QList<bool> Answers;
  // What the save dialog returns, in order; beyond them it is cancelled.
  QStringList SavePaths;
  // Called while an info message is open, to look at the window behind it.
  std::function<void(const QString &)> WhileInfo;
  // When set, these answer in place of the script.
  std::function<bool(const QString &)> OnQuestion;
  std::function<QString(const QString &)> OnSave;
  std::function<void()> OnAbout;
  // The box the last "About" was asked to show.
  TAboutBox *AboutBox = nullptr;
  // When set, the save dialog is this one's (the real dialog, for a test
  // that fills it in), after being logged.
  TDialogs *ForwardSave = nullptr;

  void Info(const QString &text) override;
  bool Question(const QString &text) override;
  QString SaveFileName(const QString &lastPath) override;
  void About(TAboutBox &box) override;

  // The log since the last call, for checking one step at a time.
  QStringList Take();

private:
  void Record(const QString &line);
};
