// The main window: its frame, its controls and what the status display shows.
#include "GameFont.h"
#include "IslandFields.h"
#include "Main.h"
#include "Rules.h"
#include "Texts.h"
#include "WindowGame.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace {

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
        return "QGroupBox";
      if (name == "List")
        return "QListWidget";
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
    QListWidget *list = game.Get<QListWidget>("List");
    QCOMPARE(list->height(), 0);
    QVERIFY(list->count() > 100);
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
    const TIsland start = StartingIsland();
    for (const TNumberField &f : NumberFields())
      QCOMPARE(game.Text(f.Edit), QString::number(f.Value(start)));
    for (const TShownPair &pair : ShownPairs())
      for (const char *name : {pair.Label, pair.Edit}) {
        QVERIFY2(game.Shown(name) == pair.Shown(start), name);
        QVERIFY2(game.Enabled(name) == pair.Shown(start), name);
      }
    for (const char *name : AlwaysShown())
      QVERIFY2(game.Shown(name) && game.Enabled(name), name);
    for (const TTaskButton &row : TaskButtons())
      QVERIFY2(game.Enabled(QStringLiteral("BitBtn%1").arg(row.Button)) == row.Available(start),
               qPrintable(QString::number(row.Button)));
    for (int n = 1; n <= 6; ++n)
      QVERIFY2(game.Enabled(QStringLiteral("RadioButton%1").arg(n)) == RadioEnabled(n, start),
               qPrintable(QString::number(n)));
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
    auto *list = game.Get<QListWidget>("List");
    const auto lines = [&] {
      QStringList texts;
      for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
      return texts;
    };
    const auto diary = [&] {
      QStringList texts;
      const TDiary &d = game.Form.Island().Diary();
      for (qsizetype i = 0; i < d.Count(); ++i)
        texts << d.Line(i);
      return texts;
    };
    QCOMPARE(lines(), diary());
    QCOMPARE(list->count(), 2);
    QVERIFY(game.Press(2));
    QVERIFY(game.Press(3));
    QCOMPARE(lines(), diary());
    QCOMPARE(list->count(), 6);
    QCOMPARE(lines().at(2), QString("1 день: Запасался водой из ручья."));

    game.Dialogs.Answers = {true};
    game.Form.N2Click();
    QCOMPARE(lines(), diary());
    QCOMPARE(list->count(), 2);
    QVERIFY(game.Press(1)); // day 1 without water: a death, answered No
    QCOMPARE(lines(), diary());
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
    const QStringList expected = {"BitBtn2", "BitBtn5",  "BitBtn7",  "BitBtn1",  "BitBtn3",
                                  "BitBtn8", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn9",
                                  dwelling,  "BitBtn6",  "BitBtn15", "BitBtn16", clothes,
                                  "BitBtn4", "BitBtn18", "BitBtn19", "BitBtn14", "BitBtn13"};
    QCOMPARE(visited, expected);
  }
};

QTEST_MAIN(TWindowTest)
#include "tst_window.moc"
