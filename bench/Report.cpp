// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs every benchmark and gathers one table of figures: start-up and peak
// memory of the game against the floor program, a day's response, the model
// and diary saving, and the binary's size. Prints the table and writes it to
// a Markdown file. It reports; it never passes or fails a figure.
#include "CommandLine.h"
#include "Figures.h"
#include "Xvfb.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <span>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The programs measured and run, and how many rounds of start-ups to time.
struct TOptions {
  QString Game, Floor, FormFloor, Probe, Model, Day, Out;
  int Runs = 100;
};

// The table of figures. Each row is printed as it comes, so that a long run
// shows how far it has got, and kept for the Markdown file.
class TTable {
public:
  TTable() {
    Take(bench::Row(QStringLiteral("Figure"), QStringLiteral("Value"), QStringLiteral("Target")));
    Take(QStringLiteral("|---|---|---|"));
  }

  void Add(const QString &figure, const QString &value, const QString &target = {}) {
    Take(bench::Row(figure, value, target));
  }

  // A row as a benchmark program printed it.
  void Take(const QString &row) {
    FRows << row;
    std::printf("%s\n", qPrintable(row));
    std::fflush(stdout);
  }

  bool Write(const QString &path) const {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
      return false;
    QTextStream(&out) << FRows.join(u'\n') << '\n';
    return out.flush();
  }

private:
  QStringList FRows;
};

// What goes beside the table, on standard error: how a measurement went.
void Note(const QString &text) {
  std::fprintf(stderr, "%s\n", qPrintable(text));
  std::fflush(stderr);
}

// Where the programs run: Qt's offscreen platform or an X server, with the
// name the table gives it.
struct TPlatform {
  QString Label;
  QProcessEnvironment Environment;
};

TPlatform Offscreen() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.remove(QStringLiteral("DISPLAY"));
  return {QStringLiteral("offscreen"), environment};
}

TPlatform OnXvfb(const TXvfb &xvfb) {
  return {QStringLiteral("Xvfb"), xvfb.Environment()};
}

// A program run under the probe: when its first dialog had been painted over
// its painted window, counted from the moment before it was spawned.
struct TStart {
  bool Ok = false;
  double ShownMs = 0;       // the figure: spawn to dialog on screen
  double AppMs = 0;         // spawn to the application object
  double WindowShownMs = 0; // application object to the window's Show
  double WindowPaintMs = 0; // Show to the window's first paint
  double DialogMs = 0;      // window's first paint to the dialog on screen
  double PeakMb = 0;        // VmHWM at that moment
  double AnsweredMs = 0;    // the dialog answered to the event loop waiting
};

// Spawns `program` with the probe preloaded and waits for it, at most 10 s.
// posix_spawn() rather than QProcess: the clock starts right before the
// program does, with nothing of the parent's in between.
TStart RunProbed(const TOptions &options, const QString &program, const TPlatform &platform,
                 const QString &outFile) {
  QFile::remove(outFile);
  QProcessEnvironment environment = platform.Environment;
  environment.insert(QStringLiteral("LD_PRELOAD"), options.Probe);
  environment.insert(QStringLiteral("VELMOR_PROBE_OUT"), outFile);
  std::vector<QByteArray> env;
  for (const QString &var : environment.toStringList())
    env.push_back(var.toLocal8Bit());
  std::vector<char *> envp;
  for (QByteArray &var : env)
    envp.push_back(var.data());
  envp.push_back(nullptr);
  QByteArray path = QFile::encodeName(program);
  char *argv[] = {path.data(), nullptr};

  TStart start;
  pid_t pid = 0;
  // The programs' own chatter on stdout and stderr would only clutter the table.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::int64_t t0 = bench::NowNs();
  const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return start;
  int status = 0;
  bool exited = false;
  for (int waited = 0; waited < 10'000 && !exited; ++waited) {
    exited = waitpid(pid, &status, WNOHANG) == pid;
    if (!exited)
      usleep(1000);
  }
  if (!exited) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return start;
  }

  QFile file(outFile);
  if (!file.open(QIODevice::ReadOnly))
    return start;
  QHash<QByteArray, qint64> values;
  for (const QByteArray &line : file.readAll().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 2)
      values.insert(words[0], words[1].toLongLong());
  }
  const auto at = [&](const char *key) { return double(values.value(key)); };
  if (at("shown") <= 0 || at("dialog_painted") <= 0 || at("loop") <= 0)
    return start;
  // The probe's times are readings of the same clock, in nanoseconds.
  const auto ms = [](double fromNs, double toNs) { return (toNs - fromNs) / 1e6; };
  start.Ok = true;
  start.ShownMs = ms(double(t0), at("shown"));
  start.AppMs = ms(double(t0), at("app"));
  start.WindowShownMs = ms(at("app"), at("window_shown"));
  start.WindowPaintMs = ms(at("window_shown"), at("window_painted"));
  start.DialogMs = ms(at("window_painted"), at("shown"));
  start.PeakMb = at("hwm_kb") / 1024;
  start.AnsweredMs = ms(at("shown"), at("loop"));
  return start;
}

