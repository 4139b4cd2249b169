// What the long-running tests share: a careful player who keeps a game alive
// for as long as wanted, and the two diary lines that a day must leave.
#pragma once

#include "Island.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

// How the diary names each day's work, in the order of TAction. Kept here on
// its own, so that a wrong text in the game's table shows up in a test.
inline constexpr std::array<const char *, acSewHides + 1> DiaryText = {
    "Строил лодку",
    "Запасался водой из ручья",
    "Собирал фрукты",
    "Ремонтировал одежду",
    "Рыл колодец",
    "Ремонтировал жилище",
    "Чистил колодец",
    "Изготавливал снасти",
    "Охотился",
    "Ремонтировал снасти",
    "Ловил рыбу",
    "Изготавливал оружие",
    "Строил ферму",
    "Работал на ферме",
    "Рыл землянку",
    "Строил дом",
    "Шил комплект одежды",
    "Шил одежду из шкур",
};

// The stores of one day as it began, and what the player did with it.
struct TDayStart {
  std::int32_t Day, Water, WellDaysLeft, Food, DwellingLife, ClothesLife, BoatDaysLeft;
  bool WellInUse;
  TAction Action;
};

// The wear counters of the chosen dwelling and clothes, read from the fields
// themselves rather than through the island's own lookups.
inline std::int32_t ChosenDwellingLife(const TIsland &s) {
  return s.Dwelling == dwDugout ? s.DugoutLife : s.Dwelling == dwHouse ? s.HouseLife : s.HutLife;
}
inline std::int32_t ChosenClothesLife(const TIsland &s) {
  return s.Clothes == ctSuit ? s.SuitLife : s.Clothes == ctHides ? s.HidesLife : s.PlainLife;
}

inline TDayStart DayStart(const TIsland &s, TAction action) {
  return {s.Day,
          s.Water,
          s.WellDaysLeft,
          s.Food,
          ChosenDwellingLife(s),
          ChosenClothesLife(s),
          s.BoatDaysLeft,
          s.WellInUse,
          action};
}

// The day's two diary lines: its number and work, then the stores as it began.
inline QStringList DiaryEntry(const TDayStart &d) {
  const QString first =
      QStringLiteral("%1 день: %2.").arg(d.Day).arg(QString::fromUtf8(DiaryText[d.Action]));
  if (d.WellInUse)
    return {first, QStringLiteral(
                       "        Остаток: Воды:%1 (+ колодец:%2) Еды:%3 Жильё:%4 Одежда:%5 Лодка:%6")
                       .arg(d.Water)
                       .arg(d.WellDaysLeft)
                       .arg(d.Food)
                       .arg(d.DwellingLife)
                       .arg(d.ClothesLife)
                       .arg(d.BoatDaysLeft)};
  return {first, QStringLiteral(
                     "        Остаток: Воды:%1 (колодца нет) Еды:%2 Жильё:%3 Одежда:%4 Лодка:%5")
                     .arg(d.Water)
                     .arg(d.Food)
                     .arg(d.DwellingLife)
                     .arg(d.ClothesLife)
                     .arg(d.BoatDaysLeft)};
}

// The player keeps every store and wear counter away from zero, gets the
// well, the farm and better dwellings and clothes built, moving into each as
// it is finished, then builds the boat. With a finishing day it leaves the boat's last day of
// work for that day and fills the time until then with every other task. A
// fisher lives on fish while the tackle holds and repairs it when worn.
class TCarefulPlayer {
public:
  explicit TCarefulPlayer(std::int32_t finishDay = 0, bool fisher = false)
      : FFinishDay(finishDay), FFisher(fisher) {}

  // Where the player would rather live and what to wear; choosing costs no
  // day, so the caller makes the choice before asking for the day's task.
  static TDwelling Dwelling(const TIsland &s) {
    return s.HouseDaysLeft == 0 ? dwHouse : s.DugoutDaysLeft == 0 ? dwDugout : s.Dwelling;
  }
  static TClothes Clothes(const TIsland &s) {
    return s.HidesDaysLeft == 0 ? ctHides : s.SuitDaysLeft == 0 ? ctSuit : s.Clothes;
  }

  TAction Choose(const TIsland &s) const {
    // How many more days each thing lasts if nothing is done about it,
    // soonest first.
    const bool wellGives = s.WellInUse && s.WellDaysLeft > 0;
    struct TNeed {
      std::int32_t DaysLeft;
      TAction Remedy;
    };
    std::array<TNeed, 4> needs = {{
        {ChosenDwellingLife(s), acRepairDwelling},
        {ChosenClothesLife(s), acRepairClothes},
        {s.Water + (wellGives ? s.WellDaysLeft : 0), s.WellInUse ? acCleanWell : acFetchWater},
        {s.Food, BestFood(s)},
    }};
    std::sort(needs.begin(), needs.end(),
              [](const TNeed &a, const TNeed &b) { return a.DaysLeft < b.DaysLeft; });

    // A day spent on anything else is safe when, seeing to the needs one a
    // day from tomorrow on, soonest first, each is still met in time, with a
    // day to spare.
    bool spare = true;
    for (std::size_t n = 0; n < needs.size(); ++n)
      spare = spare && needs[n].DaysLeft >= std::int32_t(n) + 1 + Margin;

    if (FFinishDay != 0 && s.Day == FFinishDay && s.BoatDaysLeft == 1 && needs[0].DaysLeft >= 1)
      return acBuildBoat;
    if (!spare)
      return needs[0].Remedy;

    if (FFisher && s.CanPerform(acRepairTackle))
      return acRepairTackle;
    for (TAction project : {acDigWell, acBuildFarm, acDigDugout, acSewSuit, acBuildHouse,
                            acSewHides, acMakeTackle, acMakeHuntGear})
      if (s.CanPerform(project))
        return project;
    if (FFinishDay == 0 || s.BoatDaysLeft > 1)
      return acBuildBoat;
    // Nothing left to build: a round of every task still on offer, so the
    // stores grow and every kind of diary line keeps coming.
    static constexpr TAction round[] = {acWorkFarm,       acFetchWater,    acHunt,
                                        acFish,           acRepairTackle,  acGatherFruit,
                                        acRepairDwelling, acRepairClothes, acCleanWell};
    for (std::size_t n = 0; n < std::size(round); ++n)
      if (const TAction action = round[(std::size_t(s.Day) + n) % std::size(round)];
          s.CanPerform(action))
        return action;
    return needs[0].Remedy;
  }

private:
  static constexpr std::int32_t Margin = 1;

  TAction BestFood(const TIsland &s) const {
    if (FFisher && s.CanPerform(acFish))
      return acFish;
    for (TAction food : {acWorkFarm, acHunt, acFish})
      if (s.CanPerform(food))
        return food;
    return acGatherFruit;
  }

  std::int32_t FFinishDay;
  bool FFisher;
};
