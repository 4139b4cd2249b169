// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as an installed desktop program: its files, its metadata and how it ends.
#include "BuildTree.h"
#include "Tools.h"
#include "Xvfb.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

const QString AppId = QStringLiteral(VELMOR_APP_ID);
const QString MainWindowTitle = QStringLiteral("Стратегия выживания на необитаемом острове.");
const QString MessageTitle = QStringLiteral("Вельмор");
// Games go into the prefix's games folder, as Debian's do (/usr/games).
const QString Program = QStringLiteral("games/velmor");
const QList<int> IconSizes = {32, 16, 22, 24, 48, 64, 128, 256};
const QString ScalableIcon = QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId);

QString IconPath(int size) {
  return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
}

// Every file the install puts down, relative to the prefix.
QStringList ExpectedFiles() {
  QStringList files = {
      Program,
      QStringLiteral("share/applications/%1.desktop").arg(AppId),
      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId),
      QStringLiteral("share/doc/velmor/copyright"),
      QStringLiteral("share/doc/velmor/changelog.gz"),
      QStringLiteral("share/man/man6/velmor.6.gz"),
  };
  for (const int size : IconSizes)
    files << IconPath(size);
  files << ScalableIcon;
  return files;
}

using TRun = TToolRun;

// Runs a tool with all it prints in one stream, in the order printed.
TRun Run(const QString &program, const QStringList &arguments,
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
  return RunTool(program, arguments, TToolRun::Merged, environment);
}

// The keys of a desktop entry's main group, without their translations.
QHash<QString, QString> DesktopEntryKeys(const QString &path) {
  QHash<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return keys;
  bool inMainGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('[')))
      inMainGroup = line == QStringLiteral("[Desktop Entry]");
    else if (inMainGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
      keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
  }
  return keys;
}

// Mean difference of two images of the same size, over all four channels, from
// 0 (the same) to 1.
double MeanDifference(const QImage &a, const QImage &b) {
  const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const uchar *p = x.constScanLine(row);
    const uchar *q = y.constScanLine(row);
    for (int i = 0; i < x.width() * 4; ++i)
      sum += std::abs(int(p[i]) - int(q[i]));
  }
  return sum / (255.0 * x.width() * x.height() * 4);
}