// Start-up and peak memory of the game, the floor and the floor with the
// game's form on one platform, interleaved run by run, each round in another
// order.
void StartUp(TTable &table, const TOptions &options, const TPlatform &platform) {
  const QString &label = platform.Label;
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("probe.txt"));
  struct TProgram {
    QString Name, Path;
    std::vector<TStart> Runs;
  };
  std::vector<TProgram> programs = {{QStringLiteral("game"), options.Game, {}},
                                    {QStringLiteral("floor"), options.Floor, {}}};
  if (!options.FormFloor.isEmpty())
    programs.push_back({QStringLiteral("floor with the game's form"), options.FormFloor, {}});

  // Untimed rounds first: the first start of a program after a build pays
  // for the disk cache and the font cache.
  for (const TProgram &program : programs) {
    bool shows = false;
    for (int w = 0; w < 2; ++w)
      shows = RunProbed(options, program.Path, platform, out).Ok || shows;
    if (!shows) {
      table.Add(QStringLiteral("Start-up (%1)").arg(label),
                QStringLiteral("no dialog over a painted window within 10 s from the %1")
                    .arg(program.Name));
      return;
    }
  }
  int failed = 0;
  const std::size_t count = programs.size();
  for (int r = 0; r < options.Runs; ++r) {
    std::vector<TStart> round(count);
    bool ok = true;
    for (std::size_t k = 0; k < count; ++k) {
      // Round r starts with program r mod n, so each follows each in turn.
      const std::size_t p = (std::size_t(r) + k) % count;
      round[p] = RunProbed(options, programs[p].Path, platform, out);
      ok = ok && round[p].Ok;
    }
    if (!ok) {
      ++failed;
      continue;
    }
    for (std::size_t p = 0; p < count; ++p)
      programs[p].Runs.push_back(round[p]);
  }
  if (failed)
    Note(QStringLiteral("start-up on %1: %2 of %3 rounds saw no dialog")
             .arg(label)
             .arg(failed)
             .arg(options.Runs));
  if (programs[0].Runs.empty()) {
    table.Add(QStringLiteral("Start-up (%1)").arg(label),
              QStringLiteral("no round showed every dialog"));
    return;
  }
  const auto column = [](const std::vector<TStart> &runs, double TStart::*field) {
    std::vector<double> values;
    for (const TStart &run : runs)
      values.push_back(run.*field);
    return values;
  };
  const std::vector<TStart> &game = programs[0].Runs;
  const QString n = QString::number(game.size());
  for (const TProgram &program : programs)
    table.Add(
        QStringLiteral("Start-up (%1), spawn to the welcome message over a filled window: %2, "
                       "median of %3")
            .arg(label, program.Name, n),
        bench::Ms(bench::Median(column(program.Runs, &TStart::ShownMs))));
  for (std::size_t p = 1; p < count; ++p)
    table.Add(QStringLiteral("Start-up (%1): game / %2, median of pairwise ratios")
                  .arg(label, programs[p].Name),
              bench::Ratio(bench::MedianRatio(column(game, &TStart::ShownMs),
                                              column(programs[p].Runs, &TStart::ShownMs))),
              p == 1 ? QStringLiteral("<= 1.15") : QStringLiteral("<= 1.03"));
  for (const TProgram &program : programs)
    table.Add(QStringLiteral("Peak RSS (%1) at that point: %2, median").arg(label, program.Name),
              bench::Mb(bench::Median(column(program.Runs, &TStart::PeakMb))));
  for (std::size_t p = 1; p < count; ++p)
    table.Add(QStringLiteral("Peak RSS (%1): game / %2, median of pairwise ratios")
                  .arg(label, programs[p].Name),
              bench::Ratio(bench::MedianRatio(column(game, &TStart::PeakMb),
                                              column(programs[p].Runs, &TStart::PeakMb))),
              p == 1 ? QStringLiteral("<= 1.10") : QString());
  const auto phases = [&](const std::vector<TStart> &runs) {
    return QStringLiteral("%1 / %2 / %3 / %4 / %5 ms")
        .arg(bench::Median(column(runs, &TStart::AppMs)), 0, 'f', 1)
        .arg(bench::Median(column(runs, &TStart::WindowShownMs)), 0, 'f', 1)
        .arg(bench::Median(column(runs, &TStart::WindowPaintMs)), 0, 'f', 1)
        .arg(bench::Median(column(runs, &TStart::DialogMs)), 0, 'f', 1)
        .arg(bench::Median(column(runs, &TStart::AnsweredMs)), 0, 'f', 1);
  };
  for (const TProgram &program : programs)
    table.Add(QStringLiteral("Start-up phases (%1), %2: spawn to QApplication / to the main window "
                             "shown / to its first paint / to the message on screen / the message "
                             "answered to the event loop")
                  .arg(label, program.Name),
              phases(program.Runs));
  // The game makes its About box after the welcome message, before its event
  // loop runs; the floors have nothing to do there.
  if (count > 2) {
    std::vector<double> share;
    const std::vector<TStart> &form = programs[2].Runs;
    for (std::size_t k = 0; k < game.size() && k < form.size(); ++k)
      share.push_back(game[k].AnsweredMs - form[k].AnsweredMs);
    table.Add(
        QStringLiteral("Start-up (%1): the About box's share, the message answered to the event "
                       "loop, game - floor with the game's form, median of pairwise differences")
            .arg(label),
        bench::Ms(bench::Median(share)));
  }
}

