// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the game's dialogs that answers from a script.
#include "ScriptedDialogs.h"

// Logs each dialog when it is asked for and before any hook runs, so with Logging on a hook that
// reads Log already finds its own entry there. Questions and save paths then come from a hook or,
// failing that, off the front of the script.
void TScriptedDialogs::Record(const QString &line) {
  if (Logging)
    Log << line;
}

void TScriptedDialogs::Info(const QString &text) {
  Record(QStringLiteral("Info: ") + text);
  if (WhileInfo)
    WhileInfo(text);
}

bool TScriptedDialogs::Question(const QString &text) {
  Record(QStringLiteral("Question: ") + text);
  if (OnQuestion)
    return OnQuestion(text);
  // With Answers holding one true, the first question gets true and the second false.
  return !Answers.isEmpty() && Answers.takeFirst();
}

QString TScriptedDialogs::SaveFileName(const QString &lastPath) {
  Record(QStringLiteral("Save: ") + lastPath);
  if (ForwardSave)
    return ForwardSave->SaveFileName(lastPath);
  if (OnSave)
    return OnSave(lastPath);
  return SavePaths.isEmpty() ? QString() : SavePaths.takeFirst();
}

void TScriptedDialogs::About(TAboutBox &box) {
  Record(QStringLiteral("About"));
  AboutBox = &box;
  if (OnAbout)
    OnAbout();
}

QStringList TScriptedDialogs::Take() {
  QStringList taken = Log;
  Log.clear();
  return taken;
}
