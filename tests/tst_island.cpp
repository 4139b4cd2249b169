// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the island model: starting values, tasks, the close of a day, its
// hooks and their order, the projects' cycles, a whole won game and random play.
#include "CarefulPlayer.h"
#include "Diaries.h"
#include "Island.h"
#include "IslandFields.h"
#include "IslandRules.h"
#include "RandomWalk.h"
#include "Texts.h"
#include "Tools.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

// QTest::addColumn<TAction> and QFETCH carry a cell by its Qt metatype, so TAction is declared as
// one here. The macro has to stand outside any namespace, which is why it comes before the helpers
// below.
Q_DECLARE_METATYPE(TAction)

namespace {

// Enough of every store and wear that nothing runs out in a test that looks
// at something else.
const QString kPlenty = QStringLiteral("Water=1000 Food=1000 HutLife=1000 PlainLife=1000");

// ---------------------------------------------------------------------------
// The hooks, recorded in the order they are raised. A hook named in
// NewGameOn starts a new game before it returns, as the window does when the
// player answers yes.

// Causes by their numbers, which the window's messages rely on.
QString causeName(TDeathCause cause) {
  // The switch is on the plain number, so the names here follow the values of the causes and not
  // their identifiers. A number outside 1 to 4 becomes a text such as "death 7", which matches no
  // expected event and so shows up in the comparison.
  switch (int(cause)) {
  case 1:
    return QStringLiteral("thirst");
  case 2:
    return QStringLiteral("hunger");
  case 3:
    return QStringLiteral("clothes");
  case 4:
    return QStringLiteral("shelter");
  default:
    return QStringLiteral("death %1").arg(int(cause));
  }
}

// Turns the island's callbacks into a list of names that a test can compare in one step. The
// callbacks hold the address of this log and of the island, so both must stay in place, uncopied,
// for as long as the island may raise a hook.
struct HookLog {
  QStringList Events;
  // Left unset it equals no event name, so the log then records and does nothing more. When set,
  // every event of that name starts a new game, not just the first one.
  QString NewGameOn;

  // Replaces whatever callbacks the island had. What happened before the call is not in the log,
  // and a callback assigned after it, as in the whole-game test, takes the place of the one set
  // here.
  void Attach(TIsland &island) {
    island.OnChanged = [this, &island] { Record(island, QStringLiteral("changed")); };
    island.OnDeath = [this, &island](TDeathCause cause) { Record(island, causeName(cause)); };
    island.OnVictory = [this, &island] { Record(island, QStringLiteral("victory")); };
  }

  // The event is appended before the new game starts, so the hook that caused the restart is
  // itself the last thing expected from the old game. NewGame raises no hook, so this does not
  // call itself again.
  void Record(TIsland &island, const QString &event) {
    Events << event;
    if (event == NewGameOn)
      island.NewGame();
  }
};

// Splits a list such as "changed,thirst" into the two names that HookLog records. Empty parts are
// dropped, so an empty list gives no names instead of one empty name.
QStringList events(const char *list) {
  return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// A macro and not a function, because QVERIFY2 fails a test by returning from the function it
// stands in. It therefore fits only in functions that return nothing, and inside a lambda it would
// leave the lambda and not the test. The message holds the argument as written in the source, so a
// variable appears by its own name.
#define PERFORM(island, action) QVERIFY2((island).PerformAction(action), "unavailable: " #action)

// Which countdown each project task works on.
std::int32_t TIsland::*countdownOf(TAction action) {
  // Gives a pointer to a member, so that the same countdown can be read from two islands, one
  // before and one after a day. Tasks without a case give a null pointer, which must not be
  // applied to an island; the caller below passes only entries of kProjectActions.
  switch (action) {
  case acBuildBoat:
    return &TIsland::BoatDaysLeft;
  case acDigWell:
    return &TIsland::WellDigDaysLeft;
  case acMakeTackle:
    return &TIsland::TackleDaysLeft;
  case acMakeHuntGear:
    return &TIsland::HuntGearDaysLeft;
  case acBuildFarm:
    return &TIsland::FarmDaysLeft;
  case acDigDugout:
    return &TIsland::DugoutDaysLeft;
  case acBuildHouse:
    return &TIsland::HouseDaysLeft;
  case acSewSuit:
    return &TIsland::SuitDaysLeft;
  case acSewHides:
    return &TIsland::HidesDaysLeft;
  default:
    return nullptr;
  }
}

// Each entry needs its case in countdownOf, since the random play applies the returned member
// without a null check. Repairing the tackle is left out although it counts down too: its
// countdown starts again at 7 whenever the tackle wears out, so the rule "moves by one on its own
// task, else stays" does not fit it.
const TAction kProjectActions[] = {acBuildBoat,    acDigWell,   acMakeTackle,
                                   acMakeHuntGear, acBuildFarm, acDigDugout,
                                   acBuildHouse,   acSewSuit,   acSewHides};

// Indexed by the number of the dwelling: 0 the hut, 1 the dugout, 2 the house. The order has to
// follow the values of TDwelling, or the random play would look at the wear of the wrong item.
std::int32_t TIsland::*const kDwellingLives[] = {&TIsland::HutLife, &TIsland::DugoutLife,
                                                 &TIsland::HouseLife};
// Indexed by the number of the clothes in the same way: 0 plain, 1 suit, 2 hides.
std::int32_t TIsland::*const kClothesLives[] = {&TIsland::PlainLife, &TIsland::SuitLife,
                                                &TIsland::HidesLife};

} // namespace

// Qt Test runs each private slot as a test, and pairs it by name with the slot ending in _data,
// which fills a table first; the test then runs once per row. The class has no fields and each
// test builds its own island, so no test depends on another having run. Renaming a test means
// renaming its _data slot as well.
class TestIsland : public QObject {
  Q_OBJECT

private slots:
  void newGame_setsStartingValue_data();
  void newGame_setsStartingValue();
  void newGame_midGame_resetsChoicesAndDiaryAndRaisesNothing();
  void newGame_offersExactlyTheStartingTasks_data();
  void newGame_offersExactlyTheStartingTasks();
  void task_writesDiaryAndAppliesEffect_data();
  void task_writesDiaryAndAppliesEffect();
  void firstDays_diaryEntriesAreExact();
  void firstDay_waterAndGrace_data();
  void firstDay_waterAndGrace();
  void secondDay_hasNoGrace_data();
  void secondDay_hasNoGrace();
  void endDay_checksInFixedOrder_data();
  void endDay_checksInFixedOrder();
  void well_digExhaustAndClean();
  void tackle_makeWearAndRepair();
  void project_finishesAfterItsDays_data();
  void project_finishesAfterItsDays();
  void wear_zeroSurvivedMinusOneFatal_data();
  void wear_zeroSurvivedMinusOneFatal();
  void switchingItems_keepsEachCounter_data();
  void switchingItems_keepsEachCounter();
  void choice_takesOnlyFinishedItems_data();
  void choice_takesOnlyFinishedItems();
  void unavailableTask_changesNothing_data();
  void unavailableTask_changesNothing();
  void settle_isIdempotent_data();
  void settle_isIdempotent();
  void wholeGame_carefulPlayerWinsAndSavesDiary();
  void randomPlay_keepsRulesBetweenFields_data();
  void randomPlay_keepsRulesBetweenFields();
};

// The rows come from the field table itself, so a field added there is tested without a change
// here. The cell type must match the column exactly, hence qint64 for the value.
void TestIsland::newGame_setsStartingValue_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<qint64>("value");
  for (const TIslandField &f : IslandFields())
    QTest::newRow(f.Name) << QString::fromLatin1(f.Name) << f.Start;
}

// Every field gets its starting value, whatever it held before.
void TestIsland::newGame_setsStartingValue() {
  QFETCH(QString, field);
  QFETCH(qint64, value);

  // Two different values are written in turn, because a field whose starting value happened to
  // equal the junk would pass even if NewGame never touched it. The negative one also covers a
  // game that ended with a store below 0.
  for (const std::int32_t junk : {77, -3}) {
    TIsland island;
    for (const QString &name : IslandFieldNames())
      SetField(island, name, junk);
    // Set after the loop so that, whichever fields the loop wrote, both choices hold a real item
    // other than the default when NewGame runs.
    island.Dwelling = dwHouse;
    island.Clothes = ctSuit;
    island.NewGame();
    QCOMPARE(GetField(island, field).value(), value);
  }
}

void TestIsland::newGame_midGame_resetsChoicesAndDiaryAndRaisesNothing() {
  TIsland island;
  island.NewGame();
  HookLog log;
  log.Attach(island);
  PERFORM(island, acFetchWater);
  PERFORM(island, acGatherFruit);
  // Writes the fields directly, so the house and the suit count as finished and chosen without
  // playing the days. Both choices are then away from their defaults, which gives the reset below
  // something to undo.
  Apply(island, QStringLiteral("HouseDaysLeft=0 SuitDaysLeft=0 Dwelling=2 Clothes=1"));
  PERFORM(island, acBuildBoat);
  // Two lines open the diary and each day adds two: 2 + 3 * 2 = 8. Apply adds none, since it
  // passes no day.
  QCOMPARE(island.Diary().Count(), 8);
  log.Events.clear();

  island.NewGame();

  // NewGame is silent, even towards OnChanged. Code that starts a new game gets no signal from it,
  // and a hook handler may start one without being called again from inside itself.
  QCOMPARE(log.Events, QStringList());
  QCOMPARE(island.Dwelling, dwHut);
  QCOMPARE(island.Clothes, ctPlain);
  QCOMPARE(island.CurrentDwellingLife(), 6);
  QCOMPARE(island.CurrentClothesLife(), 10);
  // Mismatches compares just the fields named in the given text and returns a description of those
  // that differ, so an empty result means that all the named ones agree.
  QCOMPARE(Mismatches(island, NewGameValues()), QString());
  QCOMPARE(DiaryLines(island.Diary()), (QStringList{Texts::DiaryHeader(), QString()}));
  // No transition can fire on a new game's values.
  island.Settle();
  QCOMPARE(Mismatches(island, NewGameValues()), QString());
  QCOMPARE(log.Events, QStringList());
}

