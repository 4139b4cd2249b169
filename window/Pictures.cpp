// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures that the window's styles draw once and copy to the screen after.
#include "Pictures.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

qreal WholePixelScale(const QPainter &painter, const QRect &place) {
  if (painter.opacity() < 1)
    return 0;
  const QTransform device = painter.deviceTransform();
  if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0)
    return 0;
  const auto whole = [](QPointF p) {
    return p.x() == std::round(p.x()) && p.y() == std::round(p.y());
  };
  const QRectF onDevice = device.mapRect(QRectF(place));
  if (!whole(onDevice.topLeft()) || !whole(onDevice.bottomRight()))
    return 0;
  return device.m11();
}
