// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A benchmark program's options read, and whatever else refused.
#include "CommandLine.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace bench {

TCommandLine::TCommandLine(QString usage) : FUsage(std::move(usage)) {}

void TCommandLine::Option(const QString &name, QString &value) {
  FOptions[name] = &value;
}

void TCommandLine::Number(const QString &name, int &value) {
  FNumbers[name] = &value;
}

void TCommandLine::Pass(const QString &name, int values) {
  FPassed[name] = values;
}

void TCommandLine::PassWord(const QString &word) {
  FWords << word;
}

QStringList TCommandLine::Read(const QStringList &arguments) {
  FProgram = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  QStringList passed = arguments.mid(0, 1);
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &name = arguments[i];
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
      std::printf("%s\n", qPrintable(Usage()));
      std::exit(0);
    }
    if (FWords.contains(name.section(u':', 0, 0))) {
      passed << name;
      continue;
    }
    const auto option = FOptions.find(name);
    const auto number = FNumbers.find(name);
    const auto pass = FPassed.find(name);
    if (option == FOptions.end() && number == FNumbers.end() && pass == FPassed.end())
      Refuse(QStringLiteral("unknown argument '%1'").arg(name));
    const int values = pass == FPassed.end() ? 1 : pass->second;
    if (i + values >= arguments.size())
      Refuse(QStringLiteral("'%1' needs a value").arg(name));
    if (pass != FPassed.end()) {
      passed << arguments.mid(i, 1 + values);
      i += values;
      continue;
    }
    const QString &value = arguments[++i];
    if (option != FOptions.end()) {
      *option->second = value;
      continue;
    }
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1)
      Refuse(QStringLiteral("'%1' takes a whole number from 1 up, not '%2'").arg(name, value));
    *number->second = n;
  }
  return passed;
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