// Runs a benchmark program and adds the table rows it prints; the rest of
// what it prints goes beside the table.
bool RunRows(TTable &table, const QString &program, const QStringList &arguments,
             const QString &what, const TPlatform &platform = Offscreen()) {
  QProcess process;
  process.setProcessEnvironment(platform.Environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    table.Add(what, QStringLiteral("the benchmark did not finish"));
    return false;
  }
  for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
    if (bench::IsRow(line))
      table.Take(line);
    else if (!line.trimmed().isEmpty())
      Note(line);
  }
  return true;
}

// The QBENCHMARK figures of bench_day's `functions`, from its CSV lines:
// "slot","tag","metric",value,total,iterations, as "slot/tag". Each figure is
// the median of several runs.
QHash<QString, double> BenchmarkFigures(const TOptions &options, const QStringList &functions) {
  QProcess process;
  process.setProcessEnvironment(Offscreen().Environment);
  process.start(options.Day, QStringList{QStringLiteral("-csv"), QStringLiteral("-median"),
                                         QStringLiteral("5")} +
                                 functions);
  QHash<QString, double> ms;
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
    return ms;
  for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> fields = line.split(',');
    if (fields.size() < 4 || !line.startsWith('"'))
      continue;
    const auto text = [](const QByteArray &field) { return QString::fromUtf8(field).remove(u'"'); };
    const QString key = text(fields[0]) + u'/' + text(fields[1]);
    if (text(fields[2]) == QLatin1String("WalltimeMilliseconds"))
      ms.insert(key, fields[3].toDouble());
  }
  return ms;
}

// A day's response and the pieces of the start-up, timed with QBENCHMARK.
// Loading the Russian texts installs one more translator each time it is
// timed, and every text looked up after it goes through all of them: it is
// timed in a process of its own, so that the others see the one translator
// that the program has.
void DayFigures(TTable &table, const TOptions &options) {
  QHash<QString, double> ms = BenchmarkFigures(
      options, {QStringLiteral("dayFromClickToIdle"), QStringLiteral("showStateToIdle"),
                QStringLiteral("showStateCallOnly"), QStringLiteral("createMainForm"),
                QStringLiteral("createAboutBox")});
  ms.insert(BenchmarkFigures(options, {QStringLiteral("loadRussianTexts")}));
  const auto figure = [&](const char *key, const QString &what, const QString &target = {}) {
    const QString k = QString::fromLatin1(key);
    table.Add(what, ms.contains(k) ? bench::Ms(ms.value(k)) : QStringLiteral("not measured"),
              target);
  };
  figure("dayFromClickToIdle/",
         QStringLiteral("A day: task button click through PerformAction, EndDay, ShowState and "
                        "the repaint, to an idle event loop; early in a game"));
  figure("showStateToIdle/a day's changes",
         QStringLiteral("ShowState alone, with a day's changes to show, to an idle event loop"));
  figure("showStateToIdle/nothing changed",
         QStringLiteral("ShowState alone, nothing changed, to an idle event loop"));
  figure("showStateCallOnly/", QStringLiteral("ShowState alone, nothing changed, the call only"));
  const double day = ms.value(QStringLiteral("dayFromClickToIdle/"));
  const double show = ms.value(QStringLiteral("showStateToIdle/a day's changes"));
  if (day > 0 && show > 0)
    table.Add(QStringLiteral("A day early in a game / ShowState with a day's changes"),
              bench::Ratio(day / show), QStringLiteral("a few at most"));
  figure("createMainForm/",
         QStringLiteral("Start-up work, warm: creating the main window with its first game "
                        "(form, font, ShowState), welcome message answered at once"));
  figure("loadRussianTexts/",
         QStringLiteral("Start-up work, warm: loading Qt's Russian texts (translator)"));
  figure("createAboutBox/",
         QStringLiteral("Start-up work after the welcome message, warm: creating the About box "
                        "(its JPEG picture, icon and rules text), with the program's one "
                        "translator"));
}

