// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends the game cleanly when the system asks the program to stop.
#pragma once

#include <QObject>

class QSocketNotifier;

// A desktop session ends its programs with SIGTERM at logout, a terminal with
// SIGHUP or Ctrl+C (SIGINT). Left to their default action these signals kill
// the process on the spot; caught here, they end the event loop instead, as
// "Выход" does, so the program unwinds and exits with status 0.
//
// A signal handler may do almost nothing, so it only writes one byte into a
// socket pair; the notifier on the other end runs in the event loop, where Qt
// may be called freely.
class TTermination : public QObject {
  Q_OBJECT

public:
  explicit TTermination(QObject *parent = nullptr);
  ~TTermination() override;

  TTermination(const TTermination &) = delete;
  TTermination &operator=(const TTermination &) = delete;

  // Whether a signal has arrived. A signal that comes while a message box is
  // open before the main event loop has started (the welcome message) ends
  // that box, but there is no main loop yet to leave: start-up asks this
  // before entering it.
  bool Requested() const { return FRequested; }

private:
  void SignalArrived();

  int FSockets[2] = {-1, -1};
  QSocketNotifier *FNotifier = nullptr;
  bool FRequested = false;
};
