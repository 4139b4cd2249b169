// The model alone: how many days a second the island plays, and what saving a
// very long diary costs next to writing its bytes with one plain write().
#include "Stats.h"
#include "Strategy.h"

#include "Island.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
  for (int d = 0; d < days; ++d) {
    bench::MoveIn(island);
    island.PerformAction(bench::NextTask(island));
  }
  run.Seconds = double(bench::NowNs() - start) / 1e9;
  island.OnDeath = nullptr;
  return run;
}

// The floor for saving: create or truncate the file and hand all of its
// bytes to the kernel, no temporary file, no rename, no flush to the disk.
bool PlainWrite(const QString &path, const QByteArray &bytes, bool flush = false) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  const char *p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n <= 0)
      break;
    p += n;
    left -= n;
  }
  // The same plain write, then waiting for the bytes to reach the disk.
  const bool flushed = !flush || ::fdatasync(fd) == 0;
  return ::close(fd) == 0 && left == 0 && flushed;
}

double Timed(const auto &f) {
  const std::int64_t start = bench::NowNs();
  f();
  return double(bench::NowNs() - start) / 1e9;
}

void Row(const char *figure, const QString &value, const char *target = "") {
  std::printf("| %s | %s | %s |\n", figure, qPrintable(value), target);
  std::fflush(stdout);
}

// WriteToFile against one plain write() of the same bytes, and against the
// same plain write followed by fdatasync(), interleaved round by round.
bool MeasureSaving(const TDiary &diary, const QTemporaryDir &dir, int repeats, const char *what) {
  const QString saved = dir.filePath(QStringLiteral("diary.txt"));
  const QString plain = dir.filePath(QStringLiteral("plain.txt"));
  const QString synced = dir.filePath(QStringLiteral("synced.txt"));
  // One untimed round of each, so all three files exist from the first timed
  // round on: the game replaces its file, the plain writes truncate theirs.
  bool ok = diary.WriteToFile(saved) && PlainWrite(plain, diary.Bytes()) &&
            PlainWrite(synced, diary.Bytes(), true);
  std::vector<double> game, floor, flushed;
  const auto saveGame = [&] { ok = diary.WriteToFile(saved) && ok; };
  const auto saveFloor = [&] { ok = PlainWrite(plain, diary.Bytes()) && ok; };
  const auto saveFlushed = [&] { ok = PlainWrite(synced, diary.Bytes(), true) && ok; };
  for (int r = 0; r < repeats && ok; ++r) {
    // In turn first, so that no side always follows another's dirty pages.
    if (r % 2) {
      floor.push_back(Timed(saveFloor));
      game.push_back(Timed(saveGame));
    } else {
      game.push_back(Timed(saveGame));
      floor.push_back(Timed(saveFloor));
    }
    flushed.push_back(Timed(saveFlushed));
  }
  if (!ok || QFile(saved).size() != diary.Bytes().size()) {
    std::fprintf(stderr, "saving the diary failed\n");
    return false;
  }
  const auto row = [&](const char *figure, const QString &value, const char *target = "") {
    std::printf("| Diary saving, %s (%.1f MB): %s | %s | %s |\n", what,
                double(diary.Bytes().size()) / 1e6, figure, qPrintable(value), target);
  };
  const auto ms = [](double seconds) {
    return QStringLiteral("%1 ms").arg(seconds * 1e3, 0, 'f', seconds < 0.01 ? 3 : 1);
  };
  const QString n = QString::number(repeats);
  row(qPrintable(QStringLiteral("WriteToFile, median of %1").arg(n)), ms(bench::Median(game)));
  row("one plain write() of the same bytes to the same folder, median", ms(bench::Median(floor)));
  row("WriteToFile / plain write, median of pairwise ratios",
      QString::number(bench::MedianRatio(game, floor), 'f', 2), "<= 1.5");
  row("plain write() followed by fdatasync(), median", ms(bench::Median(flushed)));
  row("WriteToFile / (plain write + fdatasync), median of pairwise ratios",
      QString::number(bench::MedianRatio(game, flushed), 'f', 2));
  std::fflush(stdout);
  return true;
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Optional: the number of days, the repeats, the folder to write in.
  const int days = args.size() > 1 ? args[1].toInt() : 1'000'000;
  const int repeats = args.size() > 2 ? args[2].toInt() : 9;
  const QString folder = args.size() > 3 ? args[3] : QDir::currentPath();

  TIsland island;
  std::vector<double> rates;
  int deaths = 0;
  for (int r = 0; r < 5; ++r) {
    const TRun run = Play(island, days);
    rates.push_back(days / run.Seconds);
    deaths += run.Deaths;
  }
  // The last game is left standing: its diary is the one saved below.
  Row("Model: days per second, PerformAction with its diary entry (median of 5 games)",
      QStringLiteral("%1 days/s").arg(bench::Median(rates), 0, 'f', 0));
  Row("Model: deaths in those games (the strategy should never die)", QString::number(deaths));

  const TDiary &diary = island.Diary();
  Row("Diary of the benchmark game: days, lines, bytes",
      QStringLiteral("%1 days, %2 lines, %3 MB")
          .arg(island.Day - 1)
          .arg(diary.Count())
          .arg(double(diary.Bytes().size()) / 1e6, 0, 'f', 1));

  QTemporaryDir dir(folder + QStringLiteral("/diary-bench-XXXXXX"));
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(folder));
    return 1;
  }
  if (!MeasureSaving(diary, dir, repeats, qPrintable(QStringLiteral("%1-day diary").arg(days))))
    return 1;

  // A long game as a player might really play it.
  TIsland shorter;
  const int realDays = 1'000;
  Play(shorter, realDays);
  if (!MeasureSaving(shorter.Diary(), dir, repeats * 5,
                     qPrintable(QStringLiteral("%1-day diary").arg(realDays))))
    return 1;
  return 0;
}