// The five tasks that are not offered all need something finished first: a dug well, hunting gear,
// tackle (to fish with it or to repair it) or a farm. The other thirteen are open from day 1.
void TestIsland::newGame_offersExactlyTheStartingTasks_data() {
  QTest::addColumn<TAction>("action");
  QTest::addColumn<bool>("available");
  QTest::newRow("build boat") << acBuildBoat << true;
  QTest::newRow("fetch water") << acFetchWater << true;
  QTest::newRow("gather fruit") << acGatherFruit << true;
  QTest::newRow("repair clothes") << acRepairClothes << true;
  QTest::newRow("dig well") << acDigWell << true;
  QTest::newRow("repair dwelling") << acRepairDwelling << true;
  QTest::newRow("clean well") << acCleanWell << false;
  QTest::newRow("make tackle") << acMakeTackle << true;
  QTest::newRow("hunt") << acHunt << false;
  QTest::newRow("repair tackle") << acRepairTackle << false;
  QTest::newRow("fish") << acFish << false;
  QTest::newRow("make hunting gear") << acMakeHuntGear << true;
  QTest::newRow("build farm") << acBuildFarm << true;
  QTest::newRow("work farm") << acWorkFarm << false;
  QTest::newRow("dig dugout") << acDigDugout << true;
  QTest::newRow("build house") << acBuildHouse << true;
  QTest::newRow("sew suit") << acSewSuit << true;
  QTest::newRow("sew hides") << acSewHides << true;
}

void TestIsland::newGame_offersExactlyTheStartingTasks() {
  QFETCH(TAction, action);
  QFETCH(bool, available);
  TIsland island;
  island.NewGame();
  QCOMPARE(island.CanPerform(action), available);
}

// The setup is applied on top of the common start, so a row names only what differs from it, and
// the after-text names only the fields the row is about. Fetching water, for example, gives 50 + 5
// - 1 = 54 and gathering fruit 50 + 3 - 1 = 52, the 1 being what the day consumes.
void TestIsland::task_writesDiaryAndAppliesEffect_data() {
  QTest::addColumn<TAction>("action");
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("setup");
  QTest::addColumn<QString>("after");

  // Every row starts from day 5 with 50 of water and food and wear at 3, and
  // the after-values include the day's own consumption.
  const QString wellDug = QStringLiteral("WellDigDaysLeft=0 WellInUse=1 WellDaysLeft=8");
  // Both the countdown and the flag are given, because Apply writes fields and does not settle
  // them. With the countdown alone the tackle would not yet count as made.
  const QString tackleMade = QStringLiteral("TackleDaysLeft=0 TackleMade=1");
  QTest::newRow("build boat") << acBuildBoat << 1 << QStringLiteral("Строил лодку") << QString()
                              << QStringLiteral(
                                     "BoatDaysLeft=99 Water=49 Food=49 HutLife=2 PlainLife=2");
  QTest::newRow("fetch water") << acFetchWater << 2 << QStringLiteral("Запасался водой из ручья")
                               << QString() << QStringLiteral("Water=54 Food=49");
  // A well with water serves the day instead of the store, so the whole catch of 5 stays: 50 + 5 =
  // 55, while the well goes from 8 to 7.
  QTest::newRow("fetch water from a working well")
      << acFetchWater << 2 << QStringLiteral("Запасался водой из ручья") << wellDug
      << QStringLiteral("Water=55 WellDaysLeft=7");
  QTest::newRow("gather fruit") << acGatherFruit << 3 << QStringLiteral("Собирал фрукты")
                                << QString() << QStringLiteral("Food=52 Water=49");
  QTest::newRow("repair plain clothes")
      << acRepairClothes << 4 << QStringLiteral("Ремонтировал одежду") << QString()
      << QStringLiteral("PlainLife=9 HutLife=2");
  // A repair brings the worn item back to its full life before the day's wear is taken: the suit
  // goes from 3 to 20 and ends the day at 19. The plain clothes stay at 3, which shows that the
  // repair and the wear both go to the chosen item alone.
  QTest::newRow("repair suit") << acRepairClothes << 4 << QStringLiteral("Ремонтировал одежду")
                               << QStringLiteral("SuitDaysLeft=0 Clothes=1 SuitLife=3")
                               << QStringLiteral("SuitLife=19 PlainLife=3 HidesLife=30");
  QTest::newRow("repair hides") << acRepairClothes << 4 << QStringLiteral("Ремонтировал одежду")
                                << QStringLiteral("HidesDaysLeft=0 Clothes=2 HidesLife=3")
                                << QStringLiteral("HidesLife=29 PlainLife=3 SuitLife=20");
  QTest::newRow("dig well") << acDigWell << 5 << QStringLiteral("Рыл колодец") << QString()
                            << QStringLiteral("WellDigDaysLeft=4 WellInUse=0 Water=49");
  QTest::newRow("repair hut") << acRepairDwelling << 6 << QStringLiteral("Ремонтировал жилище")
                              << QString() << QStringLiteral("HutLife=5 PlainLife=2");
  QTest::newRow("repair dugout") << acRepairDwelling << 6 << QStringLiteral("Ремонтировал жилище")
                                 << QStringLiteral("DugoutDaysLeft=0 Dwelling=1 DugoutLife=3")
                                 << QStringLiteral("DugoutLife=19 HutLife=3 HouseLife=30");
  QTest::newRow("repair house") << acRepairDwelling << 6 << QStringLiteral("Ремонтировал жилище")
                                << QStringLiteral("HouseDaysLeft=0 Dwelling=2 HouseLife=3")
                                << QStringLiteral("HouseLife=29 HutLife=3 DugoutLife=20");
  // Cleaning sets the well to 20 and the same day then drinks from it, which leaves 19 and a store
  // still at 50.
  QTest::newRow("clean well") << acCleanWell << 7 << QStringLiteral("Чистил колодец") << wellDug
                              << QStringLiteral("WellDaysLeft=19 WellInUse=1 Water=50");
  QTest::newRow("make tackle") << acMakeTackle << 8 << QStringLiteral("Изготавливал снасти")
                               << QString() << QStringLiteral("TackleDaysLeft=9 TackleMade=0");
  // One day of hunting brings 15 of food, of which the day eats 1: 50 + 15 - 1 = 64.
  QTest::newRow("hunt") << acHunt << 9 << QStringLiteral("Охотился")
                        << QStringLiteral("HuntGearDaysLeft=0 HuntGearMade=1")
                        << QStringLiteral("Food=64");
  // One of seven repair days: the count falls to 6, and the tackle stays worn with no uses until
  // the count reaches 0.
  QTest::newRow("repair tackle")
      << acRepairTackle << 10 << QStringLiteral("Ремонтировал снасти")
      << tackleMade + QStringLiteral(" TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=7")
      << QStringLiteral("TackleRepairDaysLeft=6 TackleWorn=1 TackleUsesLeft=0");
  QTest::newRow("fish") << acFish << 11 << QStringLiteral("Ловил рыбу") << tackleMade
                        << QStringLiteral("Food=54 TackleUsesLeft=11 TackleWorn=0");
  QTest::newRow("make hunting gear")
      << acMakeHuntGear << 12 << QStringLiteral("Изготавливал оружие") << QString()
      << QStringLiteral("HuntGearDaysLeft=21 HuntGearMade=0");
  QTest::newRow("build farm") << acBuildFarm << 13 << QStringLiteral("Строил ферму") << QString()
                              << QStringLiteral("FarmDaysLeft=19 FarmBuilt=0");
  // The farm yields 10 a day: 50 + 10 - 1 = 59.
  QTest::newRow("work farm") << acWorkFarm << 14 << QStringLiteral("Работал на ферме")
                             << QStringLiteral("FarmDaysLeft=0 FarmBuilt=1")
                             << QStringLiteral("Food=59");
  QTest::newRow("dig dugout") << acDigDugout << 15 << QStringLiteral("Рыл землянку") << QString()
                              << QStringLiteral("DugoutDaysLeft=4 Dwelling=0");
  QTest::newRow("build house") << acBuildHouse << 16 << QStringLiteral("Строил дом") << QString()
                               << QStringLiteral("HouseDaysLeft=18 Dwelling=0");
  // The button numbers go from 16 to 18, and no row carries 17. The number is thus not simply the
  // position of the task in a list.
  QTest::newRow("sew suit") << acSewSuit << 18 << QStringLiteral("Шил комплект одежды") << QString()
                            << QStringLiteral("SuitDaysLeft=4 Clothes=0");
  QTest::newRow("sew hides") << acSewHides << 19 << QStringLiteral("Шил одежду из шкур")
                             << QString() << QStringLiteral("HidesDaysLeft=9 Clothes=0");
}

