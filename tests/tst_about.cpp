// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the About box: its pictures, the rules text and how it opens and closes.
#include "About.h"
#include "Controls.h"
#include "Tools.h"

#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <iterator>

namespace {

// The rules of the game as the box shows them, written out here so that a
// resource file that has lost a space at the end of a line fails the test.
const char *const RulesLines[] = {
    "Вы попали на необитаемый остров и вам ",
    "необходимо  поскорее выбраться с него. Для ",
    "этого необходимо  построить  лодку. На  ",
    "постройку  лодки  необходимо  ровно 100  ",
    "дней, но   вам  же  ещё  необходима вода, ",
    "пища, одежда и жилище. Воду можно брать ",
    "либо в ручье (1 день работы - 5 дней с водой),",
    "либо за 5 дней вырыть колодец. Колодец ",
    "необходимо раз в 20 дней чистить, иначе ",
    "прийдется опять пользоваться ручьём. ",
    "Питаться можно фруктами, либо ловить рыбу, ",
    "либо охотиться, либо построить ферму. Один ",
    "день сбора фруктов обеспечит вас едой на 3 ",
    "дня. Для рыбной ловли необходимы снасти, ",
    "которые можно изготовить за 10 дней. Кроме ",
    "того, через 12 дней использования необходим ",
    "недельный ремонт. За день рыбной ловли вы ",
    "обеспечиваете себя рыбой на 5 дней. Чтобы ",
    "поохотиться, необходимо охотничье ",
    "снаряжение. Его можно изготовить за 22 дня. ",
    "День охоты обеспечит вас едой на 15 дней. ",
    "Постройка фермы займёт 20 дней. День ",
    "работы на ферме обеспечит вас едой на 10 ",
    "дней. Но для того чтобы жить, необходимо ",
    "жильё (климат на нашем острове оставляет ",
    "желать лучшего, поэтому необходимо ",
    "заботится о здоровье). С самого начала у вас ",
    "есть простая хижина, которую необходимо ",
    "ремонтировать раз в 6 дней. Можно вырыть ",
    "землянку (5 дней) или построить дом (19 дней). ",
    "Ремонтировать их необходимо раз в 20 и 30 ",
    "дней соответственно. Чтобы не простудиться ",
    "и не заболеть необходима одежда. Вашу ",
    "изначальную одежду необходимо ",
    "ремонтировать раз в 10 дней. Пошив нового ",
    "комплекта одежды займёт 5 дней, а одежды ",
    "из шкур - 10 дней. Ремонтировать эту одежду ",
    "надо 1 раз в 20 и 30 дней соответственно.",
    "За 1 день можно выполнять только один вид",
    "работ.",
    "",
    "P.S.  Но не забывайте, что без еды вы ",
    "        сможете прожить только  первый",
    "        день.",
    "",
    "",
    "                                              Желаю успехов!!!",
};
static_assert(std::size(RulesLines) == 47);

// What a JPEG file's markers say about it, read segment by segment from the
// start of the image up to the start of the first scan.
struct TJpegMarkers {
  bool Jfif = false; // the first segment is a JFIF APP0
  bool ReachedScan = false;
  QList<int> Frames; // the SOFn markers met, e.g. 0xC0 for baseline
};

TJpegMarkers ReadJpegMarkers(const QByteArray &bytes) {
  TJpegMarkers markers;
  const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
  if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
    return markers;
  qsizetype pos = 2;
  bool first = true;
  while (pos + 4 <= bytes.size() && at(pos) == 0xFF) {
    const int marker = at(pos + 1);
    if (marker == 0xDA) {
      markers.ReachedScan = true;
      break;
    }
    const qsizetype length = at(pos + 2) << 8 | at(pos + 3);
    if (first && marker == 0xE0)
      markers.Jfif = bytes.mid(pos + 4, 5) == QByteArray("JFIF\0", 5);
    // 0xC4, 0xC8 and 0xCC share the range but are tables, not frames.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      markers.Frames.append(marker);
    pos += 2 + length;
    first = false;
  }
  return markers;
}

} // namespace

