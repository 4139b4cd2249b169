// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game for a screen reader and a keyboard player: what the accessibility
// tree says of every field and group, what the screen reader is told after a
// day, what its review of the window meets, the keys on the task buttons, the
// Tab chain, and where the focus is after each kind of dialog.
#include "About.h"
#include "IslandFields.h"
#include "KeyedDialogs.h"
#include "Texts.h"
#include "WindowGame.h"
#include "WindowRules.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

QAccessibleInterface *Accessible(QObject *object) {
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
  if (!iface)
    qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return iface;
}

QString Name(QObject *object) {
  return Accessible(object)->text(QAccessible::Name);
}

// The labels that say what this control is, as a screen reader finds them
// (the group box around it, which Qt relates too, aside).
QStringList LabelledBy(QObject *object) {
  QStringList labels;
  const auto relations = Accessible(object)->relations(QAccessible::Label);
  for (const auto &[label, relation] : relations)
    if (qobject_cast<QLabel *>(label->object()))
      labels << label->object()->objectName();
  return labels;
}

// Every interface under `root`, the root first, as a screen reader walks
// the tree.
std::vector<QAccessibleInterface *> Tree(QAccessibleInterface *root) {
  std::vector<QAccessibleInterface *> all{root};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int c = 0; c < all[i]->childCount(); ++c)
      all.push_back(all[i]->child(c));
  return all;
}

// What the window says to a screen reader beyond the control with the focus,
// message by message, each as the screen reader gets it: on Qt 6.8 the
// announcement events, which Qt passes on to an update handler of the tests'
// own; before it, the notification that the screen reader reads as it
// appears, whose show event Qt passes on only while a screen reader listens.
class TListener {
public:
  explicit TListener(const TMainForm &form) {
    Heard().clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(Hear);
#endif
    QObject::connect(&form.Announcer(), &TAnnouncer::Said, &FContext,
                     [this, &form](const QString &message) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                       Q_UNUSED(form);
                       FSaid << message;
#else
                       // The notification, read as it appears.
                       QAccessibleInterface *note = QAccessible::queryAccessibleInterface(
                           const_cast<TAnnouncer *>(&form.Announcer()));
                       QVERIFY(note && note->role() == QAccessible::Notification);
                       QVERIFY(note->parent() && note->parent()->object() == &form);
                       Heard() << note->text(QAccessible::Name);
                       FSaid << message;
#endif
                     });
  }
  ~TListener() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(nullptr);
#endif
  }
  TListener(const TListener &) = delete;
  TListener &operator=(const TListener &) = delete;

  // What the screen reader got since the last call; the window's own record
  // of what it said must agree with it.
  QStringList Take() {
    const QStringList heard = std::exchange(Heard(), {});
    if (heard != std::exchange(FSaid, {}))
      return heard + QStringList{"(said otherwise)"};
    return heard;
  }

private:
  static QStringList &Heard() {
    static QStringList heard;
    return heard;
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  static void Hear(QAccessibleEvent *event) {
    if (event->type() == QAccessible::Announcement)
      Heard() << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
  }
#endif

  QObject FContext;
  QStringList FSaid;
};

// A game well on its way: every project finished, the well and the tackle in
// use and the tackle worn, so that every pair hidden at the start is shown
// and most shown ones are hidden.
void Finished(TGame &game) {
  Apply(game.Form.Island(),
        "Day=57 BoatDaysLeft=61 Water=13 Food=9 WellDigDaysLeft=0 WellInUse=1 WellDaysLeft=7 "
        "TackleDaysLeft=0 TackleMade=1 TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=3 "
        "HuntGearDaysLeft=0 HuntGearMade=1 FarmDaysLeft=0 FarmBuilt=1 DugoutDaysLeft=0 "
        "HouseDaysLeft=0 SuitDaysLeft=0 HidesDaysLeft=0 HutLife=4 PlainLife=8");
  game.Form.ShowState();
}

} // namespace

