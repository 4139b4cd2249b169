// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CMake's tools run on the build tree.
#include "BuildTree.h"

#include "Tools.h"

QString MakeFromBuildTree(const QString &tool, const QStringList &arguments,
                          const QTemporaryDir &folder) {
  if (!folder.isValid())
    return QStringLiteral("no folder for %1: %2").arg(tool, folder.errorString());
  const TToolRun run = RunTool(tool, arguments + QStringList{folder.path()}, TToolRun::Merged);
  return run.ExitCode == 0 ? QString() : run.Output;
}
