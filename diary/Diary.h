// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The diary: the day-by-day record of one game, kept as Windows-1251 text.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class TDiary {
public:
  TDiary();

  // Empties the diary down to its header line and one empty line.
  void Reset();

  // Two lines for one day: the day and its work, then the stores as they
  // stood when the day began.
  void AddEntry(std::int32_t day, const QString &activity, std::int32_t water, bool wellInUse,
                std::int32_t wellDaysLeft, std::int32_t food, std::int32_t dwellingLife,
                std::int32_t clothesLife, std::int32_t boatDaysLeft);

  // An empty line and the closing line of a won game.
  void AddVictory(std::int32_t days);

  // Writes every line as Windows-1251 bytes followed by CR LF. The old file at
  // the path, if any, is replaced only once the new one is complete, so a
  // failure leaves it as it was (except in a folder where no new file can be
  // made: there the old file is written in place). Returns whether the diary
  // was saved.
  bool WriteToFile(const QString &path) const;

  qsizetype Count() const { return qsizetype(FStarts.size()); }
  QString Line(qsizetype i) const;
  // The line's Windows-1251 bytes, without the line end.
  QByteArray LineBytes(qsizetype i) const;

  // The exact bytes WriteToFile writes.
  const QByteArray &Bytes() const { return FText; }

  // Goes up by one at every Reset, so a viewer can tell a new diary from a
  // grown one.
  std::uint64_t Generation() const { return FGeneration; }

  // Text to Windows-1251 bytes, a character the code page lacks written as
  // SUB; and those bytes back to text.
  static QByteArray Encode(const QString &text);
  static QString Decode(const QByteArray &bytes);

private:
  void AppendLine(const QByteArray &bytes);

  // All lines, each already followed by CR LF, and where each one starts:
  // a long game's diary costs one byte per character and saves in one write.
  QByteArray FText;
  std::vector<qsizetype> FStarts;
  std::uint64_t FGeneration = 0;
};
