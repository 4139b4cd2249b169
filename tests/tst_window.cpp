// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its frame, its controls and what the status display shows.
#include "About.h"
#include "CarefulPlayer.h"
#include "Diaries.h"
#include "GameFont.h"
#include "GroupBox.h"
#include "IslandFields.h"
#include "Main.h"
#include "ShownIsland.h"
#include "Texts.h"
#include "WindowGame.h"
#include "WindowRules.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace {

// How much wider than designed a wrapping label may be drawn.
constexpr int LabelSlack = 4;

const QStringList TaskButtonControls = TaskButtonNames();

// Colours compared as plain RGB: a grabbed image and a palette need not agree
// on how a colour is specified.
QRgb Pixel(QWidget *widget, QPoint at) {
  return widget->grab().toImage().pixel(at);
}

// Whether some pixel of the widget has nearly this colour: smoothed glyphs
// of 11 pixels need not cover any pixel fully.
bool Painted(QWidget *widget, QColor colour) {
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (qAbs(pixel.red() - colour.red()) < 64 && qAbs(pixel.green() - colour.green()) < 64 &&
          qAbs(pixel.blue() - colour.blue()) < 64)
        return true;
    }
  return false;
}

} // namespace

class TWindowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    qInfo("window font in use: %s, %d px", qPrintable(QFontInfo(GameFont()).family()),
          QFontInfo(GameFont()).pixelSize());
  }

  // The game is laid out in pixels: the client area below the menu must be
  // exactly the designed 630 x 482, and the window can be neither resized
  // nor maximised.
  void clientAreaIsFixedAt630x482BelowTheMenu() {
    TGame game;
    TMainForm &form = game.Form;
    QVERIFY(form.isVisible());
    QMenuBar *menu = form.menuBar();
    QCOMPARE(menu->objectName(), QStringLiteral("Menu"));
    QVERIFY(!menu->isNativeMenuBar());
    const QRect client = form.centralWidget()->geometry();
    QCOMPARE(client, QRect(0, menu->geometry().bottom() + 1, 630, 482));
    QCOMPARE(form.size(), QSize(630, client.bottom() + 1));
    QCOMPARE(form.minimumSize(), form.size());
    QCOMPARE(form.maximumSize(), form.size());

    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Стратегия выживания на необитаемом острове."));

    const QRect screen = form.screen()->geometry();
    // Centred on its screen, give or take the frame that the desktop adds.
    const QPoint offCentre = form.frameGeometry().center() - screen.center();
    QVERIFY2(offCentre.manhattanLength() <= 8,
             qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
  }

  // Every control sits in its own container under its own name, as the
  // handlers and the display look them up.
  void controlsSitInTheirContainers_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("client area") << "ClientArea"
                                 << QStringList{"Bevel5", "Panel1", "List", "GroupBox15"};
    QTest::newRow("status panel") << "Panel1"
                                  << QStringList{"GroupBox1", "GroupBox14", "GroupBox2",
                                                 "GroupBox3", "GroupBox9",  "GroupBox5"};
    QTest::newRow("day") << "GroupBox1" << QStringList{"Edit1"};
    QTest::newRow("boat") << "GroupBox14" << QStringList{"Edit14"};
    QTest::newRow("water") << "GroupBox2"
                           << QStringList{"Label1", "Edit2", "Label2", "Edit7", "Label3", "Edit15"};
    QTest::newRow("food") << "GroupBox3" << QStringList{"Label4",  "Edit3",  "Label6", "Edit13",
                                                        "Label7",  "Edit16", "Label9", "Edit17",
                                                        "Label10", "Edit12", "Label5", "Edit11"};
    QTest::newRow("dwelling") << "GroupBox9" << QStringList{"Label8", "Edit9",   "Label11",
                                                            "Edit4",  "Label13", "Edit6"};
    QTest::newRow("clothes") << "GroupBox5" << QStringList{"Label16", "Edit5",   "Label14",
                                                           "Edit8",   "Label15", "Edit10"};
    QTest::newRow("task panel") << "GroupBox15"
                                << (QStringList{"Bevel1", "Bevel2", "Bevel3", "Bevel4", "GroupBox4",
                                                "GroupBox6"} +
                                    TaskButtonControls);
    QTest::newRow("dwelling choice")
        << "GroupBox4" << QStringList{"RadioButton1", "RadioButton2", "RadioButton3"};
    QTest::newRow("clothes choice")
        << "GroupBox6" << QStringList{"RadioButton4", "RadioButton5", "RadioButton6"};
  }
  void controlsSitInTheirContainers() {
    QFETCH(QString, parent);
    QFETCH(QStringList, children);
    TGame game;
    QWidget *container = game.Get(parent);
    const auto kindOf = [](const QString &name) -> const char * {
      if (name.startsWith("Edit"))
        return "QLineEdit";
      if (name.startsWith("Label"))
        return "QLabel";
      if (name.startsWith("BitBtn"))
        return "QPushButton";
      if (name.startsWith("RadioButton"))
        return "QRadioButton";
      if (name.startsWith("GroupBox"))
        return "TGroupBox";
      if (name == "List")
        return "TDiaryList";
      return "QFrame"; // Panel1 and the bevels
    };
    QStringList found;
    for (QObject *child : container->children())
      if (child->isWidgetType())
        found << child->objectName();
    found.sort();
    QStringList expected = children;
    expected.sort();
    QCOMPARE(found, expected);
    for (const QString &name : children)
      QCOMPARE(game.Get(name)->metaObject()->className(), kindOf(name));
  }

  // The window as drawn, control by control, as the layout gives it: class,
  // parent, position and size, caption or text, colours, and whether it is
  // shown, enabled and checked on a new game; the About box likewise.
  // Only a label's size may follow the font in use: a size of -1 x -1 stands
  // for a label that takes the size of its text, and a wrapping label may be
  // up to LabelSlack pixels wider than designed, so that its text keeps to
  // its lines (the form draws Label5 3 pixels wider for that).
  void eachControlIsDrawnAsLaidOut_data() {
    QTest::addColumn<QString>("window"); // "main" or "about"
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");    // for a number field: the value it shows
    QTest::addColumn<QString>("state");   // "shown", "hidden", "disabled", "checked"
    QTest::addColumn<QString>("colours"); // background/text of a field; "" the system's
    const auto row = [](const char *window, const char *control, const char *kind,
                        const char *parent, QRect place, const QString &text,
                        const char *state = "shown", const char *colours = "") {
      QTest::addRow("%s %s", window, control)
          << QString::fromLatin1(window) << QString::fromLatin1(control)
          << QString::fromLatin1(kind) << QString::fromLatin1(parent) << place << text
          << QString::fromLatin1(state) << QString::fromLatin1(colours);
    };
    const auto main = [&row](const char *control, const char *kind, const char *parent, QRect place,
                             const QString &text, const char *state = "shown",
                             const char *colours = "") {
      row("main", control, kind, parent, place, text, state, colours);
    };
    const auto field = [&main](const char *edit, const char *parent, QRect place,
                               const char *state = "shown", const char *colours = "") {
      main(edit, "QLineEdit", parent, place, QString(), state, colours);
    };
    const auto at = [](int x, int y) { return QRect(x, y, -1, -1); };

    main("Bevel5", "QFrame", "ClientArea", {0, 0, 630, 2}, "");
    main("Panel1", "QFrame", "ClientArea", {0, 2, 630, 201}, "");
    main("List", "TDiaryList", "ClientArea", {0, 203, 630, 0}, "");
    main("GroupBox15", "TGroupBox", "ClientArea", {0, 203, 630, 279}, "Варианты работы на день");

    main("GroupBox1", "TGroupBox", "Panel1", {0, 4, 83, 49}, "День");
    field("Edit1", "GroupBox1", {8, 19, 67, 21}, "shown", "navy/lime");
    main("GroupBox14", "TGroupBox", "Panel1", {88, 3, 57, 49}, "Лодка");
    field("Edit14", "GroupBox14", {8, 19, 41, 21}, "shown", "aqua/navy");
    main("GroupBox2", "TGroupBox", "Panel1", {0, 56, 145, 137}, "Вода");
    main("Label1", "QLabel", "GroupBox2", at(8, 29), "Запасов воды:");
    field("Edit2", "GroupBox2", {104, 27, 33, 21}, "shown", "blue/yellow");
    main("Label2", "QLabel", "GroupBox2", at(8, 67), "Колодец рыть еще :");
    field("Edit7", "GroupBox2", {112, 64, 25, 21});
    main("Label3", "QLabel", "GroupBox2", at(8, 104), "Колодца хватит на:", "hidden");
    field("Edit15", "GroupBox2", {112, 101, 25, 21}, "hidden");
    main("GroupBox3", "TGroupBox", "Panel1", {152, 3, 185, 191}, "Еда");
    main("Label4", "QLabel", "GroupBox3", at(8, 24), "Запасов еды:");
    field("Edit3", "GroupBox3", {136, 16, 41, 21}, "shown", "blue/yellow");
    main("Label6", "QLabel", "GroupBox3", at(8, 48), "Снасти будут готовы через:");
    field("Edit13", "GroupBox3", {152, 44, 25, 21});
    main("Label7", "QLabel", "GroupBox3", {8, 67, 98, 26},
         "Снастями можно пользоваться еще:", "hidden");
    field("Edit16", "GroupBox3", {112, 72, 65, 21}, "hidden");
    main("Label9", "QLabel", "GroupBox3", {8, 99, 85, 26},
         "Снасти будут исправны через:", "hidden");
    field("Edit17", "GroupBox3", {104, 104, 73, 21}, "hidden");
    main("Label10", "QLabel", "GroupBox3", at(8, 139), "Ферму строить еще:");
    field("Edit12", "GroupBox3", {120, 131, 57, 21});
    main("Label5", "QLabel", "GroupBox3", {8, 155, 117, 26},
         "Снаряжение для охоты будет готово через:");
    field("Edit11", "GroupBox3", {136, 160, 41, 21});
    main("GroupBox9", "TGroupBox", "Panel1", {342, 2, 137, 192}, "Жилье");
    main("Label8", "QLabel", "GroupBox9", {8, 24, 84, 26}, "Жилье протянет без ремонта:");
    field("Edit9", "GroupBox9", {96, 28, 33, 21}, "shown", "blue/yellow");
    main("Label11", "QLabel", "GroupBox9", {8, 88, 82, 26}, "Землянка будет готова через:");
    field("Edit4", "GroupBox9", {96, 91, 34, 21});
    main("Label13", "QLabel", "GroupBox9", {8, 152, 63, 26}, "Дом будет готов через:");
    field("Edit6", "GroupBox9", {96, 155, 35, 21});
    main("GroupBox5", "TGroupBox", "Panel1", {484, 2, 145, 192}, "Одежда");
    main("Label16", "QLabel", "GroupBox5", {8, 24, 70, 39}, "Одежда протянет без ремонта:");
    field("Edit5", "GroupBox5", {104, 27, 33, 21}, "shown", "blue/yellow");
    main("Label14", "QLabel", "GroupBox5", {8, 88, 62, 39}, "Комплект будет готов через:");
    field("Edit8", "GroupBox5", {96, 90, 41, 21});
    main("Label15", "QLabel", "GroupBox5", {8, 136, 69, 39}, "Одежда из шкур будет готова через:");
    field("Edit10", "GroupBox5", {88, 144, 49, 21});

    main("Bevel1", "QFrame", "GroupBox15", {8, 16, 137, 98}, "");
    main("Bevel2", "QFrame", "GroupBox15", {152, 16, 185, 258}, "");
    main("Bevel3", "QFrame", "GroupBox15", {344, 16, 121, 257}, "");
    main("Bevel4", "QFrame", "GroupBox15", {472, 16, 153, 257}, "");
    const auto button = [&main](const char *name, QRect place, const char *caption,
                                const char *state = "shown") {
      main(name, "QPushButton", "GroupBox15", place, QString::fromUtf8(caption), state);
    };
    button("BitBtn2", {13, 20, 127, 25}, "Набрать воды в ручье");
    button("BitBtn5", {13, 52, 126, 25}, "Рыть колодец");
    button("BitBtn7", {13, 84, 126, 25}, "Почистить колодец", "disabled");
    button("BitBtn1", {8, 120, 137, 153}, "Строить лодку");
    button("BitBtn3", {159, 21, 171, 25}, "Собрать фрукты");
    button("BitBtn8", {159, 53, 171, 25}, "Изготавливать снасти");
    button("BitBtn10", {159, 85, 171, 25}, "Ремонтировать снасти", "disabled");
    button("BitBtn11", {159, 117, 171, 25}, "Ловить рыбу", "disabled");
    button("BitBtn13", {159, 148, 171, 25}, "Строить ферму");
    button("BitBtn14", {159, 180, 171, 25}, "Поработать на ферме", "disabled");
    button("BitBtn12", {159, 212, 171, 25}, "Изготавливать оружие");
    button("BitBtn9", {159, 244, 171, 25}, "Охотиться", "disabled");
    button("BitBtn6", {350, 158, 107, 25}, "Починить жилище");
    button("BitBtn15", {350, 201, 107, 25}, "Рыть землянку");
    button("BitBtn16", {350, 243, 107, 25}, "Строить дом");
    button("BitBtn4", {479, 159, 138, 25}, "Починить одежду");
    button("BitBtn18", {478, 201, 139, 25}, "Шить комплект одежды");
    button("BitBtn19", {478, 243, 139, 25}, "Шить одежду из шкур");
    main("GroupBox4", "TGroupBox", "GroupBox15", {352, 24, 105, 121}, "Жилище");
    main("RadioButton1", "QRadioButton", "GroupBox4", {16, 24, 60, 17}, "Хижина", "checked");
    main("RadioButton2", "QRadioButton", "GroupBox4", {16, 56, 73, 17}, "Землянка", "disabled");
    main("RadioButton3", "QRadioButton", "GroupBox4", {16, 88, 49, 17}, "Дом", "disabled");
    main("GroupBox6", "TGroupBox", "GroupBox15", {480, 24, 137, 121}, "Одежда");
    main("RadioButton4", "QRadioButton", "GroupBox6", {32, 24, 65, 17}, "Простая", "checked");
    main("RadioButton5", "QRadioButton", "GroupBox6", {32, 56, 73, 17}, "Комплект", "disabled");
    main("RadioButton6", "QRadioButton", "GroupBox6", {32, 88, 65, 17}, "Из шкур", "disabled");

    // The About box, as created at start-up, before "?" shows it.
    const auto about = [&row](const char *control, const char *kind, const char *parent,
                              QRect place, const QString &text) {
      row("about", control, kind, parent, place, text);
    };
    about("Panel1", "QFrame", "AboutBox", {8, 8, 417, 457}, "");
    about("Image1", "QLabel", "Panel1", {8, 8, 150, 150}, "");
    about("ProgramIcon", "QLabel", "Panel1", {168, 8, 65, 65}, "");
    about("ProductName", "QLabel", "Panel1", {234, 24, 180, 16}, "Программа \"Вельмор\"");
    about("Version", "QLabel", "Panel1", at(284, 64), "Версия 1.10");
    about("Comments", "QLabel", "Panel1", at(8, 168), "Правила игры");
    about("RichEdit1", "QTextEdit", "Panel1", {8, 184, 401, 265}, "");
    about("BitBtn1", "QPushButton", "AboutBox", {7, 472, 419, 33}, "Выход");
  }
  void eachControlIsDrawnAsLaidOut() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, state);
    QFETCH(QString, colours);
    TStartedGame game;
    QWidget *top = &game.Window();
    if (window == QLatin1String("about"))
      top = &game.Startup->AboutBox();
    QWidget *widget = Control(*top, control);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);

    auto *label = qobject_cast<QLabel *>(widget);
    if (place.width() < 0) { // a label the size of its text
      QCOMPARE(widget->pos(), place.topLeft());
      QCOMPARE(widget->size(), widget->sizeHint());
    } else if (label && label->wordWrap()) {
      QCOMPARE(widget->pos(), place.topLeft());
      QCOMPARE(widget->height(), place.height());
      QVERIFY2(widget->width() >= place.width() && widget->width() <= place.width() + LabelSlack,
               qPrintable(QStringLiteral("%1 pixels wide").arg(widget->width())));
    } else {
      QCOMPARE(widget->geometry(), place);
    }

    QString shows;
    if (label)
      shows = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
      shows = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
      shows = box->title();
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
      for (const TNumberField &f : NumberFields())
        if (control == QLatin1String(f.Edit))
          text = QString::number(f.Value(StartingIsland()));
      shows = edit->text();
    }
    QCOMPARE(shows, text);

    // A hidden pair of label and field is disabled too.
    QCOMPARE(!widget->isHidden(), state != QLatin1String("hidden"));
    QCOMPARE(widget->isEnabled(),
             state != QLatin1String("disabled") && state != QLatin1String("hidden"));
    if (auto *radio = qobject_cast<QRadioButton *>(widget))
      QCOMPARE(radio->isChecked(), state == QLatin1String("checked"));

    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
      const QMap<QString, QColor> named = {{"navy", QColor(0, 0, 128)},
                                           {"lime", QColor(0, 255, 0)},
                                           {"blue", QColor(0, 0, 255)},
                                           {"yellow", QColor(255, 255, 0)},
                                           {"aqua", QColor(0, 255, 255)}};
      const QPalette system = QApplication::palette();
      const QStringList pair = colours.split('/');
      const QColor background =
          colours.isEmpty() ? system.color(QPalette::Base) : named.value(pair.value(0));
      const QColor foreground =
          colours.isEmpty() ? system.color(QPalette::Text) : named.value(pair.value(1));
      // As drawn while enabled; a hidden field is disabled too.
      QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), background);
      QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), foreground);
    }
  }

  // The menu: "Игра" with its three commands around a separator, and "?",
  // with no shortcuts and no accelerator letters.
  void menuHoldsTheGameItemsAndAbout() {
    TGame game;
    QMenuBar *menu = game.Form.menuBar();
    const QList<QAction *> top = menu->actions();
    QCOMPARE(top.size(), 2);
    QMenu *n1 = top[0]->menu();
    QVERIFY(n1);
    QCOMPARE(n1->objectName(), QStringLiteral("N1"));
    QCOMPARE(top[0]->text(), QStringLiteral("Игра"));
    QCOMPARE(top[1]->objectName(), QStringLiteral("N6"));
    QCOMPARE(top[1]->text(), QStringLiteral("?"));
    QVERIFY(!top[1]->menu());

    QStringList items;
    for (QAction *item : n1->actions())
      items << item->objectName() + (item->isSeparator() ? "|" : " " + item->text());
    QCOMPARE(items, (QStringList{"N2 Новая игра", "N3 Отменить ход...", "N4|", "N5 Выход"}));
    for (QAction *item : n1->actions() + top) {
      QVERIFY(item->shortcut().isEmpty());
      QVERIFY(!item->text().contains('&'));
    }
  }

  // The colours as they are actually painted, which is what the player sees,
  // whatever the style does with a palette.
  void fieldsArePaintedInTheirColours_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor navy(0, 0, 128), lime(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0),
        aqua(0, 255, 255);
    QTest::newRow("day") << "Edit1" << navy << lime;
    QTest::newRow("boat") << "Edit14" << aqua << navy;
    for (const char *edit : {"Edit2", "Edit3", "Edit9", "Edit5"})
      QTest::newRow(edit) << edit << blue << yellow;
    const QPalette system = QApplication::palette();
    QTest::newRow("well digging") << "Edit7" << system.color(QPalette::Base)
                                  << system.color(QPalette::Text);
  }
  void fieldsArePaintedInTheirColours() {
    QFETCH(QString, edit);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    TGame game;
    QLineEdit *field = game.Get<QLineEdit>(edit);
    // The digits are left-aligned: the right end of the field is background.
    QCOMPARE(Pixel(field, {field->width() - 5, field->height() / 2}), background.rgb());
    QVERIFY2(Painted(field, text), "the digits are not painted in the text colour");
  }

  // The window and its panels are button-face coloured; the bevels are
  // lowered: shadow on top and left, highlight on the bottom and right.
  void backgroundAndBevelsUseTheButtonColours() {
    TGame game;
    const QPalette palette = game.Form.palette();
    QWidget *panel = game.Get("Panel1");
    QCOMPARE(Pixel(panel, {panel->width() - 1, panel->height() - 1}),
             palette.color(QPalette::Button).rgb());
    for (const char *name : {"Bevel1", "Bevel2", "Bevel3", "Bevel4"}) {
      QWidget *bevel = game.Get(name);
      const QImage image = bevel->grab().toImage();
      const int w = image.width(), h = image.height();
      const QRgb shadow = palette.color(QPalette::Dark).rgb();
      const QRgb highlight = palette.color(QPalette::Light).rgb();
      QCOMPARE(image.pixel(w / 2, 0), shadow);
      QCOMPARE(image.pixel(0, h / 2), shadow);
      QCOMPARE(image.pixel(w / 2, h - 1), highlight);
      QCOMPARE(image.pixel(w - 1, h / 2), highlight);
      QVERIFY(bevel->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    QWidget *top = game.Get("Bevel5");
    QCOMPARE(top->geometry(), QRect(0, 0, 630, 2));
    QCOMPARE(Pixel(top, {100, 0}), palette.color(QPalette::Dark).rgb());
    QCOMPARE(Pixel(top, {100, 1}), palette.color(QPalette::Light).rgb());
  }

  // The number fields can be neither typed into nor reached by Tab, and the
  // diary list never takes any room, however long the diary.
  void fieldsAreReadOnlyAndTheListTakesNoRoom() {
    TGame game;
    const QList<QLineEdit *> fields = game.Form.findChildren<QLineEdit *>();
    QCOMPARE(fields.size(), 17);
    for (QLineEdit *field : fields) {
      QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
      QCOMPARE(field->focusPolicy(), Qt::NoFocus);
    }
    game.Provision();
    game.Press(1, 50);
    QCOMPARE(game.Get("List")->height(), 0);
    QVERIFY(game.ListLines().size() > 100);
  }

  // A group box painted in part, as beneath a number field that changed or
  // a pressed button, looks in that part as it does painted whole: its
  // caption too, whenever the part reaches it.
  void groupBoxPaintedInPartAsWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("part");
    for (const char *box : {"GroupBox1", "GroupBox14", "GroupBox2", "GroupBox3", "GroupBox9",
                            "GroupBox5", "GroupBox15", "GroupBox4", "GroupBox6"})
      for (const char *part :
           {"caption row", "caption start", "below the caption", "first child", "bottom corner"})
        QTest::addRow("%s, %s", box, part) << QString(box) << QString(part);
  }
  void groupBoxPaintedInPartAsWhole() {
    QFETCH(QString, box);
    QFETCH(QString, part);
    TGame game;
    QWidget *widget = game.Get(box);
    const QRect all = widget->rect();
    const QWidget *child = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).value(0);
    QVERIFY(child);
    const QRect region = part == "caption row"         ? QRect(0, 5, all.width(), 3)
                         : part == "caption start"     ? QRect(10, 2, 6, 6)
                         : part == "below the caption" ? QRect(4, 18, all.width() - 8, 8)
                         : part == "first child"
                             ? child->geometry().adjusted(-2, -2, 2, 2)
                             : QRect(all.bottomRight() - QPoint(9, 9), all.bottomRight());
    const auto painted = [&](const QRegion &area) {
      QImage image(all.size(), QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::magenta);
      // The part lands where it lies in the box.
      widget->render(&image, area.boundingRect().topLeft(), area);
      return image;
    };
    const QImage whole = painted(QRegion(all));
    const QImage inPart = painted(QRegion(region));
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x)
        if (all.contains(x, y) && whole.pixel(x, y) != inPart.pixel(x, y))
          ++differing;
    QCOMPARE(differing, 0);
  }

  // The window's group boxes remember where their style puts their parts;
  // they still paint exactly as a group box beside them whose style has
  // remembered nothing yet, before and after their caption, font and size
  // change.
  void groupBoxPaintsAsOneWithAFreshStyle() {
    TGame game;
    for (auto *box : game.Form.findChildren<QGroupBox *>()) {
      QGroupBox plain(box->title(), box->parentWidget());
      plain.setGeometry(box->geometry());
      // The boxes alone, without the fields and buttons inside them.
      const auto alone = [](QWidget *widget) {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        widget->render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
      };
      const auto same = [&](const char *when) {
        const std::unique_ptr<TGroupBoxStyle> fresh = TGroupBoxStyle::ForApplication();
        QVERIFY(fresh);
        plain.setStyle(fresh.get());
        const QImage expected = alone(&plain);
        plain.setStyle(nullptr);
        QVERIFY2(alone(box) == expected,
                 qPrintable(box->objectName() + QLatin1String(", ") + QLatin1String(when)));
      };
      same("as designed");
      for (QGroupBox *b : {box, &plain}) {
        b->setTitle(b->title() + QStringLiteral(" и ещё"));
        QFont font = b->font();
        font.setPixelSize(15);
        b->setFont(font);
        b->resize(b->width() + 30, b->height() + 10);
      }
      same("changed");
    }
  }

  // Where a group box's caption and check box go depends on its title and
  // its font: after only one of them changes, the window's group box style
  // puts them where a style that has remembered nothing puts them, wherever
  // the caption is aligned.
  void groupBoxPartsFollowTheTitleAndFont_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("pixelSize"); // of the font afterwards
    const QString food = QStringLiteral("Еда"), tasks = QStringLiteral("Варианты работы на день");
    const int left = Qt::AlignLeft, centred = Qt::AlignHCenter, right = Qt::AlignRight;
    QTest::newRow("caption at the left, longer") << left << false << food << tasks << 11;
    QTest::newRow("caption centred, shorter") << centred << false << tasks << food << 11;
    QTest::newRow("caption centred, as many letters")
        << centred << false << QStringLiteral("Лодка") << QStringLiteral("Жилье") << 11;
    QTest::newRow("caption at the right, longer") << right << false << food << tasks << 11;
    QTest::newRow("caption taken away") << left << false << food << QString() << 11;
    QTest::newRow("check box centred, longer") << centred << true << food << tasks << 11;
    QTest::newRow("check box at the right, shorter") << right << true << tasks << food << 11;
    QTest::newRow("caption at the left, larger font") << left << false << food << food << 15;
    QTest::newRow("check box centred, larger font") << centred << true << food << food << 15;
  }
  void groupBoxPartsFollowTheTitleAndFont() {
    QFETCH(int, alignment);
    QFETCH(bool, checkable);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, pixelSize);
    const QStyle::SubControl part =
        checkable ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_GroupBoxLabel;
    const std::unique_ptr<TGroupBoxStyle> style = TGroupBoxStyle::ForApplication();
    QVERIFY(style);
    // A box of the window's kind, whose style option the test can read.
    struct TOpenBox : TGroupBox {
      QRect Place(const QStyle &style, QStyle::SubControl part) const {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style.subControlRect(QStyle::CC_GroupBox, &option, part, this);
      }
    } box;
    box.setFont(GameFont());
    box.setStyle(style.get());
    box.setGeometry(0, 0, 185, 191);
    box.setAlignment(Qt::Alignment(alignment));
    box.setCheckable(checkable);
    box.setTitle(from);
    box.grab(); // painted: the style remembers where the parts of this title go
    const QRect before = box.Place(*style, part);

    box.setTitle(to);
    QFont font = box.font();
    font.setPixelSize(pixelSize);
    box.setFont(font);
    box.grab();
    const std::unique_ptr<TGroupBoxStyle> fresh = TGroupBoxStyle::ForApplication();
    const QRect expected = box.Place(*fresh, part);
    QVERIFY2(expected != before, "the change moves or resizes nothing");
    QCOMPARE(box.Place(*style, part), expected);
  }

  // Every text must be readable in the font that is really in use: a
  // wrapping label's lines fit its box, a one-line label ends before the
  // field beside it, a button's caption fits inside its bevel.
  void textsFitTheirControls() {
    TGame game;
    TMainForm &form = game.Form;
    for (QLabel *label : form.findChildren<QLabel *>()) {
      const QString what = label->objectName() + ": " + label->text();
      const QFontMetrics metrics = label->fontMetrics();
      if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                  Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(what));
        QVERIFY2(needed.height() <= label->height(), qPrintable(what));
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(what));
      } else {
        QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()), qPrintable(what));
      }
      // No label runs into a number field of its group box.
      for (QLineEdit *field : label->parentWidget()->findChildren<QLineEdit *>())
        QVERIFY2(!label->geometry().intersects(field->geometry()),
                 qPrintable(what + " / " + field->objectName()));
    }
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect contents =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      QVERIFY2(contents.width() >= button->fontMetrics().horizontalAdvance(button->text()),
               qPrintable(button->objectName()));
    }
    for (QRadioButton *radio : form.findChildren<QRadioButton *>()) {
      QStyleOptionButton option;
      option.initFrom(radio);
      option.text = radio->text();
      const QRect contents =
          radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      QVERIFY2(contents.right() < radio->width() &&
                   contents.width() >= radio->fontMetrics().horizontalAdvance(radio->text()),
               qPrintable(radio->objectName()));
    }
    for (QGroupBox *box : form.findChildren<QGroupBox *>())
      QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) + 16 <= box->width(),
               qPrintable(box->objectName()));
  }

  // A new game as the player first sees it.
  void newGameShowsTheStartingValues() {
    TGame game;
    QCOMPARE(TShownIsland(game.Window()).Differences(StartingIsland()), QString());
    QVERIFY(game.Get<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(game.Get<QRadioButton>("RadioButton4")->isChecked());
  }

  // The well: dug in five days, then twenty days of water; an exhausted well
  // stays on show with 0 until it is cleaned.
  void wellAreaFollowsTheWell() {
    TGame game;
    game.Provision();
    QVERIFY(game.Press(5, 4));
    QCOMPARE(game.Text("Edit7"), QString("1"));
    QVERIFY(game.Shown("Edit7") && !game.Shown("Edit15"));
    QVERIFY(game.Press(5));
    QVERIFY(!game.Shown("Label2") && !game.Shown("Edit7"));
    QVERIFY(game.Shown("Label3") && game.Shown("Edit15") && game.Enabled("Edit15"));
    QCOMPARE(game.Text("Edit15"), QString("20"));
    QVERIFY(!game.Enabled("BitBtn5"));
    QVERIFY(game.Enabled("BitBtn7"));

    QVERIFY(game.Press(1, 20));
    QCOMPARE(game.Text("Edit15"), QString("0"));
    const QString water = game.Text("Edit2");
    QVERIFY(game.Press(1)); // the exhausted well gives nothing: the store pays
    QCOMPARE(game.Text("Edit15"), QString("0"));
    QCOMPARE(game.Text("Edit2"), QString::number(water.toInt() - 1));
    QVERIFY(game.Shown("Edit15") && game.Enabled("BitBtn7"));
    QVERIFY(game.Press(7));
    QCOMPARE(game.Text("Edit15"), QString("19"));
  }

  // The tackle: made in ten days, twelve fishing days, seven days of repair.
  void tackleAreaShowsOneOfItsThreePairs() {
    TGame game;
    game.Provision();
    const auto pairs = [&] {
      QString shown;
      for (const char *field : {"Edit13", "Edit16", "Edit17"})
        shown += game.Shown(field) ? field : "";
      return shown;
    };
    QVERIFY(game.Press(8, 10));
    QCOMPARE(pairs(), QString("Edit16"));
    QVERIFY(game.Shown("Label7") && !game.Shown("Label6"));
    QCOMPARE(game.Text("Edit16"), QString("12"));
    QVERIFY(!game.Enabled("BitBtn8") && game.Enabled("BitBtn11") && !game.Enabled("BitBtn10"));

    QVERIFY(game.Press(11, 11));
    QCOMPARE(game.Text("Edit16"), QString("1"));
    QVERIFY(!game.Enabled("BitBtn10"));
    QVERIFY(game.Press(11));
    QCOMPARE(pairs(), QString("Edit17"));
    QVERIFY(game.Shown("Label9") && !game.Shown("Label7"));
    QCOMPARE(game.Text("Edit17"), QString("7"));
    QVERIFY(game.Enabled("BitBtn10") && !game.Enabled("BitBtn11"));

    QVERIFY(game.Press(10, 6));
    QCOMPARE(game.Text("Edit17"), QString("1"));
    QVERIFY(game.Press(10));
    QCOMPARE(pairs(), QString("Edit16"));
    QCOMPARE(game.Text("Edit16"), QString("12"));
    QVERIFY(!game.Enabled("BitBtn10") && game.Enabled("BitBtn11"));
  }

  // A finished dugout can be chosen, but finishing it chooses nothing.
  void finishedDugoutEnablesItsRadioButtonOnly() {
    TGame game;
    game.Provision();
    const QString hut = game.Text("Edit9");
    QVERIFY(game.Press(15, 5));
    QVERIFY(!game.Shown("Label11") && !game.Shown("Edit4"));
    QVERIFY(!game.Enabled("BitBtn15"));
    auto *dugout = game.Get<QRadioButton>("RadioButton2");
    QVERIFY(dugout->isEnabled());
    QVERIFY(!game.Enabled("RadioButton3"));
    QVERIFY(game.Get<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(game.Text("Edit9"), QString::number(hut.toInt() - 5));

    // Choosing it shows the dugout's own counter, and no day passes.
    const QString day = game.Text("Edit1");
    const qsizetype lines = game.Form.Island().Diary().Count();
    QTest::mouseClick(dugout, Qt::LeftButton, {}, QPoint(8, dugout->height() / 2));
    QVERIFY(dugout->isChecked());
    QCOMPARE(game.Text("Edit9"), QString("20"));
    QCOMPARE(game.Text("Edit1"), day);
    QCOMPARE(game.Form.Island().Diary().Count(), lines);
  }

  // The dwelling area for every state of the dugout and the house: not
  // begun, under way, finished and finished and lived in. A finished one
  // loses its countdown, keeps its radio button shown and has it enabled;
  // Edit9 shows the wear of the one lived in.
  void dwellingAreaFollowsTheDugoutAndTheHouse_data() {
    QTest::addColumn<int>("dugoutLeft");
    QTest::addColumn<int>("houseLeft");
    QTest::addColumn<int>("dwelling"); // the radio button checked, 1 to 3
    QTest::addColumn<bool>("dugoutPair");
    QTest::addColumn<bool>("housePair");
    QTest::addColumn<QString>("wear");
    const struct {
      const char *Name;
      int Left;
    } dugout[] = {{"dugout not begun", 5}, {"dugout under way", 2}, {"dugout dug", 0}},
      house[] = {{"house not begun", 19}, {"house under way", 7}, {"house built", 0}};
    for (const auto &d : dugout)
      for (const auto &h : house) {
        QTest::addRow("%s, %s, in the hut", d.Name, h.Name)
            << d.Left << h.Left << 1 << (d.Left != 0) << (h.Left != 0) << "6";
        if (d.Left == 0)
          QTest::addRow("%s, %s, in the dugout", d.Name, h.Name)
              << d.Left << h.Left << 2 << false << (h.Left != 0) << "20";
        if (h.Left == 0)
          QTest::addRow("%s, %s, in the house", d.Name, h.Name)
              << d.Left << h.Left << 3 << (d.Left != 0) << false << "30";
      }
  }
  void dwellingAreaFollowsTheDugoutAndTheHouse() {
    QFETCH(int, dugoutLeft);
    QFETCH(int, houseLeft);
    QFETCH(int, dwelling);
    QFETCH(bool, dugoutPair);
    QFETCH(bool, housePair);
    QFETCH(QString, wear);
    TGame game;
    TIsland &island = game.Form.Island();
    island.DugoutDaysLeft = dugoutLeft;
    island.HouseDaysLeft = houseLeft;
    game.Form.ShowState();
    auto *radio = game.Get<QRadioButton>(QStringLiteral("RadioButton%1").arg(dwelling));
    radio->click();
    QVERIFY(radio->isChecked());

    for (const char *name : {"Label11", "Edit4"}) {
      QVERIFY2(game.Shown(name) == dugoutPair, name);
      QVERIFY2(game.Enabled(name) == dugoutPair, name);
    }
    for (const char *name : {"Label13", "Edit6"}) {
      QVERIFY2(game.Shown(name) == housePair, name);
      QVERIFY2(game.Enabled(name) == housePair, name);
    }
    if (dugoutPair)
      QCOMPARE(game.Text("Edit4"), QString::number(dugoutLeft));
    if (housePair)
      QCOMPARE(game.Text("Edit6"), QString::number(houseLeft));
    for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3"})
      QVERIFY2(game.Shown(name), name);
    QVERIFY(game.Enabled("RadioButton1"));
    QCOMPARE(game.Enabled("RadioButton2"), dugoutLeft == 0);
    QCOMPARE(game.Enabled("RadioButton3"), houseLeft == 0);
    QCOMPARE(game.Enabled("BitBtn15"), dugoutLeft != 0);
    QCOMPARE(game.Enabled("BitBtn16"), houseLeft != 0);
    QVERIFY(game.Shown("Label8") && game.Shown("Edit9"));
    QCOMPARE(game.Text("Edit9"), wear);
  }

  // Food is shown as 0 on the day it runs out, while water and wear show
  // the -1 that killed the player, also while the message is open.
  void runOutStoresShowWhileTheMessageIsOpen_data() {
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shows");
    QTest::newRow("thirst") << QList<int>{1} << Texts::Death(dcThirst) << "Edit2"
                            << "-1";
    QTest::newRow("hunger") << QList<int>{2, 1} << Texts::Death(dcHunger) << "Edit3"
                            << "0";
    QTest::newRow("hut") << QList<int>{2, 3, 2, 3, 2, 3, 2} << Texts::Death(dcShelter) << "Edit9"
                         << "-1";
  }
  void runOutStoresShowWhileTheMessageIsOpen() {
    QFETCH(QList<int>, days);
    QFETCH(QString, message);
    QFETCH(QString, edit);
    QFETCH(QString, shows);
    TGame game;
    QString seen;
    game.Dialogs.WhileInfo = [&](const QString &text) {
      if (text == message)
        seen = game.Text(edit);
    };
    for (int button : days)
      QVERIFY(game.Press(button));
    QCOMPARE(seen, shows);
  }

  // The hidden list holds the diary line for line, and a new game empties
  // it down to the new diary.
  void listMirrorsTheDiary() {
    TGame game;
    const auto diary = [&] { return DiaryLines(game.Form.Island().Diary()); };
    QCOMPARE(game.ListLines(), diary());
    QCOMPARE(game.ListLines().size(), 2);
    QVERIFY(game.Press(2));
    QVERIFY(game.Press(3));
    QCOMPARE(game.ListLines(), diary());
    QCOMPARE(game.ListLines().size(), 6);
    QCOMPARE(game.ListLines().at(2), QString("1 день: Запасался водой из ручья."));

    game.Dialogs.Answers = {true};
    game.Form.N2Click();
    QCOMPARE(game.ListLines(), diary());
    QCOMPARE(game.ListLines().size(), 2);
    QVERIFY(game.Press(1)); // day 1 without water: a death, answered No
    QCOMPARE(game.ListLines(), diary());
  }

  // After a game of many days, played button by button with the event loop
  // running now and then, the list holds exactly the diary's lines. It never
  // laid them out, having no room; given room, it shows them where any list
  // would, first row at the top and, scrolled down, the last at the bottom.
  // A new game then brings it back to the new diary.
  void listMirrorsTheDiaryAfterLongPlay() {
#ifdef VELMOR_SANITIZE
    constexpr int Days = 3'000;
#else
    constexpr int Days = 20'000;
#endif
    TGame game;
    TIsland &island = game.Form.Island();
    const TCarefulPlayer player({.FinishDay = Days + 1});
    while (island.Day <= Days) {
      TCarefulPlayer::MoveIn(island);
      const TAction action = player.Choose(island);
      QVERIFY(game.Press(TIsland::Info(action).Button));
      if (island.Day % 1'000 == 0)
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const QStringList diary = DiaryLines(island.Diary());
    QCOMPARE(diary.size(), 2 + 2 * Days);
    QCOMPARE(game.ListLines(), diary);

    auto *list = game.Get<QListView>("List");
    list->resize(list->width(), 10 * list->fontMetrics().height());
    QCoreApplication::processEvents();
    QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
    list->scrollToBottom();
    QCoreApplication::processEvents();
    const QRect rows = list->viewport()->rect();
    QCOMPARE(list->indexAt(QPoint(2, rows.bottom() - 1)).data().toString(), diary.last());
    list->resize(list->width(), 0);

    game.Dialogs.Answers = {true};
    game.Form.N2Click();
    QCOMPARE(game.ListLines(), DiaryLines(island.Diary()));
    QCOMPARE(game.ListLines().size(), 2);
  }

  // Tab walks the task panel column by column; of each radio group only the
  // checked button is a stop, and nothing in the status panel is one.
  void tabWalksTheTaskPanelInOrder_data() {
    QTest::addColumn<QString>("dwelling");
    QTest::addColumn<QString>("clothes");
    QTest::newRow("hut, plain") << "RadioButton1"
                                << "RadioButton4";
    QTest::newRow("dugout, hides") << "RadioButton2"
                                   << "RadioButton6";
  }
  void tabWalksTheTaskPanelInOrder() {
    QFETCH(QString, dwelling);
    QFETCH(QString, clothes);
    TGame game;
    game.Get<QRadioButton>(dwelling)->setChecked(true);
    game.Get<QRadioButton>(clothes)->setChecked(true);
    // Every control enabled, as if every task were available at once.
    for (QWidget *control : game.Get("GroupBox15")->findChildren<QWidget *>())
      control->setEnabled(true);
    game.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form));

    // The window opens with the first task button focused.
    QWidget *first = game.Get("BitBtn2");
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList visited;
    for (int i = 0; i < 40; ++i) {
      QWidget *focus = QApplication::focusWidget();
      QVERIFY(focus);
      if (i > 0 && focus == first)
        break;
      visited << focus->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, TabChain(dwelling, clothes));
  }
};

QTEST_MAIN(TWindowTest)
#include "tst_window.moc"