// Whether the process has a handler of its own for the signal, as the
// kernel shows it in /proc/<pid>/status (SigCgt, a hexadecimal mask with bit
// n - 1 for signal n).
bool Catches(qint64 pid, int signal) {
  const QByteArray status = ReadFile(QStringLiteral("/proc/%1/status").arg(pid));
  for (const QByteArray &line : status.split('\n'))
    if (line.startsWith("SigCgt:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// Sends the signal to the game while it runs. Once it has ended, its id
// reads 0, and kill() would send the signal to the test's whole process
// group, the test included.
void Send(QProcess &game, int signal) {
  if (game.state() != QProcess::NotRunning && game.processId() > 0)
    ::kill(pid_t(game.processId()), signal);
}

// The game takes the termination signals over as it starts, once its
// command line has been accepted and before its first window: from then on
// it is playing, even where no window can be seen. False if it ended first.
bool WaitUntilCatches(QProcess &game, int signal) {
  return QTest::qWaitFor(
             [&] { return game.state() != QProcess::Running || Catches(game.processId(), signal); },
             WaitLimitMs) &&
         game.state() == QProcess::Running;
}

} // namespace

class TDesktopTest : public QObject {
  Q_OBJECT

  QTemporaryDir FPrefix;
  std::optional<TXvfb> FXvfb;

  QString Installed(const QString &relative) const { return FPrefix.filePath(relative); }
  // Starts the X server the first time a test needs it, and again if it ended.
  bool StartXvfb();
  QString Display() const { return FXvfb ? FXvfb->Display() : QString(); }
  // The tools' environment, with the game's windows on the Xvfb display.
  QProcessEnvironment OnXvfb() const;
  QStringList ViewableWindows(const QString &title);
  // Waits until a viewable window of that title is there (or gone).
  bool WaitForWindow(const QString &title, bool present);

private slots:
  void initTestCase();
  void cleanupTestCase();

  void installPutsEachFileInItsStandardPlace_data();
  void installPutsEachFileInItsStandardPlace();
  void installHoldsNothingElse();
  void iconsAreOneDrawingAtEverySize_data();
  void iconsAreOneDrawingAtEverySize();
  void scalableIconIsAnSvgOnTheIconsGrid();
  void validatorAcceptsMetadata_data();
  void validatorAcceptsMetadata();
  void desktopEntryStartsTheInstalledProgramWithItsIcon();
  void metainfoNamesTheEntryTheProgramAndThisRelease();
  void installedGameStartsAndQuitsCleanlyOnSignal_data();
  void installedGameStartsAndQuitsCleanlyOnSignal();
  void commandLineAnswersBeforeAnyGame_data();
  void commandLineAnswersBeforeAnyGame();
  void windowsCarryTheEntrysClassAndIconOnX11();
  void windowsAreCentredWithTheirFramesUnderAWindowManager();
};

void TDesktopTest::initTestCase() {
  const QString failure = MakeFromBuildTree(
      QStringLiteral(VELMOR_CMAKE_COMMAND),
      {QStringLiteral("--install"), QStringLiteral(VELMOR_BUILD_DIR), QStringLiteral("--prefix")},
      FPrefix);
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TDesktopTest::cleanupTestCase() {
  FXvfb.reset();
}

void TDesktopTest::installPutsEachFileInItsStandardPlace_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("executable");
  QTest::addColumn<int>("iconSize");
  QTest::newRow("program") << Program << true << 0;
  QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(AppId)
                                 << false << 0;
  QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId) << false
                            << 0;
  QTest::newRow("copyright") << QStringLiteral("share/doc/velmor/copyright") << false << 0;
  QTest::newRow("changelog") << QStringLiteral("share/doc/velmor/changelog.gz") << false << 0;
  QTest::newRow("manual page") << QStringLiteral("share/man/man6/velmor.6.gz") << false << 0;
  for (const int size : IconSizes)
    QTest::addRow("icon %dx%d", size, size) << IconPath(size) << false << size;
}

void TDesktopTest::installPutsEachFileInItsStandardPlace() {
  QFETCH(QString, path);
  QFETCH(bool, executable);
  QFETCH(int, iconSize);
  const QFileInfo file(Installed(path));
  QVERIFY2(file.isFile(), qPrintable(path));
  QVERIFY(file.size() > 0);
  QCOMPARE(file.isExecutable(), executable);
  if (iconSize > 0) {
    // The hicolor theme finds an icon by the folder of its size alone.
    const QImage icon(file.filePath());
    QVERIFY2(!icon.isNull(), "not a readable PNG");
    QCOMPARE(icon.size(), QSize(iconSize, iconSize));
  }
}

void TDesktopTest::installHoldsNothingElse() {
  QStringList found;
  QDirIterator it(FPrefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext())
    found << QDir(FPrefix.path()).relativeFilePath(it.next());
  found.sort();
  QStringList expected = ExpectedFiles();
  expected.sort();
  QCOMPARE(found, expected);
}

void TDesktopTest::iconsAreOneDrawingAtEverySize_data() {
  QTest::addColumn<int>("size");
  for (const int size : IconSizes.mid(1))
    QTest::addRow("%dx%d", size, size) << size;
}

// A larger icon brought down to 32 x 32 looks like the window's own icon: the
// same drawing differs only by its finer edges and fuller palette (a few per
// cent), another picture by far more.
void TDesktopTest::iconsAreOneDrawingAtEverySize() {
  QFETCH(int, size);
  const QImage small(Installed(IconPath(32)));
  const QImage large(Installed(IconPath(size)));
  QVERIFY(!small.isNull() && !large.isNull());
  const QImage scaled = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double difference = MeanDifference(small, scaled);
  QVERIFY2(difference < 0.10, qPrintable(QStringLiteral("differs by %1").arg(difference)));
}

// A software centre or a desktop at any size draws the scalable icon: an SVG
// document on the 32-unit grid of the pictures, named for the application.
void TDesktopTest::scalableIconIsAnSvgOnTheIconsGrid() {
  QFile file(Installed(ScalableIcon));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString root, viewBox, title;
  int shapes = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (root.isEmpty()) {
      root = xml.name().toString();
      QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
      viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
    } else if (xml.name() == QStringLiteral("title")) {
      title = xml.readElementText();
    } else if (xml.name() == QStringLiteral("path") || xml.name() == QStringLiteral("rect") ||
               xml.name() == QStringLiteral("circle")) {
      ++shapes;
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(root, QStringLiteral("svg"));
  QCOMPARE(viewBox, QStringLiteral("0 0 32 32"));
  QCOMPARE(title, QStringLiteral("Вельмор"));
  QVERIFY(shapes > 10);
}

void TDesktopTest::validatorAcceptsMetadata_data() {
  QTest::addColumn<QString>("validator");
  QTest::addColumn<QStringList>("arguments");
  // The complaints the file may draw, by the validator's name for them.
  QTest::addColumn<QStringList>("allowed");
  const QString desktopFile = Installed(QStringLiteral("share/applications/%1.desktop").arg(AppId));
  const QString metainfo = Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId));
  // Without a home page of its own the metainfo names none, and the
  // validator says so (since AppStream 1.0, as a warning); that complaint
  // and no other.
  const QStringList homepageMissing = QStringLiteral(VELMOR_HOMEPAGE).isEmpty()
                                          ? QStringList{QStringLiteral("url-homepage-missing")}
                                          : QStringList{};
  QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                 << QStringList{desktopFile} << QStringList{};
  QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                           metainfo}
                            << homepageMissing;
  QTest::newRow("metainfo with a home page and screenshots")
      << QStringLiteral("appstreamcli")
      << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                     QStringLiteral(VELMOR_METAINFO_WITH_ADDRESSES)}
      << QStringList{};
}

