// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on screens of every density: it runs once at scale 1 and once at
// scale 2 (QT_SCALE_FACTOR), on a screen of 1024 x 768 device pixels.
#include "About.h"
#include "Main.h"
#include "WindowGame.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QtTest>

namespace {

const auto Premultiplied = QImage::Format_ARGB32_Premultiplied;

} // namespace

class TestHiDpi : public QObject {
  Q_OBJECT

  qreal Scale() const { return qApp->devicePixelRatio(); }

private slots:
  void initTestCase();
  void windowOffersTheIconAtEverySize_data();
  void windowOffersTheIconAtEverySize();
  void aboutPicture_hasAPixelForEveryScreenPixel();
  void aboutIcon_keepsSharpPixelEdges();
  void aboutBox_keepsItsLayoutOrFitsTheScreen();
};

void TestHiDpi::initTestCase() {
  // The run's scale is the one CTest asked for, not a guess from the screen.
  QCOMPARE(Scale(), qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
  QCOMPARE(QGuiApplication::primaryScreen()->size() * Scale(), QSize(1024, 768));
}

void TestHiDpi::windowOffersTheIconAtEverySize_data() {
  QTest::addColumn<int>("size");
  for (const int size : {16, 22, 24, 48, 64, 128, 256})
    QTest::addRow("%dx%d", size, size) << size;
  QTest::newRow("32x32, the About box's") << 32;
}

// Every size is a picture of its own, handed out as it was drawn: a window
// manager or task bar that asks for one gets it without scaling.
void TestHiDpi::windowOffersTheIconAtEverySize() {
  QFETCH(int, size);
  TStartedGame game;
  const QIcon icon = game.Window().windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  QCOMPARE(sizes.size(), 8);
  QVERIFY(sizes.contains(QSize(size, size)));
  const QImage drawn = IconPicture(size);
  QCOMPARE(drawn.size(), QSize(size, size));
  const QImage offered = icon.pixmap(QSize(size, size), 1.0).toImage();
  QCOMPARE(offered.convertToFormat(Premultiplied), drawn.convertToFormat(Premultiplied));
}

// The island has a drawing for each scale: at scale 2 the box shows the 300 x
// 300 one in the 150 x 150 of the layout, one picture pixel per screen pixel.
void TestHiDpi::aboutPicture_hasAPixelForEveryScreenPixel() {
  TAboutBox box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  auto *image = Control<QLabel>(box, "Image1");
  QCOMPARE(image->geometry(), QRect(8, 8, 150, 150));
  const QPixmap shown = image->pixmap();
  QCOMPARE(shown.devicePixelRatio(), Scale());
  QCOMPARE(shown.size(), QSize(150, 150) * Scale());
  const QString file = Scale() > 1 ? QStringLiteral(":/resources/island@2x.jpg")
                                   : QStringLiteral(":/resources/island.jpg");
  QCOMPARE(shown.toImage().convertToFormat(Premultiplied),
           QImage(file).convertToFormat(Premultiplied));
}

// The 32 x 32 icon fills its 65 x 65 control as blocks of whole screen pixels:
// no colour appears that the icon does not have, and the middle of each block
// is the icon's pixel. A smoothed stretch mixes neighbouring colours.
void TestHiDpi::aboutIcon_keepsSharpPixelEdges() {
  TAboutBox box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  auto *label = Control<QLabel>(box, "ProgramIcon");
  QCOMPARE(label->geometry(), QRect(168, 8, 65, 65));
  const QImage icon =
      QImage(QStringLiteral(":/resources/velmor.png")).convertToFormat(Premultiplied);
  QSet<QRgb> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      colours.insert(icon.pixel(x, y));

  const QPixmap shown = label->pixmap();
  QCOMPARE(shown.devicePixelRatio(), Scale());
  const int side = qRound(65 * Scale());
  QCOMPARE(shown.size(), QSize(side, side));
  const QImage stretched = shown.toImage().convertToFormat(Premultiplied);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      QVERIFY2(colours.contains(stretched.pixel(x, y)),
               qPrintable(QStringLiteral("a mixed colour at %1, %2").arg(x).arg(y)));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      QCOMPARE(stretched.pixel(int((x + 0.5) * side / 32), int((y + 0.5) * side / 32)),
               icon.pixel(x, y));

  // What reaches the screen is that picture, pixel for pixel.
  const QImage grabbed = label->grab().toImage().convertToFormat(Premultiplied);
  QCOMPARE(grabbed.size(), QSize(side, side));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (qAlpha(icon.pixel(x, y)) == 255)
        QCOMPARE(grabbed.pixel(int((x + 0.5) * side / 32), int((y + 0.5) * side / 32)),
                 icon.pixel(x, y));
}

// At scale 1 the box has its 435 x 511 exactly. At scale 2 the screen is 384
// pixels high: the rules text gives up the height that is missing, the
// button moves up with it and stays whole on the screen, and nothing else
// moves.
void TestHiDpi::aboutBox_keepsItsLayoutOrFitsTheScreen() {
  TAboutBox box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  auto *rules = Control<QTextEdit>(box, "RichEdit1");
  auto *button = Control<QPushButton>(box, "BitBtn1");
  auto *panel = Control<QWidget>(box, "Panel1");
  const QRect screen = box.screen()->availableGeometry();
  if (Scale() == 1) {
    QCOMPARE(box.size(), QSize(435, 511));
    QCOMPARE(rules->geometry(), QRect(8, 184, 401, 265));
    QCOMPARE(button->geometry(), QRect(7, 472, 419, 33));
    return;
  }
  QVERIFY2(screen.contains(box.frameGeometry()), "the box is larger than its screen");
  const int cut = 511 - box.height();
  QVERIFY(cut > 0);
  QCOMPARE(box.width(), 435);
  QCOMPARE(panel->geometry(), QRect(8, 8, 417, 457 - cut));
  QCOMPARE(rules->geometry(), QRect(8, 184, 401, 265 - cut));
  QCOMPARE(button->geometry(), QRect(7, 472 - cut, 419, 33));
  QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
  QVERIFY(rules->height() >= 48);
  // The rules still scroll to their last line.
  QVERIFY(rules->verticalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
