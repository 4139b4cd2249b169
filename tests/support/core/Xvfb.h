// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An X server of one's own for as long as the object lives: Xvfb on a free
// display, for the desktop tests and the benchmarks on X11.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class TXvfb {
public:
  // What the server does when its last client leaves: go on as it is, or
  // go back to its first state, as Xvfb does by default.
  enum TIdle { KeepsState, Resets };

  // Starts Xvfb with one screen of `screen`, width x height x depth
  // ("1024x768x24"), and waits until it takes clients, at most WaitLimitMs.
  explicit TXvfb(const QString &screen, TIdle idle = KeepsState);
  // Stops the server: politely, then for good after five seconds.
  ~TXvfb();
  TXvfb(const TXvfb &) = delete;
  TXvfb &operator=(const TXvfb &) = delete;

  // Whether the server is up and taking clients.
  bool Running() const;
  // Its display as DISPLAY names it (":1"); empty if it did not start.
  const QString &Display() const { return FDisplay; }
  // Why it is not running; empty while it is.
  QString Failure() const;
  // `base` with Qt's X11 platform on this display.
  QProcessEnvironment
  Environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

private:
  QProcess FServer;
  QString FDisplay;
  QString FFailure;
};