// Warnings count as failures too: they are what a software centre or a
// distribution's checks complain about.
void TDesktopTest::validatorAcceptsMetadata() {
  QFETCH(QString, validator);
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, allowed);
  const TRun run = Run(validator, arguments);
  const QStringList complaints = Complaints(run.Output);
  for (const QString &complaint : complaints)
    QVERIFY2(allowed.contains(complaint), qPrintable(run.Output));
  // A validator that fails must say why, in a complaint allowed above.
  QVERIFY2(run.ExitCode == 0 || !complaints.isEmpty(), qPrintable(run.Output));
}

void TDesktopTest::desktopEntryStartsTheInstalledProgramWithItsIcon() {
  const auto keys =
      DesktopEntryKeys(Installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)));
  QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
  // The menu runs Exec through the PATH, which holds the prefix's games
  // folder (Debian's has /usr/games).
  const QString exec = keys.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
  QVERIFY2(QFileInfo(Installed(QStringLiteral("games/") + exec)).isExecutable(), qPrintable(exec));
  QCOMPARE(keys.value(QStringLiteral("TryExec")), exec);
  // The icon is named by the id, with no path and no extension, and every
  // size is installed under that name.
  QCOMPARE(keys.value(QStringLiteral("Icon")), AppId);
  QCOMPARE(keys.value(QStringLiteral("Terminal")), QStringLiteral("false"));
  QVERIFY(keys.value(QStringLiteral("Categories"))
              .split(QLatin1Char(';'))
              .contains(QStringLiteral("Game")));
}

