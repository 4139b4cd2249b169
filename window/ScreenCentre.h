// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a window's frame, title bar included, in the middle of its screen.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

class QScreen;
class QWidget;

// Qt centres a window on its own by guessing the window manager's frame, and
// its guess puts the window visibly off the middle. The window's owner calls
// Centre() from its showEvent, once its size is known: the window goes where
// its frame would be centred, with the frame of an already framed window (the
// main window) as the estimate. The manager frames the window only after it
// is mapped; as soon as its own frame is known, around the window at its own
// size, a window that came out off the middle is moved once more.
class TScreenCentre : public QObject {
public:
  enum TPlace {
    plMiddle,     // the middle of the screen
    plUpperThird, // across the middle of the screen's free area, with a third
                  // of the height left over above the window, two thirds below
  };

  // `screenOf` names the window whose screen is meant; the window's own when
  // null. Made as a member of the window it centres, or beside a dialog that
  // runs its own event loop.
  TScreenCentre(QWidget &window, QWidget *screenOf = nullptr, TPlace place = plMiddle);

  void Centre();

private:
  QScreen *Screen() const;
  QRect PlacedFrame() const;
  void CheckFrame();

  QWidget &FWindow;
  QPointer<QWidget> FScreenOf;
  TPlace FPlace;
  QTimer FWatch;
  QDeadlineTimer FDeadline;
  QSize FSize; // the window's own size, as it was centred
};
