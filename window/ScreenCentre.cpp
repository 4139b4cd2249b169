// Keeps a window's frame, title bar included, in the middle of its screen.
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

// A window manager frames a new window within a few milliseconds; after half
// a second there is none.
constexpr int CheckInterval = 10;
constexpr int Checks = 50;

} // namespace

TScreenCentre::TScreenCentre(QWidget &window, QWidget *screenOf)
    : FWindow(window), FScreenOf(screenOf) {
  FWatch.setInterval(CheckInterval);
  connect(&FWatch, &QTimer::timeout, this, &TScreenCentre::CheckFrame);
}

QScreen *TScreenCentre::Screen() const {
  return FScreenOf ? FScreenOf->screen() : FWindow.screen();
}

QRect TScreenCentre::CentredFrame() const {
  QMargins margins = FrameMargins(FWindow);
  if (margins.isNull() && FScreenOf)
    margins = FrameMargins(*FScreenOf->window());
  QRect frame = QRect(QPoint(), FWindow.size()).marginsAdded(margins);
  frame.moveCenter(Screen()->geometry().center());
  return frame;
}

void TScreenCentre::Centre() {
  if (!Screen())
    return;
  FWindow.move(CentredFrame().topLeft()); // a window's position is its frame's
  FChecks = 0;
  FWatch.start();
}

void TScreenCentre::CheckFrame() {
  if (++FChecks >= Checks || !FWindow.isVisible() || !Screen()) {
    FWatch.stop();
    return;
  }
  if (FrameMargins(FWindow).isNull())
    return;
  FWatch.stop();
  const QPoint off = FWindow.frameGeometry().center() - Screen()->geometry().center();
  if (off.manhattanLength() > 1)
    FWindow.move(CentredFrame().topLeft());
}
