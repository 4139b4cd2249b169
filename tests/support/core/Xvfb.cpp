// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Xvfb started, waited for and stopped.
#include "Xvfb.h"

#include "Tools.h"

#include <QDeadlineTimer>

TXvfb::TXvfb(const QString &screen, TIdle idle) {
  // With -displayfd the server picks a free display itself and writes its
  // number to the descriptor named, here its standard output, once it
  // accepts clients.
  QStringList arguments = {QStringLiteral("-displayfd"),
                           QStringLiteral("1"),
                           QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"),
                           QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           screen};
  // Without -noreset it resets itself each time its last client leaves, and
  // the tests' clients come and go all the time (xwininfo, xprop, the game):
  // on a busy machine one that connected during a reset was turned away
  // ("could not connect to display").
  if (idle == KeepsState)
    arguments.prepend(QStringLiteral("-noreset"));
  FServer.setStandardErrorFile(QProcess::nullDevice());
  FServer.start(QStringLiteral("Xvfb"), arguments);
  if (!FServer.waitForStarted()) {
    FFailure = QStringLiteral("Xvfb: ") + FServer.errorString();
    return;
  }
  QByteArray number;
  QDeadlineTimer deadline(WaitLimitMs);
  while (!number.contains('\n') && !deadline.hasExpired() && FServer.state() == QProcess::Running) {
    FServer.waitForReadyRead(200);
    number += FServer.readAllStandardOutput();
  }
  if (number.contains('\n'))
    FDisplay = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
  else
    FFailure = FServer.state() == QProcess::Running
                   ? QStringLiteral("Xvfb named no display within %1 s").arg(WaitLimitMs / 1000)
                   : QStringLiteral("Xvfb ended before it named its display");
}

TXvfb::~TXvfb() {
  if (FServer.state() == QProcess::NotRunning)
    return;
  FServer.terminate();
  if (!FServer.waitForFinished(5000))
    FServer.kill();
  FServer.waitForFinished();
}

bool TXvfb::Running() const {
  return !FDisplay.isEmpty() && FServer.state() == QProcess::Running;
}

QString TXvfb::Failure() const {
  if (Running())
    return {};
  return FFailure.isEmpty() ? QStringLiteral("Xvfb has ended") : FFailure;
}

QProcessEnvironment TXvfb::Environment(QProcessEnvironment base) const {
  base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  base.insert(QStringLiteral("DISPLAY"), FDisplay);
  return base;
}