// Each task: its button, its diary line, its effect and the day's close.
void TestIsland::task_writesDiaryAndAppliesEffect() {
  QFETCH(TAction, action);
  QFETCH(int, button);
  QFETCH(QString, text);
  QFETCH(QString, setup);
  QFETCH(QString, after);

  // Asks whether the entry found for a task is really the entry of that task. If the info table
  // were out of step with the enumeration, the button and the text below would belong to a
  // neighbour.
  QCOMPARE(TIsland::Info(action).Action, action);
  QCOMPARE(TIsland::Info(action).Button, button);
  QCOMPARE(QString::fromUtf8(TIsland::Info(action).DiaryText), text);

  TIsland island;
  island.NewGame();
  // The setup comes last because a later assignment to the same field replaces an earlier one. Day
  // 5 keeps the forgiven food of day 1 out of the result, and wear at 3 leaves 2 after the day, so
  // nobody dies and a single "changed" is expected.
  Apply(island, QStringLiteral("Day=5 Water=50 Food=50 HutLife=3 PlainLife=3 ") + setup);
  HookLog log;
  log.Attach(island);
  QVERIFY(island.CanPerform(action));
  QVERIFY(island.PerformAction(action));

  QCOMPARE(log.Events, events("changed"));
  QCOMPARE(island.Day, 6);
  QCOMPARE(Mismatches(island, after), QString());
  QCOMPARE(island.Diary().Count(), 4);
  QCOMPARE(island.Diary().Line(2), QStringLiteral("5 день: ") + text + QLatin1Char('.'));
}

// The second line of an entry shows the stores as they were before the day's task and consumption.
// Day 1 therefore reads water 0, although water is fetched that day. Day 2 reads water 0 + 5 - 1 =
// 4 and food 0, the missing food of day 1 having been forgiven. Day 3 reads water 4 - 1 = 3 and
// food 0 + 3 - 1 = 2.
void TestIsland::firstDays_diaryEntriesAreExact() {
  TIsland island;
  island.NewGame();
  PERFORM(island, acFetchWater);
  PERFORM(island, acGatherFruit);
  PERFORM(island, acDigWell);

  QCOMPARE(
      DiaryLines(island.Diary()),
      (QStringList{
          Texts::DiaryHeader(),
          QString(),
          QStringLiteral("1 день: Запасался водой из ручья."),
          QStringLiteral("        Остаток: Воды:0 (колодца нет) Еды:0 Жильё:6 Одежда:10 Лодка:100"),
          QStringLiteral("2 день: Собирал фрукты."),
          QStringLiteral("        Остаток: Воды:4 (колодца нет) Еды:0 Жильё:5 Одежда:9 Лодка:100"),
          QStringLiteral("3 день: Рыл колодец."),
          QStringLiteral("        Остаток: Воды:3 (колодца нет) Еды:2 Жильё:4 Одежда:8 Лодка:100"),
      }));
  // The first entry in the code page's own bytes.
  QCOMPARE(
      island.Diary().LineBytes(2),
      QByteArray::fromHex("3120e4e5edfc3a20c7e0efe0f1e0ebf1ff20e2eee4eee920e8e720f0f3f7fcff2e"));
  QCOMPARE(
      island.Diary().LineBytes(3),
      QByteArray::fromHex(
          "2020202020202020cef1f2e0f2eeea3a20c2eee4fb3a302028eaeeebeee4f6e020ede5f22920c5e4fb3a30"
          "20c6e8ebfcb83a3620cee4e5e6e4e03a313020cbeee4eae03a313030"));
}

// A new game starts with no water and no food, so any task but fetching water ends day 1 at water
// -1. The second "changed" of a row marks the grace: food that fell to -1 is put back to 0 and the
// change is announced.
void TestIsland::firstDay_waterAndGrace_data() {
  QTest::addColumn<TAction>("action");
  QTest::addColumn<QString>("newGameOn");
  QTest::addColumn<QStringList>("hooks");
  QTest::addColumn<QString>("after");

  QTest::newRow("fetch water") << acFetchWater << QString() << events("changed,changed")
                               << QStringLiteral("Day=2 Water=4 Food=0 HutLife=5 PlainLife=9");
  // Gathering fruit gives 0 + 3 - 1 = 2 of food, so there is nothing to forgive and no second
  // "changed" follows the thirst.
  QTest::newRow("gather fruit: thirst, no grace needed")
      << acGatherFruit << QString() << events("changed,thirst")
      << QStringLiteral("Day=2 Water=-1 Food=2 HutLife=5 PlainLife=9");
  // Raising the death does not by itself stop the day. The handler here only records it, so the
  // close goes on to the grace: water stays at -1 while food returns to 0.
  QTest::newRow("build boat: thirst, then grace")
      << acBuildBoat << QString() << events("changed,thirst,changed")
      << QStringLiteral("Day=2 Water=-1 Food=0 BoatDaysLeft=99");
  QTest::newRow("repair hut: thirst, then grace")
      << acRepairDwelling << QString() << events("changed,thirst,changed")
      << QStringLiteral("Day=2 Water=-1 Food=0 HutLife=5");
  // The handler has put the starting values back by the time the grace is considered. Food is no
  // longer negative, so no second "changed" comes, and the day just closed leaves no trace in the
  // fields.
  QTest::newRow("build boat: new game on thirst")
      << acBuildBoat << QStringLiteral("thirst") << events("changed,thirst") << NewGameValues();
}

// Day 1 needs water; food on day 1 is forgiven, once, after the thirst check.
void TestIsland::firstDay_waterAndGrace() {
  QFETCH(TAction, action);
  QFETCH(QString, newGameOn);
  QFETCH(QStringList, hooks);
  QFETCH(QString, after);

  TIsland island;
  island.NewGame();
  HookLog log;
  // Has to be set before the day is played, because Record compares each event with it at the
  // moment the event is raised.
  log.NewGameOn = newGameOn;
  log.Attach(island);
  PERFORM(island, action);
  QCOMPARE(log.Events, hooks);
  QCOMPARE(Mismatches(island, after), QString());
  // A restart throws away the entry of the day and leaves the two opening lines; without one, the
  // entry of day 1 adds two more.
  QCOMPARE(island.Diary().Count(), newGameOn.isEmpty() ? 4 : 2);
}

// The day before is spent fetching water, so each row starts from water 4 and food 0. Building the
// boat then gives 4 - 1 = 3 and 0 - 1 = -1, and food now stays at -1 with hunger raised.
void TestIsland::secondDay_hasNoGrace_data() {
  QTest::addColumn<TAction>("action");
  QTest::addColumn<QStringList>("hooks");
  QTest::addColumn<QString>("after");
  QTest::newRow("gather fruit") << acGatherFruit << events("changed")
                                << QStringLiteral("Day=3 Water=3 Food=2");
  QTest::newRow("build boat") << acBuildBoat << events("changed,hunger")
                              << QStringLiteral("Day=3 Water=3 Food=-1");
  QTest::newRow("fetch water") << acFetchWater << events("changed,hunger")
                               << QStringLiteral("Day=3 Water=8 Food=-1");
}

void TestIsland::secondDay_hasNoGrace() {
  QFETCH(TAction, action);
  QFETCH(QStringList, hooks);
  QFETCH(QString, after);

  TIsland island;
  island.NewGame();
  PERFORM(island, acFetchWater);
  // Attached after the first day, so the two "changed" of that day are not in the list.
  HookLog log;
  log.Attach(island);
  PERFORM(island, action);
  QCOMPARE(log.Events, hooks);
  QCOMPARE(Mismatches(island, after), QString());
}

