// A game of 100,000 days played through the model by a careful player, with
// its diary saved at the end: nothing runs out, and the file holds exactly the
// days that were played. How long the days take is measured by the benchmarks.
#include "CarefulPlayer.h"
#include "Texts.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int LastDay = 100000;

QByteArray Cp1251(const QString &text) {
  QStringEncoder encoder("windows-1251");
  return encoder.encode(text);
}

// The diary file as the player must find it, written from the recorded days
// alone.
QByteArray ExpectedFile(const std::vector<Texts::TDayStart> &days, int daysLived) {
  QByteArray file;
  file.reserve(qsizetype(days.size()) * 100);
  const auto line = [&file](const QString &text) { file += Cp1251(text) + "\r\n"; };
  line(Texts::DiaryHeader());
  line({});
  for (const Texts::TDayStart &d : days)
    for (const QString &text : Texts::DiaryEntry(d))
      line(text);
  line({});
  line(QStringLiteral("На острове прожито %1 дней!!!").arg(daysLived));
  return file;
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
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();

  const qsizetype lineCount = 2 + 2 * LastDay + 2;
  QCOMPARE(bytes.count("\r\n"), lineCount);
  QCOMPARE(bytes.count('\n'), lineCount);
  QCOMPARE(bytes.count('\r'), lineCount);
  QVERIFY(bytes.endsWith("\r\n"));
  QList<QByteArray> lines = bytes.split('\n');
  QCOMPARE(lines.takeLast(), QByteArray()); // after the last CR LF
  QCOMPARE(lines.size(), lineCount);
  qsizetype sum = 0;
  for (const QByteArray &l : lines)
    sum += l.size() + 1;
  QCOMPARE(bytes.size(), sum);
  QCOMPARE(lines.first(), Cp1251(Texts::DiaryHeader() + '\r'));
  QCOMPARE(lines[1], QByteArray("\r"));
  QCOMPARE(lines[2], Cp1251(QStringLiteral("1 день: Запасался водой из ручья.\r")));
  QCOMPARE(lines[3],
           Cp1251(QStringLiteral(
               "        Остаток: Воды:0 (колодца нет) Еды:0 Жильё:6 Одежда:10 Лодка:100\r")));
  QCOMPARE(lines[lineCount - 4], Cp1251(QStringLiteral("100000 день: Строил лодку.\r")));
  QCOMPARE(lines[lineCount - 2], QByteArray("\r"));
  QCOMPARE(lines.last(), Cp1251(QStringLiteral("На острове прожито 100000 дней!!!\r")));

  const QByteArray expected = ExpectedFile(days, LastDay);
  if (bytes != expected) {
    qsizetype at = 0;
    while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at])
      ++at;
    QFAIL(qPrintable(QStringLiteral("the file differs from the days played at byte %1 (line %2)")
                         .arg(at)
                         .arg(bytes.left(at).count('\n') + 1)));
  }
}

QTEST_GUILESS_MAIN(TestLongGame)
#include "tst_longgame.moc"
