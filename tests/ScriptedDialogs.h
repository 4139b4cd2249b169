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
  // When set, the dialogs go on to these after being logged (real widgets).
  TDialogs *Forward = nullptr;

  void Info(const QString &text) override {
    Log << QStringLiteral("Info: ") + text;
    if (WhileInfo)
      WhileInfo(text);
    if (Forward)
      Forward->Info(text);
  }
  bool Question(const QString &text) override {
    Log << QStringLiteral("Question: ") + text;
    if (Forward)
      return Forward->Question(text);
    return !Answers.isEmpty() && Answers.takeFirst();
  }
  QString SaveFileName(const QString &lastPath) override {
    Log << QStringLiteral("Save: ") + lastPath;
    if (Forward)
      return Forward->SaveFileName(lastPath);
    return SavePaths.isEmpty() ? QString() : SavePaths.takeFirst();
  }
  void About(TAboutBox &box) override {
    Log << QStringLiteral("About");
    if (Forward)
      Forward->About(box);
  }

  // The log since the last call, for checking one step at a time.
  QStringList Take() {
    QStringList taken = Log;
    Log.clear();
    return taken;
  }
};
