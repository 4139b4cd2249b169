// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog the game opens goes through one seam, so that tests can answer them.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class TAboutBox;

class TDialogs {
public:
  virtual ~TDialogs() = default;

  // A message with a single OK button; lines are separated by carriage returns.
  virtual void Info(const QString &text) = 0;

  // A yes-or-no question. Only Yes counts as yes.
  virtual bool Question(const QString &text) = 0;

  // Asks where to save the diary. The file-name field starts out holding
  // lastPath (empty the first time). Returns the path the player confirmed, or
  // an empty string when the dialog was cancelled.
  virtual QString SaveFileName(const QString &lastPath) = 0;

  // Shows the About box and returns when it is closed.
  virtual void About(TAboutBox &box) = 0;
};

// The real dialogs. Each of them is application-modal: while one is open, the
// main window takes no input, so no day can be played behind a question.
class TQtDialogs final : public TDialogs {
public:
  // The save dialog is placed on the screen that shows the owner.
  explicit TQtDialogs(QWidget *owner = nullptr) : FOwner(owner) {}

  void Info(const QString &text) override;
  bool Question(const QString &text) override;
  QString SaveFileName(const QString &lastPath) override;
  void About(TAboutBox &box) override;

private:
  QPointer<QWidget> FOwner;
};
