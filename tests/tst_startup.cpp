// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main() starts it: its name, id and icon, Qt's Russian texts,
// the first game greeting the player over a filled window, the About box
// behind "?", and the ways the event loop ends.
#include "About.h"
#include "IslandFields.h"
#include "ShownIsland.h"
#include "Startup.h"
#include "Texts.h"
#include "Tools.h"
#include "WindowGame.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <csignal>

namespace {

// How an icon differs from the game's: each of its sizes must be the picture
// drawn for that size, pixel for pixel. Empty when it is the game's icon.
QString IconMismatch(const QIcon &icon) {
  if (icon.isNull())
    return QStringLiteral("no icon");
  QStringList wrong;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    if (icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(premultiplied) !=
        IconPicture(size).convertToFormat(premultiplied))
      wrong << QString::number(size);
  }
  return wrong.isEmpty() ? QString() : QStringLiteral("not the picture at ") + wrong.join(u',');
}

} // namespace

class TStartupTest : public QObject {
  Q_OBJECT

private slots:
  // Whatever the start-up sets must be set by the start-up under test, not
  // left over from an earlier one in this process.
  void init() {
    QCoreApplication::setApplicationName(QStringLiteral("tst_startup"));
    QGuiApplication::setDesktopFileName(QString());
    QApplication::setWindowIcon(QIcon());
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }

  // The name captions every message and names the program on the desktop;
  // the desktop id lets a Wayland compositor find the entry and its icon.
  void startUpNamesTheProgramAndGivesItsIcon() {
    TStartedGame game;
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Вельмор"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VELMOR_APP_ID));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!game.Window().windowIcon().isNull());
  }

  // The welcome comes up over the window already shown and already holding
  // the new game, and before the event loop runs.
  void welcomeComesUpOverAFilledWindow() {
    QStringList seen;
    TStartedGame game([&seen](TScriptedDialogs &dialogs) {
      dialogs.WhileInfo = [&seen](const QString &) {
        TMainForm *form = MainWindowOnScreen();
        if (!form) {
          seen << QStringLiteral("no main window");
          return;
        }
        seen << (form->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (const QString differences = TShownIsland(*form).Differences(StartingIsland());
            !differences.isEmpty())
          seen << differences;
      };
    });
    QCOMPARE(game.Dialogs.Take(), QStringList{"Info: " + Texts::Welcome()});
    QCOMPARE(seen, QStringList{QStringLiteral("shown")});
    QVERIFY(!game.Startup->Finished());
  }

  // The welcome message is the first thing the player sees, over the main
  // window: a task bar, a window switcher or a title bar shows both windows
  // with the game's icon from that moment, as the windows themselves say and
  // as their native windows hand it to the window system (on X11, the
  // _NET_WM_ICON property).
  void windowsCarryTheIconWhileTheWelcomeIsUp() {
    QStringList seen;
    WhenOpen<QMessageBox>([&seen](QMessageBox *box) {
      for (QWidget *window :
           {static_cast<QWidget *>(MainWindowOnScreen()), static_cast<QWidget *>(box)}) {
        if (!window || !window->windowHandle()) {
          seen << QStringLiteral("a window is missing");
          continue;
        }
        const QString name = window == box ? QStringLiteral("message") : QStringLiteral("main");
        seen << name + QStringLiteral(": ") + IconMismatch(window->windowIcon())
             << name + QStringLiteral(" native: ") + IconMismatch(window->windowHandle()->icon());
      }
      box->button(QMessageBox::Ok)->click();
    });
    TStartup startup(*qApp);
    QCOMPARE(seen, (QStringList{QStringLiteral("main: "), QStringLiteral("main native: "),
                                QStringLiteral("message: "), QStringLiteral("message native: ")}));
    // Once the message is gone, every later window has it from the application.
    QCOMPARE(IconMismatch(QApplication::windowIcon()), QString());
  }

  // "?" shows the About box made at start-up, a hidden child of the main
  // window until then, and the game goes on as it was.
  void questionMarkOpensTheAboutBox() {
    TStartedGame game;
    TAboutBox &box = game.Startup->AboutBox();
    QVERIFY(!box.isVisible());
    QCOMPARE(box.parentWidget(), &game.Window());
    game.Dialogs.Take();
    Choose(game.Get<QAction>(QStringLiteral("N6")));
    QCOMPARE(game.Dialogs.Take(), QStringList{QStringLiteral("About")});
    QCOMPARE(game.Dialogs.AboutBox, &box);
    QCOMPARE(game.Window().Island().Day, 1);
  }

  // The program with its real dialogs: the welcome box, the About box opened
  // by "?", and a question in Russian, "Да" and "Нет", answered No.
  void realDialogsSpeakRussian() {
    QString welcome;
    WhenOpen<QMessageBox>([&welcome](QMessageBox *box) {
      welcome = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    TStartup startup(*qApp);
    QCOMPARE(welcome, Texts::Welcome());

    TAboutBox *shown = nullptr;
    WhenOpen<TAboutBox>([&shown](TAboutBox *box) {
      shown = box;
      box->reject();
    });
    Choose(Control<QAction>(startup.MainForm(), QStringLiteral("N6")));
    QCOMPARE(shown, &startup.AboutBox());

    QStringList buttons;
    WhenOpen<QMessageBox>([&buttons](QMessageBox *box) {
      for (QAbstractButton *button : box->buttons())
        buttons << WithoutMnemonic(button->text());
      box->button(QMessageBox::No)->click();
    });
    Choose(Control<QAction>(startup.MainForm(), QStringLiteral("N2")));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    QCOMPARE(startup.MainForm().Island().Day, 1);
  }

  // Every way of asking the program to stop ends its event loop with status
  // 0: "Выход", closing the window, and the signals a session or a terminal
  // sends.
  void terminationRequestEndsTheEventLoop_data() {
    QTest::addColumn<QString>("request");
    for (const char *request : {"N5", "close", "SIGTERM", "SIGINT", "SIGHUP"})
      QTest::newRow(request) << QString::fromLatin1(request);
  }
  void terminationRequestEndsTheEventLoop() {
    QFETCH(QString, request);
    TStartedGame game;
    QTimer::singleShot(0, &game.Window(), [&] {
      if (request == QLatin1String("N5"))
        game.Get<QAction>(QStringLiteral("N5"))->trigger();
      else if (request == QLatin1String("close"))
        game.Window().close();
      else
        std::raise(request == QLatin1String("SIGTERM")  ? SIGTERM
                   : request == QLatin1String("SIGINT") ? SIGINT
                                                        : SIGHUP);
    });
    // A loop that does not end is ended from here, with another status.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(WaitLimitMs);
    QCOMPARE(game.Startup->Exec(), 0);
    QVERIFY(game.Startup->Finished());
  }

  // A signal while the welcome message is still open closes the message,
  // and the program ends before its event loop begins.
  void signalDuringTheWelcomeEndsTheProgram() {
    WhenOpen<QMessageBox>([](QMessageBox *) { std::raise(SIGTERM); });
    TStartup startup(*qApp);
    QVERIFY(startup.Finished());
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(WaitLimitMs);
    QCOMPARE(startup.Exec(), 0);
  }
};

QTEST_MAIN(TStartupTest)
#include "tst_startup.moc"