qint64 StrippedSize(const QString &binary) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("stripped"));
  if (QProcess::execute(QStringLiteral("strip"), {QStringLiteral("-o"), out, binary}) != 0)
    return -1;
  return QFileInfo(out).size();
}

void Sizes(TTable &table, const TOptions &options) {
  const auto kib = [](qint64 bytes) {
    return QStringLiteral("%1 KiB").arg(double(bytes) / 1024, 0, 'f', 0);
  };
  table.Add(QStringLiteral("Binary size: game, as built / stripped"),
            kib(QFileInfo(options.Game).size()) + QStringLiteral(" / ") +
                kib(StrippedSize(options.Game)));
  table.Add(QStringLiteral("Binary size: floor program, as built / stripped"),
            kib(QFileInfo(options.Floor).size()) + QStringLiteral(" / ") +
                kib(StrippedSize(options.Floor)));
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  TOptions options;
  bench::TCommandLine commandLine(
      QStringLiteral("--game PATH --floor PATH --probe PATH [--form-floor PATH] [--model PATH] "
                     "[--day PATH] [--out FILE] [--runs N]"));
  const std::pair<const char *, QString *> paths[] = {
      {"--game", &options.Game},   {"--floor", &options.Floor},
      {"--probe", &options.Probe}, {"--form-floor", &options.FormFloor},
      {"--model", &options.Model}, {"--day", &options.Day},
      {"--out", &options.Out}};
  for (const auto &[name, value] : paths)
    commandLine.Option(QLatin1String(name), *value);
  commandLine.Number(QStringLiteral("--runs"), options.Runs);
  commandLine.Read(app.arguments());
  // Without these three there is no start-up to measure.
  for (const auto &[name, value] : std::span(paths).first(3))
    if (value->isEmpty())
      commandLine.Refuse(QStringLiteral("'%1' is missing").arg(QLatin1String(name)));

  TTable table;
  StartUp(table, options, Offscreen());
  // The X server lives until the last program that runs on it has ended. It
  // resets whenever its last client leaves, as Xvfb does unless told
  // otherwise: each program measured is its only client and finds it as it
  // was when it started, and the time to connect to it includes any reset
  // that is still under way.
  std::optional<TXvfb> xvfb(std::in_place, QStringLiteral("1024x768x24"), TXvfb::Resets);
  if (!xvfb->Running()) {
    Note(xvfb->Failure() +
         QStringLiteral(": start-up and days measured on the offscreen platform only"));
    xvfb.reset();
  }
  if (xvfb)
    StartUp(table, options, OnXvfb(*xvfb));
  if (!options.Day.isEmpty()) {
    DayFigures(table, options);
    // Each in a process of its own: the windows of every game length and the
    // floor side by side, on each platform, and the memory of one very long
    // game.
    const QStringList sideBySide = {QStringLiteral("-silent"), QStringLiteral("daysSideBySide")};
    const QString days = QStringLiteral("A day in games of every length and in the floor");
    RunRows(table, options.Day, sideBySide, days);
    if (xvfb)
      RunRows(table, options.Day, sideBySide, days + QStringLiteral(" (Xvfb)"), OnXvfb(*xvfb));
    RunRows(table, options.Day, {QStringLiteral("-silent"), QStringLiteral("memoryAfterLongGame")},
            QStringLiteral("Memory after a long game"));
  }
  xvfb.reset();
  if (!options.Model.isEmpty())
    RunRows(table, options.Model, {}, QStringLiteral("Model and diary saving"));
  Sizes(table, options);

  if (!options.Out.isEmpty()) {
    if (table.Write(options.Out))
      Note(QStringLiteral("table written to %1").arg(QFileInfo(options.Out).absoluteFilePath()));
    else
      Note(QStringLiteral("the table could not be written to %1").arg(options.Out));
  }
  return 0;
}
