// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: the game takes no arguments of its own beyond
// --help and --version; Qt's standard options (-platform, -style, ...) pass.
#pragma once

#include <QString>
#include <QStringList>

enum class TCommand {
  cmPlay,    // no option of the game's own: start a game
  cmHelp,    // --help: print the usage and exit
  cmVersion, // --version: print the name and version and exit
  cmRefuse,  // an option or argument the game does not know: complain and fail
};

struct TCommandLine {
  TCommand Command = TCommand::cmPlay;
  // What to print: the usage, the version line, or the one-line complaint.
  QString Output;
  // The exit status when the program is not to play.
  int ExitStatus() const { return Command == TCommand::cmRefuse ? 2 : 0; }
};

// Judges the whole command line, main()'s raw arguments with the program's
// name first, before the application object exists: the answer to --help
// and --version and the refusal of anything else unknown need no display,
// and read the same with a display or without. Qt's own options, those the
// application object takes out of the arguments, are let through for it.
TCommandLine ParseCommandLine(const QStringList &rawArguments);

// main()'s arguments as a list.
QStringList RawArguments(int argc, char *argv[]);

// Prints what the command line asks for: the usage and the version to
// standard output, a complaint to standard error.
void PrintAnswer(const TCommandLine &answer);