// The fixed order is: changed, thirst, hunger, shelter, clothes, victory. The rows combine causes
// so that a swap of two checks changes the expected list, and restart at different points to show
// which of the later checks then find nothing.
void TestIsland::endDay_checksInFixedOrder_data() {
  QTest::addColumn<QString>("setup");
  QTest::addColumn<QString>("newGameOn");
  QTest::addColumn<QStringList>("hooks");

  // Building the boat on day 5 from these stores; a store or wear at 0 runs
  // out at the close of the day, a boat at 1 is finished.
  const QString thirstHunger =
      QStringLiteral("Water=0 Food=0 HutLife=3 PlainLife=3 BoatDaysLeft=50");
  // Shelter is checked before clothes although its number, 4, is the higher one. The numbers of
  // the causes do not give the order of the checks.
  const QString shelterClothes =
      QStringLiteral("Water=3 Food=3 HutLife=0 PlainLife=0 BoatDaysLeft=50");
  const QString everything = QStringLiteral("Water=0 Food=0 HutLife=0 PlainLife=0 BoatDaysLeft=1");
  const QString thirstAndBoat =
      QStringLiteral("Water=0 Food=3 HutLife=3 PlainLife=3 BoatDaysLeft=1");
  const QString boatOnly = QStringLiteral("Water=3 Food=3 HutLife=3 PlainLife=3 BoatDaysLeft=1");

  QTest::newRow("thirst, hunger") << thirstHunger << QString() << events("changed,thirst,hunger");
  QTest::newRow("thirst, hunger; new game on thirst")
      << thirstHunger << QStringLiteral("thirst") << events("changed,thirst");
  QTest::newRow("shelter before clothes")
      << shelterClothes << QString() << events("changed,shelter,clothes");
  QTest::newRow("shelter, clothes; new game on shelter")
      << shelterClothes << QStringLiteral("shelter") << events("changed,shelter");
  // A death does not cancel the win. As long as no handler starts a new game, the day goes through
  // all four deaths and still reports the finished boat.
  QTest::newRow("all four deaths, then the win")
      << everything << QString() << events("changed,thirst,hunger,shelter,clothes,victory");
  QTest::newRow("all four; new game on hunger")
      << everything << QStringLiteral("hunger") << events("changed,thirst,hunger");
  QTest::newRow("all four; new game on shelter")
      << everything << QStringLiteral("shelter") << events("changed,thirst,hunger,shelter");
  // The restart happens at the last check before the win. The boat is back at 100 days by then, so
  // no victory follows although the old boat had just been finished.
  QTest::newRow("all four; new game on clothes")
      << everything << QStringLiteral("clothes") << events("changed,thirst,hunger,shelter,clothes");
  QTest::newRow("death, then the win")
      << thirstAndBoat << QString() << events("changed,thirst,victory");
  QTest::newRow("death, win; new game on the death")
      << thirstAndBoat << QStringLiteral("thirst") << events("changed,thirst");
  QTest::newRow("the win alone") << boatOnly << QString() << events("changed,victory");
  QTest::newRow("the win; new game on it")
      << boatOnly << QStringLiteral("victory") << events("changed,victory");
  // OnChanged comes before the death checks, so a new game started there hides every death and the
  // win of that day.
  QTest::newRow("all four and the boat; new game on the first change")
      << everything << QStringLiteral("changed") << events("changed");
  // The lower edge of survival: each store and wear goes from 1 to 0, which is still alive, and
  // the boat from 2 to 1, which is not yet a win.
  QTest::newRow("everything at 1 survives")
      << QStringLiteral("Water=1 Food=1 HutLife=1 PlainLife=1 BoatDaysLeft=2") << QString()
      << events("changed");
}

// The close of a day makes every check in its order, and the checks after a
// hook that started a new game see the new game.
void TestIsland::endDay_checksInFixedOrder() {
  QFETCH(QString, setup);
  QFETCH(QString, newGameOn);
  QFETCH(QStringList, hooks);

  TIsland island;
  island.NewGame();
  // Any day after the first would do. On day 1 the missing food would be forgiven and the rows
  // with hunger would not hold.
  Apply(island, QStringLiteral("Day=5 ") + setup);
  HookLog log;
  log.NewGameOn = newGameOn;
  log.Attach(island);
  PERFORM(island, acBuildBoat);
  QCOMPARE(log.Events, hooks);
  if (!newGameOn.isEmpty()) {
    // Comparing all the starting values also shows that the rest of the close took nothing from
    // the new game: the day is still 1 and no store has been reduced.
    QCOMPARE(Mismatches(island, NewGameValues()), QString());
    QCOMPARE(island.Diary().Count(), 2);
  } else {
    QCOMPARE(island.Day, 6);
    QCOMPARE(island.Diary().Count(), 4);
  }
}

// Five days of digging, twenty days of water from the well, a day from the
// store once it is exhausted, and cleaning, which gives the well 20 again
// and already supplies the cleaning day.
void TestIsland::well_digExhaustAndClean() {
  TIsland island;
  island.NewGame();
  // Water is named twice and the second value stands, so the store is a small 10 whose changes are
  // easy to follow. The other stores last through the whole test.
  Apply(island, kPlenty + QStringLiteral(" Water=10"));
  const auto secondLine = [&island](qsizetype day) { return island.Diary().Line(2 * day + 1); };

  for (int k = 1; k <= 4; ++k) {
    PERFORM(island, acDigWell);
    QCOMPARE(
        Mismatches(island, QStringLiteral("WellDigDaysLeft=%1 WellInUse=0 WellDaysLeft=20 Water=%2")
                               .arg(5 - k)
                               .arg(10 - k)),
        QString());
    QVERIFY(island.CanPerform(acDigWell));
    QVERIFY(!island.CanPerform(acCleanWell));
  }
  // The day that finishes the well still drinks from the store.
  PERFORM(island, acDigWell);
  // The store went down on each of the five digging days, 10 - 5 = 5, and the well still has all
  // its 20 days. The well comes into use after the day's water has been taken, not before.
  QCOMPARE(
      Mismatches(island, QStringLiteral("WellDigDaysLeft=0 WellInUse=1 WellDaysLeft=20 Water=5")),
      QString());
  QVERIFY(!island.CanPerform(acDigWell));
  QVERIFY(island.CanPerform(acCleanWell));
  // Written before the fifth day took its share, so it shows water 10 - 4 = 6 and food 1000 - 4 =
  // 996, and still no well.
  QCOMPARE(secondLine(5),
           QStringLiteral(
               "        Остаток: Воды:6 (колодца нет) Еды:996 Жильё:996 Одежда:996 Лодка:100"));

  // The store stays at 5 for all twenty days while the well counts down to 0. Building the boat is
  // used because it brings no water of its own.
  for (int k = 1; k <= 20; ++k) {
    PERFORM(island, acBuildBoat);
    QCOMPARE(Mismatches(island, QStringLiteral("WellInUse=1 WellDaysLeft=%1 Water=5").arg(20 - k)),
             QString());
  }
  QCOMPARE(secondLine(6),
           QStringLiteral(
               "        Остаток: Воды:5 (+ колодец:20) Еды:995 Жильё:995 Одежда:995 Лодка:100"));
  // Day 25 is the twentieth day on the well. Before it, 24 days have eaten, 1000 - 24 = 976,
  // nineteen days have gone into the boat, 100 - 19 = 81, and the well has one day left.
  QCOMPARE(secondLine(25),
           QStringLiteral(
               "        Остаток: Воды:5 (+ колодец:1) Еды:976 Жильё:976 Одежда:976 Лодка:81"));

  // Exhausted: still in use, and the day's water comes from the store.
  PERFORM(island, acBuildBoat);
  // The count of the well stops at 0 and does not go negative. WellInUse stays 1, which keeps
  // digging closed and cleaning open.
  QCOMPARE(Mismatches(island, QStringLiteral("WellInUse=1 WellDaysLeft=0 Water=4")), QString());
  QCOMPARE(secondLine(26),
           QStringLiteral(
               "        Остаток: Воды:5 (+ колодец:0) Еды:975 Жильё:975 Одежда:975 Лодка:80"));
  QVERIFY(island.CanPerform(acCleanWell));
  QVERIFY(!island.CanPerform(acDigWell));
  // The store pays for this day as well: 4 + 5 - 1 = 8.
  PERFORM(island, acFetchWater);
  QCOMPARE(Mismatches(island, QStringLiteral("WellInUse=1 WellDaysLeft=0 Water=8")), QString());

  // The well is refilled before the day's water is taken, so the cleaning day costs the store
  // nothing: the well shows 20 - 1 = 19 and the water stays at 8.
  PERFORM(island, acCleanWell);
  QCOMPARE(Mismatches(island, QStringLiteral("WellInUse=1 WellDaysLeft=19 Water=8")), QString());
  QCOMPARE(secondLine(28),
           QStringLiteral(
               "        Остаток: Воды:8 (+ колодец:0) Еды:973 Жильё:973 Одежда:973 Лодка:79"));
  PERFORM(island, acFetchWater);
  QCOMPARE(Mismatches(island, QStringLiteral("WellDaysLeft=18 Water=13")), QString());
  // Cleaning before the well is exhausted restarts it all the same.
  PERFORM(island, acCleanWell);
  QCOMPARE(Mismatches(island, QStringLiteral("WellInUse=1 WellDaysLeft=19 Water=13")), QString());
  QVERIFY(!island.CanPerform(acDigWell));
}

