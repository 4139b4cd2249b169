// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game of 100,000 days played through the model by a careful player, with
// its diary saved at the end: nothing runs out, and the file holds exactly the
// days that were played. How long the days take is measured by the benchmarks.
#include "CarefulPlayer.h"
#include "Diaries.h"
#include "Texts.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int LastDay = 100000;

// The diary's lines as the player must find them in the file, written from
// the recorded days alone.
QStringList ExpectedLines(const std::vector<Texts::TDayStart> &days, int daysLived) {
  QStringList lines{Texts::DiaryHeader(), QString()};
  lines.reserve(2 + 2 * qsizetype(days.size()) + 2);
  for (const Texts::TDayStart &d : days)
    lines << Texts::DiaryEntry(d);
  lines << QString() << Texts::VictoryLine(daysLived);
  return lines;
}

} // namespace

class TestLongGame : public QObject {
  Q_OBJECT

private slots:
  void hundredThousandDays_surviveAndSaveExactly();
};

void TestLongGame::hundredThousandDays_surviveAndSaveExactly() {
  TIsland island;
  QList<TDeathCause> deaths;
  int victories = 0;
  island.OnDeath = [&](TDeathCause cause) { deaths << cause; };
  // What the window does on a win: the closing lines, with the days lived.
  island.OnVictory = [&] {
    ++victories;
    island.Diary().AddVictory(island.Day - 1);
  };

  const TCarefulPlayer player({.FinishDay = LastDay});
  std::vector<Texts::TDayStart> days;
  days.reserve(LastDay);
  while (victories == 0 && deaths.isEmpty() && island.Day <= LastDay) {
    TCarefulPlayer::MoveIn(island);
    const TAction action = player.Choose(island);
    days.push_back(Texts::DayStart(island, action));
    const std::int32_t day = island.Day;
    QVERIFY2(island.PerformAction(action),
             qPrintable(QStringLiteral("day %1: task %2 refused").arg(day).arg(action)));
    QCOMPARE(island.Day, day + 1);
    QCOMPARE(island.Diary().Count(), 2 + 2 * qsizetype(days.size()) + (victories ? 2 : 0));
  }
  QVERIFY2(
      deaths.isEmpty(),
      qPrintable(
          QStringLiteral("died (cause %1) on day %2").arg(deaths.value(0)).arg(days.back().Day)));
  QCOMPARE(victories, 1);
  QCOMPARE(island.Day - 1, LastDay);
  QCOMPARE(qsizetype(days.size()), qsizetype(LastDay));

  // The saved file: every line with CR LF, the header first, the closing line
  // last, and every day exactly as it began.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Дневник.txt"));
  QVERIFY(island.Diary().WriteToFile(path));
  const TSavedDiary saved = ReadDiaryFile(path);
  QCOMPARE(saved.Fault, QString());

  const QStringList &lines = saved.Lines;
  const qsizetype lineCount = 2 + 2 * LastDay + 2;
  QCOMPARE(lines.size(), lineCount);
  QCOMPARE(lines[0], Texts::DiaryHeader());
  QCOMPARE(lines[1], QString());
  QCOMPARE(lines[2], QStringLiteral("1 день: Запасался водой из ручья."));
  QCOMPARE(
      lines[3],
      QStringLiteral("        Остаток: Воды:0 (колодца нет) Еды:0 Жильё:6 Одежда:10 Лодка:100"));
  QCOMPARE(lines[lineCount - 4], QStringLiteral("100000 день: Строил лодку."));
  QCOMPARE(lines[lineCount - 2], QString());
  QCOMPARE(lines.last(), QStringLiteral("На острове прожито 100000 дней!!!"));

  const QStringList expected = ExpectedLines(days, LastDay);
  for (qsizetype i = 0; i < lineCount; ++i)
    if (lines[i] != expected[i])
      QFAIL(qPrintable(QStringLiteral("line %1 of the file is \"%2\", the day played \"%3\"")
                           .arg(i + 1)
                           .arg(lines[i], expected[i])));
}

QTEST_GUILESS_MAIN(TestLongGame)
#include "tst_longgame.moc"
