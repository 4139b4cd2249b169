// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files the tests write and read back, and the outside tools they run.
#include "Tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

QByteArray ReadFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray("<cannot read ") + path.toUtf8() + '>';
  return file.readAll();
}

bool WriteFile(const QString &path, const QByteArray &bytes, const QDateTime &modified) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush())
    return false;
  return !modified.isValid() || file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QProcessEnvironment ToolEnvironment(QProcessEnvironment base) {
  // LC_ALL outranks every other LC_ variable and LANG; LANGUAGE, which
  // outranks even LC_ALL for translated messages, goes.
  base.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  base.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  base.remove(QStringLiteral("LANGUAGE"));
  return base;
}

TToolRun RunTool(const QString &program, const QStringList &arguments, TToolRun::TChannels channels,
                 const QProcessEnvironment &environment) {
  QProcess process;
  process.setProcessEnvironment(ToolEnvironment(environment));
  if (channels == TToolRun::Merged)
    process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  TToolRun run;
  if (!process.waitForStarted() || !process.waitForFinished(120000)) {
    run.Errors = program + QStringLiteral(": ") + process.errorString();
    if (channels == TToolRun::Merged)
      run.Output = run.Errors;
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.Output = QString::fromUtf8(process.readAllStandardOutput());
  // Merged, standard error has nothing of its own (and Qt warns if asked).
  if (channels == TToolRun::Separate)
    run.Errors = QString::fromUtf8(process.readAllStandardError());
  if (process.exitStatus() == QProcess::NormalExit)
    run.ExitCode = process.exitCode();
  return run;
}

QStringList Complaints(const QString &output) {
  static const QRegularExpression tagged(QStringLiteral("^\\s*[EW]: \\S+?: (\\S+)"));
  static const QRegularExpression untagged(QStringLiteral(": (?:warning|error): "));
  QStringList complaints;
  for (const QString &line : output.split(QLatin1Char('\n'))) {
    if (const QRegularExpressionMatch m = tagged.match(line); m.hasMatch())
      complaints << m.captured(1);
    else if (line.contains(untagged))
      complaints << line;
  }
  return complaints;
}