// Ten days make the tackle, twelve fishing days wear it out, seven repair
// days mend it, and it is whole again with twelve uses.
void TestIsland::tackle_makeWearAndRepair() {
  TIsland island;
  island.NewGame();
  Apply(island, kPlenty);
  // Puts the three answers into one text, so that a single comparison covers them and a failure
  // shows the whole combination. In every state checked below exactly one of the three tasks is
  // open.
  const auto availability = [&island] {
    return QStringLiteral("make=%1 fish=%2 repair=%3")
        .arg(island.CanPerform(acMakeTackle))
        .arg(island.CanPerform(acFish))
        .arg(island.CanPerform(acRepairTackle));
  };

  for (int k = 1; k <= 10; ++k) {
    PERFORM(island, acMakeTackle);
    if (k < 10) {
      QCOMPARE(Mismatches(island, QStringLiteral("TackleDaysLeft=%1 TackleMade=0").arg(10 - k)),
               QString());
      QCOMPARE(availability(), QStringLiteral("make=1 fish=0 repair=0"));
    }
  }
  // The close of the tenth day makes the tackle usable at once, with 12 uses and no repair
  // pending. A finished project needs no further step by the player.
  QCOMPARE(Mismatches(island,
                      QStringLiteral("TackleDaysLeft=0 TackleMade=1 TackleUsesLeft=12 TackleWorn=0 "
                                     "TackleRepairDaysLeft=0")),
           QString());
  QCOMPARE(availability(), QStringLiteral("make=0 fish=1 repair=0"));

  // Two rounds, because the second starts from mended tackle and the first from new tackle. A
  // repair that left some field behind would show only in the second round.
  for (int cycle = 1; cycle <= 2; ++cycle) {
    for (int k = 1; k <= 12; ++k) {
      const std::int32_t food = island.Food;
      PERFORM(island, acFish);
      // A day's catch is 5 and the day eats 1.
      QCOMPARE(island.Food, food + 4);
      if (k < 12) {
        QCOMPARE(Mismatches(island,
                            QStringLiteral("TackleUsesLeft=%1 TackleWorn=0 TackleRepairDaysLeft=0")
                                .arg(12 - k)),
                 QString());
        QCOMPARE(availability(), QStringLiteral("make=0 fish=1 repair=0"));
      }
    }
    // The twelfth use turns the tackle to worn in the same close of the day and sets the repair to
    // 7 days. TackleMade stays 1, so the tackle is mended and never made again.
    QCOMPARE(Mismatches(island,
                        QStringLiteral(
                            "TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=7 TackleMade=1")),
             QString());
    QCOMPARE(availability(), QStringLiteral("make=0 fish=0 repair=1"));

    for (int k = 1; k <= 6; ++k) {
      PERFORM(island, acRepairTackle);
      QCOMPARE(Mismatches(island,
                          QStringLiteral(
                              "TackleUsesLeft=0 TackleWorn=1 TackleMade=1 TackleRepairDaysLeft=%1")
                              .arg(7 - k)),
               QString());
      QCOMPARE(availability(), QStringLiteral("make=0 fish=0 repair=1"));
      // Other work between repair days does not advance the repair.
      PERFORM(island, acBuildBoat);
      // Checked on the other kind of day too: with k repair days done, the count is still 7 - k
      // after a day on the boat.
      QCOMPARE(island.TackleRepairDaysLeft, 7 - k);
    }
    // The seventh day stands outside the loop because it ends differently: the count reaches 0 and
    // the 12 uses return in the same close.
    PERFORM(island, acRepairTackle);
    QCOMPARE(Mismatches(island,
                        QStringLiteral(
                            "TackleUsesLeft=12 TackleWorn=0 TackleMade=1 TackleRepairDaysLeft=0")),
             QString());
    QCOMPARE(availability(), QStringLiteral("make=0 fish=1 repair=0"));
  }
}

// The flag and the unlocked task are optional. Dwellings and clothes have no flag field, their
// countdown at 0 is what makes them available, so their rows leave the flag empty and give -1 for
// the task. The column is an int so that it can hold this -1.
void TestIsland::project_finishesAfterItsDays_data() {
  QTest::addColumn<TAction>("action");
  QTest::addColumn<QString>("countdown");
  QTest::addColumn<int>("days");
  QTest::addColumn<QString>("flag");
  QTest::addColumn<int>("unlocks");

  QTest::newRow("well") << acDigWell << QStringLiteral("WellDigDaysLeft") << 5
                        << QStringLiteral("WellInUse") << int(acCleanWell);
  QTest::newRow("tackle") << acMakeTackle << QStringLiteral("TackleDaysLeft") << 10
                          << QStringLiteral("TackleMade") << int(acFish);
  QTest::newRow("hunting gear") << acMakeHuntGear << QStringLiteral("HuntGearDaysLeft") << 22
                                << QStringLiteral("HuntGearMade") << int(acHunt);
  QTest::newRow("farm") << acBuildFarm << QStringLiteral("FarmDaysLeft") << 20
                        << QStringLiteral("FarmBuilt") << int(acWorkFarm);
  QTest::newRow("dugout") << acDigDugout << QStringLiteral("DugoutDaysLeft") << 5 << QString()
                          << -1;
  QTest::newRow("house") << acBuildHouse << QStringLiteral("HouseDaysLeft") << 19 << QString()
                         << -1;
  QTest::newRow("suit") << acSewSuit << QStringLiteral("SuitDaysLeft") << 5 << QString() << -1;
  QTest::newRow("hides") << acSewHides << QStringLiteral("HidesDaysLeft") << 10 << QString() << -1;
}

// A project takes its days, not necessarily in a row; its task is gone from
// the close of the last day for the rest of the game, and what it unlocks is
// there from the next day. Finishing a dwelling or clothes does not choose it.
void TestIsland::project_finishesAfterItsDays() {
  QFETCH(TAction, action);
  QFETCH(QString, countdown);
  QFETCH(int, days);
  QFETCH(QString, flag);
  QFETCH(int, unlocks);

  TIsland island;
  island.NewGame();
  HookLog log;
  log.Attach(island);
  for (int k = 1; k <= days; ++k) {
    // The stores and wear are filled up again in every round. The longest project takes 22 rounds
    // of two days, and no death should mix with the hooks counted at the end.
    Apply(island, kPlenty);
    // A day of other work goes before each project day, so the project is never worked on two days
    // in a row. The check after it, days - k + 1, shows that this day did not move the countdown.
    PERFORM(island, acFetchWater);
    QCOMPARE(GetField(island, countdown).value(), days - k + 1);
    PERFORM(island, action);
    QCOMPARE(GetField(island, countdown).value(), days - k);
    const bool finished = k == days;
    QCOMPARE(island.CanPerform(action), !finished);
    if (!flag.isEmpty())
      QCOMPARE(GetField(island, flag).value(), qint64(finished));
    // The unlocked task is tested on every day and not just on the last, so one that opened too
    // early would be found as well.
    if (unlocks >= 0)
      QCOMPARE(island.CanPerform(TAction(unlocks)), finished);
  }
  for (int k = 0; k < 3; ++k) {
    PERFORM(island, acBuildBoat);
    QVERIFY(!island.CanPerform(action));
  }
  QCOMPARE(GetField(island, countdown).value(), 0);
  QCOMPARE(island.Dwelling, dwHut);
  QCOMPARE(island.Clothes, ctPlain);
  QVERIFY(!log.Events.contains(QStringLiteral("thirst")));
  // Each day raises "changed" once: two days per round and three at the end, for the well 2 * 5 +
  // 3 = 13. Day 1 adds no second one, because food is plentiful and nothing has to be forgiven.
  QCOMPARE(log.Events.count(QStringLiteral("changed")), 2 * days + 3);
}

// Each row gives the other kind of wear 1000 days, so that the item under test is the first thing
// to run out. The dugout row, for instance, protects the plain clothes.
void TestIsland::wear_zeroSurvivedMinusOneFatal_data() {
  QTest::addColumn<QString>("choose");
  QTest::addColumn<QString>("counter");
  QTest::addColumn<int>("fullLife");
  QTest::addColumn<QString>("death");

  QTest::newRow("hut") << QStringLiteral("PlainLife=1000") << QStringLiteral("HutLife") << 6
                       << QStringLiteral("shelter");
  QTest::newRow("dugout") << QStringLiteral("PlainLife=1000 DugoutDaysLeft=0 Dwelling=1")
                          << QStringLiteral("DugoutLife") << 20 << QStringLiteral("shelter");
  QTest::newRow("house") << QStringLiteral("PlainLife=1000 HouseDaysLeft=0 Dwelling=2")
                         << QStringLiteral("HouseLife") << 30 << QStringLiteral("shelter");
  QTest::newRow("plain clothes") << QStringLiteral("HutLife=1000") << QStringLiteral("PlainLife")
                                 << 10 << QStringLiteral("clothes");
  QTest::newRow("suit") << QStringLiteral("HutLife=1000 SuitDaysLeft=0 Clothes=1")
                        << QStringLiteral("SuitLife") << 20 << QStringLiteral("clothes");
  QTest::newRow("hides") << QStringLiteral("HutLife=1000 HidesDaysLeft=0 Clothes=2")
                         << QStringLiteral("HidesLife") << 30 << QStringLiteral("clothes");
}

// An item lasts its full life without repair: its counter at 0 is survived,
// and it kills at the close of the next day.
void TestIsland::wear_zeroSurvivedMinusOneFatal() {
  QFETCH(QString, choose);
  QFETCH(QString, counter);
  QFETCH(int, fullLife);
  QFETCH(QString, death);

  TIsland island;
  island.NewGame();
  Apply(island, QStringLiteral("Water=1000 Food=1000 ") + choose);
  HookLog log;
  log.Attach(island);
  // The longest life is 30 days, so with the day after it the boat gets at most 31 of its 100 days
  // and no victory can enter the log.
  for (int k = 1; k <= fullLife; ++k)
    PERFORM(island, acBuildBoat);
  // The hut starts at 6: six days bring it to 0 on day 7 with no death, and the seventh day's work
  // takes it to -1 and raises "shelter".
  QCOMPARE(island.Day, fullLife + 1);
  QCOMPARE(GetField(island, counter).value(), 0);
  QVERIFY(!log.Events.contains(death));
  log.Events.clear();

  PERFORM(island, acBuildBoat);
  QCOMPARE(GetField(island, counter).value(), -1);
  QCOMPARE(log.Events, (QStringList{QStringLiteral("changed"), death}));
}

