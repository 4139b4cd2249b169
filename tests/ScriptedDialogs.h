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
  // Answers to the questions, in order; a question beyond them is answered No.
  QList<bool> Answers;
  // What the save dialog returns, in order; beyond them it is cancelled.
  QStringList SavePaths;
  // Called while an info message is open, to look at the window behind it.
  std::function<void(const QString &)> WhileInfo;
  // When set, the save dialog is this one's (the real dialog, for a test
  // that fills it in), after being logged.
  TDialogs *ForwardSave = nullptr;

  void Info(const QString &text) override {
    Log << QStringLiteral("Info: ") + text;
    if (WhileInfo)
      WhileInfo(text);
  }
  bool Question(const QString &text) override {
    Log << QStringLiteral("Question: ") + text;
    return !Answers.isEmpty() && Answers.takeFirst();
  }
  QString SaveFileName(const QString &lastPath) override {
    Log << QStringLiteral("Save: ") + lastPath;
    if (ForwardSave)
      return ForwardSave->SaveFileName(lastPath);
    return SavePaths.isEmpty() ? QString() : SavePaths.takeFirst();
  }
  void About(TAboutBox &) override { Log << QStringLiteral("About"); }

  // The log since the last call, for checking one step at a time.
  QStringList Take() {
    QStringList taken = Log;
    Log.clear();
    return taken;
  }
};