class TAccessTest : public QObject {
  Q_OBJECT

private slots:
  // Every number field is named by the label on its row (two, which have
  // none, by their own name), as a screen reader announces it, and its
  // value is the number it shows. A pair that is hidden keeps its label, so
  // it is named right whenever it is shown.
  void fieldsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("later");
    QTest::newRow("Edit1") << "Edit1"
                           << "День"
                           << ""
                           << "1"
                           << "57";
    QTest::newRow("Edit14") << "Edit14"
                            << "Лодка"
                            << ""
                            << "100"
                            << "61";
    QTest::newRow("Edit2") << "Edit2"
                           << "Запасов воды:"
                           << "Label1"
                           << "0"
                           << "13";
    QTest::newRow("Edit7") << "Edit7"
                           << "Колодец рыть еще :"
                           << "Label2"
                           << "5"
                           << "0";
    QTest::newRow("Edit15") << "Edit15"
                            << "Колодца хватит на:"
                            << "Label3"
                            << "20"
                            << "7";
    QTest::newRow("Edit3") << "Edit3"
                           << "Запасов еды:"
                           << "Label4"
                           << "0"
                           << "9";
    QTest::newRow("Edit13") << "Edit13"
                            << "Снасти будут готовы через:"
                            << "Label6"
                            << "10"
                            << "0";
    QTest::newRow("Edit16") << "Edit16"
                            << "Снастями можно пользоваться еще:"
                            << "Label7"
                            << "12"
                            << "0";
    QTest::newRow("Edit17") << "Edit17"
                            << "Снасти будут исправны через:"
                            << "Label9"
                            << "0"
                            << "3";
    QTest::newRow("Edit12") << "Edit12"
                            << "Ферму строить еще:"
                            << "Label10"
                            << "20"
                            << "0";
    QTest::newRow("Edit11") << "Edit11"
                            << "Снаряжение для охоты будет готово через:"
                            << "Label5"
                            << "22"
                            << "0";
    QTest::newRow("Edit9") << "Edit9"
                           << "Жилье протянет без ремонта:"
                           << "Label8"
                           << "6"
                           << "4";
    QTest::newRow("Edit4") << "Edit4"
                           << "Землянка будет готова через:"
                           << "Label11"
                           << "5"
                           << "0";
    QTest::newRow("Edit6") << "Edit6"
                           << "Дом будет готов через:"
                           << "Label13"
                           << "19"
                           << "0";
    QTest::newRow("Edit5") << "Edit5"
                           << "Одежда протянет без ремонта:"
                           << "Label16"
                           << "10"
                           << "8";
    QTest::newRow("Edit8") << "Edit8"
                           << "Комплект будет готов через:"
                           << "Label14"
                           << "5"
                           << "0";
    QTest::newRow("Edit10") << "Edit10"
                            << "Одежда из шкур будет готова через:"
                            << "Label15"
                            << "10"
                            << "0";
  }
  void fieldsAreNamedByTheirLabels() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, atStart);
    QFETCH(QString, later);
    TGame game;
    QWidget *edit = game.Get(field);
    const QStringList labels = label.isEmpty() ? QStringList() : QStringList{label};
    QCOMPARE(Accessible(edit)->role(), QAccessible::EditableText);

    QCOMPARE(Name(edit), name);
    QCOMPARE(LabelledBy(edit), labels);
    QCOMPARE(Accessible(edit)->text(QAccessible::Value), atStart);

    const bool shownAtStart = edit->isVisible();
    Finished(game);
    QCOMPARE(Name(edit), name);
    QCOMPARE(LabelledBy(edit), labels);
    QCOMPARE(Accessible(edit)->text(QAccessible::Value), later);
    // The stretch of the game between flips pairs both ways; a field that
    // is always shown keeps its name just the same.
    if (!label.isEmpty() && shownAtStart != edit->isVisible())
      QCOMPARE(Accessible(edit)->state().invisible, shownAtStart);
  }

  // Each radio button is announced by its caption, within its own group box
  // rather than the task panel around both, with its checked and disabled
  // states: at the start, and once the dugout and the hides are finished
  // and chosen.
  void radioButtonsAreNamedWithinTheirGroups_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("later");
    QTest::newRow("RadioButton1") << "RadioButton1"
                                  << "Хижина"
                                  << "Жилище"
                                  << "checked"
                                  << "unchecked";
    QTest::newRow("RadioButton2") << "RadioButton2"
                                  << "Землянка"
                                  << "Жилище"
                                  << "disabled"
                                  << "checked";
    QTest::newRow("RadioButton3") << "RadioButton3"
                                  << "Дом"
                                  << "Жилище"
                                  << "disabled"
                                  << "disabled";
    QTest::newRow("RadioButton4") << "RadioButton4"
                                  << "Простая"
                                  << "Одежда"
                                  << "checked"
                                  << "unchecked";
    QTest::newRow("RadioButton5") << "RadioButton5"
                                  << "Комплект"
                                  << "Одежда"
                                  << "disabled"
                                  << "disabled";
    QTest::newRow("RadioButton6") << "RadioButton6"
                                  << "Из шкур"
                                  << "Одежда"
                                  << "disabled"
                                  << "checked";
  }
  void radioButtonsAreNamedWithinTheirGroups() {
    QFETCH(QString, radio);
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, atStart);
    QFETCH(QString, later);
    TGame game;
    const auto state = [&] {
      const QAccessible::State s = Accessible(game.Get(radio))->state();
      if (s.disabled)
        return QString(s.checked ? "checked, disabled" : "disabled");
      return QString(s.checked ? "checked" : "unchecked");
    };
    QAccessibleInterface *button = Accessible(game.Get(radio));
    QCOMPARE(button->role(), QAccessible::RadioButton);
    QCOMPARE(button->text(QAccessible::Name), name);
    QAccessibleInterface *box = button->parent();
    QVERIFY(box);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A filler there, which Debian 13's screen reader says once (see MainAccess.cpp).
    QCOMPARE(box->role(), QAccessible::Client);
