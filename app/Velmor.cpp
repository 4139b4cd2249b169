// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: its command line, the game's start-up and its event loop.
#include "CommandLine.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  // --help, --version and every mistake answer on the terminal, before Qt
  // looks for a display.
  if (const TCommandLine asked = ParseCommandLine(RawArguments(argc, argv));
      asked.Command != TCommand::cmPlay) {
    PrintAnswer(asked);
    return asked.ExitStatus();
  }
  QApplication app(argc, argv); // takes Qt's own options out of the arguments
  TStartup Velmor(app);
  return Velmor.Exec();
}