class TestAbout : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();

  void rulesText_data();
  void rulesText();
  void rulesText_holdsTheLinesAndNothingElse();
  void rulesText_scrollsButCannotBeEdited_data();
  void rulesText_scrollsButCannotBeEdited();

  void pictures_data();
  void pictures();
  void islandPicture_isABaselineJfifJpeg();
  void pictures_areShownAsTheyAre();

  void box_isAFixedDialogWithOnlyACloseButton();
  void box_opensCentredOnTheScreen();
  void controls_data();
  void controls();
  void labels_data();
  void labels();

  void closing_data();
  void closing();
  void reopening_focusesTheButtonAgain();
};

void TestAbout::initTestCase() {
  // A window without an icon of its own would show this one.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/velmor.png")));
}

void TestAbout::rulesText_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("expected");
  for (int i = 0; i < int(std::size(RulesLines)); ++i)
    QTest::addRow("line %d", i + 1) << i << QString::fromUtf8(RulesLines[i]);
}

// Each line of the rules, in the resource file and in the box, where it is a
// centred paragraph of its own.
void TestAbout::rulesText() {
  QFETCH(int, index);
  QFETCH(QString, expected);
  const QStringList fileLines =
      QString::fromUtf8(ReadFile(QStringLiteral(":/resources/rules.txt"))).split('\n');
  QCOMPARE(fileLines.value(index), expected);

  TAboutBox box;
  const QTextBlock block =
      Control<QTextEdit>(box, "RichEdit1")->document()->findBlockByNumber(index);
  QVERIFY(block.isValid());
  QCOMPARE(block.text(), expected);
  QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestAbout::rulesText_holdsTheLinesAndNothingElse() {
  QByteArray expected;
  for (const char *line : RulesLines)
    expected += QByteArray(line) + '\n';
  QCOMPARE(ReadFile(QStringLiteral(":/resources/rules.txt")), expected);

  TAboutBox box;
  auto *rules = Control<QTextEdit>(box, "RichEdit1");
  QCOMPARE(rules->document()->blockCount(), int(std::size(RulesLines)));
  QCOMPARE(rules->toPlainText() + '\n', QString::fromUtf8(expected));
}

void TestAbout::rulesText_scrollsButCannotBeEdited_data() {
  QTest::addColumn<QTestEventList>("events");
  QTestEventList letters;
  letters.addKeyClicks(QStringLiteral("boat"));
  QTest::newRow("letters") << letters;
  QTestEventList backspace;
  backspace.addKeyClick(Qt::Key_End, Qt::ControlModifier);
  backspace.addKeyClick(Qt::Key_Backspace);
  QTest::newRow("Backspace at the end") << backspace;
  QTestEventList del;
  del.addKeyClick(Qt::Key_Home, Qt::ControlModifier);
  del.addKeyClick(Qt::Key_Delete);
  QTest::newRow("Delete at the start") << del;
  QTestEventList enter;
  enter.addKeyClick(Qt::Key_Return);
  QTest::newRow("Enter") << enter;
  QTestEventList paste;
  paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  QTest::newRow("paste") << paste;
  QTestEventList cut;
  cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
  QTest::newRow("cut everything") << cut;
}

// The rules text is read, not written: keys that would edit it leave it as it
// was, while the keyboard still scrolls through it.
void TestAbout::rulesText_scrollsButCannotBeEdited() {
  QFETCH(QTestEventList, events);
  QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
  TAboutBox box;
  box.show();
  box.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&box));
  auto *rules = Control<QTextEdit>(box, "RichEdit1");
  rules->setFocus();
  QCOMPARE(QApplication::focusWidget(), rules);
  const QString before = rules->toPlainText();

  events.simulate(rules);
  QCOMPARE(rules->toPlainText(), before);
  QVERIFY(!rules->document()->isModified());
  QVERIFY(box.isVisible());

  QScrollBar *bar = rules->verticalScrollBar();
  QVERIFY(bar->isVisible());
  bar->setValue(0);
  QTest::keyClick(rules, Qt::Key_PageDown);
  QVERIFY(bar->value() > 0);
}