// The name in the first column also decides which pair of methods the test calls. The numbers are
// the full lives, so a row expects, for hut and dugout, 6 - 3 = 3 and an untouched 20 at the
// moment of the switch.
void TestIsland::switchingItems_keepsEachCounter_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<int>("otherItem");
  QTest::addColumn<QString>("finish");
  QTest::addColumn<QString>("baseCounter");
  QTest::addColumn<int>("baseFullLife");
  QTest::addColumn<QString>("otherCounter");
  QTest::addColumn<int>("otherFullLife");
  QTest::addColumn<QString>("diaryLabel");

  QTest::newRow("hut and dugout") << QStringLiteral("Dwelling") << int(dwDugout)
                                  << QStringLiteral("DugoutDaysLeft=0") << QStringLiteral("HutLife")
                                  << 6 << QStringLiteral("DugoutLife") << 20
                                  << QStringLiteral("Жильё");
  QTest::newRow("hut and house") << QStringLiteral("Dwelling") << int(dwHouse)
                                 << QStringLiteral("HouseDaysLeft=0") << QStringLiteral("HutLife")
                                 << 6 << QStringLiteral("HouseLife") << 30
                                 << QStringLiteral("Жильё");
  QTest::newRow("plain and suit") << QStringLiteral("Clothes") << int(ctSuit)
                                  << QStringLiteral("SuitDaysLeft=0") << QStringLiteral("PlainLife")
                                  << 10 << QStringLiteral("SuitLife") << 20
                                  << QStringLiteral("Одежда");
  QTest::newRow("plain and hides")
      << QStringLiteral("Clothes") << int(ctHides) << QStringLiteral("HidesDaysLeft=0")
      << QStringLiteral("PlainLife") << 10 << QStringLiteral("HidesLife") << 30
      << QStringLiteral("Одежда");
}

// Choosing an item costs no day and changes nothing but the choice; only the
// chosen item wears, and each resumes from its own counter.
void TestIsland::switchingItems_keepsEachCounter() {
  QFETCH(QString, choice);
  QFETCH(int, otherItem);
  QFETCH(QString, finish);
  QFETCH(QString, baseCounter);
  QFETCH(int, baseFullLife);
  QFETCH(QString, otherCounter);
  QFETCH(int, otherFullLife);
  QFETCH(QString, diaryLabel);

  TIsland island;
  island.NewGame();
  Apply(island, QStringLiteral("Water=1000 Food=1000 ") + finish);
  const bool dwelling = choice == QLatin1String("Dwelling");
  const auto current = [&] {
    return dwelling ? island.CurrentDwellingLife() : island.CurrentClothesLife();
  };
  // Both results are the bool that tells whether the choice was taken, so the test can check
  // dwellings and clothes with the same lines.
  const auto choose = [&](int item) {
    return dwelling ? island.ChooseDwelling(TDwelling(item)) : island.ChooseClothes(TClothes(item));
  };
  HookLog log;
  log.Attach(island);
  // Three days are few enough that even the hut, the shortest-lived item, is still at 3 when the
  // switch comes. In the clothes rows the hut keeps wearing through all eight days and falls below
  // 0 on the seventh; that death is merely recorded and play goes on.
  for (int k = 0; k < 3; ++k)
    PERFORM(island, acBuildBoat);
  QCOMPARE(GetField(island, baseCounter).value(), baseFullLife - 3);
  QCOMPARE(GetField(island, otherCounter).value(), otherFullLife);

  // A snapshot has the same "Name=value" form that Mismatches reads, so an earlier state can be
  // compared with a later one. The single difference allowed below is the choice itself, written
  // for the dugout as "Dwelling=1 (expected 0)".
  const QString before = Snapshot(island);
  const QByteArray diaryBefore = island.Diary().Bytes();
  log.Events.clear();
  QVERIFY(choose(otherItem));
  QCOMPARE(Mismatches(island, before),
           QStringLiteral("%1=%2 (expected 0)").arg(choice).arg(otherItem));
  QCOMPARE(island.Diary().Bytes(), diaryBefore);
  QCOMPARE(log.Events, QStringList());
  QCOMPARE(current(), otherFullLife);

  for (int k = 0; k < 4; ++k)
    PERFORM(island, acBuildBoat);
  QCOMPARE(GetField(island, otherCounter).value(), otherFullLife - 4);
  QCOMPARE(GetField(island, baseCounter).value(), baseFullLife - 3);
  // The entry of the first day in the new item shows its own counter.
  QVERIFY2(island.Diary().Line(9).contains(
               QStringLiteral(" %1:%2 ").arg(diaryLabel).arg(otherFullLife)) ||
               island.Diary().Line(9).endsWith(
                   QStringLiteral(" %1:%2").arg(diaryLabel).arg(otherFullLife)),
           qPrintable(island.Diary().Line(9)));

  // Number 0 is the hut among the dwellings and the plain clothes among the clothes, so one call
  // serves both kinds. The counter continues at 3 for the hut and is not refilled by the move.
  QVERIFY(choose(0));
  QCOMPARE(current(), baseFullLife - 3);
  PERFORM(island, acBuildBoat);
  QCOMPARE(GetField(island, baseCounter).value(), baseFullLife - 4);
  QCOMPARE(GetField(island, otherCounter).value(), otherFullLife - 4);
}

// Most refused rows start from an item other than the default, so that a refusal which fell back
// to the hut or the plain clothes would show as a change. Each accepted row picks an item that
// differs from the current one, which the expected difference in the test relies on.
void TestIsland::choice_takesOnlyFinishedItems_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("setup");
  QTest::addColumn<bool>("taken");

  const QString dwelling = QStringLiteral("Dwelling");
  const QString clothes = QStringLiteral("Clothes");
  QTest::newRow("hut, from the dugout")
      << dwelling << int(dwHut) << QStringLiteral("DugoutDaysLeft=0 Dwelling=1") << true;
  QTest::newRow("dugout dug") << dwelling << int(dwDugout) << QStringLiteral("DugoutDaysLeft=0")
                              << true;
  QTest::newRow("dugout a day short, from the house")
      << dwelling << int(dwDugout) << QStringLiteral("HouseDaysLeft=0 Dwelling=2 DugoutDaysLeft=1")
      << false;
  QTest::newRow("house built") << dwelling << int(dwHouse) << QStringLiteral("HouseDaysLeft=0")
                               << true;
  QTest::newRow("house a day short, from the dugout")
      << dwelling << int(dwHouse) << QStringLiteral("DugoutDaysLeft=0 Dwelling=1 HouseDaysLeft=1")
      << false;
  QTest::newRow("house on a new game") << dwelling << int(dwHouse) << QString() << false;
  QTest::newRow("plain, from the hides")
      << clothes << int(ctPlain) << QStringLiteral("HidesDaysLeft=0 Clothes=2") << true;
  QTest::newRow("suit sewn") << clothes << int(ctSuit) << QStringLiteral("SuitDaysLeft=0") << true;
  QTest::newRow("suit a day short, from the hides")
      << clothes << int(ctSuit) << QStringLiteral("HidesDaysLeft=0 Clothes=2 SuitDaysLeft=1")
      << false;
  QTest::newRow("hides sewn") << clothes << int(ctHides) << QStringLiteral("HidesDaysLeft=0")
                              << true;
  QTest::newRow("hides a day short, from the suit")
      << clothes << int(ctHides) << QStringLiteral("SuitDaysLeft=0 Clothes=1 HidesDaysLeft=1")
      << false;
  QTest::newRow("suit on a new game") << clothes << int(ctSuit) << QString() << false;
}

// The island takes a dwelling or clothes only once they are finished; the hut
// and the plain clothes always. A choice taken changes the choice alone; one
// refused changes nothing. Neither spends a day, writes to the diary or
// raises a hook.
void TestIsland::choice_takesOnlyFinishedItems() {
  QFETCH(QString, choice);
  QFETCH(int, item);
  QFETCH(QString, setup);
  QFETCH(bool, taken);

  TIsland island;
  island.NewGame();
  // The setup is written after NewGame, which would otherwise reset it, and before the snapshot,
  // so it does not count as a change.
  Apply(island, setup);
  HookLog log;
  log.Attach(island);
  const QString before = Snapshot(island);
  const QByteArray diary = island.Diary().Bytes();
  // The choice before the call, needed for the expected text. Moving from the dugout to the hut,
  // for example, has to read "Dwelling=0 (expected 1)".
  const qint64 was = GetField(island, choice).value();
  const bool dwelling = choice == QLatin1String("Dwelling");

  // The question and the action must give the same answer, since a caller may use the first to
  // decide what to offer and the second to do it.
  QCOMPARE(dwelling ? island.CanChooseDwelling(TDwelling(item))
                    : island.CanChooseClothes(TClothes(item)),
           taken);
  QCOMPARE(dwelling ? island.ChooseDwelling(TDwelling(item)) : island.ChooseClothes(TClothes(item)),
           taken);
  QCOMPARE(Mismatches(island, before),
           taken ? QStringLiteral("%1=%2 (expected %3)").arg(choice).arg(item).arg(was)
                 : QString());
  QCOMPARE(island.Diary().Bytes(), diary);
  QCOMPARE(log.Events, QStringList());
}

