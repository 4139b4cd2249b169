// A castaway who never dies and never sails away, for benchmarks that need a
// game of any length.
#pragma once

#include "island/Island.h"

namespace bench {

// Moves into the house and puts on the hides once they are made, as a click
// on their radio buttons would; costs no day.
inline void MoveIn(TIsland &island) {
  if (island.HouseDaysLeft == 0)
    island.Dwelling = dwHouse;
  if (island.HidesDaysLeft == 0)
    island.Clothes = ctHides;
}

// Mends, drinks and eats before anything runs out, and builds the well, the
// farm, the house and the hide clothes when there is a spare day. Each need
// is seen to with three days in hand, so even when all four come due
// together, each of them is met in time. The boat is never touched, so the
// game goes on for as long as the benchmark wants.
inline TAction NextTask(const TIsland &island) {
  if (island.CurrentDwellingLife() <= 3)
    return acRepairDwelling;
  if (island.CurrentClothesLife() <= 3)
    return acRepairClothes;
  if (island.Water <= 3 && !(island.WellInUse && island.WellDaysLeft > 3))
    return island.CanPerform(acCleanWell) ? acCleanWell : acFetchWater;
  if (island.Food <= 3) {
    for (TAction food : {acWorkFarm, acHunt, acFish})
      if (island.CanPerform(food))
        return food;
    return acGatherFruit;
  }
  if (island.WellInUse && island.WellDaysLeft <= 3)
    return acCleanWell;
  for (TAction project : {acDigWell, acBuildFarm, acBuildHouse, acSewHides})
    if (island.CanPerform(project))
      return project;
  return island.Water < island.Food ? acFetchWater
                                    : (island.FarmBuilt ? acWorkFarm : acGatherFruit);
}

} // namespace bench
