// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model alone: how many days a second the island plays, and what saving a
// long diary costs next to the least a save that reaches the disk must do, and
// next to one plain write() of its bytes.
#include "CarefulPlayer.h"
#include "CommandLine.h"
#include "Figures.h"

#include "Island.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

struct TRun {
  double Seconds = 0;
  int Deaths = 0;
};

// Plays `days` days of one game from its start; a death (there should be
// none) starts a new game, as the window would after a Yes.
TRun Play(TIsland &island, int days) {
  TRun run;
  island.OnDeath = [&](TDeathCause) {
    ++run.Deaths;
    island.NewGame();
  };
  island.NewGame();
  const std::int64_t start = bench::NowNs();
  // The tests' careful player, in a game that lasts as long as wanted.
  const TCarefulPlayer &castaway = TCarefulPlayer::Endless();
  for (int d = 0; d < days; ++d)
    castaway.PlayDay(island);
  run.Seconds = bench::MsSince(start) / 1e3;
  island.OnDeath = nullptr;
  return run;
}

// Hands all of the bytes to the kernel.
bool WriteAll(int fd, const QByteArray &bytes) {
  const char *p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n <= 0)
      return false;
    p += n;
    left -= n;
  }
  return true;
}

// Create or truncate the file and write all of its bytes: no temporary
// file, no rename, nothing waited for. Fast, but a failure half-way leaves
// the old file cut short, and a crash of the system may leave it empty.
bool PlainWrite(const QString &path, const QByteArray &bytes) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  const bool written = WriteAll(fd, bytes);
  return ::close(fd) == 0 && written;
}

// The floor for a save that keeps the old file until the new one is whole
// and on the disk: an unnamed temporary file in the same folder, all of the
// bytes written, fdatasync(), then the file given a name and renamed over
// the old one.
bool DurableWrite(const QString &path, const QByteArray &bytes) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  bool ok = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
  const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(fd);
  const QByteArray named = target + ".new";
  ::unlink(named.constData());
  ok = ok &&
       ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) ==
           0 &&
       ::rename(named.constData(), target.constData()) == 0;
  return ::close(fd) == 0 && ok;
}

// Writes out, untimed, whatever the file system still holds in memory, so
// that no timed save pays for the one before it. Without it, the save timed
// right after the plain write was half as slow again as the other: ext4
// gives a file that was truncated and written anew its disk blocks when it is
// closed, and the next fdatasync() has to wait for those bytes too, since
// the journal commit it forces carries them. Whichever save came first in a
// round was slowed, and the median of the pairwise ratios came out anywhere
// between the two orders' figures.
void Settle(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::syncfs(fd);
    ::close(fd);
  }
}

double TimedMs(const auto &f) {
  const std::int64_t start = bench::NowNs();
  f();
  return bench::MsSince(start);
}

