// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A benchmark program's options read, and whatever else refused.
#include "CommandLine.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace bench {

TCommandLine::TCommandLine(QString usage) : FUsage(std::move(usage)) {}

// Keeps only the address, so the variable must outlive Read(), which writes through it; without
// the option on the command line it keeps its old value.
void TCommandLine::Option(const QString &name, QString &value) {
  FOptions[name] = &value;
}

void TCommandLine::Number(const QString &name, int &value) {
  FNumbers[name] = &value;
}

void TCommandLine::Read(const QStringList &arguments) {
  // Set before the loop, since both the usage line and a refusal print it.
  FProgram = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &name = arguments[i];
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
      std::printf("%s\n", qPrintable(Usage()));
      std::exit(0);
    }
    const auto option = FOptions.find(name);
    const auto number = FNumbers.find(name);
    // Refuse() never returns, so past this check at least one of the two iterators can be
    // dereferenced.
    if (option == FOptions.end() && number == FNumbers.end())
      Refuse(QStringLiteral("unknown argument '%1'").arg(name));
    if (i + 1 >= arguments.size())
      Refuse(QStringLiteral("'%1' needs a value").arg(name));
    // Stepping i here keeps the value from being read as a name next. Any text passes: "--folder
    // --days" stores "--days".
    const QString &value = arguments[++i];
    if (option != FOptions.end()) {
      *option->second = value;
      continue;
    }
    // toInt() clears ok for "1e6" or a number too big for an int; "0" and "-3" convert, so the
    // range check has to catch them.
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1)
      Refuse(QStringLiteral("'%1' takes a whole number from 1 up, not '%2'").arg(name, value));
    *number->second = n;
  }
}

QString TCommandLine::Usage() const {
  return QStringLiteral("usage: ") + FProgram +
         (FUsage.isEmpty() ? QString() : QLatin1Char(' ') + FUsage);
}

void TCommandLine::Refuse(const QString &message) const {
  std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(FProgram), qPrintable(message),
               qPrintable(Usage()));
  std::exit(2);
}

} // namespace bench