void TDesktopTest::metainfoNamesTheEntryTheProgramAndThisRelease() {
  QFile file(Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QString id, launchable, binary, firstVersion, firstDate;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    const auto name = xml.name();
    if (name == QStringLiteral("release") && firstVersion.isEmpty()) {
      firstVersion = xml.attributes().value(QStringLiteral("version")).toString();
      firstDate = xml.attributes().value(QStringLiteral("date")).toString();
    } else if (name == QStringLiteral("id") && id.isEmpty()) {
      id = xml.readElementText();
    } else if (name == QStringLiteral("launchable")) {
      launchable = xml.readElementText();
    } else if (name == QStringLiteral("binary")) {
      binary = xml.readElementText();
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(id, AppId);
  QCOMPARE(launchable, AppId + QStringLiteral(".desktop"));
  QVERIFY(QFileInfo(Installed(QStringLiteral("games/") + binary)).isExecutable());
  // Software centres show the first release as the current one.
  QCOMPARE(firstVersion, QStringLiteral(VELMOR_VERSION));
  QVERIFY2(QDate::fromString(firstDate, Qt::ISODate).isValid(), qPrintable(firstDate));
}

QProcessEnvironment TDesktopTest::OnXvfb() const {
  return FXvfb->Environment(ToolEnvironment());
}

bool TDesktopTest::StartXvfb() {
  if (!FXvfb || !FXvfb->Running()) {
    FXvfb.reset();
    FXvfb.emplace(QStringLiteral("1024x768x24"));
  }
  return FXvfb->Running();
}

QStringList TDesktopTest::ViewableWindows(const QString &title) {
  // xwininfo prints each window as its id, its name in quotes and a colon,
  // then its class in quotes as well. A mapped window of the game is one that
  // the player can see.
  const TRun tree =
      Run(QStringLiteral("xwininfo"), {QStringLiteral("-display"), Display(),
                                       QStringLiteral("-root"), QStringLiteral("-tree")});
  QStringList ids;
  for (const QString &line : tree.Output.split(QLatin1Char('\n'))) {
    if (!line.contains(QLatin1Char('"') + title + QStringLiteral("\":")))
      continue;
    const QString id = line.trimmed().section(QLatin1Char(' '), 0, 0);
    const TRun info = Run(QStringLiteral("xwininfo"),
                          {QStringLiteral("-display"), Display(), QStringLiteral("-id"), id});
    if (info.Output.contains(QStringLiteral("Map State: IsViewable")))
      ids << id;
  }
  return ids;
}

bool TDesktopTest::WaitForWindow(const QString &title, bool present) {
  QDeadlineTimer deadline(WaitLimitMs);
  do {
    if (ViewableWindows(title).isEmpty() != present)
      return true;
    QTest::qWait(100);
  } while (!deadline.hasExpired());
  return false;
}

void TDesktopTest::installedGameStartsAndQuitsCleanlyOnSignal_data() {
  QTest::addColumn<QString>("platform");
  QTest::addColumn<int>("signal");
  QTest::addColumn<bool>("welcomeDismissed");
  // The welcome message is open from the first moment the window shows, with
  // the main event loop not started yet: the signal has to end that box and
  // keep the game from going on into the loop. Once the player has dismissed
  // it, the signal ends the main loop itself.
  QTest::newRow("SIGTERM at logout") << QStringLiteral("xcb") << int(SIGTERM) << false;
  QTest::newRow("SIGINT from Ctrl+C") << QStringLiteral("xcb") << int(SIGINT) << false;
  QTest::newRow("SIGHUP from a closed terminal") << QStringLiteral("xcb") << int(SIGHUP) << false;
  QTest::newRow("SIGTERM during play") << QStringLiteral("xcb") << int(SIGTERM) << true;
  QTest::newRow("SIGTERM with no display") << QStringLiteral("offscreen") << int(SIGTERM) << false;
}

void TDesktopTest::installedGameStartsAndQuitsCleanlyOnSignal() {
  QFETCH(QString, platform);
  QFETCH(int, signal);
  QFETCH(bool, welcomeDismissed);

  QProcessEnvironment environment = ToolEnvironment();
  if (platform == QStringLiteral("xcb")) {
    QVERIFY2(StartXvfb(), qPrintable(FXvfb->Failure()));
    environment = OnXvfb();
  } else {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  }

  QProcess game;
  game.setProcessEnvironment(environment);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start(Installed(Program), {});
  QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));

  if (platform == QStringLiteral("xcb")) {
    QVERIFY2(WaitForWindow(MainWindowTitle, true), "the main window did not show");
    QVERIFY2(WaitForWindow(MessageTitle, true), "the welcome message did not show");
    if (welcomeDismissed) {
      // Enter goes to the message, which has the focus, as the player's would.
      const TRun key = Run(QStringLiteral("xdotool"),
                           {QStringLiteral("key"), QStringLiteral("Return")}, environment);
      QVERIFY2(key.ExitCode == 0, qPrintable(key.Output));
      QVERIFY2(WaitForWindow(MessageTitle, false), "Enter did not dismiss the welcome message");
    }
  } else {
    // Offscreen there is no window to look at; the game is up once it has
    // taken the signal over.
    QVERIFY2(WaitUntilCatches(game, signal), "the game did not take the signal over");
  }
  QCOMPARE(game.state(), QProcess::Running);

  Send(game, signal);
  QVERIFY2(game.waitForFinished(WaitLimitMs), "the game did not end on the signal");
  QCOMPARE(game.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.exitCode(), 0);
  if (platform == QStringLiteral("xcb"))
    QVERIFY(WaitForWindow(MainWindowTitle, false));
}

