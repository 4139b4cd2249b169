// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a window's frame, title bar included, where it belongs on its screen.
#include "ScreenCentre.h"

#include <QScreen>
#include <QWidget>

namespace {

// The window manager's frame around a window; null until it is framed, and
// always without a window manager.
QMargins FrameMargins(const QWidget &window) {
  const QRect frame = window.frameGeometry(), inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

// A window manager frames a new window within a few milliseconds on an idle
// machine, and far later on a busy one; without a window manager there is no
// frame at all. The watch ends as soon as the frame is known, and after five
// seconds without one.
constexpr int CheckInterval = 10;
constexpr int WatchMs = 5000;

} // namespace

TScreenCentre::TScreenCentre(QWidget &window, QWidget *screenOf, TPlace place)
    : FWindow(window), FScreenOf(screenOf), FPlace(place) {
  FWatch.setInterval(CheckInterval);
  connect(&FWatch, &QTimer::timeout, this, &TScreenCentre::CheckFrame);
}

QScreen *TScreenCentre::Screen() const {
  return FScreenOf ? FScreenOf->screen() : FWindow.screen();
}

QRect TScreenCentre::PlacedFrame() const {
  QMargins margins = FrameMargins(FWindow);
  if (margins.isNull() && FScreenOf)
    margins = FrameMargins(*FScreenOf->window());
  QRect frame = QRect(QPoint(), FWindow.size()).marginsAdded(margins);
  if (FPlace == plMiddle) {
    frame.moveCenter(Screen()->geometry().center());
  } else {
    const QRect area = Screen()->availableGeometry();
    frame.moveTo(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 3);
  }
  return frame;
}

void TScreenCentre::Centre() {
  if (!Screen())
    return;
  FWindow.move(PlacedFrame().topLeft()); // a window's position is its frame's
  FSize = FWindow.size();
  FDeadline.setRemainingTime(WatchMs);
  FWatch.start();
}

void TScreenCentre::CheckFrame() {
  if (FDeadline.hasExpired() || !FWindow.isVisible() || !Screen()) {
    FWatch.stop();
    return;
  }
  // While the manager takes the window over, Qt may for a moment report a
  // size from before the window was shown (on X11, 640 x 480, what a new
  // window is made with): placed by that, the window would end up off the
  // middle once its own size is back. It is placed by the size it was
  // centred with.
  if (FrameMargins(FWindow).isNull() || FWindow.size() != FSize)
    return;
  FWatch.stop();
  const QRect placed = PlacedFrame();
  if ((FWindow.frameGeometry().topLeft() - placed.topLeft()).manhattanLength() > 1)
    FWindow.move(placed.topLeft());
}
