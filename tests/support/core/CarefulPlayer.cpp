// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A careful player who keeps a game alive for as long as wanted.
#include "CarefulPlayer.h"

#include "IslandRules.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace {

// A day to spare beyond what seeing to every need in turn takes.
constexpr std::int32_t Margin = 1;

} // namespace

const TCarefulPlayer &TCarefulPlayer::Endless() {
  static const TCarefulPlayer endless({.FinishDay = std::numeric_limits<std::int32_t>::max()});
  return endless;
}

TDwelling TCarefulPlayer::Dwelling(const TIsland &s) {
  return s.HouseDaysLeft == 0 ? dwHouse : s.DugoutDaysLeft == 0 ? dwDugout : s.Dwelling;
}

TClothes TCarefulPlayer::Clothes(const TIsland &s) {
  return s.HidesDaysLeft == 0 ? ctHides : s.SuitDaysLeft == 0 ? ctSuit : s.Clothes;
}

void TCarefulPlayer::MoveIn(TIsland &s) {
  s.ChooseDwelling(Dwelling(s));
  s.ChooseClothes(Clothes(s));
}

void TCarefulPlayer::PlayDay(TIsland &s) const {
  MoveIn(s);
  s.PerformAction(Choose(s));
}

TAction TCarefulPlayer::Choose(const TIsland &s) const {
  // How many more days each thing lasts if nothing is done about it, soonest
  // first.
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

  // A day spent on anything else is safe when, seeing to the needs one a day
  // from tomorrow on, soonest first, each is still met in time, with a day to
  // spare.
  bool spare = true;
  for (std::size_t n = 0; n < needs.size(); ++n)
    spare = spare && needs[n].DaysLeft >= std::int32_t(n) + 1 + Margin;
  if (FOptions.CarelessFrom != 0 && s.Day >= FOptions.CarelessFrom)
    spare = true;

  const std::int32_t finish = FOptions.FinishDay;
  if (finish != 0 && s.Day == finish && s.BoatDaysLeft == 1 && needs[0].DaysLeft >= 1)
    return acBuildBoat;
  if (!spare)
    return needs[0].Remedy;

  if (FOptions.Fisher && s.CanPerform(acRepairTackle))
    return acRepairTackle;
  for (TAction project : {acDigWell, acBuildFarm, acDigDugout, acSewSuit, acBuildHouse, acSewHides,
                          acMakeTackle, acMakeHuntGear})
    if (s.CanPerform(project))
      return project;
  if (finish == 0 || s.BoatDaysLeft > 1)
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

TAction TCarefulPlayer::BestFood(const TIsland &s) const {
  if (FOptions.Fisher && s.CanPerform(acFish))
    return acFish;
  for (TAction food : {acWorkFarm, acHunt, acFish})
    if (s.CanPerform(food))
      return food;
  return acGatherFruit;
}