void TDesktopTest::commandLineAnswersBeforeAnyGame_data() {
  QTest::addColumn<QStringList>("arguments");
  // Where the program runs: "none", with no display variable and no
  // platform asked for, where Qt would look for X11 and find nothing;
  // "offscreen", Qt's platform that needs no display; "x11", on Xvfb.
  QTest::addColumn<QStringList>("displays");
  QTest::addColumn<int>("exitCode"); // -1: the game starts and plays
  QTest::addColumn<QString>("output");
  QTest::addColumn<QString>("complaint");
  const auto words = [](const char *line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  };
  const QStringList everywhere = {QStringLiteral("none"), QStringLiteral("offscreen"),
                                  QStringLiteral("x11")};
  const QStringList played = {QStringLiteral("offscreen"), QStringLiteral("x11")};
  const QString version = QStringLiteral("Вельмор %1\n").arg(QStringLiteral(VELMOR_VERSION));

  QTest::newRow("--help") << words("--help") << everywhere << 0 << QStringLiteral("--version")
                          << QString();
  QTest::newRow("-h") << words("-h") << everywhere << 0 << QStringLiteral("-platform") << QString();
  QTest::newRow("--version") << words("--version") << everywhere << 0 << version << QString();
  QTest::newRow("-v after Qt's options")
      << words("-style fusion -reverse -v") << everywhere << 0 << version << QString();
  QTest::newRow("--help among mistakes")
      << words("-x extra_arg --help") << everywhere << 0 << QStringLiteral("--help") << QString();

  const auto refused = [&](const char *row, const char *line, const char *complaint) {
    QTest::newRow(row) << words(line) << everywhere << 2 << QString()
                       << QString::fromUtf8(complaint);
  };
  refused("-x", "-x", "неизвестный параметр «-x»");
  refused("unknown --word", "--bogus=1", "неизвестный параметр «--bogus»");
  refused("one dash, one word", "-rv", "неизвестный параметр «-rv»");
  refused("a stray argument", "extra_arg", "лишний аргумент «extra_arg»");
  refused("Qt's option, then a stray argument", "-style fusion extra_arg",
          "лишний аргумент «extra_arg»");
  refused("X11's option, then a stray argument", "-geometry 640x480 island.txt",
          "лишний аргумент «island.txt»");
  refused("Qt's option with a bad value, then a stray argument", "-style nonesuch extra_arg",
          "лишний аргумент «extra_arg»");
  refused("after --, no option", "-- -style fusion", "лишний аргумент «-style»");
  refused("Qt's option without its value", "-reverse -style", "параметру «-style» нужно значение");
  refused("Qt's option with =", "-platform=offscreen",
          "значение параметра «-platform» пишется через пробел");
  refused("a value where none is taken", "--version=2",
          "параметр «--version» не принимает значения");

  QTest::newRow("Qt's own options")
      << words("-style=fusion --reverse -widgetcount") << played << -1 << QString() << QString();
  QTest::newRow("Qt's option with a bad value")
      << words("-style nonesuch") << played << -1 << QString() << QString();
  // The display named on the command line, with no variable naming it.
  QTest::newRow("X11's own options")
      << words("-display %display -geometry 640x480 -name velmor -nograb")
      << QStringList{QStringLiteral("x11")} << -1 << QString() << QString();
}