// The rows cover both sides of a task's life: not yet possible, and no longer possible. Rows with
// a flag set it next to the countdown, because Apply leaves the fields unsettled and a well at 0
// digging days would otherwise not be in use yet.
void TestIsland::unavailableTask_changesNothing_data() {
  QTest::addColumn<QString>("setup");
  QTest::addColumn<TAction>("action");

  const QString tackleMade = QStringLiteral("TackleDaysLeft=0 TackleMade=1 ");
  QTest::newRow("clean a well not dug") << QString() << acCleanWell;
  QTest::newRow("hunt without gear") << QString() << acHunt;
  QTest::newRow("fish without tackle") << QString() << acFish;
  QTest::newRow("repair tackle not made") << QString() << acRepairTackle;
  QTest::newRow("repair whole tackle") << tackleMade << acRepairTackle;
  QTest::newRow("fish with worn tackle")
      << tackleMade + QStringLiteral("TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=3")
      << acFish;
  QTest::newRow("work a farm not built") << QString() << acWorkFarm;
  QTest::newRow("dig a dug well") << QStringLiteral("WellDigDaysLeft=0 WellInUse=1") << acDigWell;
  // An exhausted well is cleaned, not dug again, so digging stays refused even with 0 days of
  // water left.
  QTest::newRow("dig an exhausted well")
      << QStringLiteral("WellDigDaysLeft=0 WellInUse=1 WellDaysLeft=0") << acDigWell;
  QTest::newRow("make made tackle") << tackleMade << acMakeTackle;
  QTest::newRow("make made hunting gear")
      << QStringLiteral("HuntGearDaysLeft=0 HuntGearMade=1") << acMakeHuntGear;
  QTest::newRow("build a built farm")
      << QStringLiteral("FarmDaysLeft=0 FarmBuilt=1") << acBuildFarm;
  QTest::newRow("dig a finished dugout") << QStringLiteral("DugoutDaysLeft=0") << acDigDugout;
  QTest::newRow("build a finished house") << QStringLiteral("HouseDaysLeft=0") << acBuildHouse;
  QTest::newRow("sew a finished suit") << QStringLiteral("SuitDaysLeft=0") << acSewSuit;
  QTest::newRow("sew finished hides") << QStringLiteral("HidesDaysLeft=0") << acSewHides;
}

// An unavailable task is refused: no day passes, nothing is written, no hook.
void TestIsland::unavailableTask_changesNothing() {
  QFETCH(QString, setup);
  QFETCH(TAction, action);

  TIsland island;
  island.NewGame();
  // One real day is played first, so there are four diary lines and a day count above 1 that a
  // wrongly accepted task could disturb.
  PERFORM(island, acFetchWater);
  Apply(island, setup);
  HookLog log;
  log.Attach(island);
  const QString before = Snapshot(island);
  const QByteArray diary = island.Diary().Bytes();

  QVERIFY(!island.CanPerform(action));
  QVERIFY(!island.PerformAction(action));
  QCOMPARE(Mismatches(island, before), QString());
  QCOMPARE(island.Diary().Bytes(), diary);
  QCOMPARE(island.Diary().Count(), 4);
  QCOMPARE(log.Events, QStringList());
}

void TestIsland::settle_isIdempotent_data() {
  QTest::addColumn<QString>("setup");
  QTest::addColumn<QString>("settled");

  const QString tackleMade = QStringLiteral("TackleDaysLeft=0 TackleMade=1 ");
  QTest::newRow("nothing to do") << QString() << NewGameValues();
  QTest::newRow("well dug") << QStringLiteral("WellDigDaysLeft=0")
                            << QStringLiteral("WellInUse=1 WellDaysLeft=20");
  // Settling opens the well but does not refill it. Were it to set the 20 days again, an exhausted
  // well would fill itself at the next close.
  QTest::newRow("exhausted well stays in use") << QStringLiteral("WellDigDaysLeft=0 WellDaysLeft=0")
                                               << QStringLiteral("WellInUse=1 WellDaysLeft=0");
  QTest::newRow("hunting gear made")
      << QStringLiteral("HuntGearDaysLeft=0") << QStringLiteral("HuntGearMade=1");
  QTest::newRow("farm built") << QStringLiteral("FarmDaysLeft=0") << QStringLiteral("FarmBuilt=1");
  QTest::newRow("tackle made")
      << QStringLiteral("TackleDaysLeft=0")
      << QStringLiteral("TackleMade=1 TackleUsesLeft=12 TackleWorn=0 TackleRepairDaysLeft=0");
  // Tackle with no uses that is not yet marked worn becomes worn, and its repair starts at 7 days.
  QTest::newRow("last use spent") << tackleMade + QStringLiteral("TackleUsesLeft=0")
                                  << QStringLiteral(
                                         "TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=7");
  QTest::newRow("under repair")
      << tackleMade + QStringLiteral("TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=1")
      << QStringLiteral("TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=1");
  // Again there are 0 uses, but here the tackle is already worn and its repair has run down, so it
  // goes the other way and gets its 12 uses back. TackleWorn tells the two situations apart.
  QTest::newRow("repair finished")
      << tackleMade + QStringLiteral("TackleUsesLeft=0 TackleWorn=1 TackleRepairDaysLeft=0")
      << QStringLiteral("TackleUsesLeft=12 TackleWorn=0 TackleRepairDaysLeft=0");
  // The tackle passes two steps in one call: it becomes made and, having no uses, at once worn. If
  // the second step waited for another call, the repeated Settle in the test would change the
  // fields and fail.
  QTest::newRow("everything at once")
      << QStringLiteral("WellDigDaysLeft=0 HuntGearDaysLeft=0 FarmDaysLeft=0 TackleDaysLeft=0 "
                        "TackleUsesLeft=0")
      << QStringLiteral(
             "WellInUse=1 HuntGearMade=1 FarmBuilt=1 TackleMade=1 TackleUsesLeft=0 TackleWorn=1 "
             "TackleRepairDaysLeft=7");
}

void TestIsland::settle_isIdempotent() {
  QFETCH(QString, setup);
  QFETCH(QString, settled);

  TIsland island;
  island.NewGame();
  Apply(island, setup);
  HookLog log;
  log.Attach(island);
  // Called directly, without a day around it: the fields may move, but no diary line is written
  // and no hook is raised.
  island.Settle();
  QCOMPARE(Mismatches(island, settled), QString());
  const QString once = Snapshot(island);
  island.Settle();
  QCOMPARE(Mismatches(island, once), QString());
  QCOMPARE(island.Diary().Count(), 2);
  QCOMPARE(log.Events, QStringList());
}

// A careful player, through the model alone, from the first day to the win
// and the saved diary.
void TestIsland::wholeGame_carefulPlayerWinsAndSavesDiary() {
  TIsland island;
  island.NewGame();
  HookLog log;
  log.Attach(island);
  std::int32_t victoryDay = -1;
  // Assigned after Attach because it replaces the log's own callback; it therefore has to add the
  // "victory" event itself. The day counter has already moved on when the hook is raised, so the
  // day of the win is Day - 1. The closing lines of the diary are written here, by the handler.
  island.OnVictory = [&] {
    log.Events << QStringLiteral("victory");
    victoryDay = island.Day - 1;
    island.Diary().AddVictory(island.Day - 1);
  };

  int days = 0;
  int boatDays = 0;
  QString lastStores;
  const TCarefulPlayer player;
  // The limit of 2000 days ends the loop if the player never wins. The day of victory is then
  // still -1 and the first comparison after the loop fails.
  while (victoryDay < 0 && days < 2000) {
    TCarefulPlayer::MoveIn(island);
    const TAction action = player.Choose(island);
    boatDays += action == acBuildBoat;
    // Taken after moving in and before the task, because the diary shows the stores as they were
    // before the day's work. It is renewed daily and only the last one is used. Its text has the
    // form for a well in use, which must hold by the final day.
    lastStores =
        QStringLiteral("        Остаток: Воды:%1 (+ колодец:%2) Еды:%3 Жильё:%4 Одежда:%5 Лодка:%6")
            .arg(island.Water)
            .arg(island.WellDaysLeft)
            .arg(island.Food)
            .arg(island.CurrentDwellingLife())
            .arg(island.CurrentClothesLife())
            .arg(island.BoatDaysLeft);
    PERFORM(island, action);
    ++days;
    // Looks through the whole log after every day, so a death stops the test on the day it happens
    // and the message can name that day.
    for (const QString &event : log.Events)
      QVERIFY2(event == QLatin1String("changed") || event == QLatin1String("victory"),
               qPrintable(QStringLiteral("%1 on day %2").arg(event).arg(days)));
  }
  qInfo("the careful player won on day %d", victoryDay);

  // The handler's day and the loop's own count are found independently. After N days the counter
  // stands at N + 1, so the win belongs to day N.
  QCOMPARE(victoryDay, days);
  QCOMPARE(boatDays, 100);
  QCOMPARE(island.BoatDaysLeft, 0);
  QCOMPARE(island.Day, days + 1);
  QCOMPARE(log.Events.count(QStringLiteral("victory")), 1);
  QCOMPARE(log.Events.last(), QStringLiteral("victory"));
  QCOMPARE(log.Events.count(QStringLiteral("changed")),
           days + 1); // the day-1 grace raises it twice
  QCOMPARE(log.Events.size(), days + 2);

  const TDiary &diary = island.Diary();
  // Two opening lines, two for each day and two closing ones: an empty line and the sentence with
  // the number of days.
  QCOMPARE(diary.Count(), 2 + 2 * days + 2);
  for (int day = 1; day <= days; ++day) {
    QVERIFY(diary.Line(2 * day).startsWith(QString::number(day) + QStringLiteral(" день: ")));
    QVERIFY(diary.Line(2 * day + 1).startsWith(QStringLiteral("        Остаток: Воды:")));
  }

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("diary.txt"));
  QVERIFY(diary.WriteToFile(path));
  // The file must hold the same bytes as the diary in memory, so nothing is converted or added on
  // the way to the disk.
  QCOMPARE(ReadFile(path), diary.Bytes());
  const TSavedDiary saved = ReadDiaryFile(path);
  QCOMPARE(saved.Fault, QString());
  QCOMPARE(saved.Lines, DiaryLines(diary));

  // A reference into saved, which stays valid because saved lives until the end of the test.
  const QList<QByteArray> &lines = saved.LineBytes;
  QCOMPARE(lines[0],
           QByteArray(21, ' ') + QByteArray::fromHex("c4cdc5c2cdc8ca20c2c5cbdcccced0c03a"));
  QCOMPARE(lines[1], QByteArray());
  QCOMPARE(lines[2], QByteArray::fromHex(
                         "3120e4e5edfc3a20c7e0efe0f1e0ebf1ff20e2eee4eee920e8e720f0f3f7fcff2e"));
  QCOMPARE(lines[3],
           TDiary::Encode(QStringLiteral(
               "        Остаток: Воды:0 (колодца нет) Еды:0 Жильё:6 Одежда:10 Лодка:100")));
  QCOMPARE(lines[4], TDiary::Encode(QStringLiteral("2 день: Собирал фрукты.")));
  QCOMPARE(lines[5],
           TDiary::Encode(QStringLiteral(
               "        Остаток: Воды:4 (колодца нет) Еды:0 Жильё:5 Одежда:9 Лодка:100")));
  const qsizetype n = lines.size();
  // Counted from the end: the last entry is at n - 4 and n - 3, the empty line at n - 2 and the
  // closing sentence at n - 1.
  QCOMPARE(lines[n - 4],
           TDiary::Encode(QString::number(days) + QStringLiteral(" день: Строил лодку.")));
  QCOMPARE(lines[n - 3], TDiary::Encode(lastStores));
  // The boat shows 1 and not 0 on the winning day, since the line was written before that day's
  // work finished it.
  QVERIFY(lastStores.endsWith(QStringLiteral(" Лодка:1")));
  QCOMPARE(lines[n - 2], QByteArray());
  QCOMPARE(lines[n - 1], TDiary::Encode(QStringLiteral("На острове прожито %1 дней!!!").arg(days)));
}

