// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of a benchmark program: the options it takes, each with
// its value, "--name value", and nothing else.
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
  // Reads the program's arguments (the program's own name first, as
  // QCoreApplication::arguments() gives them). --help prints the usage line
  // and ends the program; anything unknown, an option without its value or a
  // number that is none is refused.
  void Read(const QStringList &arguments);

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
};

} // namespace bench