// WriteToFile against the durable floor and against one plain write() of
// the same bytes, interleaved round by round.
bool MeasureSaving(const TDiary &diary, const QTemporaryDir &dir, int repeats,
                   const QString &what) {
  const QString saved = dir.filePath(QStringLiteral("diary.txt"));
  const QString plain = dir.filePath(QStringLiteral("plain.txt"));
  const QString durable = dir.filePath(QStringLiteral("durable.txt"));
  // One untimed round of each, so all three files exist from the first timed
  // round on: the game and the durable floor replace theirs, the plain write
  // truncates its own.
  bool ok = diary.WriteToFile(saved) && PlainWrite(plain, diary.Bytes()) &&
            DurableWrite(durable, diary.Bytes());
  std::vector<double> game, floor, plainWrite;
  const auto saveGame = [&] { ok = diary.WriteToFile(saved) && ok; };
  const auto saveFloor = [&] { ok = DurableWrite(durable, diary.Bytes()) && ok; };
  const auto savePlain = [&] { ok = PlainWrite(plain, diary.Bytes()) && ok; };
  const auto timedSettled = [&](const auto &save) {
    Settle(dir.path());
    return TimedMs(save);
  };
  for (int r = 0; r < repeats && ok; ++r) {
    // In turn first as well, so that what the settling cannot undo (the old
    // file's blocks freed by each rename) falls on both sides alike.
    if (r % 2) {
      floor.push_back(timedSettled(saveFloor));
      game.push_back(timedSettled(saveGame));
    } else {
      game.push_back(timedSettled(saveGame));
      floor.push_back(timedSettled(saveFloor));
    }
    plainWrite.push_back(timedSettled(savePlain));
  }
  if (!ok || QFile(saved).size() != diary.Bytes().size() ||
      QFile(durable).size() != diary.Bytes().size()) {
    std::fprintf(stderr, "saving the diary failed\n");
    return false;
  }
  const QString saving = QStringLiteral("Diary saving, %1 (%2): ")
                             .arg(what, bench::Mb(double(diary.Bytes().size()) / 1e6));
  const auto row = [&](const QString &figure, const QString &value) {
    bench::PrintRow(saving + figure, value);
  };
  row(QStringLiteral("WriteToFile, median of %1").arg(repeats), bench::Ms(bench::Median(game)));
  row(QStringLiteral("durable floor (unnamed temporary file, write, fdatasync, rename), median"),
      bench::Ms(bench::Median(floor)));
  row(QStringLiteral("WriteToFile / durable floor, median of pairwise ratios"),
      bench::Ratio(bench::MedianRatio(game, floor)));
  row(QStringLiteral(
          "one plain write() of the same bytes to the same folder, nothing waited for, median"),
      bench::Ms(bench::Median(plainWrite)));
  row(QStringLiteral("WriteToFile / plain write, median of pairwise ratios (a save that reaches "
                     "the disk cannot come near it)"),
      bench::Ratio(bench::MedianRatio(game, plainWrite)));
  return true;
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  // The days of each game timed, the rounds of each save timed (five times
  // as many for the shorter diary), and the folder the diaries are saved in.
  int days = 1'000'000;
  int repeats = 9;
  QString folder = QDir::currentPath();
  bench::TCommandLine commandLine(QStringLiteral("[--days N] [--repeats N] [--folder DIR]"));
  commandLine.Number(QStringLiteral("--days"), days);
  commandLine.Number(QStringLiteral("--repeats"), repeats);
  commandLine.Option(QStringLiteral("--folder"), folder);
  commandLine.Read(app.arguments());

  TIsland island;
  std::vector<double> rates;
  int deaths = 0;
  for (int r = 0; r < 5; ++r) {
    const TRun run = Play(island, days);
    rates.push_back(days / run.Seconds);
    deaths += run.Deaths;
  }
  bench::PrintRow(
      QStringLiteral("Model: days per second, PerformAction with its diary entry (median of 5 "
                     "games)"),
      QStringLiteral("%1 days/s").arg(bench::Median(rates), 0, 'f', 0));
  bench::PrintRow(QStringLiteral("Model: deaths in those games (the strategy should never die)"),
                  QString::number(deaths));

  const TDiary &diary = island.Diary();
  bench::PrintRow(QStringLiteral("Diary of the benchmark game: days, lines, bytes"),
                  QStringLiteral("%1 days, %2 lines, %3")
                      .arg(island.Day - 1)
                      .arg(diary.Count())
                      .arg(bench::Mb(double(diary.Bytes().size()) / 1e6)));

  QTemporaryDir dir(folder + QStringLiteral("/diary-bench-XXXXXX"));
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(folder));
    return 1;
  }
  // A very long game's diary, and one as a player might really leave.
  TIsland longGame;
  const int longDays = 100'000;
  Play(longGame, longDays);
  if (!MeasureSaving(longGame.Diary(), dir, repeats, QStringLiteral("%1-day diary").arg(longDays)))
    return 1;

  TIsland shorter;
  const int realDays = 1'000;
  Play(shorter, realDays);
  if (!MeasureSaving(shorter.Diary(), dir, repeats * 5,
                     QStringLiteral("%1-day diary").arg(realDays)))
    return 1;
  return 0;
}
