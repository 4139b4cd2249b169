// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as it starts: the application set up, the main window and its About box.
#pragma once

#include "Termination.h"

#include <memory>

class QApplication;
class QIcon;
class QCoreApplication;
class TAboutBox;
class TDialogs;
class TMainForm;

// Everything the program does before its event loop, in the order it does it:
// the handling of termination signals, the desktop id, the application name,
// Qt's Russian texts and the icon; then the main window, whose creation starts
// the first game and greets the player, and the About box that its "?" menu
// opens. main() makes one and runs it; the tests make one too, so the program
// under test is the program that starts.
class TStartup {
public:
  // `dialogs` answers every dialog of the game; by default the real ones.
  explicit TStartup(QApplication &app, TDialogs *dialogs = nullptr);
  ~TStartup();

  TStartup(const TStartup &) = delete;
  TStartup &operator=(const TStartup &) = delete;

  TMainForm &MainForm() { return *FMainForm; }
  TAboutBox &AboutBox() { return *FAboutBox; }

  // Whether the game is to end before its event loop starts: the player
  // answered the welcome message by closing the window, or a signal came
  // while it was open.
  bool Finished() const;

  // Runs the event loop until termination is requested; the exit status.
  int Exec();

private:
  TTermination FTermination;
  std::unique_ptr<TMainForm> FMainForm;
  std::unique_ptr<TAboutBox> FAboutBox;
};

// The program's icon at every size it is drawn at, the windows' icon.
QIcon ApplicationIcon();

// Loads Qt's own Russian texts for the standard buttons and dialogs ("Да",
// "Нет", the file dialog's labels) and makes Russian the default locale.
// Returns whether the translation was found.
bool InstallRussianTexts(QCoreApplication &app);