void TestAbout::pictures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("maxColours"); // 0: true colour
  QTest::newRow("icon") << QStringLiteral(":/resources/velmor.png") << QByteArray("png")
                        << QSize(32, 32) << 16;
  QTest::newRow("island") << QStringLiteral(":/resources/island.jpg") << QByteArray("jpeg")
                          << QSize(150, 150) << 0;
}

void TestAbout::pictures() {
  QFETCH(QString, path);
  QFETCH(QByteArray, format);
  QFETCH(QSize, size);
  QFETCH(int, maxColours);
  QImageReader reader(path);
  QCOMPARE(reader.format(), format);
  const QImage image = reader.read();
  QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
  QCOMPARE(image.size(), size);
  if (maxColours == 0)
    return;
  // A palette picture, with no more colours in its palette than allowed
  // and no more in use.
  QCOMPARE(image.format(), QImage::Format_Indexed8);
  QVERIFY(image.colorCount() <= maxColours);
  QSet<QRgb> used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      used.insert(image.pixel(x, y));
  QVERIFY(used.size() <= maxColours);
  QVERIFY(used.size() > 2);
}

// Any decoder of baseline JPEG must be able to show the picture: a JFIF file
// with one baseline frame and nothing progressive.
void TestAbout::islandPicture_isABaselineJfifJpeg() {
  const TJpegMarkers markers = ReadJpegMarkers(ReadFile(QStringLiteral(":/resources/island.jpg")));
  QVERIFY(markers.Jfif);
  QVERIFY(markers.ReachedScan);
  QCOMPARE(markers.Frames, QList<int>{0xC0});
}

void TestAbout::pictures_areShownAsTheyAre() {
  TAboutBox box;
  auto *image = Control<QLabel>(box, "Image1");
  QCOMPARE(image->pixmap().size(), QSize(150, 150));
  QCOMPARE(image->size(), image->pixmap().size());

  // The icon is its own 32 x 32 pixels stretched to the control, each pixel
  // a block of whole screen pixels (tst_hidpi looks at them at two scales).
  auto *icon = Control<QLabel>(box, "ProgramIcon");
  QCOMPARE(icon->size(), QSize(65, 65));
  QCOMPARE(icon->pixmap().deviceIndependentSize(), QSizeF(65, 65));
  const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
  const QImage expected =
      QImage(QStringLiteral(":/resources/velmor.png")).convertToFormat(premultiplied);
  const QImage shown = icon->pixmap().toImage().convertToFormat(premultiplied);
  QCOMPARE(shown.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation), expected);
}

