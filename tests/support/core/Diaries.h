// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a diary back, for the tests that compare it line by line: the
// diary itself, or the file it was saved to.
#pragma once

#include "Diary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Every line of the diary, in order.
QStringList DiaryLines(const TDiary &diary);

// A saved diary read back line by line.
struct TSavedDiary {
  // Each line's bytes without its CR LF, and the line decoded from
  // Windows-1251.
  QList<QByteArray> LineBytes;
  QStringList Lines;
  // What keeps the bytes from being a diary file: a byte-order mark, a line
  // not ended by CR LF (the last one included), a CR or LF inside a line.
  // Empty when there is nothing of the kind (and a file was there to read).
  QString Fault;
};
TSavedDiary ReadDiary(const QByteArray &bytes);
TSavedDiary ReadDiaryFile(const QString &path);