// Help and version go to standard output; a refusal is one line of the
// program's own on standard error and a failing status, and no game starts.
// Neither needs a display, and either reads the same, byte for byte, with
// one or without.
void TDesktopTest::commandLineAnswersBeforeAnyGame() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, displays);
  QFETCH(int, exitCode);
  QFETCH(QString, output);
  QFETCH(QString, complaint);
  std::optional<std::pair<QString, QString>> first;
  for (const QString &display : displays) {
    QProcessEnvironment environment = ToolEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(QString::fromLatin1(variable));
    QStringList typed = arguments;
    if (display == QStringLiteral("offscreen")) {
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display);
    } else if (display == QStringLiteral("x11")) {
      QVERIFY2(StartXvfb(), qPrintable(FXvfb->Failure()));
      if (const qsizetype named = typed.indexOf(QStringLiteral("%display")); named >= 0)
        typed[named] = Display();
      else
        environment.insert(QStringLiteral("DISPLAY"), Display());
    }
    const QString where = display + QStringLiteral(": ");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(Installed(Program), typed);
    QVERIFY2(game.waitForStarted(), qPrintable(where + game.errorString()));
    if (exitCode == -1) {
      // Up once its window shows, or offscreen once it has taken the signal
      // over; a game that ends first was refused.
      const bool started = display == QStringLiteral("x11")
                               ? QTest::qWaitFor(
                                     [&] {
                                       return game.state() != QProcess::Running ||
                                              !ViewableWindows(MainWindowTitle).isEmpty();
                                     },
                                     WaitLimitMs) &&
                                     game.state() == QProcess::Running
                               : WaitUntilCatches(game, SIGTERM);
      Send(game, SIGTERM);
      game.waitForFinished(WaitLimitMs);
      const QString errors = QString::fromUtf8(game.readAllStandardError());
      QVERIFY2(started, qPrintable(where + QStringLiteral("no game: ") + errors));
      QVERIFY2(!errors.contains(QStringLiteral("velmor:")), qPrintable(where + errors));
      QCOMPARE(game.state(), QProcess::NotRunning);
      QCOMPARE(game.exitStatus(), QProcess::NormalExit);
      QCOMPARE(game.exitCode(), 0);
      if (display == QStringLiteral("x11"))
        QVERIFY(WaitForWindow(MainWindowTitle, false));
      continue;
    }
    QVERIFY2(game.waitForFinished(WaitLimitMs),
             qPrintable(where + "the program went on to a game"));
    const QString out = QString::fromUtf8(game.readAllStandardOutput());
    const QString errors = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == exitCode,
             qPrintable(where + QStringLiteral("status %1: ").arg(game.exitCode()) + errors));
    if (complaint.isEmpty()) {
      QVERIFY2(errors.isEmpty(), qPrintable(where + errors));
      QVERIFY2(output.endsWith(QLatin1Char('\n')) ? out == output : out.contains(output),
               qPrintable(where + out));
    } else {
      QVERIFY2(out.isEmpty(), qPrintable(where + out));
      QVERIFY2(errors.startsWith(QStringLiteral("velmor: ")) &&
                   errors.count(QLatin1Char('\n')) == 1 && errors.endsWith(QLatin1Char('\n')) &&
                   errors.contains(complaint),
               qPrintable(where + errors));
    }
    if (!first)
      first.emplace(out, errors);
    QVERIFY2(first == std::make_pair(out, errors), qPrintable(where + errors + out));
  }
}