#else
    QCOMPARE(box->role(), QAccessible::Grouping);
#endif
    QCOMPARE(box->text(QAccessible::Name), group);
    QCOMPARE(state(), atStart);

    TIsland &island = game.Form.Island();
    island.Water = island.Food = 100;
    island.DugoutDaysLeft = island.HidesDaysLeft = 0;
    game.Form.ShowState();
    game.Get<QRadioButton>("RadioButton2")->click();
    game.Get<QRadioButton>("RadioButton6")->click();
    QCOMPARE(state(), later);
    QCOMPARE(button->text(QAccessible::Name), name);
  }

  // The diary list, which is never seen, the menu bar and the rules text are
  // named; the About box's pictures are described.
  void listRulesAndPicturesAreNamed_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("label");
    QTest::newRow("diary list") << "List"
                                << "Дневник"
                                << ""
                                << "";
    // It holds the focus while the menu is worked by keys.
    QTest::newRow("menu bar") << "Menu"
                              << "Меню"
                              << ""
                              << "";
    QTest::newRow("rules text") << "RichEdit1"
                                << "Правила игры"
                                << ""
                                << "Comments";
    QTest::newRow("island picture")
        << "Image1"
        << "Остров"
        << "Необитаемый остров с пальмой посреди моря, у берега лодка под парусом"
        << "";
    QTest::newRow("program icon") << "ProgramIcon"
                                  << "Значок программы"
                                  << "Значок программы «Вельмор»"
                                  << "";
  }
  void listRulesAndPicturesAreNamed() {
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, label);
    TGame game;
    TAboutBox box(&game.Form);
    // The About box is the window's child: its controls are the window's too.
    QWidget *widget = game.Get(object);
    QCOMPARE(Name(widget), name);
    QCOMPARE(Accessible(widget)->text(QAccessible::Description), description);
    QCOMPARE(LabelledBy(widget), label.isEmpty() ? QStringList() : QStringList{label});
  }

  // After a day the screen reader is told, once, the new day and exactly the
  // fields whose numbers the day changed on the panel, by their labels'
  // words, in reading order; fields that came into view or vanished are told
  // too, with the number they show. What the panel already showed is not
  // told again, whatever the island went through in between: "unseen"
  // changes the island behind the panel, so that a day can end on numbers
  // the panel showed already.
  void eachDayIsHeard_data() {
    QTest::addColumn<QString>("shown"); // the island, as the panel shows it
    QTest::addColumn<QString>("unseen");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("heard");
    const QString midGame = "Day=5 Water=3 Food=2 HutLife=3 PlainLife=5";
    const QString lastDigging = midGame + " WellDigDaysLeft=1";
    const QString lastFishing = midGame + " TackleDaysLeft=0 TackleMade=1 TackleUsesLeft=1";
    const QString lastBuilding = midGame + " FarmDaysLeft=1";
    QTest::newRow("the first day: water fetched, no food to lose")
        << ""
        << "" << 2
        << "День 2, Запасов воды 4, Жилье протянет без ремонта 5, Одежда протянет без ремонта 9";
    QTest::newRow("several fields")
        << midGame << "" << 3
        << "День 6, Запасов воды 2, Запасов еды 4, Жилье протянет без ремонта 2, Одежда "
           "протянет без ремонта 4";
    QTest::newRow("one field") << midGame << "Water=4 HutLife=4 PlainLife=6" << 3
                               << "День 6, Запасов еды 4";
    QTest::newRow("none but the day")
        << midGame << "Water=4 Food=0 HutLife=4 PlainLife=6" << 3 << "День 6";
    QTest::newRow("the well dug: its days appear, the digging vanishes")
        << lastDigging << "" << 5
        << "День 6, Запасов воды 2, Колодец рыть еще 0, Колодца хватит на 20, Запасов еды 1, "
           "Жилье протянет без ремонта 2, Одежда протянет без ремонта 4";
    QTest::newRow("the tackle worn out: its repair appears")
        << lastFishing << "" << 11
        << "День 6, Запасов воды 2, Запасов еды 6, Снастями можно пользоваться еще 0, Снасти "
           "будут исправны через 7, Жилье протянет без ремонта 2, Одежда протянет без ремонта 4";
    QTest::newRow("the farm built: its countdown vanishes")
        << lastBuilding << "" << 13
        << "День 6, Запасов воды 2, Запасов еды 1, Ферму строить еще 0, Жилье протянет без "
           "ремонта 2, Одежда протянет без ремонта 4";
  }
  void eachDayIsHeard() {
    QFETCH(QString, shown);
    QFETCH(QString, unseen);
    QFETCH(int, button);
    QFETCH(QString, heard);
    TGame game;
    Apply(game.Form.Island(), shown);
    game.Form.ShowState();
    Apply(game.Form.Island(), unseen);
    game.Dialogs.Take();
    QWidget *focus = QApplication::focusWidget();
    TListener listener(game.Form);
    QVERIFY(game.Press(button));
    QCOMPARE(listener.Take(), QStringList{heard});
    QCOMPARE(game.Dialogs.Take(), QStringList());
    QCOMPARE(QApplication::focusWidget(), focus);
  }

  // Nothing but a day is told: not a radio choice, which the radio button
  // says itself, nor a new game, nor the day of a death or a win, whose
  // message boxes speak for themselves.
  void onlyADayIsHeard_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("a radio choice") << "radio" << 0;
    QTest::newRow("a new game") << "new game" << 2;
    QTest::newRow("a death") << "death" << 3;
    QTest::newRow("a win") << "win" << 4;
  }
  void onlyADayIsHeard() {
    QFETCH(QString, what);
    QFETCH(int, dialogs);
    TGame game;
    TIsland &island = game.Form.Island();
    game.Provision();
    game.Dialogs.Take();
    TListener listener(game.Form);
    if (what == "radio") {
      island.DugoutDaysLeft = 0;
      game.Form.ShowState();
      game.Get<QRadioButton>("RadioButton2")->click();
      QCOMPARE(island.Dwelling, dwDugout);
    } else if (what == "new game") {
      game.Dialogs.Answers = {true};
      game.Form.N2Click();
    } else if (what == "death") {
      island.Water = 0;
      game.Dialogs.Answers = {true};
      QVERIFY(game.Press(3));
    } else {
      island.BoatDaysLeft = 1;
      game.Dialogs.Answers = {false, true}; // no diary saved, once more to the island
      QVERIFY(game.Press(1));
    }
    QCOMPARE(game.Dialogs.Take().size(), dialogs);
    QCOMPARE(listener.Take(), QStringList());
  }

  // What a screen reader's review of the window meets, in a new game and with
  // every project finished: no object that only draws lines (a leaf that is a
  // container, said as an empty frame) and none without room that says it
  // is seen; no radio button labelled by the group around it, whose name the
  // reader says already; and every number field shown has one label, which
  // stands on its row, before it.
  void reviewIsClean_data() {
    QTest::addColumn<bool>("later");
    QTest::newRow("new game") << false;
    QTest::newRow("projects finished") << true;
  }
  void reviewIsClean() {
    QFETCH(bool, later);
    TGame game;
    if (later)
      Finished(game);
    QVERIFY(QTest::qWaitForWindowExposed(&game.Form));
    const std::vector<QAccessibleInterface *> tree = Tree(Accessible(&game.Form));
    const auto here = [](QAccessibleInterface *iface) {
      return iface->object() ? iface->object()->objectName() : iface->text(QAccessible::Name);
    };
    QStringList frames, unseen, labelledByGroup, fields;
    for (QAccessibleInterface *iface : tree) {
      const QAccessible::Role role = iface->role();
      if (iface->childCount() == 0 &&
          (role == QAccessible::Border || role == QAccessible::Grouping ||
           role == QAccessible::Client || role == QAccessible::Pane))
        frames << here(iface);
      if (!iface->state().invisible && iface->rect().isEmpty())
        unseen << here(iface);
      if (role == QAccessible::RadioButton)
        for (const auto &[label, relation] : iface->relations(QAccessible::Label))
          if (label == iface->parent())
            labelledByGroup << here(iface);
      if (role != QAccessible::EditableText || iface->state().invisible)
        continue;
      QStringList labels;
      for (QAccessibleInterface *label : tree)
        for (const auto &[target, relation] : label->relations(QAccessible::Labelled))
          if (target == iface && label->role() == QAccessible::StaticText) {
            const QRect row = iface->rect(), place = label->rect();
            labels << label->text(QAccessible::Name);
            if (place.top() != row.top() || place.height() != row.height() ||
                place.left() >= row.left())
              labels.last() += " off the row";
          }
      fields << here(iface) + ": " + labels.join(" / ");
    }
    QCOMPARE(frames, QStringList());
    QCOMPARE(unseen, QStringList());
    QCOMPARE(labelledByGroup, QStringList());
    QStringList expected;
    for (QLineEdit *edit : game.Get("Panel1")->findChildren<QLineEdit *>())
      if (edit->isVisible())
        expected << edit->objectName() + ": " + Name(edit);
    fields.sort();
    expected.sort();
    QCOMPARE(fields, expected);
  }

  // Nothing that says it can take the focus, in the window or in the About
  // box, is announced without a name: neither a control, shown or hidden, nor
  // a line of the diary list (the diary has empty lines), as a screen reader
  // walks the tree.
  void everythingThatTakesTheFocusIsNamed() {
    TGame game;
    game.Provision();
    QVERIFY(game.Press(2, 3));
    TAboutBox box(&game.Form);
    box.show();
    QStringList unnamed;
    int focusable = 0;
    const std::function<void(QAccessibleInterface *, const QString &)> walk =
        [&](QAccessibleInterface *iface, const QString &path) {
          const QAccessible::State state = iface->state();
          const QString name = iface->text(QAccessible::Name);
          const QString here =
              path + "/" +
              (iface->object() ? iface->object()->objectName() : QString::number(iface->role()));
          if (state.focusable) {
            ++focusable;
            if (name.trimmed().isEmpty())
              unnamed << here;
          }
          for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), here);
        };
    walk(Accessible(&game.Form), QString());
    walk(Accessible(&box), QString());
    QCOMPARE(unnamed, QStringList());
    QVERIFY2(focusable >= 18 + 2 + 2, qPrintable(QString::number(focusable)));
  }

  // Return, the keypad's Enter and Space each press a focused, enabled task
  // button once: one day and one diary entry, however long the key is held.
  // On a disabled button no key does anything.
  void keysPressAFocusedTaskButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("days");
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Return") << "BitBtn2" << int(Qt::Key_Return) << 0 << 0 << 1;
    QTest::newRow("keypad Enter") << "BitBtn2" << int(Qt::Key_Enter) << keypad << 0 << 1;
    QTest::newRow("Space") << "BitBtn2" << int(Qt::Key_Space) << 0 << 0 << 1;
    QTest::newRow("Return held") << "BitBtn3" << int(Qt::Key_Return) << 0 << 3 << 1;
    QTest::newRow("Space held") << "BitBtn3" << int(Qt::Key_Space) << 0 << 3 << 1;
    QTest::newRow("Return, disabled") << "BitBtn7" << int(Qt::Key_Return) << 0 << 0 << 0;
    QTest::newRow("keypad Enter, disabled") << "BitBtn11" << int(Qt::Key_Enter) << keypad << 0 << 0;
    QTest::newRow("Space, disabled") << "BitBtn9" << int(Qt::Key_Space) << 0 << 0 << 0;
  }
  void keysPressAFocusedTaskButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, days);
    TGame game;
    game.Provision();
    game.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form));
    QWidget *target = game.Get(button);
    QCOMPARE(target->isEnabled(), days > 0);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget() == target, target->isEnabled());
    game.Dialogs.Take();
    const TIsland &island = game.Form.Island();
    const qsizetype lines = island.Diary().Count();

    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::keyPress(target, Qt::Key(key), mods);
    for (int i = 0; i < repeats; ++i) {
      QKeyEvent held(QEvent::KeyPress, key, mods, QString(), true);
      QApplication::sendEvent(target, &held);
    }
    QTest::keyRelease(target, Qt::Key(key), mods);

    QCOMPARE(island.Day, 1 + days);
    QCOMPARE(island.Diary().Count(), lines + 2 * days);
    QCOMPARE(game.Text("Edit1"), QString::number(1 + days));
    QCOMPARE(game.Dialogs.Take(), QStringList());
  }

  // Tab from the first task button walks the visible chain, enabled
  // controls only, and comes back to where it began; Shift+Tab walks it
  // backwards. Nothing hidden, disabled or unnamed is ever a stop, and the
  // status panel and the diary list have none.
  void tabVisitsTheVisibleChain_data() {
    QTest::addColumn<bool>("later");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("new game") << false << false;
    QTest::newRow("new game, Shift+Tab") << false << true;
    QTest::newRow("projects finished") << true << false;
    QTest::newRow("projects finished, Shift+Tab") << true << true;
  }
  void tabVisitsTheVisibleChain() {
    QFETCH(bool, later);
    QFETCH(bool, backwards);
    TGame game;
    if (later) {
      Finished(game);
      game.Get<QRadioButton>("RadioButton3")->click();
      game.Get<QRadioButton>("RadioButton5")->click();
    }
    game.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form));
    QWidget *first = game.Get("BitBtn2");
    QCOMPARE(QApplication::focusWidget(), first);

    const QStringList chain =
        later ? TabChain("RadioButton3", "RadioButton5") : TabChain("RadioButton1", "RadioButton4");
    QStringList expected;
    for (const QString &stop : chain)
      if (game.Enabled(stop))
        expected << stop;
    if (backwards)
      std::reverse(expected.begin() + 1, expected.end());
    // The state must make a difference to the chain, or the rows test the same.
    QCOMPARE(expected.contains("BitBtn7"), later);

    QStringList visited;
    for (int i = 0; i <= chain.size() + 2; ++i) {
      QWidget *focus = QApplication::focusWidget();
      QVERIFY2(focus, qPrintable("the focus vanished after " + visited.join(", ")));
      if (i > 0 && focus == first)
        break;
      QVERIFY2(focus->isVisible() && focus->isEnabled(), qPrintable(focus->objectName()));
      QVERIFY2(!Name(focus).isEmpty(), qPrintable(focus->objectName()));
      visited << focus->objectName();
      QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(visited, expected);
  }

  // A menu item answers whoever chose it, a screen reader above all, before
  // the dialog it opens runs: pressed through its accessible action, as AT-SPI
  // presses it, or triggered, as the keyboard and the mouse do, it returns with
  // no dialog opened yet, and the dialog comes, once, as soon as the event
  // loop runs. Over the scripted dialogs and over the real ones, which an item
  // that held its caller would have opened and seen answered inside the call.
  void menuItemsAnswerAtOnce_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("accessible"); // pressed as a screen reader does, or triggered
    QTest::addColumn<bool>("real");
    QTest::addColumn<QStringList>("dialogs"); // as the dialogs log them
    const struct {
      const char *Item;
      QString Dialog;
    } items[] = {{"N2", "Question: " + Texts::AskNewGame()},
                 {"N3", "Info: " + Texts::Undo()},
                 {"N6", "About"}};
    for (const auto &row : items)
      for (const bool accessible : {true, false}) {
        const char *way = accessible ? "pressed" : "triggered";
        QTest::addRow("%s %s, scripted", row.Item, way)
            << row.Item << accessible << false << QStringList{row.Dialog};
        // The real dialogs log only the kind of dialog.
        QTest::addRow("%s %s, real", row.Item, way)
            << row.Item << accessible << true << QStringList{row.Dialog.section(':', 0, 0)};
      }
  }
  void menuItemsAnswerAtOnce() {
    QFETCH(QString, item);
    QFETCH(bool, accessible);
    QFETCH(bool, real);
    QFETCH(QStringList, dialogs);
    TScriptedDialogs scripted;
    TKeyedDialogs keyed;           // each answered by Esc: No, OK, the About box closed
    keyed.Keys = {Qt::Key_Return}; // the welcome message
    QStringList &log = real ? keyed.Log : scripted.Log;
    TMainForm form(real ? static_cast<TDialogs *>(&keyed) : &scripted);
    TAboutBox box(&form);
    form.SetAboutBox(&box);
    log.clear();
    auto *action = Control<QAction>(form, item);

    if (accessible) {
      // The item as a screen reader finds it, under the menu bar.
      QAccessibleInterface *found = nullptr;
      const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        if (iface->object() == action)
          found = iface;
        for (int i = 0; i < iface->childCount() && !found; ++i)
          walk(iface->child(i));
      };
      walk(Accessible(form.menuBar()));
      QVERIFY(found && found->actionInterface());
      QCOMPARE(found->text(QAccessible::Name), WithoutMnemonic(action->text()));
      found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
      action->trigger();
    }
    QCOMPARE(log, QStringList());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(log, dialogs);
    QCoreApplication::processEvents();
    QCOMPARE(log, dialogs);
    QCOMPARE(form.Island().Day, 1);
    QVERIFY(!form.TerminationRequested());
  }

  // Whatever dialog opens, once it closes the focus is back in the window on
  // the control that had it (before the menu bar, when the menu was opened by
  // keys), or on the first task button after a new game.
  // The dialogs are the real ones, answered by a key from inside.
  void focusComesBackAfterEachDialog_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("opened");
    const int yes = Qt::Key_Return;
    const int no = Qt::Key_Escape;
    QTest::newRow("info message") << "N3" << QList<int>{yes} << "BitBtn3" << QStringList{"Info"};
    QTest::newRow("question, No") << "N2" << QList<int>{no} << "BitBtn3" << QStringList{"Question"};
    QTest::newRow("question, Yes: new game")
        << "N2" << QList<int>{yes, yes} << "BitBtn2" << QStringList{"Question", "Info"};
    QTest::newRow("About box") << "N6" << QList<int>{no} << "BitBtn3" << QStringList{"About"};
    QTest::newRow("About box from the menu by keys")
        << "menu keys" << QList<int>{no} << "BitBtn3" << QStringList{"About"};
    QTest::newRow("save dialog") << "save" << QList<int>{no} << "BitBtn3" << QStringList{"Save"};
    QTest::newRow("death, new game") << "death" << QList<int>{yes, yes, yes} << "BitBtn2"
                                     << QStringList{"Info", "Question", "Info"};
  }
  void focusComesBackAfterEachDialog() {
    QFETCH(QString, dialog);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(QStringList, opened);
    TKeyedDialogs dialogs;
    dialogs.Keys = {Qt::Key_Return}; // the welcome message
    TMainForm form(&dialogs);
    TAboutBox box(&form);
    form.SetAboutBox(&box);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Control(form, "BitBtn2"));

    // One day of fruit, with the focus left on its button.
    auto *fruit = Control<QPushButton>(form, "BitBtn3");
    fruit->setFocus();
    form.Island().Water = 5;
    QTest::keyClick(fruit, Qt::Key_Space);
    QCOMPARE(form.Island().Day, 2);
    QCOMPARE(QApplication::focusWidget(), fruit);

    dialogs.Log.clear();
    dialogs.Keys = keys;
    if (dialog == "save")
      form.SaveDiary();
    else if (dialog == "menu keys") {
      // Alt takes the focus into the menu bar; "?" is the next item.
      QTest::keyClick(fruit, Qt::Key_Alt);
      QWidget *menu = Control(form, "Menu");
      QCOMPARE(QApplication::focusWidget(), menu);
      QTest::keyClick(menu, Qt::Key_Right);
      QTest::keyClick(menu, Qt::Key_Return);
      QCoreApplication::processEvents(); // the item's work, which it leaves to the event loop
    } else if (dialog == "death") {
      form.Island().Water = 0;
      QTest::keyClick(fruit, Qt::Key_Space);
    } else
      Choose(Control<QAction>(form, dialog));
    QCOMPARE(dialogs.Log, opened);
    QVERIFY(dialogs.Keys.isEmpty());
    QVERIFY(!form.TerminationRequested());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTRY_COMPARE(QApplication::focusWidget(), Control(form, focus));
  }
};

QTEST_MAIN(TAccessTest)
#include "tst_access.moc"