void TestAbout::box_isAFixedDialogWithOnlyACloseButton() {
  TAboutBox box;
  QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
  QCOMPARE(box.windowTitle(), QStringLiteral("О программе.."));
  // Qt may add the system menu hint, which on its own shows no button.
  const Qt::WindowFlags flags = box.windowFlags();
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
  for (const Qt::WindowType wanted :
       {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
    QVERIFY(flags.testFlag(wanted));
  for (const Qt::WindowType unwanted :
       {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint,
        Qt::WindowFullscreenButtonHint})
    QVERIFY(!flags.testFlag(unwanted));
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QCOMPARE(box.size(), QSize(435, 511));
  QCOMPARE(box.minimumSize(), QSize(435, 511));
  QCOMPARE(box.maximumSize(), QSize(435, 511));
  QVERIFY(!box.isSizeGripEnabled());

  // No icon in the title bar, not even the application's.
  const QImage icon = box.windowIcon().pixmap(16, 16).toImage();
  QVERIFY(!icon.isNull());
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
}

// Centred on the screen, not over the window that opens it.
void TestAbout::box_opensCentredOnTheScreen() {
  QWidget owner;
  owner.setGeometry(0, 0, 120, 80);
  owner.show();
  TAboutBox box(&owner);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  const QPoint offset = box.frameGeometry().center() - box.screen()->geometry().center();
  QVERIFY2(offset.manhattanLength() <= 2,
           qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAbout::controls_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("Panel1") << QStringLiteral("AboutBox") << QRect(8, 8, 417, 457);
  QTest::newRow("Image1") << QStringLiteral("Panel1") << QRect(8, 8, 150, 150);
  QTest::newRow("ProgramIcon") << QStringLiteral("Panel1") << QRect(168, 8, 65, 65);
  QTest::newRow("ProductName") << QStringLiteral("Panel1") << QRect(234, 24, 180, 16);
  QTest::newRow("RichEdit1") << QStringLiteral("Panel1") << QRect(8, 184, 401, 265);
  QTest::newRow("BitBtn1") << QStringLiteral("AboutBox") << QRect(7, 472, 419, 33);
}

// Each control, named by its row, in its place on its parent.
void TestAbout::controls() {
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  TAboutBox box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QWidget *control = Control(box, QString::fromLatin1(QTest::currentDataTag()));
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isVisible());
}

void TestAbout::labels_data() {
  QTest::addColumn<QPoint>("position");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("boldItalic");
  QTest::newRow("ProductName") << QPoint(234, 24) << QStringLiteral("Программа \"Вельмор\"") << 13
                               << true;
  QTest::newRow("Version") << QPoint(284, 64) << QStringLiteral("Версия 1.10") << 11 << false;
  QTest::newRow("Comments") << QPoint(8, 168) << QStringLiteral("Правила игры") << 11 << false;
}

// Each label, named by its row: its text in its font, and nothing of it cut
// off by the label's size.
void TestAbout::labels() {
  QFETCH(QPoint, position);
  QFETCH(QString, text);
  QFETCH(int, pixelSize);
  QFETCH(bool, boldItalic);
  TAboutBox box;
  auto *label = Control<QLabel>(box, QString::fromLatin1(QTest::currentDataTag()));
  QCOMPARE(label->text(), text);
  QCOMPARE(label->pos(), position);
  const QFontInfo font(label->font());
  QCOMPARE(font.pixelSize(), pixelSize);
  QCOMPARE(font.bold(), boldItalic);
  QCOMPARE(font.italic(), boldItalic);
  const QSize needed = label->fontMetrics().size(0, text);
  QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
           qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
}

enum TClosing { clKey, clClick, clTitleBar };

void TestAbout::closing_data() {
  QTest::addColumn<int>("how");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("focus");         // the control the focus is moved to
  QTest::addColumn<QTestEventList>("before"); // keys pressed there first
  QTest::addColumn<bool>("closes");
  const QString button = QStringLiteral("BitBtn1"), rules = QStringLiteral("RichEdit1");
  const QTestEventList none;
  QTest::newRow("Enter on the button")
      << int(clKey) << int(Qt::Key_Return) << button << none << true;
  QTest::newRow("keypad Enter on the button")
      << int(clKey) << int(Qt::Key_Enter) << button << none << true;
  QTest::newRow("click on the button") << int(clClick) << 0 << button << none << true;
  QTest::newRow("title bar") << int(clTitleBar) << 0 << button << none << true;
  QTest::newRow("title bar from the rules") << int(clTitleBar) << 0 << rules << none << true;
  QTest::newRow("Enter in the rules")
      << int(clKey) << int(Qt::Key_Return) << rules << none << false;
  QTest::newRow("keypad Enter in the rules")
      << int(clKey) << int(Qt::Key_Enter) << rules << none << false;
  // Esc from every control that can hold the focus, as the box has them.
  TAboutBox box;
  for (const QWidget *control : box.findChildren<QWidget *>())
    if (control->focusPolicy() != Qt::NoFocus && !control->objectName().isEmpty())
      QTest::addRow("Esc in %s", qPrintable(control->objectName()))
          << int(clKey) << int(Qt::Key_Escape) << control->objectName() << none << true;
  QTestEventList selected;
  selected.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  QTest::newRow("Esc in the rules, all selected")
      << int(clKey) << int(Qt::Key_Escape) << rules << selected << true;
  QTestEventList scrolled;
  scrolled.addKeyClick(Qt::Key_End, Qt::ControlModifier);
  QTest::newRow("Esc in the rules, at their end")
      << int(clKey) << int(Qt::Key_Escape) << rules << scrolled << true;
}

// Every way out closes the box as cancelled, Esc wherever the focus is; in
// the rules text Enter stays with the text. The keys are real key events to
// the control that has the focus.
void TestAbout::closing() {
  QFETCH(int, how);
  QFETCH(int, key);
  QFETCH(QString, focus);
  QFETCH(QTestEventList, before);
  QFETCH(bool, closes);
  TAboutBox box;
  box.show();
  box.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&box));
  auto *button = Control<QPushButton>(box, "BitBtn1");
  QCOMPARE(QApplication::focusWidget(), button);
  QWidget *control = Control(box, focus);
  if (control == Control<QTextEdit>(box, "RichEdit1"))
    QTest::keyClick(button, Qt::Key_Tab); // as the player gets there
  else
    control->setFocus(Qt::OtherFocusReason);
  QCOMPARE(QApplication::focusWidget(), control);
  before.simulate(control);
  QVERIFY(box.isVisible());
  box.setResult(QDialog::Accepted);
  QSignalSpy finished(&box, &QDialog::finished);

  switch (how) {
  case clKey:
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    break;
  case clClick:
    QTest::mouseClick(button, Qt::LeftButton);
    break;
  case clTitleBar:
    box.windowHandle()->close();
    break;
  }

  if (closes) {
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(box.result(), int(QDialog::Rejected));
  } else {
    QVERIFY(box.isVisible());
    QCOMPARE(finished.size(), 0);
  }
}

