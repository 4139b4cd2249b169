// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of a benchmark program: the options it takes, each with
// its value, "--name value", those it leaves to Qt Test, and nothing else.
#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace bench {

class TCommandLine {
public:
  // `usage` lists the arguments as the usage line shows them after the
  // program's name, "[--days N] [--repeats N]"; empty for a program that
  // takes none.
  explicit TCommandLine(QString usage = {});

  // An option and where its value goes; what `value` holds before is its
  // default.
  void Option(const QString &name, QString &value);
  // An option that takes a whole number from 1 up.
  void Number(const QString &name, int &value);
  // An option left to whoever reads the arguments after (Qt Test), with the
  // number of values that follow it.
  void Pass(const QString &name, int values = 0);
  // A word that may stand alone, left to whoever reads the arguments after
  // as well: a test function's name, alone or with ":" and a data tag.
  void PassWord(const QString &word);

  // Reads the program's arguments (the program's own name first, as
  // QCoreApplication::arguments() gives them) and gives back those left to
  // others, the program's name first. --help prints the usage line and ends
  // the program; anything unknown, an option without its value or a number
  // that is none is refused.
  QStringList Read(const QStringList &arguments);

  // Ends the program with status 2: `message` on one line, then the usage
  // line, both on standard error.
  [[noreturn]] void Refuse(const QString &message) const;

private:
  // "usage: program " and the arguments it takes.
  QString Usage() const;

  QString FProgram;
  QString FUsage;
  std::map<QString, QString *> FOptions;
  std::map<QString, int *> FNumbers;
  std::map<QString, int> FPassed;
  QStringList FWords;
};

} // namespace bench
