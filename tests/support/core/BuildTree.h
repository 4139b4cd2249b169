// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What CMake's own tools make of the build tree, for the tests of the
// installed program and of its package.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs one of CMake's tools on the build tree (cmake --install, cpack) to put
// what a test looks at into `folder`, a folder of the test's own, whose path
// comes last on the tool's command line. Empty when it did; otherwise why
// not: the folder could not be made, or all that the tool printed.
QString MakeFromBuildTree(const QString &tool, const QStringList &arguments,
                          const QTemporaryDir &folder);
