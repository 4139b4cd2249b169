// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Island.h"

#include <iterator>

namespace {

// The wear counter of the chosen dwelling or clothes. The same template serves
// the const lookups and the day's wear.
template <class Island> auto &DwellingLife(Island &island) {
  switch (island.Dwelling) {
  case dwDugout:
    return island.DugoutLife;
  case dwHouse:
    return island.HouseLife;
  default:
    return island.HutLife;
  }
}

template <class Island> auto &ClothesLife(Island &island) {
  switch (island.Clothes) {
  case ctSuit:
    return island.SuitLife;
  case ctHides:
    return island.HidesLife;
  default:
    return island.PlainLife;
  }
}

std::int32_t FullLife(TDwelling dwelling) {
  switch (dwelling) {
  case dwDugout:
    return TIsland::DugoutFullLife;
  case dwHouse:
    return TIsland::HouseFullLife;
  default:
    return TIsland::HutFullLife;
  }
}

std::int32_t FullLife(TClothes clothes) {
  switch (clothes) {
  case ctSuit:
    return TIsland::SuitFullLife;
  case ctHides:
    return TIsland::HidesFullLife;
  default:
    return TIsland::PlainFullLife;
  }
}

bool Always(const TIsland &) {
  return true;
}

// Every task of the game, in the order of TAction: the button that performs
// it, how the diary names it, when it can be done and what it does. A project
// task is offered only while its countdown runs, and the equipment it makes
// unlocks the task that uses it once the day's close has settled it.
constexpr TActionInfo ActionTable[] = {
    {acBuildBoat, 1, "Строил лодку", Always, [](TIsland &i) { --i.BoatDaysLeft; }},
    {acFetchWater, 2, "Запасался водой из ручья", Always, [](TIsland &i) { i.Water += 5; }},
    {acGatherFruit, 3, "Собирал фрукты", Always, [](TIsland &i) { i.Food += 3; }},
    {acRepairClothes, 4, "Ремонтировал одежду", Always,
     [](TIsland &i) { ClothesLife(i) = FullLife(i.Clothes); }},
    {acDigWell, 5, "Рыл колодец",
     [](const TIsland &i) { return !i.WellInUse && i.WellDigDaysLeft > 0; },
     [](TIsland &i) { --i.WellDigDaysLeft; }},
    {acRepairDwelling, 6, "Ремонтировал жилище", Always,
     [](TIsland &i) { DwellingLife(i) = FullLife(i.Dwelling); }},
    {acCleanWell, 7, "Чистил колодец", [](const TIsland &i) { return i.WellInUse; },
     [](TIsland &i) {
       i.WellDaysLeft = TIsland::WellDays;
       i.WellInUse = true;
     }},
    {acMakeTackle, 8, "Изготавливал снасти", [](const TIsland &i) { return !i.TackleMade; },
     [](TIsland &i) { --i.TackleDaysLeft; }},
    {acHunt, 9, "Охотился", [](const TIsland &i) { return i.HuntGearMade; },
     [](TIsland &i) { i.Food += 15; }},
    {acRepairTackle, 10, "Ремонтировал снасти",
     [](const TIsland &i) { return i.TackleDaysLeft == 0 && i.TackleUsesLeft == 0; },
     [](TIsland &i) { --i.TackleRepairDaysLeft; }},
    {acFish, 11, "Ловил рыбу",
     [](const TIsland &i) { return i.TackleDaysLeft == 0 && i.TackleRepairDaysLeft == 0; },
     [](TIsland &i) {
       i.Food += 5;
       --i.TackleUsesLeft;
     }},
    {acMakeHuntGear, 12, "Изготавливал оружие", [](const TIsland &i) { return !i.HuntGearMade; },
     [](TIsland &i) { --i.HuntGearDaysLeft; }},
    {acBuildFarm, 13, "Строил ферму", [](const TIsland &i) { return !i.FarmBuilt; },
     [](TIsland &i) { --i.FarmDaysLeft; }},
    {acWorkFarm, 14, "Работал на ферме", [](const TIsland &i) { return i.FarmBuilt; },
     [](TIsland &i) { i.Food += 10; }},
    {acDigDugout, 15, "Рыл землянку", [](const TIsland &i) { return i.DugoutDaysLeft != 0; },
     [](TIsland &i) { --i.DugoutDaysLeft; }},
    {acBuildHouse, 16, "Строил дом", [](const TIsland &i) { return i.HouseDaysLeft != 0; },
     [](TIsland &i) { --i.HouseDaysLeft; }},
    {acSewSuit, 18, "Шил комплект одежды", [](const TIsland &i) { return i.SuitDaysLeft != 0; },
     [](TIsland &i) { --i.SuitDaysLeft; }},
    {acSewHides, 19, "Шил одежду из шкур", [](const TIsland &i) { return i.HidesDaysLeft != 0; },
     [](TIsland &i) { --i.HidesDaysLeft; }},
};

constexpr bool TableFollowsEnum() {
  for (std::size_t n = 0; n < std::size(ActionTable); ++n)
    if (ActionTable[n].Action != TAction(n))
      return false;
  return std::size(ActionTable) == acSewHides + 1;
}
static_assert(TableFollowsEnum(), "the action table must list every action in enum order");

bool IsAction(TAction action) {
  return action >= acBuildBoat && action <= acSewHides;
}

} // namespace

