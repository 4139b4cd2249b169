// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What holds between the island's fields, as the tests hold it.
#include "IslandRules.h"

// Any choice other than the dugout or the house reads the hut's counter.
std::int32_t ChosenDwellingLife(const TIsland &s) {
  return s.Dwelling == dwDugout ? s.DugoutLife : s.Dwelling == dwHouse ? s.HouseLife : s.HutLife;
}

std::int32_t ChosenClothesLife(const TIsland &s) {
  return s.Clothes == ctSuit ? s.SuitLife : s.Clothes == ctHides ? s.HidesLife : s.PlainLife;
}

// Every rule is checked even after one has failed, so a single bad state can give several texts,
// in the order of the checks.
QStringList BrokenRules(const TIsland &s) {
  QStringList broken;
  const auto rule = [&broken](bool holds, const char *what) {
    if (!holds)
      broken << QLatin1String(what);
  };
  // Comparing the two truths checks both directions: a flag set with days still left breaks the
  // rule, and so does a finished count without its flag.
  rule(s.WellInUse == (s.WellDigDaysLeft == 0), "WellInUse exactly when the well is dug");
  rule(s.TackleMade == (s.TackleDaysLeft == 0), "TackleMade exactly when the tackle is made");
  rule(s.HuntGearMade == (s.HuntGearDaysLeft == 0), "HuntGearMade exactly when the gear is made");
  rule(s.FarmBuilt == (s.FarmDaysLeft == 0), "FarmBuilt exactly when the farm is built");
  rule(s.TackleWorn == (s.TackleUsesLeft == 0), "TackleWorn exactly when no use is left");
  // Worn with 0 repair days breaks this rule, and so does a tackle not worn with 3.
  rule(s.TackleWorn ? s.TackleRepairDaysLeft >= 1 && s.TackleRepairDaysLeft <= 7
                    : s.TackleRepairDaysLeft == 0,
       "a repair of 1 to 7 days exactly while worn");
  rule(s.WellDaysLeft >= 0 && s.WellDaysLeft <= 20, "the well's days between 0 and 20");
  rule(s.WellInUse || s.WellDaysLeft == 20, "the well's days at 20 until the well is in use");
  rule(s.TackleUsesLeft >= 0 && s.TackleUsesLeft <= 12, "the tackle's uses between 0 and 12");
  // Nine countdowns share this one text, so it does not tell which of them fell below 0.
  rule(s.WellDigDaysLeft >= 0 && s.TackleDaysLeft >= 0 && s.HuntGearDaysLeft >= 0 &&
           s.FarmDaysLeft >= 0 && s.DugoutDaysLeft >= 0 && s.HouseDaysLeft >= 0 &&
           s.SuitDaysLeft >= 0 && s.HidesDaysLeft >= 0 && s.BoatDaysLeft >= 0,
       "no countdown below 0");
  // Each of these four reads "if chosen, then finished" and holds at once for any other choice.
  // The hut and the plain clothes need no such rule, having no countdown.
  rule(s.Dwelling != dwDugout || s.DugoutDaysLeft == 0, "the dugout chosen only when dug");
  rule(s.Dwelling != dwHouse || s.HouseDaysLeft == 0, "the house chosen only when built");
  rule(s.Clothes != ctSuit || s.SuitDaysLeft == 0, "the suit worn only when sewn");
  rule(s.Clothes != ctHides || s.HidesDaysLeft == 0, "the hides worn only when sewn");
  return broken;
}
