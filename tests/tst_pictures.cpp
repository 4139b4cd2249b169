// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows, pixel for pixel as the reference pictures in
// tests/pictures/ show them, on every Qt release the game is built with: the
// welcome screen, a played day and the About box. It runs once at scale 1 and
// once at scale 2 (QT_SCALE_FACTOR), on an offscreen screen of 2560 x 1600
// device pixels, room for the About box at either scale.
//
// The references are this test's own pictures, drawn on Debian 12 (Qt 6.4)
// in the Liberation Sans font. To draw them again, run the test at each scale
// with VELMOR_REDRAW_PICTURES=1 set: it writes the pictures into
// tests/pictures/ in place of comparing (and says so by skipping), e.g.
//   cd build && VELMOR_REDRAW_PICTURES=1 ctest -R tst_pictures
// A picture that differs is written into the test's working folder, beside a
// map of the pixels that differ.
#include "About.h"
#include "Dialogs.h"
#include "GameFont.h"
#include "Main.h"
#include "WindowGame.h"
#include "WindowRules.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QtTest>

namespace {

const QString References = QStringLiteral(VELMOR_PICTURES_DIR);

// What a player sees of a window: its client area and menu, at the screen's
// density, without the window manager's frame.
QImage Seen(QWidget &window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The main window with the message box over it, where the screen shows it.
QImage WithBoxOver(QWidget &window, QWidget &box) {
  QImage picture = Seen(window);
  QPainter painter(&picture);
  painter.drawImage(box.geometry().topLeft() - window.geometry().topLeft(), Seen(box));
  return picture;
}

// The ten days that scripts/screenshot plays for docs/playing.png: the
// castaway kept alive, the well begun.
void PlayTenDays(TWindowPlay &game) {
  for (const TAction action :
       {acFetchWater, acGatherFruit, acFetchWater, acGatherFruit, acDigWell, acRepairDwelling,
        acFetchWater, acGatherFruit, acDigWell, acRepairClothes})
    QVERIFY(game.Press(TaskButton(action).Button));
}

// The pixels in which two pictures of the same size differ.
struct TDifference {
  int Pixels = 0;
  QRect Around;
  QImage Map; // the differing pixels red on white
};

TDifference Difference(const QImage &drawn, const QImage &reference) {
  TDifference difference;
  difference.Map = QImage(drawn.size(), QImage::Format_RGB32);
  difference.Map.fill(Qt::white);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != reference.pixel(x, y)) {
        ++difference.Pixels;
        difference.Around |= QRect(x, y, 1, 1);
        difference.Map.setPixel(x, y, qRgb(255, 0, 0));
      }
  return difference;
}

} // namespace

class TestPictures : public QObject {
  Q_OBJECT

  int Scale() const { return qRound(qApp->devicePixelRatio()); }
  void Check(const QString &scene, const QImage &drawn);

private slots:
  void initTestCase();
  void welcomeScreen();
  void playedDay();
  void aboutBox();
};

void TestPictures::initTestCase() {
  QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
  QCOMPARE(QGuiApplication::primaryScreen()->size() * Scale(), QSize(2560, 1600));
  const QString font = QFontInfo(GameFont()).family();
  QVERIFY2(font == QLatin1String("Liberation Sans"),
           qPrintable(QStringLiteral("the references are drawn in Liberation Sans, the game "
                                     "finds %1 here")
                          .arg(font)));
}

// The reference of the scene at this run's scale, and the picture drawn now.
void TestPictures::Check(const QString &scene, const QImage &drawn) {
  const QString name = QStringLiteral("%1-scale-%2.png").arg(scene).arg(Scale());
  const QString reference = References + QLatin1Char('/') + name;
  if (qEnvironmentVariableIsSet("VELMOR_REDRAW_PICTURES")) {
    QVERIFY2(drawn.save(reference), qPrintable(reference));
    QSKIP(qPrintable(QStringLiteral("drawn anew: ") + reference));
  }
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
  QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no picture ") + reference));
  const auto keep = [&](const QImage &picture, const QString &what) {
    const QString path = QDir::current().filePath(QString(name).replace(
        QLatin1String(".png"), QLatin1Char('.') + what + QLatin1String(".png")));
    picture.save(path);
    return path;
  };
  if (drawn.size() != expected.size()) {
    const QString kept = keep(drawn, QStringLiteral("drawn"));
    QFAIL(qPrintable(QStringLiteral("%1 is %2 x %3 pixels, its reference %4 x %5; drawn: %6")
                         .arg(name)
                         .arg(drawn.width())
                         .arg(drawn.height())
                         .arg(expected.width())
                         .arg(expected.height())
                         .arg(kept)));
  }
  const TDifference difference = Difference(drawn, expected);
  if (difference.Pixels != 0) {
    const QRect &r = difference.Around;
    QFAIL(qPrintable(
        QStringLiteral("%1: %2 pixels differ from the reference, within %3 x %4 at %5, %6; "
                       "drawn: %7, where: %8")
            .arg(name)
            .arg(difference.Pixels)
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y())
            .arg(keep(drawn, QStringLiteral("drawn")),
                 keep(difference.Map, QStringLiteral("differs")))));
  }
}

// The new game with the welcome message over it: the real message box,
// looked at while it is open, then answered.
void TestPictures::welcomeScreen() {
  TQtDialogs real;
  QImage drawn;
  bool active = false;
  TStartedGame game([&](TScriptedDialogs &dialogs) {
    dialogs.WhileInfo = [&](const QString &text) {
      WhenOpen<QMessageBox>([&](QMessageBox *box) {
        // The main window is still being made: it is found among the
        // windows on the screen.
        active = QTest::qWaitForWindowActive(box);
        if (TMainForm *window = MainWindowOnScreen(); window && window->isVisible())
          drawn = WithBoxOver(*window, *box);
        box->accept();
      });
      real.Info(text);
    };
  });
  QVERIFY(active);
  QVERIFY(!drawn.isNull());
  Check(QStringLiteral("welcome"), drawn);
}

// The window after ten days of play, as scripts/screenshot plays them.
void TestPictures::playedDay() {
  TStartedGame game;
  QVERIFY(QTest::qWaitForWindowActive(&game.Window()));
  PlayTenDays(game);
  if (QTest::currentTestFailed())
    return;
  Check(QStringLiteral("day"), Seen(game.Window()));
}

// The About box as the "?" menu opens it, the focus on its button.
void TestPictures::aboutBox() {
  TStartedGame game;
  TAboutBox &about = game.Startup->AboutBox();
  about.show();
  QVERIFY(QTest::qWaitForWindowActive(&about));
  Check(QStringLiteral("about"), Seen(about));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