// The same box is opened again and again: each time modally, with the focus
// on the button, whatever had the focus when it was last closed.
void TestAbout::reopening_focusesTheButtonAgain() {
  TAboutBox box;
  auto *button = Control<QPushButton>(box, "BitBtn1");
  auto *rules = Control<QTextEdit>(box, "RichEdit1");
  QList<QWidget *> focused;
  // Should a step fail to close the box, this ends exec() with a result no
  // one else gives.
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, &box, [&box] { box.done(42); });
  const auto afterOpening = [&](const std::function<void()> &step) {
    QTimer::singleShot(0, &box, [&, step] {
      focused.append(box.focusWidget());
      focused.append(QApplication::activeModalWidget());
      step();
    });
    guard.start(5000);
  };

  // Tab goes back and forth between the rules and the button and nowhere else.
  afterOpening([&] {
    QTest::keyClick(button, Qt::Key_Tab);
    focused.append(box.focusWidget());
    QTest::keyClick(rules, Qt::Key_Tab);
    focused.append(box.focusWidget());
    QTest::keyClick(button, Qt::Key_Backtab);
    focused.append(box.focusWidget());
    box.windowHandle()->close();
  });
  QCOMPARE(box.exec(), int(QDialog::Rejected));
  QCOMPARE(focused, (QList<QWidget *>{button, &box, rules, button, rules}));

  // The box was left with the focus in the rules text.
  rules->setFocus();
  QCOMPARE(box.focusWidget(), rules);
  focused.clear();
  afterOpening([&] { QTest::keyClick(box.focusWidget(), Qt::Key_Escape); });
  QCOMPARE(box.exec(), int(QDialog::Rejected));
  QCOMPARE(focused, (QList<QWidget *>{button, &box}));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
