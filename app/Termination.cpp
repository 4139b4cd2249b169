// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends the game cleanly when the system asks the program to stop.
#include "Termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array CaughtSignals = {SIGTERM, SIGINT, SIGHUP};

// The handler cannot reach an object, only a plain variable: this is the write
// end of the socket pair, set while a TTermination lives.
volatile std::sig_atomic_t WriteSocket = -1;

extern "C" void OnSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // If the socket is full, earlier bytes are still waiting and say the same.
  [[maybe_unused]] const ssize_t written = ::write(WriteSocket, &byte, 1);
  errno = savedErrno;
}

} // namespace

TTermination::TTermination(QObject *parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, FSockets) != 0)
    return; // Without the pair the signals keep their default action.
  WriteSocket = FSockets[0];

  FNotifier = new QSocketNotifier(FSockets[1], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TTermination::SignalArrived);

  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : CaughtSignals)
    ::sigaction(signal, &action, nullptr);
}

TTermination::~TTermination() {
  if (FSockets[0] < 0)
    return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : CaughtSignals)
    ::sigaction(signal, &action, nullptr);
  WriteSocket = -1;
  delete FNotifier;
  ::close(FSockets[0]);
  ::close(FSockets[1]);
}

void TTermination::SignalArrived() {
  char bytes[64];
  while (::read(FSockets[1], bytes, sizeof bytes) > 0) {
  }
  FRequested = true;
  // exit() leaves every running event loop, the main one and that of any
  // open message box, so a question open at the moment counts as answered No.
  QCoreApplication::exit(0);
}