TIsland::TIsland() {
  NewGame();
}

void TIsland::NewGame() {
  Day = 1;
  Water = 0;
  Food = 0;
  BoatDaysLeft = BoatDays;
  WellDigDaysLeft = WellDigDays;
  WellDaysLeft = WellDays;
  WellInUse = false;
  TackleDaysLeft = TackleDays;
  TackleUsesLeft = TackleUses;
  TackleRepairDaysLeft = 0;
  TackleMade = false;
  TackleWorn = false;
  HuntGearDaysLeft = HuntGearDays;
  HuntGearMade = false;
  FarmDaysLeft = FarmDays;
  FarmBuilt = false;
  DugoutDaysLeft = DugoutDays;
  HouseDaysLeft = HouseDays;
  SuitDaysLeft = SuitDays;
  HidesDaysLeft = HidesDays;
  HutLife = HutFullLife;
  DugoutLife = DugoutFullLife;
  HouseLife = HouseFullLife;
  PlainLife = PlainFullLife;
  SuitLife = SuitFullLife;
  HidesLife = HidesFullLife;
  Dwelling = dwHut;
  Clothes = ctPlain;
  FDiary.Reset();
}

std::span<const TActionInfo> TIsland::Actions() {
  return ActionTable;
}

const TActionInfo &TIsland::Info(TAction action) {
  return ActionTable[std::size_t(action)];
}

std::int32_t TIsland::CurrentDwellingLife() const {
  return DwellingLife(*this);
}

std::int32_t TIsland::CurrentClothesLife() const {
  return ClothesLife(*this);
}

bool TIsland::CanChooseDwelling(TDwelling dwelling) const {
  switch (dwelling) {
  case dwHut:
    return true;
  case dwDugout:
    return DugoutDaysLeft == 0;
  case dwHouse:
    return HouseDaysLeft == 0;
  }
  return false;
}

bool TIsland::CanChooseClothes(TClothes clothes) const {
  switch (clothes) {
  case ctPlain:
    return true;
  case ctSuit:
    return SuitDaysLeft == 0;
  case ctHides:
    return HidesDaysLeft == 0;
  }
  return false;
}

bool TIsland::ChooseDwelling(TDwelling dwelling) {
  if (!CanChooseDwelling(dwelling))
    return false;
  Dwelling = dwelling;
  return true;
}

bool TIsland::ChooseClothes(TClothes clothes) {
  if (!CanChooseClothes(clothes))
    return false;
  Clothes = clothes;
  return true;
}

bool TIsland::CanPerform(TAction action) const {
  return IsAction(action) && Info(action).Available(*this);
}

bool TIsland::PerformAction(TAction action) {
  if (!CanPerform(action))
    return false;
  const TActionInfo &info = Info(action);
  // The entry records the day as it began, before the work changes anything.
  FDiary.AddEntry(Day, QString::fromUtf8(info.DiaryText), Water, WellInUse, WellDaysLeft, Food,
                  CurrentDwellingLife(), CurrentClothesLife(), BoatDaysLeft);
  info.Effect(*this);
  EndDay();
  return true;
}

void TIsland::EndDay() {
  // An exhausted well gives nothing today; Settle puts it back in use, so it
  // still counts as dug, but the day's water comes from the store.
  if (WellDaysLeft == 0)
    WellInUse = false;
  ++Day;
  if (WellInUse)
    --WellDaysLeft;
  else
    --Water;
  --Food;
  --DwellingLife(*this);
  --ClothesLife(*this);
  Settle();
  Changed();

  // The checks run in this order and all of them run. Any hook may have
  // started a new game, so each one reads the fields afresh; on a new game's
  // values none of them fires.
  if (Water < 0)
    Died(dcThirst);
  if (Day <= 2 && Food < 0) {
    // The first day is survived without food: only the close of day 1 can
    // get here, since food starts at 0.
    ++Food;
    Settle();
    Changed();
  } else if (Food < 0) {
    Died(dcHunger);
  }
  // Shelter comes before clothes.
  if (CurrentDwellingLife() < 0)
    Died(dcShelter);
  if (CurrentClothesLife() < 0)
    Died(dcClothes);
  if (BoatDaysLeft < 1 && OnVictory)
    OnVictory();
}

void TIsland::Settle() {
  if (WellDigDaysLeft == 0)
    WellInUse = true;
  if (HuntGearDaysLeft == 0)
    HuntGearMade = true;
  if (FarmDaysLeft == 0)
    FarmBuilt = true;
  // Repair finished: the tackle is whole again.
  if (TackleRepairDaysLeft == 0 && TackleUsesLeft == 0 && TackleWorn) {
    TackleUsesLeft = TackleUses;
    TackleWorn = false;
  }
  // Last use spent: a week of repair before the next fishing.
  if (TackleUsesLeft == 0 && !TackleWorn) {
    TackleRepairDaysLeft = TackleRepairDays;
    TackleWorn = true;
  }
  if (TackleDaysLeft == 0)
    TackleMade = true;
}

void TIsland::Changed() {
  if (OnChanged)
    OnChanged();
}

void TIsland::Died(TDeathCause cause) {
  if (OnDeath)
    OnDeath(cause);
}
