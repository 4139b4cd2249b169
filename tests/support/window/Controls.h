// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a window's controls by the names the window gives them. A control
// that is not there stops the test at once, saying what was looked for and
// where: a test that went on with no control would crash, or pass having
// looked at nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

[[noreturn]] void NoControl(const QObject &root, const char *kind, const QString &name);

// The control of type T and this name anywhere below `root`.
template <class T = QWidget> T *Control(const QObject &root, const QString &name) {
  if (T *control = root.findChild<T *>(name))
    return control;
  NoControl(root, T::staticMetaObject.className(), name);
}
