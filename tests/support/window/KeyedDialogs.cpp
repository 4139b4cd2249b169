// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's real dialogs, each answered from inside by a key.
#include "KeyedDialogs.h"

#include "WindowGame.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

void TKeyedDialogs::AnswerNext(const char *kind) {
  Log << QString::fromLatin1(kind);
  const auto key = Qt::Key(Keys.isEmpty() ? int(Qt::Key_Escape) : Keys.takeFirst());
  // The dialogs run their own event loops, so the key comes from inside one.
  WhenOpen<QDialog>([key](QDialog *dialog) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, key);
  });
}

void TKeyedDialogs::Info(const QString &text) {
  AnswerNext("Info");
  FReal.Info(text);
}

bool TKeyedDialogs::Question(const QString &text) {
  AnswerNext("Question");
  return FReal.Question(text);
}

QString TKeyedDialogs::SaveFileName(const QString &lastPath) {
  AnswerNext("Save");
  return FReal.SaveFileName(lastPath);
}

void TKeyedDialogs::About(TAboutBox &box) {
  AnswerNext("About");
  FReal.About(box);
}
