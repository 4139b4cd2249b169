// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The island: the whole state of one game, its day actions and the close of a day.
#pragma once

#include "Diary.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

enum TDwelling { dwHut, dwDugout, dwHouse };
enum TClothes { ctPlain, ctSuit, ctHides };

// The reason for a death. The type is a plain integer underneath: the window
// has a message for every value, including ones the island never raises.
enum TDeathCause : int { dcThirst = 1, dcHunger = 2, dcClothes = 3, dcShelter = 4 };

// One value per task button. The button numbers live in the action table.
enum TAction {
  acBuildBoat,
  acFetchWater,
  acGatherFruit,
  acRepairClothes,
  acDigWell,
  acRepairDwelling,
  acCleanWell,
  acMakeTackle,
  acHunt,
  acRepairTackle,
  acFish,
  acMakeHuntGear,
  acBuildFarm,
  acWorkFarm,
  acDigDugout,
  acBuildHouse,
  acSewSuit,
  acSewHides,
};

class TIsland;

// One row of the action table: everything the game knows about a task.
struct TActionInfo {
  TAction Action;
  int Button;            // the N of the window's BitBtnN
  const char *DiaryText; // UTF-8; how the diary names the day's work
  bool (*Available)(const TIsland &);
  void (*Effect)(TIsland &);
};

class TIsland {
public:
  // The fixed rules: how long a thing lasts or takes when new.
  static constexpr std::int32_t BoatDays = 100;
  static constexpr std::int32_t WellDigDays = 5;
  static constexpr std::int32_t WellDays = 20;
  static constexpr std::int32_t TackleDays = 10;
  static constexpr std::int32_t TackleUses = 12;
  static constexpr std::int32_t TackleRepairDays = 7;
  static constexpr std::int32_t HuntGearDays = 22;
  static constexpr std::int32_t FarmDays = 20;
  static constexpr std::int32_t DugoutDays = 5;
  static constexpr std::int32_t HouseDays = 19;
  static constexpr std::int32_t SuitDays = 5;
  static constexpr std::int32_t HidesDays = 10;
  static constexpr std::int32_t HutFullLife = 6;
  static constexpr std::int32_t DugoutFullLife = 20;
  static constexpr std::int32_t HouseFullLife = 30;
  static constexpr std::int32_t PlainFullLife = 10;
  static constexpr std::int32_t SuitFullLife = 20;
  static constexpr std::int32_t HidesFullLife = 30;

  TIsland();

  // Every field back to its starting value and the diary back to its header.
  // Raises nothing: the caller refreshes its display itself.
  void NewGame();

  // Whether the task is on offer now, as its row of the action table says.
  bool CanPerform(TAction action) const;

  // Spends one day on the task: the diary entry with the stores as they stand
  // at the start of the day, the task's effect, then EndDay. An unavailable
  // task does nothing at all and returns false.
  bool PerformAction(TAction action);

  // Closes the day: consumption, Settle, OnChanged, then the checks in their
  // fixed order. Each hook may start a new game before it returns.
  void EndDay();

  // Turns finished work into usable equipment, and sends worn tackle to
  // repair or brings it back from there. Idempotent.
  void Settle();

  std::int32_t CurrentDwellingLife() const;
  std::int32_t CurrentClothesLife() const;

  // A dwelling or set of clothes can be chosen once it is finished: the
  // dugout, the house, the suit and the hides when their days of work are
  // done; the hut and the plain clothes always.
  bool CanChooseDwelling(TDwelling dwelling) const;
  bool CanChooseClothes(TClothes clothes) const;

  // The player moves in or changes clothes; this costs no day and changes no
  // other field. An unfinished item is refused and the choice stays as it
  // was. Returns whether the choice was taken.
  bool ChooseDwelling(TDwelling dwelling);
  bool ChooseClothes(TClothes clothes);

  // The action table, in the order of TAction, and the row of one task.
  static std::span<const TActionInfo> Actions();
  static const TActionInfo &Info(TAction action);

  const TDiary &Diary() const { return FDiary; }
  TDiary &Diary() { return FDiary; }

  std::int32_t Day;
  std::int32_t Water;
  std::int32_t Food;
  std::int32_t BoatDaysLeft;
  std::int32_t WellDigDaysLeft;
  std::int32_t WellDaysLeft;
  bool WellInUse;
  std::int32_t TackleDaysLeft;
  std::int32_t TackleUsesLeft;
  std::int32_t TackleRepairDaysLeft;
  bool TackleMade;
  bool TackleWorn;
  std::int32_t HuntGearDaysLeft;
  bool HuntGearMade;
  std::int32_t FarmDaysLeft;
  bool FarmBuilt;
  std::int32_t DugoutDaysLeft;
  std::int32_t HouseDaysLeft;
  std::int32_t SuitDaysLeft;
  std::int32_t HidesDaysLeft;
  std::int32_t HutLife;
  std::int32_t DugoutLife;
  std::int32_t HouseLife;
  std::int32_t PlainLife;
  std::int32_t SuitLife;
  std::int32_t HidesLife;
  // The dwelling lived in and the clothes worn: the player changes them
  // through ChooseDwelling and ChooseClothes.
  TDwelling Dwelling;
  TClothes Clothes;

  std::function<void()> OnChanged;
  std::function<void(TDeathCause)> OnDeath;
  std::function<void()> OnVictory;

private:
  void Changed();
  void Died(TDeathCause cause);

  TDiary FDiary;
};
