// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a diary back.
#include "Diaries.h"

#include "Tools.h"

#include <QFileInfo>

QStringList DiaryLines(const TDiary &diary) {
  QStringList lines;
  for (qsizetype i = 0; i < diary.Count(); ++i)
    lines << diary.Line(i);
  return lines;
}

// Fault names the first problem met: the checks on the whole file come first, and the loop sets it
// only while it is empty. The lines are split and decoded even when a fault is found.
TSavedDiary ReadDiary(const QByteArray &bytes) {
  TSavedDiary saved;
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
      bytes.startsWith("\xFE\xFF"))
    saved.Fault = QStringLiteral("a byte-order mark");
  else if (!bytes.endsWith("\r\n"))
    saved.Fault = QStringLiteral("no CR LF at the end");
  saved.LineBytes = bytes.split('\n');
  // Splitting "a\r\nb\r\n" gives "a\r", "b\r" and an empty piece, which goes. Even empty bytes
  // split into one piece, so there is one to remove.
  saved.LineBytes.removeLast(); // what follows the last LF
  for (qsizetype i = 0; i < saved.LineBytes.size(); ++i) {
    QByteArray &line = saved.LineBytes[i];
    if (line.endsWith('\r'))
      line.chop(1);
    else if (saved.Fault.isEmpty())
      saved.Fault = QStringLiteral("line %1 ends in a lone LF").arg(i + 1);
    // The CR of a CR LF is gone by now, so one still here stood inside the line.
    if (line.contains('\r') && saved.Fault.isEmpty())
      saved.Fault = QStringLiteral("a lone CR in line %1").arg(i + 1);
    saved.Lines << TDiary::Decode(line);
  }
  return saved;
}

TSavedDiary ReadDiaryFile(const QString &path) {
  if (!QFileInfo(path).isFile()) {
    TSavedDiary none;
    none.Fault = QStringLiteral("no file ") + path;
    return none;
  }
  return ReadDiary(ReadFile(path));
}
