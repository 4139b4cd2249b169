// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a window's controls by their names.
#include "Controls.h"

#include <QtGlobal>

void NoControl(const QObject &root, const char *kind, const QString &name) {
  const QString where = root.objectName().isEmpty()
                            ? QString::fromLatin1(root.metaObject()->className())
                            : root.objectName();
  qFatal("%s has no %s named %s", qPrintable(where), kind, qPrintable(name));
}