// Window managers and task bars match a window to its desktop entry by the
// class in WM_CLASS, a Latin-1 property: the entry's StartupWMClass must be
// that class exactly, in ASCII, for the main window and the messages alike.
// They show the window by the icon in its _NET_WM_ICON: the game's, every
// size of it, on both windows from the moment the welcome message is up.
void TDesktopTest::windowsCarryTheEntrysClassAndIconOnX11() {
  const auto keys =
      DesktopEntryKeys(Installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)));
  const QString entryClass = keys.value(QStringLiteral("StartupWMClass"));
  QVERIFY(!entryClass.isEmpty());
  QVERIFY2(
      QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9._-]*$")).match(entryClass).hasMatch(),
      qPrintable(entryClass));

  QVERIFY2(StartXvfb(), qPrintable(FXvfb->Failure()));
  const QProcessEnvironment environment = OnXvfb();
  QProcess game;
  game.setProcessEnvironment(environment);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start(Installed(Program), {});
  QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
  QVERIFY2(WaitForWindow(MainWindowTitle, true), "the main window did not show");
  QVERIFY2(WaitForWindow(MessageTitle, true), "the welcome message did not show");
  const QStringList windows = ViewableWindows(MainWindowTitle) + ViewableWindows(MessageTitle);
  QCOMPARE(windows.size(), 2);
  for (const QString &id : windows) {
    const TRun wmClass =
        Run(QStringLiteral("xprop"), {QStringLiteral("-display"), Display(), QStringLiteral("-id"),
                                      id, QStringLiteral("WM_CLASS")});
    // WM_CLASS(STRING) = "instance", "class"
    QCOMPARE(wmClass.Output.trimmed(),
             QStringLiteral("WM_CLASS(STRING) = \"velmor\", \"%1\"").arg(entryClass));
    // As numbers: width, height and that many ARGB pixels, picture after
    // picture, all of them (xprop reads 250,000 bytes of a property unless
    // told otherwise).
    const TRun icon = Run(
        QStringLiteral("xprop"),
        {QStringLiteral("-display"), Display(), QStringLiteral("-id"), id, QStringLiteral("-len"),
         QStringLiteral("16777216"), QStringLiteral("-notype"), QStringLiteral("-f"),
         QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
    QStringList wrong;
    const QStringList numbers = icon.Output.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    QList<int> sizes;
    for (qsizetype at = 0; at + 2 <= numbers.size();) {
      const int width = numbers[at].trimmed().toInt(), height = numbers[at + 1].trimmed().toInt();
      at += 2;
      if (width <= 0 || height <= 0 || at + qsizetype(width) * height > numbers.size()) {
        wrong << QStringLiteral("a broken picture");
        break;
      }
      QImage sent(width, height, QImage::Format_ARGB32);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          sent.setPixel(x, y, numbers[at++].trimmed().toUInt());
      const QImage drawn(Installed(IconPath(width)));
      const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
      if (sent.convertToFormat(premultiplied) != drawn.convertToFormat(premultiplied))
        wrong << QStringLiteral("%1x%2").arg(width).arg(height);
      sizes << width;
    }
    std::sort(sizes.begin(), sizes.end());
    QList<int> expected = IconSizes;
    std::sort(expected.begin(), expected.end());
    QVERIFY2(wrong.isEmpty() && sizes == expected,
             qPrintable(id + QStringLiteral(": ") + wrong.join(QStringLiteral(", ")) +
                        icon.Output.left(200)));
  }
  Send(game, SIGTERM);
  QVERIFY(game.waitForFinished(WaitLimitMs));
  // Gone before the next test counts the windows on the display.
  QVERIFY(WaitForWindow(MainWindowTitle, false));
}

// Under a window manager, which adds a title bar and borders, the window and
// the welcome message are centred frame and all, not only their insides.
// Last of the tests: the window manager stays on the display until the end.
void TDesktopTest::windowsAreCentredWithTheirFramesUnderAWindowManager() {
  if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
    QSKIP("openbox is not installed here; scripts/install-deps installs it");
  QVERIFY2(StartXvfb(), qPrintable(FXvfb->Failure()));
  const QProcessEnvironment environment = OnXvfb();
  QProcess manager;
  manager.setProcessEnvironment(environment);
  manager.start(QStringLiteral("openbox"), {});
  QVERIFY2(manager.waitForStarted(), qPrintable(manager.errorString()));
  const auto stopManager = qScopeGuard([&] {
    manager.terminate();
    if (!manager.waitForFinished(5000))
      manager.kill();
  });
  // openbox announces itself on the root window once it manages windows.
  const auto announced = [&] {
    return Run(QStringLiteral("xprop"),
               {QStringLiteral("-display"), Display(), QStringLiteral("-root"),
                QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .Output.contains(QStringLiteral("window id"));
  };
  (void)QTest::qWaitFor([&] { return manager.state() != QProcess::Running || announced(); },
                        WaitLimitMs);
  QVERIFY2(manager.state() == QProcess::Running && announced(),
           qPrintable(QStringLiteral("openbox did not announce itself: ") +
                      QString::fromUtf8(manager.readAllStandardError())));

  QProcess game;
  game.setProcessEnvironment(environment);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start(Installed(Program), {});
  QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
  const auto stopGame = qScopeGuard([&] {
    Send(game, SIGTERM);
    game.waitForFinished(WaitLimitMs);
  });
  QVERIFY2(WaitForWindow(MainWindowTitle, true), "the main window did not show");
  QVERIFY2(WaitForWindow(MessageTitle, true), "the welcome message did not show");

  // The frame: the window's place on the screen and the extents the window
  // manager put around it (left, right, top, bottom).
  const auto frameCentre = [this](const QString &id) {
    const TRun info = Run(QStringLiteral("xwininfo"),
                          {QStringLiteral("-display"), Display(), QStringLiteral("-id"), id});
    const auto field = [&](const char *name) {
      const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
      return pattern.match(info.Output).captured(1).toInt();
    };
    const TRun extents =
        Run(QStringLiteral("xprop"), {QStringLiteral("-display"), Display(), QStringLiteral("-id"),
                                      id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QStringList e = extents.Output.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (e.size() != 4)
      return QPointF(-1, -1);
    const QRectF frame(field("Absolute upper-left X") - e[0].toInt(),
                       field("Absolute upper-left Y") - e[2].toInt(),
                       field("Width") + e[0].toInt() + e[1].toInt(),
                       field("Height") + e[2].toInt() + e[3].toInt());
    return frame.center();
  };
  const QPointF screenCentre(512, 384);
  // The window manager frames a window a moment after it is shown, and the
  // game moves it once the frame is known.
  for (const QString &title : {MainWindowTitle, MessageTitle}) {
    const QStringList ids = ViewableWindows(title);
    QCOMPARE(ids.size(), 1);
    QPointF centre;
    (void)QTest::qWaitFor(
        [&] {
          centre = frameCentre(ids.first());
          return (centre - screenCentre).manhattanLength() <= 1.5;
        },
        WaitLimitMs);
    QVERIFY2((centre - screenCentre).manhattanLength() <= 1.5,
             qPrintable(QStringLiteral("%1: the frame's centre is at %2, %3")
                            .arg(title)
                            .arg(centre.x())
                            .arg(centre.y())));
  }
}

QTEST_GUILESS_MAIN(TDesktopTest)
#include "tst_desktop.moc"
