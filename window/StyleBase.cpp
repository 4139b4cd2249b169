// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game's own styles stand on.
#include "StyleBase.h"

#include <QApplication>
#include <QStyleFactory>

QStyle *NewApplicationStyle() {
  return QStyleFactory::create(QApplication::style()->name());
}

bool IsFusion(const QStyle &style) {
  return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}
