// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as a native Wayland client: under a headless Wayland compositor
// (weston) the main window and the welcome message come up, as Qt sees them.
// Where weston or Qt's Wayland plugin is missing, the tests say so and skip.
#include "Main.h"
#include "Startup.h"
#include "Texts.h"
#include "Tools.h"
#include "WindowGame.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A compositor of this test's own, with a runtime folder of its own, started
// before the application object so that Qt connects to it.
class TWeston {
public:
  TWeston() {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
      FMissing = QStringLiteral("weston is not installed here; scripts/install-deps installs it");
      return;
    }
    char folder[] = "/tmp/velmor-wayland-XXXXXX"; // mode 0700, as Wayland wants
    if (!::mkdtemp(folder)) {
      FMissing = QStringLiteral("no runtime folder for weston");
      return;
    }
    FRuntime = QString::fromLocal8Bit(folder);
    const QByteArray socket = "velmor-" + QByteArray::number(::getpid());
    qputenv("XDG_RUNTIME_DIR", folder);
    const QByteArray program = weston.toLocal8Bit();
    const QByteArray backend = "--backend=headless-backend.so";
    const QByteArray socketOption = "--socket=" + socket;
    const QByteArray idle = "--idle-time=0";
    char *arguments[] = {const_cast<char *>(program.constData()),
                         const_cast<char *>(backend.constData()),
                         const_cast<char *>(socketOption.constData()),
                         const_cast<char *>(idle.constData()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&FPid, program.constData(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
      FPid = -1;
      FMissing = QStringLiteral("weston did not start");
      return;
    }
    // The compositor takes clients once its socket is there.
    const QString path = QDir(FRuntime).filePath(QString::fromLatin1(socket));
    QDeadlineTimer deadline(WaitLimitMs);
    while (!QFileInfo::exists(path) && !deadline.hasExpired() &&
           ::waitpid(FPid, nullptr, WNOHANG) == 0)
      ::usleep(20000);
    if (!QFileInfo::exists(path)) {
      FMissing = QStringLiteral("weston did not open its socket");
      return;
    }
    qputenv("WAYLAND_DISPLAY", socket);
    qputenv("QT_QPA_PLATFORM", "wayland");
  }

  ~TWeston() {
    if (FPid > 0) {
      ::kill(FPid, SIGTERM);
      ::waitpid(FPid, nullptr, 0);
    }
    if (!FRuntime.isEmpty())
      QDir(FRuntime).removeRecursively();
  }

  TWeston(const TWeston &) = delete;
  TWeston &operator=(const TWeston &) = delete;

  // Why there is no compositor; empty when there is one.
  QString Missing() const { return FMissing; }

private:
  pid_t FPid = -1;
  QString FRuntime;
  QString FMissing;
};

} // namespace

class TWaylandTest : public QObject {
  Q_OBJECT

public:
  explicit TWaylandTest(QString missing) : FMissing(std::move(missing)) {}

private:
  QString FMissing;

private slots:
  void initTestCase() {
    if (!FMissing.isEmpty())
      QSKIP(qPrintable(FMissing));
    if (QGuiApplication::platformName() != QStringLiteral("wayland"))
      QSKIP("Qt's Wayland plugin is not installed here (qt6-wayland); scripts/install-deps "
            "installs it");
  }

  // The real start-up with the real dialogs: the window is on the
  // compositor's screen, filled, with the welcome message over it; Enter
  // dismisses the message, and the window stays, named by the desktop id.
  void gameStartsWithItsWelcomeMessage() {
    QString title, text, mainTitle;
    bool boxExposed = false, mainExposed = false;
    WhenOpen<QMessageBox>([&](QMessageBox *box) {
      title = box->windowTitle();
      text = box->text();
      TMainForm *main = MainWindowOnScreen();
      boxExposed = QTest::qWaitForWindowExposed(box->windowHandle(), WaitLimitMs);
      if (main) {
        mainExposed = QTest::qWaitForWindowExposed(main->windowHandle(), WaitLimitMs);
        mainTitle = main->windowTitle();
      }
      QTest::keyClick(box, Qt::Key_Return);
    });
    TStartup game(*qApp);
    QVERIFY(boxExposed);
    QCOMPARE(title, QStringLiteral("Вельмор"));
    QCOMPARE(text, Texts::Welcome());
    QVERIFY(mainExposed);
    QCOMPARE(mainTitle, QStringLiteral("Стратегия выживания на необитаемом острове."));
    QVERIFY(!game.Finished());
    QVERIFY(game.MainForm().isVisible());
    QCOMPARE(game.MainForm().Island().Day, 1);
    // The compositor finds the desktop entry, and so the icon, by this id.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VELMOR_APP_ID));
  }
};

int main(int argc, char *argv[]) {
  TWeston weston; // before the application object, which connects to it
  if (!weston.Missing().isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  else
    qputenv("QT_QPA_PLATFORM", "wayland;offscreen"); // offscreen without the plugin
  QApplication app(argc, argv);
  TWaylandTest test(weston.Missing());
  return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