// Thousands of days of mostly sensible, sometimes random play, a new game on
// every death or win, and the rules between the fields checked after every
// day and inside every hook.
void TestIsland::randomPlay_keepsRulesBetweenFields_data() {
  TRandomWalk::AddSeedRows({20240611});
}

void TestIsland::randomPlay_keepsRulesBetweenFields() {
  QFETCH(quint64, seed);
  TRandomWalk walk(seed);
  constexpr int DefaultSteps = 30000;
  // The walk decides the number of steps and may give another than the default. The demands at the
  // end of the test apply to the default length alone.
  const int steps = TRandomWalk::Length(DefaultSteps);

  TIsland island;
  island.NewGame();
  // Set by the death and victory handlers and cleared before each day, so that the loop knows
  // whether the island it looks at is still the one that played the day.
  bool restarted = false;
  QString hookFailure;
  QMap<QString, int> seen;
  // A check macro in here would return from the lambda and let the day run on, so a broken rule is
  // noted in hookFailure and reported once PerformAction is back. Only the first one is kept, as
  // later ones may merely follow from it.
  const auto checkHook = [&](const char *hook) {
    const QStringList broken = BrokenRules(island);
    if (!broken.isEmpty() && hookFailure.isEmpty())
      hookFailure = QStringLiteral("in %1: %2").arg(QLatin1String(hook), broken.join("; "));
  };
  island.OnChanged = [&] { checkHook("OnChanged"); };
  // The rules are checked and the cause is counted before the new game wipes the state they belong
  // to. The walk is restarted together with the island, so that the two stay in step.
  island.OnDeath = [&](TDeathCause cause) {
    checkHook("OnDeath");
    ++seen[causeName(cause)];
    island.NewGame();
    walk.NewGame();
    restarted = true;
  };
  island.OnVictory = [&] {
    checkHook("OnVictory");
    ++seen[QStringLiteral("victory")];
    island.NewGame();
    walk.NewGame();
    restarted = true;
  };

  for (int step = 0; step < steps; ++step) {
    // Goes in front of every failure message: what the walk needs to be replayed, and the step at
    // which it went wrong.
    const QString where = walk.Replay() + QStringLiteral(", step %1: ").arg(step);

    // Now and then a move into any finished dwelling or clothes, at no cost.
    if (walk.Pick(8) == 0)
      QVERIFY2(island.ChooseDwelling(walk.AnyDwelling(island)),
               qPrintable(where + QStringLiteral("a finished dwelling refused")));
    if (walk.Pick(8) == 0)
      QVERIFY2(island.ChooseClothes(walk.AnyClothes(island)),
               qPrintable(where + QStringLiteral("finished clothes refused")));
    const TAction action = walk.Task(island);
    QVERIFY2(island.CanPerform(action),
             qPrintable(where + QStringLiteral("the chosen task is unavailable")));

    // Counted before the day is played, when the fields still describe the state the task starts
    // from. The closing checks use these counts to see that the walk got far enough.
    if (island.TackleWorn)
      ++seen[QStringLiteral("days with worn tackle")];
    if (island.WellInUse && island.WellDaysLeft == 0)
      ++seen[QStringLiteral("days with exhausted well")];
    if (island.Dwelling == dwHouse)
      ++seen[QStringLiteral("days in the house")];
    if (island.Clothes == ctHides)
      ++seen[QStringLiteral("days in hides")];

    // Taken after the free moves and before the task, so the differences found below come from the
    // day alone. The copy is only read.
    const TIsland before = island;
    restarted = false;
    QVERIFY2(island.PerformAction(action),
             qPrintable(where + QStringLiteral("refused an available task")));
    QVERIFY2(hookFailure.isEmpty(), qPrintable(where + hookFailure));

    const QStringList broken = BrokenRules(island);
    QVERIFY2(broken.isEmpty(),
             qPrintable(where + broken.join("; ") + QStringLiteral(" | ") + Snapshot(island)));
    // The count follows from the day: on day 4 there are 2 + 2 * 3 = 8 lines. It also holds right
    // after a restart, where day 1 has just the 2 opening lines, so it can stand before the branch
    // for new games.
    QVERIFY2(island.Diary().Count() == 2 + 2 * qsizetype(island.Day - 1),
             qPrintable(where + QStringLiteral("diary has %1 lines on day %2")
                                    .arg(island.Diary().Count())
                                    .arg(island.Day)));
    // After a restart the island has nothing in common with the copy, so the comparisons further
    // down would be meaningless. It must hold exactly the starting values instead, which shows
    // that the interrupted close left nothing behind.
    if (restarted) {
      QVERIFY2(Mismatches(island, NewGameValues()).isEmpty(),
               qPrintable(where + Mismatches(island, NewGameValues())));
      continue;
    }

    // A day that nobody died on: stores and the chosen wear are not below 0,
    // only the day's own project moved, by one, and the items not chosen kept
    // their counters.
    QVERIFY2(island.Day == before.Day + 1,
             qPrintable(where + QStringLiteral("Day %1").arg(island.Day)));
    QVERIFY2(island.Water >= 0 && island.Food >= 0 && island.CurrentDwellingLife() >= 0 &&
                 island.CurrentClothesLife() >= 0,
             qPrintable(where + QStringLiteral("below 0 without a death | ") + Snapshot(island)));
    // All nine countdowns are compared on every day, so a task that moved a neighbour's countdown
    // is found even when its own is right. Days on tasks that are not projects must leave all nine
    // as they were.
    for (TAction project : kProjectActions) {
      const auto member = countdownOf(project);
      const std::int32_t change = island.*member - before.*member;
      QVERIFY2(change == (project == action ? -1 : 0),
               qPrintable(where + QStringLiteral("countdown of task %1 changed by %2 on task %3")
                                      .arg(int(project))
                                      .arg(change)
                                      .arg(int(action))));
    }
    // Uses the choice from the copy, that is, the item worn or lived in during this day. The
    // chosen one is skipped because it wears by a day or is repaired.
    for (int item = 0; item < 3; ++item) {
      if (item != int(before.Dwelling))
        QVERIFY2(island.*kDwellingLives[item] == before.*kDwellingLives[item],
                 qPrintable(where + QStringLiteral("dwelling %1 not chosen but worn").arg(item)));
      if (item != int(before.Clothes))
        QVERIFY2(island.*kClothesLives[item] == before.*kClothesLives[item],
                 qPrintable(where + QStringLiteral("clothes %1 not chosen but worn").arg(item)));
    }
  }

  // Printed for every length of walk, so the output shows how often each situation came up, sorted
  // by name as the map keeps its keys.
  for (auto it = seen.cbegin(); it != seen.cend(); ++it)
    qInfo("%s: %d", qPrintable(it.key()), it.value());
  // A walk of the full length must have reached the later cycles for its
  // checks to mean much; a shorter replay only looks for the fault.
  if (steps != DefaultSteps)
    return;
  QVERIFY(seen.value(QStringLiteral("days with worn tackle")) > 0);
  QVERIFY(seen.value(QStringLiteral("days with exhausted well")) > 0);
  QVERIFY(seen.value(QStringLiteral("thirst")) > 0 && seen.value(QStringLiteral("hunger")) > 0);
}

// Runs the tests with a QCoreApplication and no window system, which is enough because the model
// is driven through its methods and hooks alone.
QTEST_GUILESS_MAIN(TestIsland)
#include "tst_island.moc"
